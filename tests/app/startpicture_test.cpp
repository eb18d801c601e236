// The start-up window shows the whole start-up picture: at its own size when the
// window has room for it, else scaled down with its proportions kept.
#include <cstdio>
#include <filesystem>

#include <gtest/gtest.h>
#include <wx/statbmp.h>

#include "app/app_support.h"
#include "app/initframe.h"
#include "app/shellstate.h"

namespace vx::test {

TEST_F(AppTest, TheStartUpPictureFitsTheStartUpWindow)
{
  namespace fs = std::filesystem;
  fs::copy_file(fs::path(VORIX_SOURCE_DIR) / "data" / "DEFAULT.PNG", fs::path(dir) / "DEFAULT.PNG");
  start();
  InitFrame* f = initwindow();
  ASSERT_NE(f, nullptr);
  ASSERT_NE(f->panel, nullptr);
  ASSERT_NE(f->panel->picture, nullptr);
  wxImage file;
  ASSERT_TRUE(file.LoadFile(wxString::FromUTF8((fs::path(dir) / "DEFAULT.PNG").string()), wxBITMAP_TYPE_PNG));
  // The frame's size and whether the picture has room at its own size (480 x 140)
  // there: the rows above it end some 230 pixels down.
  const struct {
    wxSize frame;
    bool whole;
  } rows[] = {{{900, 700}, true}, {{420, 420}, false}, {{700, 380}, false}, {{360, 600}, false}};
  for (const auto& r : rows) {
    f->SetSize(r.frame);
    idle();
    SCOPED_TRACE(testing::Message() << r.frame.x << " x " << r.frame.y << ": client " << f->GetClientSize().x
                                    << " x " << f->GetClientSize().y << ", picture at "
                                    << f->panel->picture->GetPosition().y);
    char shot[32];
    std::snprintf(shot, sizeof shot, "startup_%dx%d", r.frame.x, r.frame.y);
    shoot(f, shot);
    const wxBitmap bmp = f->panel->picture->GetBitmap();
    ASSERT_GT(bmp.GetWidth(), 50);  // the picture was loaded, not the empty stand-in
    // The picture's rectangle in the frame's client area, and that area.
    wxRect pic(f->ScreenToClient(f->panel->picture->GetScreenPosition()), wxSize(bmp.GetWidth(), bmp.GetHeight()));
    EXPECT_EQ(f->panel->picture->GetSize(), bmp.GetSize());
    const wxSize client = f->GetClientSize();
    EXPECT_GE(pic.GetLeft(), 0);
    EXPECT_GE(pic.GetTop(), 0);
    EXPECT_LE(pic.GetRight(), client.x - 1) << "client " << client.x << " x " << client.y;
    EXPECT_LE(pic.GetBottom(), client.y - 1) << "client " << client.x << " x " << client.y;
    if (r.whole) {
      EXPECT_EQ(bmp.GetSize(), file.GetSize());
    } else {
      EXPECT_LT(bmp.GetWidth(), file.GetWidth());
      // The proportions of the file, to the pixel the rounding takes.
      EXPECT_NEAR(bmp.GetHeight(), static_cast<double>(bmp.GetWidth()) * file.GetHeight() / file.GetWidth(), 1.0);
    }
  }
}

}  // namespace vx::test
