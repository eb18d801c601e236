// The model modes through the graphics window's menu: a round trip through the
// stereonet gives back the same model, scale and picture.
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>
#include <wx/image.h>

#include "app/app_support.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/shellstate.h"
#include "core/crystal_block.h"
#include "core/modes.h"
#include "core/state_block.h"

namespace vx::test {

namespace {

std::vector<std::array<double, 3>> corners()
{
  std::vector<std::array<double, 3>> c;
  for (int i = 1; i <= cb.ncorn; i++) c.push_back({cb.cornxyz(1, i), cb.cornxyz(2, i), cb.cornxyz(3, i)});
  return c;
}

// Pixels whose colour differs between two pictures of the same size.
int differing(const wxImage& a, const wxImage& b)
{
  int n = 0;
  const unsigned char *p = a.GetData(), *q = b.GetData();
  for (long k = 0; k < static_cast<long>(a.GetWidth()) * a.GetHeight(); k++, p += 3, q += 3)
    n += p[0] != q[0] || p[1] != q[1] || p[2] != q[2];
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

}  // namespace vx::test
