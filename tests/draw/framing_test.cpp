// Framing: every sample crystal, drawn on the screen as a single picture, a stereo pair
// and an anaglyph, stays inside the drawing with the fitting margin; each picture of a
// pair stays in its half; a sample that centres itself is centred on all its bodies.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/modes.h"
#include "core/project.h"
#include "core/state_block.h"
#include "draw/device.h"
#include "draw/drivers.h"
#include "files/datafile.h"
#include "files/startup.h"
#include "platform/qd_raster.h"
#include "platform/qd_rasterport.h"
#include "support/fixture.h"
#include "support/samples.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

// Drawn pixels (not the background colour of the top left corner) within columns
// [x0, x1): their extent, or empty = true when there are none.
struct Extent {
  int left = 0, right = -1, top = 0, bottom = -1;
  bool empty() const { return right < left; }
};

Extent extent(const qd::Raster& r, int x0, int x1)
{
  const auto bg = *reinterpret_cast<const std::uint32_t*>(r.row(0));
  Extent e{r.width(), -1, r.height(), -1};
  for (int y = 0; y < r.height(); y++) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(r.row(y));
    for (int x = x0; x < x1; x++)
      if (row[x] != bg) {
        e.left = std::min(e.left, x);
        e.right = std::max(e.right, x);
        e.top = std::min(e.top, y);
        e.bottom = std::max(e.bottom, y);
      }
  }
  return e;
}

class Framing : public test::ModelTest {};

TEST_F(Framing, EverySampleFitsTheDrawingWithItsMargin)
{
  std::vector<std::string> files;
  for (const auto& e : fs::directory_iterator(std::string(VORIX_SOURCE_DIR) + "/data/samples"))
    if (e.path().extension() == ".vxm") files.push_back(e.path().string());
  std::sort(files.begin(), files.end());
  ASSERT_GE(files.size(), 18u);
  const struct {
    int drawmode, w, h;
  } views[] = {{kDraw2D, 800, 600},       {kDraw2D, 300, 500},      {kDraw2DStereo, 800, 600},
               {kDraw2DStereo, 1000, 400}, {kDrawAnaglyph, 800, 600}};
  // The fitted extent fills fitmarg of the frame (half the width for each picture of a
  // side-by-side pair); a pixel of line width and rounding is allowed.
  constexpr double kSlack = 1.5;
  int centred = 0;
  for (const std::string& f : files) {
    for (const auto& v : views) {
      SCOPED_TRACE(fs::path(f).filename().string() + " mode " + std::to_string(v.drawmode) + " " +
                   std::to_string(v.w) + "x" + std::to_string(v.h));
      clearmodel();
      initdefaults();
      ASSERT_TRUE(test::loaddata(f));
      sb.drawmode = v.drawmode;
      cb.modelmode = kModelStandard;
      dashlen();
      qd::Raster raster;
      ASSERT_TRUE(raster.create(v.w, v.h, 32));
      {
        qd::RasterPort port(raster);
        PortScope scope(&port);
        sb.outmode = 0;
        sb.xcen = 0.5 * v.w;
        sb.ycen = 0.5 * v.h;
        sb.drawwh[0] = v.w;
        sb.drawwh[1] = v.h;
        paintbackground({0, 0, v.w, v.h}, false);
        drawscreen();
      }
      const bool pair = v.drawmode == kDraw2DStereo;
      const double frame = pair ? 0.5 * v.w : v.w;
      const double mx = 0.5 * (1 - sb.fitmarg) * frame - kSlack, my = 0.5 * (1 - sb.fitmarg) * v.h - kSlack;
      const int half = v.w / 2;
      for (int p = 0; p < (pair ? 2 : 1); p++) {
        const int x0 = pair ? p * half : 0, x1 = pair ? x0 + half : v.w;
        const Extent e = extent(raster, x0, x1);
        ASSERT_FALSE(e.empty()) << "picture " << p + 1;
        EXPECT_GE(e.left - x0, mx) << "picture " << p + 1 << " left";
        EXPECT_GE(x1 - 1 - e.right, mx) << "picture " << p + 1 << " right";
        EXPECT_GE(e.top, my) << "picture " << p + 1 << " top";
        EXPECT_GE(v.h - 1 - e.bottom, my) << "picture " << p + 1 << " bottom";
        // Centred on all the bodies: the margins of each direction agree.
        if (sb.autocen && !pair && v.drawmode == kDraw2D) {
          EXPECT_NEAR(e.left, v.w - 1 - e.right, 2.0);
          EXPECT_NEAR(e.top, v.h - 1 - e.bottom, 2.0);
          centred++;
        }
      }
    }
  }
  EXPECT_GE(centred, 6);  // the twins and the intergrowth centre themselves
}

}  // namespace
}  // namespace vx
