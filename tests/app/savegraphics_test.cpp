// File > Save Graphics Window: the dialog offers the destination chosen last, writes
// the kept drawing to a PICT file or the clipboard, and Cancel writes nothing; the
// clipboard holds the PICT bytes and a PNG image.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/radiobox.h>

#include "app/app_support.h"
#include "app/pictclip.h"
#include "app/savegraphics.h"
#include "core/state_block.h"
#include "dialogs/base/validialog.h"
#include "dialogs/dlg_support.h"
#include "gui_support.h"
#include "output/outseams.h"
#include "platform/qd_pictport.h"
#include "platform/qd_raster.h"
#include "support/fixture.h"
#include "support/pictwalk.h"

namespace vx::test {

namespace {

const char* const kNotice = "The drawing is now in the Clipboard as PICT and as a PNG image of 40 x 30 pixels";

wxRadioBox* destination(wxDialog* d)
{
  return as<wxRadioBox>(wxWindow::FindWindowByName("radioBox", d), "the control named radioBox");
}

// Shows the dialog, checks the destination it offers, picks one and presses a button.
void run(const wxBitmap* kept, int offered, int pick, int button, const std::vector<ExpectedModal>& after = {})
{
  ModalScript script;
  script.expect("Save Graphics Window", "", wxID_NONE, live([=](wxDialog* d) {
                  EXPECT_EQ(d->GetName(), "dialog");
                  wxRadioBox* rb = destination(d);
                  if (!rb) return;
                  EXPECT_EQ(rb->GetSelection(), offered);
                  EXPECT_EQ(rb->GetString(0), "PICT File");
                  EXPECT_EQ(rb->GetString(1), "Clipboard");
                  rb->SetSelection(pick);
                  click(d, button);
                }));
  for (const ExpectedModal& m : after) script.expect(m.title, m.text, m.answer);
  SaveGraphicsWindow(nullptr, kept);
}

class SaveGraphics : public ::testing::Test {
protected:
  void SetUp() override
  {
    saved = outseams();
    dir = tempDir("savegraphics");
    outseams().savefile = [this](const std::string&, const std::string&, const std::string&, const std::string&,
                                 const std::string&, std::string& path) {
      path = dir + "/window.pict";
      return true;
    };
    outseams().clipboard = [this](const std::vector<std::uint8_t>& pict, const std::vector<std::uint8_t>& png) {
      clipped = pict;
      clippng = png;
      return true;
    };
    savegraphicschoice() = 0;
  }
  void TearDown() override { outseams() = saved; }
  OutSeams saved;
  std::string dir;
  std::vector<std::uint8_t> clipped, clippng;
};

wxBitmap drawing()
{
  wxBitmap b(40, 30, 24);
  wxMemoryDC dc(b);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  dc.SetBrush(*wxRED_BRUSH);
  dc.SetPen(*wxBLACK_PEN);
  dc.DrawRectangle(5, 5, 20, 15);
  dc.SelectObject(wxNullBitmap);
  return b;
}

}  // namespace

TEST_F(SaveGraphics, OffersTheDestinationChosenLast)
{
  const wxBitmap kept = drawing();
  // First use: PICT File is offered; the clipboard is chosen.
  run(&kept, 0, 1, kSaveGraphicsOkId, {{"Message", kNotice, wxID_OK}});
  const auto walk = walkpict(clipped);
  ASSERT_TRUE(walk.ok) << walk.error;
  EXPECT_EQ(walk.right, 40);
  EXPECT_EQ(walk.bottom, 30);
  // Beside it, a PNG image of the window's 40 pixels across (its header's width).
  ASSERT_GT(clippng.size(), 24u);
  EXPECT_EQ(be32(clippng, 16), 40u);
  // Next time the clipboard is offered; Cancel writes nothing and changes nothing.
  clipped.clear();
  run(&kept, 1, 0, kSaveGraphicsCancelId);
  EXPECT_TRUE(clipped.empty());
  EXPECT_FALSE(std::filesystem::exists(dir + "/window.pict"));
  // Still the clipboard; now a PICT file.
  run(&kept, 1, 0, kSaveGraphicsOkId);
  const auto file = readbytes(dir + "/window.pict");
  ASSERT_GT(file.size(), 512u);
  EXPECT_TRUE(walkpict({file.begin() + 512, file.end()}).ok);
  EXPECT_EQ(savegraphicschoice(), 0);
}

// The user who pressed OK is told, also while the model spins (in the OpenGL modes the
// window keeps no drawing, whatever the rotation).
TEST_F(SaveGraphics, WithoutADrawingNothingIsWritten)
{
  for (int spinning : {0, 1}) {
    SCOPED_TRACE(spinning ? "while the model spins" : "model at rest");
    sb.spinning = spinning;
    run(nullptr, 0, 0, kSaveGraphicsOkId, {{"Message", "There is no drawing in the graphics window to save", wxID_OK}});
    sb.spinning = 0;
    EXPECT_FALSE(std::filesystem::exists(dir + "/window.pict"));
  }
}

TEST_F(SaveGraphics, OpensCentredOnItsWindowWithHelp)
{
  auto* frame = new wxFrame(nullptr, wxID_ANY, "graphics", wxPoint(300, 200), wxSize(600, 500));
  frame->Show();
  std::vector<std::string> pages;
  SetHelpDisplay([&](const wxString& page) { pages.push_back(page.utf8_string()); });
  wxRect dialog;
  ModalScript script;
  script.expect("Save Graphics Window", "", wxID_NONE, live([&](wxDialog* d) {
                  dialog = d->GetScreenRect();
                  shoot(frame, "savegraphics_placed");
                  click(d, kIdHelp);
                  click(d, kSaveGraphicsCancelId);
                }));
  const wxBitmap kept = drawing();
  SaveGraphicsWindow(frame, &kept);
  SetHelpDisplay({});
  const wxRect parent = frame->GetScreenRect();
  frame->Destroy();
  // The middle of the dialog on the middle of its window, to the pixel the halving takes.
  EXPECT_NEAR(dialog.x + dialog.width / 2, parent.x + parent.width / 2, 1);
  EXPECT_NEAR(dialog.y + dialog.height / 2, parent.y + parent.height / 2, 1);
  // Help shows the page of the PICT output, which tells of this dialog too.
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0], "hidd_output_pict.htm");
  EXPECT_TRUE(clipped.empty());
  EXPECT_FALSE(std::filesystem::exists(dir + "/window.pict"));
}

