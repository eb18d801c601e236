// "Pen Plotter Commands" driven as the user would: what it shows in inch and metric
// mode, what OK stores, Cancel storing nothing and a word too long refused.
#include <gtest/gtest.h>

#include <wx/radiobox.h>

#include "core/constants.h"
#include "core/state_block.h"
#include "dialogs/output/ppcomm.h"
#include "dlg_support.h"
#include "files/startup.h"
#include "gui_support.h"

namespace vx::test {

namespace {

constexpr int kName = Cppcomm::kIdName, kType = Cppcomm::kIdType, kUnitLabel = Cppcomm::kIdUnitLabel,
              kUnits = Cppcomm::kIdUnits;
constexpr int kMaxX = Cppcomm::kIdMaxX, kMaxY = Cppcomm::kIdMaxY, kFinX = Cppcomm::kIdFinX, kFinY = Cppcomm::kIdFinY;
// The command words' fields, in the dialog's order.
const int kUp = ppcommwords()[0].id, kDown = ppcommwords()[1].id, kRaise = ppcommwords()[2].id,
          kSpeed = ppcommwords()[3].id, kPen = ppcommwords()[4].id, kStart = ppcommwords()[5].id,
          kEnd = ppcommwords()[6].id, kTerm = ppcommwords()[7].id;

class PenPlotterCommandsDialog : public ::testing::Test {
protected:
  // The settings live in the shared sb, so each test starts from cleared data and the defaults;
  // otherwise values stored by an earlier OK would show up here.
  void SetUp() override
  {
    clearmodel();
    initdefaults();
  }
  // Opens a fresh dialog and runs act on it while it is modal. The click in act that closes the
  // dialog decides the result: 1 after OK, 0 after Cancel.
  int run(std::function<void(wxDialog*)> act, std::vector<ExpectedModal> boxes = {})
  {
    Cppcomm dlg;
    ModalScript script;
    // The dialog is itself the first modal window to appear, so it is scripted ahead of the boxes
    // that act brings up from inside it.
    script.expect("Pen Plotter Commands", "", wxID_NONE, live(std::move(act)));
    for (auto& b : boxes) script.expect(b.title, b.text, b.answer, b.act);
    return dlg.RunDialog(nullptr);
  }
};

}  // namespace

TEST_F(PenPlotterCommandsDialog, ShowsTheSettingsInTheLengthUnit)
{
  struct Case {
    int metric;
    const char* label;
    const char* units;
  } cases[] = {{1, "Units/cm.", "400"}, {0, "Units/in.", "1016"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // OK in the previous case has stored into sb, so the defaults are set again for each case.
    SetUp();
    sb.metric = c.metric;
    // The stored 1016 is per inch; in metric mode the field shows 1016 / 2.54 = 400.
    sb.unitfac = c.metric ? 2.54 : 1.0;
    sb.plunits = 1016;
    sb.plname = "COMREX";
    EXPECT_EQ(run([&c](wxDialog* d) {
      EXPECT_EQ(d->FindWindow(kName)->GetLabel(), "COMREX");
      EXPECT_EQ(d->FindWindow(kUnitLabel)->GetLabel(), c.label);
      EXPECT_EQ(fieldtext(d, kUnits), c.units);
      // The maximum fields show twice the stored value: 5182 gives 10364 and 3981 gives 7962.
      EXPECT_EQ(fieldtext(d, kMaxX), "10364");
      EXPECT_EQ(fieldtext(d, kMaxY), "7962");
      EXPECT_EQ(fieldtext(d, kFinY), "7962");
      EXPECT_EQ(fieldtext(d, kUp), "PU");
      EXPECT_EQ(fieldtext(d, kEnd), "SP0");
      EXPECT_EQ(fieldtext(d, kTerm), ";");
      EXPECT_EQ(control<wxRadioBox>(d, kType)->GetSelection(), 1);
      click(d, wxID_OK);
    }), 1);
    // The metric case goes through 400 * 2.54, so the comparison allows for rounding.
    EXPECT_NEAR(sb.plunits, 1016, 1e-9);  // unchanged by OK
    EXPECT_EQ(sb.pltype, 2);
  }
}

TEST_F(PenPlotterCommandsDialog, OkStoresWhatWasTyped)
{
  EXPECT_EQ(run([](wxDialog* d) {
    type(d, kUp, "MU");
    type(d, kDown, "MD");
    type(d, kRaise, "RP");
    type(d, kSpeed, "SPD");
    type(d, kPen, "PEN");
    type(d, kStart, "IN;IP0,0");
    type(d, kEnd, "");
    // A backslash and the letter n, two characters that are stored as typed and not turned into a
    // line end.
    type(d, kTerm, "\\n");
    type(d, kMaxX, "10000");
    type(d, kFinX, "-5");
    control<wxRadioBox>(d, kType)->SetSelection(0);
    click(d, wxID_OK);
  }), 1);
  EXPECT_EQ(sb.hpup, "MU");
  EXPECT_EQ(sb.hpdown, "MD");
  EXPECT_EQ(sb.hpraise, "RP");
  EXPECT_EQ(sb.hpspeed, "SPD");
  EXPECT_EQ(sb.hppen, "PEN");
  EXPECT_EQ(sb.hpstart, "IN;IP0,0");
  EXPECT_EQ(sb.hpend, "");
  EXPECT_EQ(sb.hpterm, "\\n");
  // Half of the typed 10000. The Y maximum was not typed, so its 7962 goes back to 3981.
  EXPECT_EQ(sb.plmax[0], 5000);
  EXPECT_EQ(sb.plmax[1], 3981);
  // The finish position is stored as typed, neither halved nor kept from being negative.
  EXPECT_EQ(sb.plfinish[0], -5);
  EXPECT_EQ(sb.pltype, 1);
}

// The fields stop typing at the word's width; a word of that many characters that
// needs more bytes is refused by name and nothing is stored.
TEST_F(PenPlotterCommandsDialog, WordTooLongIsRefusedAndCancelStoresNothing)
{
  EXPECT_EQ(run(
                [](wxDialog* d) {
                  // A valid change beside the refused word: had OK stored anything, plmax[0] would
                  // be 1 instead of 5182.
                  type(d, kMaxX, "2");
                  // Two accented letters fit the field's two characters but take four bytes in
                  // UTF-8.
                  type(d, kTerm, wxString::FromUTF8("\xc3\xa9\xc3\xa9"));
                  click(d, wxID_OK);
                  EXPECT_TRUE(d->IsModal());
                  click(d, wxID_CANCEL);
                },
                {{"Error", "The command word for Terminator may have at most 2 characters", wxID_OK}}),
            0);
  EXPECT_EQ(sb.hpterm, ";");
  EXPECT_EQ(sb.plmax[0], 5182);
}

}  // namespace vx::test
