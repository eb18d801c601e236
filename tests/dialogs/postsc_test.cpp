// "PostScript Output" on screen: OK starts the writer once with the rectangle of the
// fields, Cancel starts nothing and stores nothing, a unit change converts the fields
// shown, a refused frame keeps the dialog open, the memory field only in OpenGL, and
// Settings... opening the PostScript settings.
#include <gtest/gtest.h>

#include <vector>

#include <wx/radiobox.h>

#include "core/constants.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "dialogs/output/outunits.h"
#include "dialogs/output/postsc.h"
#include "dlg_support.h"
#include "gui_support.h"
#include "output/writers.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

// The unit box's id comes from outside Cpostsc and is the one the PICT dialog's test uses too.
constexpr int kUnits = kIdFrameUnits, kOutType = Cpostsc::kIdOutType, kOrient = Cpostsc::kIdOrient,
              kSettings = Cpostsc::kIdSettings;
constexpr int kSizeAcross = Cpostsc::kIdSizeAcross, kSizeDown = Cpostsc::kIdSizeDown,
              kOffAcross = Cpostsc::kIdOffAcross, kOffDown = Cpostsc::kIdOffDown, kMem = Cpostsc::kIdMem;

// The flag tells which of the two writers was started; both take the same four numbers, in dots.
struct Call {
  bool bitmap;
  double x, y, w, h;
};

class PostscDialog : public ::testing::Test {
protected:
  std::vector<Call> calls;

  void SetUp() override
  {
    clearmodel();
    lengthunits();
    sb.psres = 300;
    // The stored code counts from 1, so 2 is inches, while pick counts box positions from 0: pick
    // 2 is cm and pick 0 is Dots.
    sb.units = 2;
    const double frame[4] = {4, 3, 1, 2}, paper[4] = {8.5, 11, 0.25, 0.25};
    for (int i = 0; i < 4; i++) {
      sb.psframe[i] = frame[i];
      sb.pspaper[i] = paper[i];
    }
    sb.pslandscape = 1;
    sb.psoutype = 1;
    sb.maxmem = 2000;
    sb.drawmode = kDraw2D;
    // Both recorders write into this fixture, which is why TearDown restores the real writers
    // before it goes away.
    writers().eps = [this](double x, double y, double w, double h) { calls.push_back({false, x, y, w, h}); };
    writers().epsimage = [this](double x, double y, double w, double h) { calls.push_back({true, x, y, w, h}); };
  }
  void TearDown() override { restorewriters(); }

  // Act runs inside the modal dialog and has to end by closing it, since RunDialog does not return
  // before that: 1 after OK, 0 after Cancel. The boxes are those act will bring up, listed in that
  // order; their own act is passed on too, so a nested dialog can be driven.
  int run(std::function<void(wxDialog*)> act, std::vector<ExpectedModal> boxes = {})
  {
    Cpostsc dlg;
    ModalScript script;
    script.expect("EPS File Output", "", wxID_NONE, live(std::move(act)));
    for (auto& b : boxes) script.expect(b.title, b.text, b.answer, b.act);
    return dlg.RunDialog(nullptr);
  }
};

}  // namespace

