// "Select Color": the palette entries, the custom colour through the platform picker,
// and what reaches pickcolor.
#include <gtest/gtest.h>

#include <wx/radiobut.h>

#include "core/crystal_block.h"
#include "core/messages.h"
#include "core/packedcolour.h"
#include "core/palette.h"
#include "core/state_block.h"
#include "dialogs/base/palcols.h"
#include "dlg_support.h"
#include "gui_support.h"

namespace vx::test {

namespace {

constexpr int kIncoming = 255 + 65536 * 128;

// What the scripted platform picker was given and answers.
qd::RGBColor pickedin{};
qd::RGBColor pickedout{};
bool pickcancel = false;
void scriptedpicker(wxWindow*, const wxString& prompt, const qd::RGBColor& in, qd::RGBColor& out)
{
  EXPECT_EQ(prompt, "Custom color");
  pickedin = in;
  out = pickcancel ? in : pickedout;
}

class PalcolsTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    defpalette();
    sb.pickcolor = kIncoming;
    pickcancel = false;
    SetColorPicker(scriptedpicker);
  }
  void TearDown() override { SetColorPicker(nullptr); }

  // Runs the dialog with the user's actions, answered by the modal hook.
  bool run(std::function<void(wxDialog*)> act)
  {
    Cpalcols dlg;
    ModalScript script;
    script.expect("Select Color", "", wxID_NONE, live(std::move(act)));
    return dlg.RunDialog("fill", nullptr);
  }
};

}  // namespace

TEST_F(PalcolsTest, OpensOnTheCustomEntryHoldingTheIncomingColour)
{
  cb.palette[1][5] = {1, 2, 3};  // the second palette is never shown
  EXPECT_TRUE(run([](wxDialog* d) {
    EXPECT_TRUE(ticked(d, Cpalcols::kIdRadio + 0));
    EXPECT_EQ(label(d, Cpalcols::kIdRadio), "255   0 128");
    EXPECT_EQ(label(d, Cpalcols::kIdRadio + 1), "  0   0   0");
    EXPECT_EQ(label(d, Cpalcols::kIdRadio + 6), "255 255   0");
    EXPECT_EQ(label(d, Cpalcols::kIdRadio + 16), "  0 255 128");
    for (int k = 1; k <= 16; k++) EXPECT_FALSE(ticked(d, Cpalcols::kIdRadio + 0 + k)) << k;
    // Four entries a line, each button under its swatch: entry 6 is the second of
    // the second line.
    wxRect r5 = d->FindWindow(Cpalcols::kIdRadio + 5)->GetRect(), r6 = d->FindWindow(Cpalcols::kIdRadio + 6)->GetRect();
    wxRect r2 = d->FindWindow(Cpalcols::kIdRadio + 2)->GetRect();
    wxRect s6 = d->FindWindow(Cpalcols::kIdCustom + 6)->GetRect();
    EXPECT_EQ(r6.y, r5.y);
    EXPECT_GT(r6.x, r5.GetRight());
    EXPECT_EQ(r6.x, r2.x);
    EXPECT_GT(r6.y, r2.GetBottom());
    EXPECT_EQ(s6.x, r6.x);
    EXPECT_LE(s6.GetBottom(), r6.y);
    EXPECT_FALSE(d->FindWindow(Cpalcols::kIdCustom + 6)->IsShown());
    click(d, wxID_OK);
  }));
  EXPECT_EQ(sb.pickcolor, kIncoming);
}

TEST_F(PalcolsTest, PaletteEntryIsTheAnswerWhateverTheCustomColour)
{
  pickedout = {0x1234, 0x5678, 0x9abc};
  EXPECT_TRUE(run([](wxDialog* d) {
    pick(d, Cpalcols::kIdRadio + 6);
    EXPECT_FALSE(ticked(d, Cpalcols::kIdRadio + 0));
    click(d, Cpalcols::kIdCustom);  // a custom colour set afterwards does not change the choice
    EXPECT_TRUE(ticked(d, Cpalcols::kIdRadio + 6));
    click(d, wxID_OK);
  }));
  EXPECT_EQ(sb.pickcolor, rgbpack(255, 255, 0));
}

TEST_F(PalcolsTest, CustomColourComesFromThePickersHighBytes)
{
  pickedout = {0x12ff, 0x5600, 0xfffe};
  EXPECT_TRUE(run([](wxDialog* d) {
    pick(d, Cpalcols::kIdRadio + 3);
    pick(d, Cpalcols::kIdRadio);
    click(d, Cpalcols::kIdCustom);
    EXPECT_EQ(label(d, Cpalcols::kIdRadio), " 18  86 255");
    click(d, wxID_OK);
  }));
  // The picker started on the incoming colour as 16-bit components (byte x 257.001).
  EXPECT_EQ(pickedin, (qd::RGBColor{65535, 0, 32896}));
  EXPECT_EQ(sb.pickcolor, rgbpack(0x12, 0x56, 0xff));
}

TEST_F(PalcolsTest, CancelledPickerKeepsTheCustomColour)
{
  pickcancel = true;
  EXPECT_TRUE(run([](wxDialog* d) {
    click(d, Cpalcols::kIdCustom);
    EXPECT_EQ(label(d, Cpalcols::kIdRadio), "255   0 128");
    click(d, wxID_OK);
  }));
  EXPECT_EQ(sb.pickcolor, kIncoming);
}

TEST_F(PalcolsTest, CancelledToolkitColourDialogKeepsTheCustomColour)
{
  SetColorPicker(nullptr);  // the real colour dialog, answered Cancel by the hook
  Cpalcols dlg;
  ModalScript script;
  script.expect("Select Color", "", wxID_NONE, live([](wxDialog* d) {
    click(d, Cpalcols::kIdCustom);
    EXPECT_EQ(label(d, Cpalcols::kIdRadio), "255   0 128");
    click(d, wxID_OK);
  }));
  script.expect("Custom color", "", wxID_CANCEL);
  EXPECT_TRUE(dlg.RunDialog("line", nullptr));
  EXPECT_EQ(sb.pickcolor, kIncoming);
}

TEST_F(PalcolsTest, CancelLeavesPickcolorAlone)
{
  EXPECT_FALSE(run([](wxDialog* d) {
    pick(d, Cpalcols::kIdRadio + 5);
    click(d, wxID_CANCEL);
  }));
  EXPECT_EQ(sb.pickcolor, kIncoming);
}

}  // namespace vx::test
