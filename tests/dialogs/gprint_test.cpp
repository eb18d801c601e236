// "Print Structure Image": OK stores what the controls show, Cancel nothing; the unit
// change converts the fields; the memory field refuses values outside 0..32000 and
// the dialog stays open; the OpenGL modes fix the print mode; the resolution list.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobox.h>

#include "core/modes.h"
#include "core/state_block.h"
#include "dialogs/output/gprint.h"
#include "dlg_support.h"
#include "gui_support.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

// Drives the real Cgprint dialog with a scripted user and checks sb afterwards. The fixture gives
// sb a known start, which a test may alter before it calls run. That method queues the dialog with
// the test's actions, then the message boxes those actions should raise, and only then opens the
// dialog, so the actions work on live controls. Its result is 1 after OK and 0 after Cancel.
constexpr int kOutType = Cgprint::kIdOutType, kColor = Cgprint::kIdColor, kMode = Cgprint::kIdMode,
              kUnits = Cgprint::kIdUnits;
constexpr int kSizeAcross = Cgprint::kIdSizeAcross, kSizeDown = Cgprint::kIdSizeDown,
              kOffAcross = Cgprint::kIdOffAcross, kOffDown = Cgprint::kIdOffDown;
constexpr int kPatterns = Cgprint::kIdPatterns, kMem = Cgprint::kIdMem, kRes = Cgprint::kIdRes;

// The base is the plain gtest class, so SetUp itself has to write the sb fields that the tests
// check; otherwise values stored by an earlier test would carry over.
class GprintDialog : public ::testing::Test {
protected:
  void SetUp() override
  {
    lengthunits();
    sb.drawmode = kDraw2D;
    sb.units = 2;
    sb.prframe[0] = 4;
    sb.prframe[1] = 3;
    sb.prframe[2] = 1;
    sb.prframe[3] = 0.5;
    sb.proutype = 0;
    sb.prcolor = 0;
    sb.prbackgr = 0;
    sb.prbitmap = sb.prdirectps = 0;
    sb.patoff = 0;
    sb.maxmem = 0;
    sb.prdialog = 0;
    sb.nprres = 3;
    // Gives 150x150, 300x300 and 450x450; the stored index 1 selects the middle one.
    for (int i = 0; i < 3; i++) sb.prresx[i] = sb.prresy[i] = 150 * (i + 1);
    sb.prresidx = 1;
  }
  // The action has to close the dialog with OK or Cancel, because RunDialog returns only when the
  // modal loop ends. The boxes must be listed in the order in which they will appear.
  int run(std::function<void(wxDialog*)> act, std::vector<ExpectedModal> boxes = {})
  {
    Cgprint dlg;
    ModalScript script;
    script.expect("Print Structure Image", "", wxID_NONE, live(std::move(act)));
    for (auto& b : boxes) script.expect(b.title, b.text, b.answer, b.act);
    return dlg.RunDialog(nullptr);
  }
};

}  // namespace

TEST_F(GprintDialog, OkStoresWhatTheControlsShow)
{
  int rc = run([](wxDialog* d) {
    EXPECT_EQ(fieldtext(d, kSizeAcross), "4");
    EXPECT_EQ(fieldtext(d, kOffDown), "0.5");
    auto* res = control<wxChoice>(d, kRes);
    ASSERT_EQ(res->GetCount(), 3u);
    EXPECT_EQ(res->GetString(0), " 150x150");
    EXPECT_EQ(res->GetSelection(), 1);
    // Choice 1 of the mode box is Direct PostScript, which ends as prdirectps 1 and prbitmap 0.
    // Choice 1 of the patterns is stored as 32.
    pick(d, kOutType, 1);
    pick(d, kMode, 1);
    pick(d, kPatterns, 1);
    control<wxCheckBox>(d, kColor)->SetValue(true);
    type(d, kSizeAcross, "5.5");
    type(d, kMem, "32000");
    res->SetSelection(2);
    click(d, wxID_OK);
  });
  EXPECT_EQ(rc, 1);
  EXPECT_EQ(sb.proutype, 1);
  EXPECT_EQ(sb.prdirectps, 1);
  EXPECT_EQ(sb.prbitmap, 0);
  EXPECT_EQ(sb.patoff, 32);
  EXPECT_EQ(sb.prcolor, 1);
  EXPECT_DOUBLE_EQ(sb.prframe[0], 5.5);
  EXPECT_EQ(sb.maxmem, 32000);
  EXPECT_EQ(sb.prresidx, 2);
  EXPECT_EQ(sb.prdialog, 1);
  EXPECT_EQ(sb.units, 2);
}