TEST(PictClipboard, HoldsThePictBytesAndThePngImage)
{
  qd::PictPort port({0, 0, 12, 9}, 72);
  port.paintrect({1, 1, 5, 5});
  const auto pict = port.close();
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  wxImage image(12, 9);
  image.SetRGB(wxRect(0, 0, 12, 9), 255, 255, 255);
  image.SetRGB(wxRect(1, 1, 4, 4), 200, 30, 10);
  wxMemoryOutputStream encoded;
  ASSERT_TRUE(image.SaveFile(encoded, wxBITMAP_TYPE_PNG));
  std::vector<std::uint8_t> png(encoded.GetSize());
  encoded.CopyTo(png.data(), png.size());
  ASSERT_TRUE(wxputpict(pict, png));
  EXPECT_EQ(clipboardbytes("image/x-pict"), pict);
  // The image as it was put, for programs that paste PNG, and as the toolkit's bitmap.
  EXPECT_EQ(clipboardbytes("image/png"), png);
  ASSERT_TRUE(wxTheClipboard->Open());
  wxBitmapDataObject bmp;
  ASSERT_TRUE(wxTheClipboard->GetData(bmp));
  EXPECT_EQ(bmp.GetBitmap().GetWidth(), 12);
  EXPECT_EQ(bmp.GetBitmap().GetHeight(), 9);
  EXPECT_EQ(bmp.GetBitmap().ConvertToImage().GetRed(2, 2), 200);
  wxTheClipboard->Close();
  EXPECT_FALSE(wxputpict({}, {}));  // no picture: nothing is put, and that is said
}

}  // namespace vx::test
