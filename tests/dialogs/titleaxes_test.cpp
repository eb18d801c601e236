// "Title - Axes" shown: the cell fields each system hides, the new showing after a
// change of system with what was typed, what OK stores and what the checks refuse.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <wx/choice.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "dialogs/base/validators_data.h"
#include "dialogs/crystal/titleaxes.h"
#include "dlg_support.h"
#include "gui_support.h"

namespace vx::test {

namespace {

constexpr int kCrystalLine = CTitleAxes::kIdCrystal, kTitle = CTitleAxes::kIdTitle, kSystem = CTitleAxes::kIdSystem,
              kSystemText = CTitleAxes::kIdSystemText;
// The six cell fields have consecutive ids in the order a, b, c, alpha, beta, gamma, so gamma is
// the first id plus 5. The loops below rely on that order.
constexpr int kA = CTitleAxes::kIdFirstField, kB = CTitleAxes::kIdFirstField + 1, kC = CTitleAxes::kIdFirstField + 2,
              kAl = CTitleAxes::kIdFirstField + 3, kGa = CTitleAxes::kIdFirstField + 5;
constexpr const char* kDlg = "Title - Axes";

// Crystal xtl of system code sys (trigonal: rhombohedral when rhomb) with the cell.
void crystal(int xtl, int sys, int rhomb, std::vector<double> cell, const char* title = "")
{
  // The cell is given as a, b, c, alpha, beta, gamma. All six entries are read without a size
  // check, so a shorter list would be read past its end.
  cb.xtlsys(xtl) = sys;
  cb.rhombax(xtl) = rhomb;
  cb.cella(xtl) = cell[0];
  cb.cellb(xtl) = cell[1];
  cb.cellc(xtl) = cell[2];
  cb.cellal(xtl) = cell[3];
  cb.cellbe(xtl) = cell[4];
  cb.cellga(xtl) = cell[5];
  cb.xtltitle(xtl) = title;
}

// Same order as the list crystal() takes, so a test can compare the two directly. The comparison
// is exact, which lets the digit-keeping test notice any rounding.
std::vector<double> cellof(int xtl)
{
  return {cb.cella(xtl), cb.cellb(xtl), cb.cellc(xtl), cb.cellal(xtl), cb.cellbe(xtl), cb.cellga(xtl)};
}

// The fields shown, as "a alpha" etc.
std::string shownfields(wxDialog* d)
{
  const char* names[6] = {"a", "b", "c", "alpha", "beta", "gamma"};
  std::string s;
  for (int v = 0; v < 6; v++) {
    wxWindow* f = d->FindWindow(kA + v);
    wxWindow* label = d->FindWindow(CTitleAxes::kIdFirstLabel + v);
    // A field and its label must be hidden together, or a lone label would stay on screen. Checked
    // here, so each test that lists the fields checks it as well.
    EXPECT_EQ(f->IsShown(), label->IsShown()) << names[v];
    if (f->IsShown()) s += std::string(s.empty() ? "" : " ") + names[v];
  }
  // Empty when the system fixes all six values, as unit Cartesian does.
  return s;
}

// A position in the list, not the system code kept in cb.xtlsys. Trigonal, code 4, is position 4
// on rhombohedral axes and 5 on hexagonal ones, so cubic, code 7, comes at position 8.
int selected(wxDialog* d) { return control<wxChoice>(d, kSystem)->GetSelection(); }

// Tests fill a crystal with crystal(), pass run() one step for each time the dialog is expected to
// show, and then read the crystal back with cellof(). Picking another system ends one showing and
// begins the next, so such a test needs two steps.
class TitleAxesDialog : public ::testing::Test {
protected:
  void SetUp() override
  {
    clearmodel();
    cb.nxtl = 1;
    // The dialog edits the crystal numbered by ixtl; the guest test raises nxtl and ixtl together
    // to reach crystal 2.
    cb.ixtl = 1;
  }

