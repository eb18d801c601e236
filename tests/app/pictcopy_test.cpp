// File > PICT to the Clipboard with the values the dialog opens with (4 x 4 inches at
// 2540 dots per inch, B/w, 4000 KB for bitmaps): the clipboard offers the PICT and a
// PNG image beside it that other programs paste, the user is told what is there, and
// the pointer over the drawing shows the busy cursor while the copy runs.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/utils.h>

#include "app/app_support.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/pictclip.h"
#include "app/shellstate.h"
#include "core/state_block.h"
#include "dialogs/dlg_support.h"
#include "dialogs/output/pict.h"
#include "gui_support.h"
#include "output/outseams.h"
#include "platform/qd_raster.h"
#include "support/pictwalk.h"

// Last: Xlib's macros (None, Status, Bool) would clash with names in the headers above.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

namespace vx::test {

namespace {

// What the user is told once the drawing and an image of w x h pixels are in the clipboard.
std::string notice(int w, int h)
{
  return "The drawing is now in the Clipboard as PICT and as a PNG image of " + std::to_string(w) + " x " +
         std::to_string(h) + " pixels";
}

// The cursor the display shows where the pointer is, read through a connection of the
// test's own (so nothing the program has not yet sent to the display is seen).
class ShownCursor {
public:
  ShownCursor() : display(XOpenDisplay(nullptr)) {}
  ~ShownCursor()
  {
    if (display) XCloseDisplay(display);
  }
  ShownCursor(const ShownCursor&) = delete;
  ShownCursor& operator=(const ShownCursor&) = delete;

  // Puts the pointer at the screen point p.
  void pointat(const wxPoint& p)
  {
    XWarpPointer(display, 0, DefaultRootWindow(display), 0, 0, 0, 0, p.x, p.y);
    XSync(display, False);
  }
  // Its name in the cursor theme ("crosshair", "watch"); empty when it has none.
  std::string name()
  {
    XFixesCursorImage* image = display ? XFixesGetCursorImage(display) : nullptr;
    if (!image) return "";
    std::string n = image->name ? image->name : "";
    XFree(image);
    return n;
  }
  // Waits until the display shows another cursor than the one named, without running
  // the toolkit (as while the program works); false when it does not within kWaitSeconds.
  bool leaves(const std::string& shown)
  {
    const auto end = wxGetLocalTimeMillis() + static_cast<long>(kWaitSeconds * 1000);
    while (name() == shown) {
      if (wxGetLocalTimeMillis() > end) return false;
      wxMilliSleep(5);
    }
    return true;
  }

  Display* display;
};

class PictCopy : public CubeTest {
protected:
  void SetUp() override
  {
    CubeTest::SetUp();
    saved = outseams();
  }
  void TearDown() override
  {
    outseams() = saved;
    CubeTest::TearDown();
  }
  // File > PICT: the dialog shows the values it opens with; the destination Clipboard
  // and the type of image are picked, OK pressed, and the notice answered.
  void copy(int type, const std::string& notice)
  {
    ModalScript script;
    script.expect("PICT File/Clipboard", "", wxID_NONE, live([type](wxDialog* d) {
                    EXPECT_EQ(fieldtext(d, Cpict::kIdAcross), "4");
                    EXPECT_EQ(fieldtext(d, Cpict::kIdDown), "4");
                    EXPECT_EQ(fieldtext(d, Cpict::kIdRes), "2540");
                    EXPECT_EQ(fieldtext(d, Cpict::kIdMem), "4000");
                    EXPECT_EQ(selection(d, Cpict::kIdColor), 0);
                    pick(d, Cpict::kIdDest, 1);
                    pick(d, Cpict::kIdType, type);
                    click(d, wxID_OK);
                  }));
    script.expect("Message", notice, wxID_OK);
    command(g, id::Pict);
    idle();
  }
  OutSeams saved;
};

// The pointer over the drawing, over a dialog bar (whose own cursor is the arrow) or
// over the menu bar: the cursor the display shows there (its name in the theme).
struct Place {
  const char* what;
  wxPoint at;  // in the client area of the graphics window
  const char* own;
};

// Whether a cursor name read off the display is the busy cursor: the theme's busy
// cursor is animated, and its frames carry no name, so a cursor without a name over
// the program's window, whose other cursors all have one, is one of its frames.
bool busy(const std::string& name) { return name == "watch" || name.empty(); }

}  // namespace

TEST_F(PictCopy, TheDialogsValuesPutThePictAndAPngImage)
{
  struct Case {
    const char* what;
    int type;
    int w, h;  // of the image beside the PICT
  } cases[] = {{"Metafile", 0, 288, 288}, {"Bitmap", 1, 10160, 10160}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    copy(c.type, notice(c.w, c.h));
    const auto walk = walkpict(clipboardbytes("image/x-pict"));
    ASSERT_TRUE(walk.ok) << walk.error;
    EXPECT_EQ(walk.right, 10160);
    EXPECT_EQ(walk.bottom, 10160);
    EXPECT_EQ(walk.hres, 2540);
    // The PNG's header: its signature, then IHDR with the width and the height.
    const auto png = clipboardbytes("image/png");
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
    EXPECT_EQ(be32(png, 16), static_cast<std::uint32_t>(c.w));
    EXPECT_EQ(be32(png, 20), static_cast<std::uint32_t>(c.h));
  }
  // A program that pastes a bitmap gets the metafile's image of the screen's size.
  copy(0, notice(288, 288));
  ASSERT_TRUE(wxTheClipboard->Open());
  wxBitmapDataObject bitmap;
  EXPECT_TRUE(wxTheClipboard->GetData(bitmap));
  wxTheClipboard->Close();
  EXPECT_EQ(bitmap.GetBitmap().GetWidth(), 288);
  EXPECT_EQ(bitmap.GetBitmap().GetHeight(), 288);
}

// While the picture is handed to the clipboard the program runs no event loop: the busy
// cursor it set must already be on the display then in place of the drawing's cursor,
// and the drawing's cursor back after. (The theme's busy cursor is animated, and its
// frames carry no name: it is told by the name it no longer has.)
TEST_F(PictCopy, ThePointerOverTheDrawingShowsTheBusyCursor)
{
  ShownCursor cursor;
  ASSERT_NE(cursor.display, nullptr);
  const wxSize client = g->GetClientSize();
  cursor.pointat(g->ClientToScreen(wxPoint(shell.drawleft + (client.x - shell.barwidths) / 2, client.y / 2)));
  ASSERT_TRUE(yielduntil([&] { return cursor.name() == "crosshair"; }, "the graphics cursor over the drawing"));
  bool busyshown = false;
  std::string during;
  outseams().clipboard = [&](const std::vector<std::uint8_t>& pict, const std::vector<std::uint8_t>& png) {
    busyshown = cursor.leaves("crosshair");
    during = cursor.name();
    return wxputpict(pict, png);
  };
  copy(0, notice(288, 288));
  EXPECT_TRUE(busyshown) << "the display showed the drawing's cursor all through the copy";
  EXPECT_TRUE(during == "watch" || during.empty()) << "the display showed " << during << " during the copy";
  EXPECT_TRUE(yielduntil([&] { return cursor.name() == "crosshair"; }, "the graphics cursor after the copy"));
}

}  // namespace vx::test