TEST_F(GprintDialog, CancelStoresNothingAfterAUnitChange)
{
  int rc = run([](wxDialog* d) {
    // Choosing centimetres rewrites the four length fields at once, 4 to 10.16 for example, while
    // sb keeps its inches until OK.
    pick(d, kUnits, 1);
    EXPECT_EQ(fieldtext(d, kSizeAcross), "10.16");
    EXPECT_EQ(fieldtext(d, kSizeDown), "7.62");
    EXPECT_EQ(fieldtext(d, kOffAcross), "2.54");
    EXPECT_EQ(fieldtext(d, kOffDown), "1.27");
    type(d, kMem, "77");
    click(d, wxID_CANCEL);
  });
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(sb.units, 2);
  EXPECT_DOUBLE_EQ(sb.prframe[0], 4);
  EXPECT_EQ(sb.maxmem, 0);
  EXPECT_EQ(sb.prdialog, 0);
}

TEST_F(GprintDialog, CentimetresTypedAreStoredInInches)
{
  int rc = run([](wxDialog* d) {
    pick(d, kUnits, 1);
    type(d, kSizeAcross, "25.4");
    click(d, wxID_OK);
  });
  EXPECT_EQ(rc, 1);
  EXPECT_EQ(sb.units, 3);
  EXPECT_DOUBLE_EQ(sb.prframe[0], 10);
  // The height was not typed but went from 3 to 7.62 and back, so rounding may leave it slightly
  // off 3; hence the tolerance.
  EXPECT_NEAR(sb.prframe[1], 3, 1e-12);
}

TEST_F(GprintDialog, MemoryOutsideItsRangeKeepsTheDialogOpen)
{
  struct Row {
    const char* typed;
    const char* text;
  } rows[] = {
      {"32001", "Maximum memory for bitmap mode (kb) - 0 to use all: Value of 32001 is higher than limit of 32000"},
      {"-1", "Maximum memory for bitmap mode (kb) - 0 to use all: Value of -1 is lower than limit of 0"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.typed);
    bool stayed = false;
    int rc = run(
        [&](wxDialog* d) {
          type(d, kMem, r.typed);
          click(d, wxID_OK);
          // Read between the two OK clicks: the first was refused and its box answered, so the
          // dialog must still be modal before 100 is typed and accepted.
          stayed = d->IsModal();
          type(d, kMem, "100");
          click(d, wxID_OK);
        },
        {{"Error", r.text, wxID_OK}});
    EXPECT_TRUE(stayed);
    EXPECT_EQ(rc, 1);
    EXPECT_EQ(sb.maxmem, 100);
  }
}

TEST_F(GprintDialog, OpenGlModeFixesBitmap)
{
  sb.drawmode = kDrawGL;
  // In a 2D mode this flag would open the box on choice 1. Under OpenGL it opens on choice 2, and
  // OK replaces the flag by prbitmap.
  sb.prdirectps = 1;
  int rc = run([](wxDialog* d) {
    EXPECT_FALSE(radio(d, kMode)->IsEnabled());
    EXPECT_EQ(radio(d, kMode)->GetSelection(), 2);
    click(d, wxID_OK);
  });
  EXPECT_EQ(rc, 1);
  EXPECT_EQ(sb.prbitmap, 1);
  EXPECT_EQ(sb.prdirectps, 0);
}

TEST_F(GprintDialog, NoResolutionsStoresMinusOne)
{
  sb.nprres = 0;
  // An index left from a longer list: with no entries there is no selection, so OK must overwrite
  // the 4 with -1.
  sb.prresidx = 4;
  int rc = run([](wxDialog* d) {
    EXPECT_EQ(control<wxChoice>(d, kRes)->GetCount(), 0u);
    click(d, wxID_OK);
  });
  EXPECT_EQ(rc, 1);
  EXPECT_EQ(sb.prresidx, -1);
}

TEST_F(GprintDialog, StoredIndexBeyondTheListOpensOnTheLastEntry)
{
  // Only indices 0 to 2 exist. The dialog opens on 2, and OK stores that corrected index although
  // the user chose nothing.
  sb.prresidx = 9;
  int rc = run([](wxDialog* d) {
    EXPECT_EQ(control<wxChoice>(d, kRes)->GetSelection(), 2);
    click(d, wxID_OK);
  });
  EXPECT_EQ(rc, 1);
  EXPECT_EQ(sb.prresidx, 2);
}

}  // namespace vx::test