TEST_F(PostscDialog, OkWritesOnceWithTheFrameOfTheFields)
{
  // Offsets 1 and 2 inches and size 4 x 3 at 300 dots per inch. Orientation 1 exchanges x with y
  // and width with height. Each run picks its orientation itself, so it does not matter which one
  // the run before stored.
  struct Row {
    int orient;
    double expect[4];
  } rows[] = {{0, {300, 600, 1200, 900}}, {1, {600, 300, 900, 1200}}};
  for (const Row& r : rows) {
    calls.clear();
    EXPECT_EQ(run([&r](wxDialog* d) {
      // Holds in the second run as well, because OK stores the frame as typed and not as turned
      // for the writer.
      EXPECT_EQ(fieldtext(d, kSizeAcross), "4");
      EXPECT_EQ(fieldtext(d, kOffDown), "2");
      pick(d, kOrient, r.orient);
      click(d, wxID_OK);
    }), 1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(calls[0].bitmap);
    const double got[4] = {calls[0].x, calls[0].y, calls[0].w, calls[0].h};
    for (int i = 0; i < 4; i++) EXPECT_NEAR(got[i], r.expect[i], 1e-9) << r.orient << " " << i;
  }
  // Full page in the OpenGL modes: the bitmap writer, the page inside its margins.
  calls.clear();
  // The drawing mode, not a field of the dialog, decides that the bitmap writer is used. The width
  // is (8.5 - 0.5) x 300 = 2400 and the height (11 - 0.5) x 300 = 3150.
  sb.drawmode = kDrawGL;
  EXPECT_EQ(run([](wxDialog* d) {
    pick(d, kOutType, 0);
    click(d, wxID_OK);
  }), 1);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(calls[0].bitmap);
  EXPECT_DOUBLE_EQ(calls[0].w, 2400);
  EXPECT_DOUBLE_EQ(calls[0].h, 3150);
}

TEST_F(PostscDialog, CancelWritesAndStoresNothingButTheOpeningFixes)
{
  // Both are values that opening replaces, with 300 and 0, and those two changes outlive the
  // Cancel.
  sb.psres = 40;
  sb.psdest = 2;
  EXPECT_EQ(run([](wxDialog* d) {
    type(d, kSizeAcross, "9");
    // The dialog opens on position 0, as pslandscape is 1, so this is a real change and would
    // leave 0 in sb if Cancel stored it.
    pick(d, kOrient, 1);
    pick(d, kUnits, 2);
    click(d, wxID_CANCEL);
  }), 0);
  EXPECT_TRUE(calls.empty());
  EXPECT_DOUBLE_EQ(sb.psframe[0], 4);
  EXPECT_EQ(sb.pslandscape, 1);
  EXPECT_EQ(sb.units, 2);
  EXPECT_DOUBLE_EQ(sb.psres, 300);
  EXPECT_EQ(sb.psdest, 0);
}

TEST_F(PostscDialog, UnitChangeConvertsTheFieldsShown)
{
  EXPECT_EQ(run([](wxDialog* d) {
    type(d, kMem, "77");  // dropped by the unit change
    pick(d, kUnits, 2);
    EXPECT_EQ(fieldtext(d, kSizeAcross), "10.16");
    EXPECT_EQ(fieldtext(d, kSizeDown), "7.62");
    EXPECT_EQ(fieldtext(d, kOffAcross), "2.54");
    EXPECT_EQ(fieldtext(d, kOffDown), "5.08");
    EXPECT_EQ(fieldtext(d, kMem), "2000");
    // The last number taken is 10.16 cm, which is 4 inches, so Dots shows 4 x 300 = 1200.
    type(d, kSizeAcross, "abc");  // no number: the value last taken is converted
    pick(d, kUnits, 0);
    EXPECT_EQ(fieldtext(d, kSizeAcross), "1200");
    EXPECT_EQ(fieldtext(d, kOffDown), "600");
    // Typed in dots and stored in inches: 600 / 300 = 2. The writer gets the 600 as its width
    // since the orientation is still position 0.
    type(d, kSizeAcross, "600");
    click(d, wxID_OK);
  }), 1);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_DOUBLE_EQ(calls[0].w, 600);
  EXPECT_EQ(sb.units, 1);
  EXPECT_DOUBLE_EQ(sb.psframe[0], 2);
}

TEST_F(PostscDialog, RefusedFrameKeepsTheDialogOpen)
{
  EXPECT_EQ(run([](wxDialog* d) {
    type(d, kSizeDown, "0");
    click(d, wxID_OK);
    // OK has shown its box and come back with the dialog still running, so the user can correct
    // the field; the 0 returned by run comes from the Cancel that follows.
    EXPECT_TRUE(d->IsModal());
    click(d, wxID_CANCEL);
  }, {{"Error", "The frame must be at least 1 dot across and down", wxID_OK}}), 0);
  EXPECT_TRUE(calls.empty());
  EXPECT_DOUBLE_EQ(sb.psframe[1], 3);
}

TEST_F(PostscDialog, MemoryFieldOnlyInOpenGLAndKeptWhenHidden)
{
  // In 2D the memory field is hidden, yet OK must leave the stored 2000 as it was rather than
  // replace it with an empty or zero value.
  for (int mode : {kDraw2D, kDrawGL}) {
    sb.drawmode = mode;
    sb.maxmem = 2000;
    EXPECT_EQ(run([mode](wxDialog* d) {
      EXPECT_EQ(d->FindWindow(kMem)->IsShown(), mode == kDrawGL);
      EXPECT_EQ(d->FindWindow(Cpostsc::kIdGlNote)->IsShown(), mode == kDrawGL);
      click(d, wxID_OK);
    }), 1);
    EXPECT_EQ(sb.maxmem, 2000);
  }
}

TEST_F(PostscDialog, SettingsOpensThePostScriptSettings)
{
  EXPECT_EQ(run([](wxDialog* d) {
    // Opens a second modal dialog on top, which the script answers with Cancel. Control then
    // returns here, and the output dialog must still be open.
    click(d, kSettings);
    EXPECT_TRUE(d->IsModal());
    click(d, wxID_CANCEL);
  }, {{"PostScript Settings", "", wxID_CANCEL}}), 0);
}

}  // namespace vx::test
