// Looking is no edit: every sample and Cartesian crystal, read and calculated as Open
// does, stays unchanged while it is drawn in each draw mode, turned, drawn again at
// other sizes and calculated again; the fields a drawing derives afresh (the centre of
// an automatically centred drawing, the crystal axes' length) are none of the data
// set's edits. A central distance changed is.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/matrix.h"
#include "core/modes.h"
#include "core/project.h"
#include "core/state_block.h"
#include "draw/device.h"
#include "draw/drivers.h"
#include "files/datafiletext.h"
#include "files/startup.h"
#include "platform/qd_raster.h"
#include "platform/qd_rasterport.h"
#include "support/fixture.h"
#include "support/samples.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

void draw(int w, int h)
{
  dashlen();
  qd::Raster raster;
  ASSERT_TRUE(raster.create(w, h, 32));
  qd::RasterPort port(raster);
  PortScope scope(&port);
  sb.outmode = 0;
  sb.xcen = 0.5 * w;
  sb.ycen = 0.5 * h;
  sb.drawwh[0] = w;
  sb.drawwh[1] = h;
  paintbackground({0, 0, w, h}, false);
  drawscreen();
}

class LookingIsNoEdit : public test::ModelTest {};

TEST_F(LookingIsNoEdit, DrawingTurningAndCalculatingAreNoEdits)
{
  std::vector<std::string> files;
  for (const char* folder : {"/data/samples", "/data/cartesian"})
    for (const auto& e : fs::directory_iterator(std::string(VORIX_SOURCE_DIR) + folder))
      if (e.path().extension() == ".vxm") files.push_back(e.path().string());
  std::sort(files.begin(), files.end());
  ASSERT_GE(files.size(), 19u);
  for (const std::string& f : files) {
    for (int autocen : {0, 1}) {
      SCOPED_TRACE(fs::path(f).filename().string() + (autocen ? ", centred automatically" : ""));
      clearmodel();
      initdefaults();
      cb.cartmode = f.find("/cartesian/") != std::string::npos;  // the mode the file is in: no question
      ASSERT_TRUE(test::loaddata(f));
      sb.autocen = autocen;
      sb.calcstate = 2;  // calculated, as Open leaves it
      markunchanged();
      for (int mode : {kDraw2D, kDraw2DStereo, kDrawAnaglyph}) {
        const int kept = sb.drawmode;
        sb.drawmode = mode;
        draw(800, 600);
        sb.drawmode = kept;
        EXPECT_FALSE(datasetchanged()) << "drawn in mode " << mode;
      }
      for (int axis : {1, 2, 3}) {
        unitmat(sb.viewmat);
        rotviewabout(axis, 35.0);
        rotmodel(0);
        draw(300 + 200 * axis, 500);
      }
      EXPECT_FALSE(datasetchanged()) << "turned and drawn";
      calcxtl();
      draw(640, 480);
      EXPECT_FALSE(datasetchanged()) << "calculated again";
      cb.formdist(1) *= 1.02;
      EXPECT_TRUE(datasetchanged()) << "a form resized";
    }
  }
}

}  // namespace
}  // namespace vx
