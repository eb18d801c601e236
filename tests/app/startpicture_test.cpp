// The start-up window shows the whole start-up picture in its default size.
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
  const wxBitmap bmp = f->panel->picture->GetBitmap();
  ASSERT_GT(bmp.GetWidth(), 100);  // the picture was loaded, not the empty stand-in
  // The picture's rectangle in the frame's client area, and that area.
  wxRect pic(f->ScreenToClient(f->panel->picture->GetScreenPosition()), wxSize(bmp.GetWidth(), bmp.GetHeight()));
  const wxSize client = f->GetClientSize();
  EXPECT_GE(pic.GetLeft(), 0);
  EXPECT_GE(pic.GetTop(), 0);
  EXPECT_LE(pic.GetRight(), client.x - 1) << "client " << client.x << " x " << client.y;
  EXPECT_LE(pic.GetBottom(), client.y - 1) << "client " << client.x << " x " << client.y;
}

}  // namespace vx::test