  // Runs the dialog; each showing runs the next action, the boxes expected between
  // them follow the action that causes them.
  struct Step {
    std::function<void(wxDialog*)> act;
    std::vector<ExpectedModal> boxes = {};
  };
  // Gives 1 when the last showing ended with OK and 0 when it was cancelled. Boxes in "before" are
  // those raised ahead of the first showing, such as the unit axes question.
  int run(std::vector<Step> steps, std::vector<ExpectedModal> before = {})
  {
    ModalScript script;
    for (auto& b : before) script.expect(b.title, b.text, b.answer);
    // The script is in strict sequence: a showing, the boxes its action raises, then the next
    // showing. A box listed under the wrong step would be expected at the wrong moment.
    for (auto& s : steps) {
      script.expect(kDlg, "", wxID_NONE, live(s.act));
      for (auto& b : s.boxes) script.expect(b.title, b.text, b.answer);
    }
    CTitleAxes dlg;
    return dlg.RunDialog(nullptr);
  }
};

}  // namespace

TEST_F(TitleAxesDialog, RhombohedralTakesOneEdgeAndOneAngle)
{
  // Code 4 with the rhombohedral flag set opens on position 4, where b, c, beta and gamma are
  // hidden because they follow a and alpha.
  crystal(1, 4, 1, {5, 5, 5, 80, 80, 80}, "Calcite");
  EXPECT_EQ(run({{[](wxDialog* d) {
              EXPECT_EQ(d->FindWindow(kCrystalLine)->GetLabel(), "       Main crystal");
              EXPECT_EQ(fieldtext(d, kTitle), "Calcite");
              EXPECT_EQ(selected(d), 4);
              EXPECT_EQ(shownfields(d), "a alpha");
              type(d, kA, "7");
              type(d, kAl, "75");
              click(d, wxID_OK);
            }}}),
            1);
  // The one edge and the one angle typed are copied to their hidden partners: 7 to b and c, 75 to
  // beta and gamma.
  EXPECT_EQ(cellof(1), (std::vector<double>{7, 7, 7, 75, 75, 75}));
  EXPECT_EQ(cb.xtlsys(1), 4);
  EXPECT_EQ(cb.rhombax(1), 1);
}

TEST_F(TitleAxesDialog, NewSystemShowsAgainWithWhatWasTyped)
{
  crystal(1, 1, 0, {5, 6, 7, 80, 85, 95});
  // Fields keep their places when others are hidden.
  wxPoint aplace, cplace;
  // The callbacks capture by reference because the positions noted in the first showing are
  // compared in the second.
  EXPECT_EQ(run({{[&](wxDialog* d) {
                   EXPECT_EQ(shownfields(d), "a b c alpha beta gamma");
                   aplace = d->FindWindow(kA)->GetPosition();
                   cplace = d->FindWindow(kC)->GetPosition();
                   type(d, kA, "4.9");
                   type(d, kTitle, "Quartz");
                   // Position 5 is trigonal on hexagonal axes. The pick closes this showing, so
                   // everything to be compared later has to be noted before it.
                   pick(d, kSystem, 5);
                 }},
                 {[&](wxDialog* d) {
                   EXPECT_EQ(selected(d), 5);
                   EXPECT_EQ(shownfields(d), "a c");
                   EXPECT_EQ(fieldtext(d, kA), "4.9");
                   EXPECT_EQ(fieldtext(d, kTitle), "Quartz");
                   EXPECT_EQ(d->FindWindow(kA)->GetPosition(), aplace);
                   EXPECT_EQ(d->FindWindow(kC)->GetPosition(), cplace);
                   click(d, wxID_OK);
                 }}}),
            1);
  // b follows the typed a, c keeps the 7 it had before, and the angles are those the system fixes:
  // 90, 90, 120. The old 6 and the old angles are gone.
  EXPECT_EQ(cellof(1), (std::vector<double>{4.9, 4.9, 7, 90, 90, 120}));
  EXPECT_EQ(cb.xtlsys(1), 4);
  EXPECT_EQ(cb.rhombax(1), 0);
  EXPECT_STREQ(cb.xtltitle(1).c_str(), "Quartz");
}

// After a change of system the dialog shows again with the focus on the choice, so the
// arrow keys go on stepping through the systems.
TEST_F(TitleAxesDialog, NewSystemKeepsTheFocusOnTheChoice)
{
  crystal(1, 1, 0, {5, 6, 7, 80, 85, 95});
  EXPECT_EQ(run({{[](wxDialog* d) { pick(d, kSystem, 5); }},
                 {[](wxDialog* d) {
                   // Checked in the second showing, whose controls must be given the focus afresh.
                   EXPECT_EQ(wxWindow::FindFocus(), d->FindWindow(kSystem));
                   click(d, wxID_CANCEL);
                 }}}),
            0);
}

TEST_F(TitleAxesDialog, CancelAfterANewSystemStoresNothing)
{
  crystal(1, 1, 0, {5, 6, 7, 80, 85, 95}, "Old");
  EXPECT_EQ(run({{[](wxDialog* d) {
                   type(d, kA, "9");
                   // Picking cubic takes the typed values over into a second showing. They must be
                   // held outside the crystal until OK, or the Cancel there could not leave it as
                   // it was.
                   pick(d, kSystem, 8);
                 }},
                 {[](wxDialog* d) { click(d, wxID_CANCEL); }}}),
            0);
  EXPECT_EQ(cellof(1), (std::vector<double>{5, 6, 7, 80, 85, 95}));
  EXPECT_EQ(cb.xtlsys(1), 1);
  EXPECT_STREQ(cb.xtltitle(1).c_str(), "Old");
}

TEST_F(TitleAxesDialog, CubicIgnoresItsHiddenFields)
{
  crystal(1, 7, 0, {3, 3, 3, 90, 90, 90});
  EXPECT_EQ(run({{[](wxDialog* d) {
              EXPECT_EQ(shownfields(d), "a");
              // Neither text would pass if it were checked: one is no number and 500 is above the
              // limit of 180. OK succeeds because hidden fields are left out of the checks.
              type(d, kB, "nonsense");
              type(d, kGa, "500");
              type(d, kA, "2.5");
              click(d, wxID_OK);
            }}}),
            1);
  // The hidden values come from the system and from a, not from their fields: b and c become 2.5
  // and gamma 90.
  EXPECT_EQ(cellof(1), (std::vector<double>{2.5, 2.5, 2.5, 90, 90, 90}));
}

TEST_F(TitleAxesDialog, MonoclinicWithAlphaFree)
{
  crystal(1, 2, 0, {5, 6, 7, 100, 95, 93});
  // Selects which angle a monoclinic cell leaves free: with 1 it is alpha, while the default 0
  // leaves beta. It is one setting for the whole block, not one per crystal.
  cb.uniqaxis = 1;
  EXPECT_EQ(run({{[](wxDialog* d) {
              EXPECT_EQ(shownfields(d), "a b c alpha");
              click(d, wxID_OK);
            }}}),
            1);
  // OK applies the system even when nothing was typed: alpha keeps its 100, but the 95 and 93 in
  // beta and gamma become 90.
  EXPECT_EQ(cellof(1), (std::vector<double>{5, 6, 7, 100, 90, 90}));
}

TEST_F(TitleAxesDialog, OkRefusesWhatTheChecksRefuse)
{
  crystal(1, 1, 0, {5, 6, 7, 80, 85, 95});
  std::string caption = kRefusalTitle;
  // All three refusals happen within one showing, so their boxes belong to a single step, in the
  // order the OK clicks raise them.
  EXPECT_EQ(run({{[](wxDialog* d) {
                    type(d, kA, "0.05");
                    click(d, wxID_OK);
                    EXPECT_TRUE(d->IsModal());
                    // The edge is made valid again first, so that the next message can only be
                    // about gamma.
                    type(d, kA, "5");
                    type(d, kGa, "181");
                    click(d, wxID_OK);
                    EXPECT_TRUE(d->IsModal());
                    type(d, kGa, "abc");
                    click(d, wxID_OK);
                    EXPECT_TRUE(d->IsModal());
                    click(d, wxID_CANCEL);
                  },
                  {{caption, "a: Value of 0.05 is lower than limit of 0.1", wxID_OK},
                   {caption, "gamma: Value of 181 is higher than limit of 180", wxID_OK},
                   {caption, "gamma: 'abc' is invalid", wxID_OK}}}}),
            0);
  // None of the refused attempts may leave a trace, not even the edge that was valid by the second
  // one.
  EXPECT_EQ(cellof(1), (std::vector<double>{5, 6, 7, 80, 85, 95}));
}

// An edge typed with a decimal comma is no number: it is refused naming the field,
// where its leading 5 would have been stored; the same edge with a point is stored.
TEST_F(TitleAxesDialog, EdgeWithADecimalCommaIsRefusedNotCut)
{
  crystal(1, 1, 0, {5, 6, 7, 80, 85, 95});
  EXPECT_EQ(run({{[](wxDialog* d) {
                    type(d, kA, "5,64");
                    click(d, wxID_OK);
                    EXPECT_TRUE(d->IsModal());
                    // Blanks around a number are accepted, so this reads as 5.64 and the second OK
                    // goes through.
                    type(d, kA, " 5.64 ");
                    click(d, wxID_OK);
                  },
                  {{kRefusalTitle, "a: '5,64' is invalid", wxID_OK}}}}),
            1);
  EXPECT_EQ(cellof(1), (std::vector<double>{5.64, 6, 7, 80, 85, 95}));
}

TEST_F(TitleAxesDialog, UntouchedValuesKeepTheirDigits)
{
  // The fields show six significant digits; a value the user leaves alone is kept
  // whole, through a new showing as well (alpha, hidden first, shown after it).
  crystal(1, 2, 0, {1.41421356, 2.23606798, 3, 89.123456789, 95.123456789, 90});
  EXPECT_EQ(run({{[](wxDialog* d) {
                   // The monoclinic system hides alpha, whose stored value is not 90. It must
                   // survive the hidden showing to appear in the next one.
                   EXPECT_EQ(shownfields(d), "a b c beta");
                   EXPECT_EQ(fieldtext(d, kA), "1.41421");
                   type(d, kC, "3.5");
                   // Position 1 is triclinic, which hides nothing and fixes nothing, so what is
                   // stored at the end is purely what the dialog carried over.
                   pick(d, kSystem, 1);
                 }},
                 {[](wxDialog* d) {
                   // Shown rounded to six digits, though the value behind the field is still
                   // 89.123456789.
                   EXPECT_EQ(fieldtext(d, kAl), "89.1235");
                   click(d, wxID_OK);
                 }}}),
            1);
  // Only c changed, to 3.5. Had an untouched value been read back from its field, a would be
  // 1.41421 here and the exact comparison would fail.
  EXPECT_EQ(cellof(1), (std::vector<double>{1.41421356, 2.23606798, 3.5, 89.123456789, 95.123456789, 90}));
  EXPECT_EQ(cb.xtlsys(1), 1);
}

TEST_F(TitleAxesDialog, UnreadableFieldOnANewSystemIsReported)
{
  // The field keeps its text for OK to refuse; the fields after it are taken over.
  crystal(1, 1, 0, {5, 6, 7, 80, 85, 95});
  EXPECT_EQ(run({{[](wxDialog* d) {
                    type(d, kA, "abc");
                    type(d, kB, "6.5");
                    // The pick makes the dialog read its fields, and "abc" raises the transfer
                    // message at once. The new system is shown all the same, so a second step
                    // follows.
                    pick(d, kSystem, 3);
                  },
                  {{"Error", "Data transfer failed", wxID_OK}}},
                 {[](wxDialog* d) {
                    EXPECT_EQ(fieldtext(d, kA), "abc");
                    EXPECT_EQ(fieldtext(d, kB), "6.5");
                    // The bad text was carried along and not replaced by the stored 5, so this OK
                    // is refused with a message that names the field.
                    click(d, wxID_OK);
                    EXPECT_TRUE(d->IsModal());
                    type(d, kA, "5.5");
                    click(d, wxID_OK);
                  },
                  {{kRefusalTitle, "a: 'abc' is invalid", wxID_OK}}}}),
            1);
  // a and b are the typed values, c is unchanged, and position 3, orthorhombic, sets the three
  // angles to 90.
  EXPECT_EQ(cellof(1), (std::vector<double>{5.5, 6.5, 7, 90, 90, 90}));
}

TEST_F(TitleAxesDialog, TitleStaysOneLineAndFitsItsSlot)
{
  // "shown" is what the field holds right after typing, "stored" what the crystal gets on OK. They
  // differ because the field limits characters while the title slot limits bytes, and because the
  // line break is turned into a blank only when stored.
  struct Row {
    wxString typed;
    std::string shown, stored;
  } rows[] = {
      {"Garnet\nfrom Norway", "Garnet\nfrom Norway", "Garnet from Norway"},
      {wxString('x', 70), std::string(63, 'x'), std::string(63, 'x')},
      // 40 two-byte characters: 40 fit the field, 31 (62 bytes) the slot.
      {wxString(wxUniChar(0xe9), 40), std::string(40, '.'), ""},
  };
  std::string e31;
  // The two bytes are one accented letter in UTF-8. 31 of them make 62 bytes; a 32nd would need
  // 64, one more than the 63 that fit, so it is left out whole and not split.
  for (int i = 0; i < 31; i++) e31 += "\xc3\xa9";
  rows[2].shown = wxString(wxUniChar(0xe9), 40).utf8_string();
  rows[2].stored = e31;
  for (const Row& r : rows) {
    crystal(1, 7, 0, {1, 1, 1, 90, 90, 90});
    EXPECT_EQ(run({{[&r](wxDialog* d) {
                type(d, kTitle, r.typed);
                // Compared as UTF-8 bytes, so the accented row does not depend on the locale of
                // the machine.
                EXPECT_EQ(fieldtext(d, kTitle).utf8_string(), r.shown);
                click(d, wxID_OK);
              }}}),
              1);
    EXPECT_EQ(std::string(cb.xtltitle(1).c_str()), r.stored);
  }
}

TEST_F(TitleAxesDialog, GuestCrystalAloneChanges)
{
  cb.nxtl = 2;
  crystal(1, 7, 0, {3, 3, 3, 90, 90, 90}, "Host");
  crystal(2, 4, 1, {5, 5, 5, 80, 80, 80}, "Guest");
  // From here the dialog works on the guest. The host differs in system, cell, flag and title, so
  // a write to the wrong crystal would show in the checks at the end.
  cb.ixtl = 2;
  EXPECT_EQ(run({{[](wxDialog* d) {
              EXPECT_EQ(d->FindWindow(kCrystalLine)->GetLabel(), "Epitaxial crystal number 2");
              EXPECT_EQ(fieldtext(d, kTitle), "Guest");
              EXPECT_EQ(selected(d), 4);
              type(d, kA, "6");
              click(d, wxID_OK);
            }}}),
            1);
  // The typed edge spreads to b and c, while the angle that was not touched stays 80 in all three
  // places.
  EXPECT_EQ(cellof(2), (std::vector<double>{6, 6, 6, 80, 80, 80}));
  EXPECT_EQ(cb.rhombax(2), 1);
  EXPECT_EQ(cellof(1), (std::vector<double>{3, 3, 3, 90, 90, 90}));
  EXPECT_EQ(cb.xtlsys(1), 7);
  EXPECT_EQ(cb.rhombax(1), 0);
  EXPECT_STREQ(cb.xtltitle(1).c_str(), "Host");
}

TEST_F(TitleAxesDialog, NoSystemYetOpensOnUnitCartesian)
{
  // No crystal() call comes first, so the dialog opens on what SetUp left. Position 0 hides all
  // six fields and so has nothing to type.
  EXPECT_EQ(run({{[](wxDialog* d) {
              EXPECT_EQ(selected(d), 0);
              EXPECT_EQ(shownfields(d), "");
              click(d, wxID_CANCEL);
            }}}),
            0);
}

TEST_F(TitleAxesDialog, CartesianModeOffersUnitAxes)
{
  // With this mode on, a crystal that is not unit Cartesian is asked about before the first
  // showing and again on OK, which is why the question is scripted in two places.
  cb.cartmode = 1;
  const char* ask = "Axes should be unit Cartesian for DUZUVA mode - do you want to convert ?";
  // No at opening, No again on OK: the system stays; the choice is not shown.
  crystal(1, 3, 0, {2, 3, 4, 90, 90, 90});
  EXPECT_EQ(run({{[](wxDialog* d) {
                    // The system cannot be picked in this mode, so the choice and its caption are
                    // both hidden. The cell fields still follow the crystal's own system, here
                    // orthorhombic.
                    EXPECT_FALSE(d->FindWindow(kSystem)->IsShown());
                    EXPECT_FALSE(d->FindWindow(kSystemText)->IsShown());
                    EXPECT_EQ(shownfields(d), "a b c");
                    click(d, wxID_OK);
                  },
                  {{"VORIX", ask, wxID_NO}}}},
                {{"VORIX", ask, wxID_NO}}),
            1);
  // Answering No does not block OK: the dialog returns 1 and the crystal keeps its system and
  // cell.
  EXPECT_EQ(cb.xtlsys(1), 3);
  EXPECT_EQ(cellof(1), (std::vector<double>{2, 3, 4, 90, 90, 90}));

  // Yes at opening converts at once, even when the dialog is cancelled.
  EXPECT_EQ(run({{[](wxDialog* d) {
                  // The answer was acted on before this showing: the crystal is already unit
                  // Cartesian, so no cell field is left to show.
                  EXPECT_EQ(shownfields(d), "");
                  click(d, wxID_CANCEL);
                }}},
                {{"VORIX", ask, wxID_YES}}),
            0);
  // Cancel undoes only what is done in the dialog; the conversion, made before it opened, stays.
  EXPECT_EQ(cb.xtlsys(1), 8);
  EXPECT_EQ(cellof(1), (std::vector<double>{1, 1, 1, 90, 90, 90}));
  // The block outlives the test, so the mode is switched off again for the tests that run after
  // it.
  cb.cartmode = 0;
}

}  // namespace vx::test
