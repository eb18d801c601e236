// The model modes through the graphics window's menu: a round trip through the
// stereonet gives back the same model, scale and picture.
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/listbox.h>

#include "app/app_support.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/rightbar.h"
#include "app/shellstate.h"
#include "core/crystal_block.h"
#include "core/formsbar.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "files/datafiletext.h"
#include "support/model.h"

namespace vx::test {

namespace {

// Pixels whose colour differs between two pictures of the same size.
int differing(const wxImage& a, const wxImage& b)
{
  int n = 0;
  const unsigned char *p = a.GetData(), *q = b.GetData();
  for (long k = 0; k < static_cast<long>(a.GetWidth()) * a.GetHeight(); k++, p += 3, q += 3)
    n += p[0] != q[0] || p[1] != q[1] || p[2] != q[2];
  return n;
}

// Pixels that are not the colour of the top left corner (the background).
int drawn(const wxImage& a)
{
  int n = 0;
  const unsigned char* p = a.GetData();
  const unsigned char bg[3] = {p[0], p[1], p[2]};
  for (long k = 0; k < static_cast<long>(a.GetWidth()) * a.GetHeight(); k++, p += 3)
    n += p[0] != bg[0] || p[1] != bg[1] || p[2] != bg[2];
  return n;
}

}  // namespace

// Quartz is long along c: the stereonet shows it from the top, so entering turns it, and
// leaving must turn it back to the picture it had, at the scale it had.
TEST_F(AppTest, StereonetRoundTripThroughTheMenuGivesBackThePicture)
{
  namespace fs = std::filesystem;
  const std::string path = dir + "/quartz.vxm";
  fs::copy_file(fs::path(VORIX_SOURCE_DIR) / "data" / "samples" / "quartz.vxm", path);
  start();
  openFile(path);
  GraxFrame* g = graxframe();
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(cb.modelmode, kModelStandard);
  ASSERT_TRUE(g->keptbitmap);
  const wxImage before = g->keptbitmap->ConvertToImage();
  const auto c0 = corners();
  const double scale0 = sb.scrscale;

  command(g, id::ModelStereonet);
  EXPECT_EQ(cb.modelmode, kModelStereonet);
  ASSERT_TRUE(g->keptbitmap);
  const wxImage net = g->keptbitmap->ConvertToImage();
  // Entering turned the model: the c axis (the long vertical extent) now faces the eye.
  double turned = 0;
  const auto c1 = corners();
  for (size_t i = 0; i < c0.size(); i++) turned = std::max(turned, std::fabs(c1[i][2] - c0[i][2]));
  EXPECT_GT(turned, 0.1);

  command(g, id::ModelStandard);
  EXPECT_EQ(cb.modelmode, kModelStandard);
  ASSERT_TRUE(g->keptbitmap);
  const wxImage after = g->keptbitmap->ConvertToImage();
  before.SaveFile(wxString::FromUTF8(dir + "/before.png"), wxBITMAP_TYPE_PNG);
  net.SaveFile(wxString::FromUTF8(dir + "/stereonet.png"), wxBITMAP_TYPE_PNG);
  after.SaveFile(wxString::FromUTF8(dir + "/after.png"), wxBITMAP_TYPE_PNG);

  const auto c2 = corners();
  ASSERT_EQ(c2.size(), c0.size());
  for (size_t i = 0; i < c0.size(); i++)
    for (int k = 0; k < 3; k++) EXPECT_NEAR(c2[i][k], c0[i][k], 1e-9) << "corner " << i + 1;
  EXPECT_NEAR(sb.scrscale, scale0, 1e-9 * scale0);
  ASSERT_EQ(after.GetWidth(), before.GetWidth());
  ASSERT_EQ(after.GetHeight(), before.GetHeight());
  EXPECT_EQ(differing(before, after), 0);
  EXPECT_GT(differing(before, net), 100);  // the stereonet picture was a different one
}

// Modes > Operate carries the crystal into the Cartesian mode and back: each Calculate
// after a switch draws the crystal it drew before, from the same corners.
TEST_F(AppTest, CartesianRoundTripThroughTheMenuDrawsTheSameCrystal)
{
  namespace fs = std::filesystem;
  const std::string path = dir + "/pyrite.vxm";
  fs::copy_file(fs::path(VORIX_SOURCE_DIR) / "data" / "samples" / "pyrite.vxm", path);
  start();
  openFile(path);
  GraxFrame* g = graxframe();
  ASSERT_NE(g, nullptr);
  command(g, id::Calculate);
  ASSERT_EQ(sb.calcstate, 2);
  ASSERT_TRUE(g->keptbitmap);
  const wxImage before = g->keptbitmap->ConvertToImage();
  const auto c0 = corners();
  ASSERT_GT(drawn(before), 1000);
  markunchanged();

  struct Step {
    int id;
    int cartmode;
    const char* question;
  };
  const Step steps[] = {{id::OperCartesian, 1, "Do you want to switch to Cartesian (DUZUVA) mode ?"},
                        {id::OperStandard, 0, "Do you want to switch to Standard (VORIX) mode ?"}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.question);
    {
      ModalScript script;
      script.expect("VORIX", s.question, wxID_OK);
      if (datasetchanged()) script.expect("Save changes to file:", "pyrite.vxm", wxID_NO);
      command(g, s.id);
    }
    EXPECT_EQ(cb.cartmode, s.cartmode);
    EXPECT_EQ(sb.calcstate, 1);  // data present, to be calculated
    // The forms list shows the forms as the new mode has them.
    ASSERT_TRUE(g->RightBar());
    ASSERT_GT(control<wxListBox>(g->RightBar(), id::RightForms)->GetCount(), 0u);
    EXPECT_EQ(control<wxListBox>(g->RightBar(), id::RightForms)->GetString(0).utf8_string(), formsbarline(1));
    command(g, id::Calculate);
    EXPECT_EQ(sb.calcstate, 2);
    const auto c = corners();
    ASSERT_EQ(c.size(), c0.size());
    for (size_t i = 0; i < c0.size(); i++) {
      double best = 1e300;
      for (const auto& q : c)
        best = std::min(best, std::hypot(q[0] - c0[i][0], q[1] - c0[i][1], q[2] - c0[i][2]));
      EXPECT_LT(best, 1e-9) << "corner " << i + 1;
    }
    ASSERT_TRUE(g->keptbitmap);
    const wxImage now = g->keptbitmap->ConvertToImage();
    ASSERT_EQ(now.GetWidth(), before.GetWidth());
    ASSERT_EQ(now.GetHeight(), before.GetHeight());
    EXPECT_LE(differing(before, now), before.GetWidth() * before.GetHeight() / 1000);
  }
}

}  // namespace vx::test