namespace vx::test {

// A bitmap copied to the Clipboard several times, from wherever the pointer stands over
// the graphics window: the busy cursor is on the display as the work starts (when it
// takes its first bitmap), is there still when the picture is handed to the clipboard,
// and the place's own cursor is back after.
TEST_F(PictCopy, TheBusyCursorShowsAtOnceEveryTimeWhereverThePointerIs)
{
  ShownCursor cursor;
  ASSERT_NE(cursor.display, nullptr);
  const wxSize client = g->GetClientSize();
  const Place places[] = {
      {"the drawing", wxPoint(shell.drawleft + (client.x - shell.barwidths) / 2, client.y / 2), "crosshair"},
      {"the left bar", wxPoint(shell.drawleft / 2, client.y - 4), "left_ptr"},
      {"the right bar", wxPoint(client.x - 4, client.y - 4), "left_ptr"},
  };
  std::string atstart, athandover;
  bool started = false;
  struct Unhook {
    ~Unhook() { qd::Raster::allocfail = nullptr; }
  } unhook;
  qd::Raster::allocfail = [&](std::size_t) {
    // The first bitmap of the output (a replot, which comes after, makes none while
    // the output runs): read without the toolkit, as the work reads nothing either.
    if (sb.outbusy && !started) {
      started = true;
      atstart = cursor.name();
    }
    return false;
  };
  outseams().clipboard = [&](const std::vector<std::uint8_t>& pict, const std::vector<std::uint8_t>& png) {
    athandover = cursor.name();
    return wxputpict(pict, png);
  };
  for (const Place& p : places) {
    for (int copy = 1; copy <= 3; copy++) {
      SCOPED_TRACE(std::string(p.what) + ", copy " + std::to_string(copy));
      cursor.pointat(g->ClientToScreen(p.at));
      ASSERT_TRUE(yielduntil([&] { return cursor.name() == p.own; }, std::string("the cursor of ") + p.what));
      started = false;
      atstart = athandover = "?";
      ModalScript script;
      script.expect("PICT File/Clipboard", "", wxID_NONE, live([](wxDialog* d) {
                      pick(d, Cpict::kIdDest, 1);
                      pick(d, Cpict::kIdType, 1);
                      type(d, Cpict::kIdRes, "72");
                      click(d, wxID_OK);
                    }));
      script.expect("Message", notice(288, 288), wxID_OK);
      command(g, id::Pict);
      idle();
      EXPECT_TRUE(started);
      EXPECT_TRUE(busy(atstart)) << "the display showed " << atstart << " as the work started";
      EXPECT_TRUE(busy(athandover)) << "the display showed " << athandover << " as the picture was handed over";
      EXPECT_TRUE(
          yielduntil([&] { return cursor.name() == p.own; }, std::string("the cursor of ") + p.what + " after"));
    }
  }
}

}  // namespace vx::test
