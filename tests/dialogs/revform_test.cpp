// "Add/Revise Form" and "Forms List" driven as the user would: untouched fields
// leave the form alone, refused fields keep the dialog on the form, Next and Last
// step and append, and the list's actions change the table at once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <wx/checkbox.h>
#include <wx/listbox.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/packedcolour.h"
#include "core/state_block.h"
#include "dialogs/base/recordialog.h"
#include "dialogs/crystal/formslist.h"
#include "dialogs/crystal/revform.h"
#include "dialogs/crystal/revform_data.h"
#include "dlg_support.h"
#include "gui_support.h"

namespace vx::test {

namespace {

// Short names for the control ids, shared by the tests below. Last and Next come from the common
// record dialog, the others from the form dialog and the forms list.
constexpr int kTitle = Crevform::kIdTitle, kH = Crevform::kIdH, kK = Crevform::kIdK, kL = Crevform::kIdL,
              kDist = Crevform::kIdDist, kLetter = Crevform::kIdLetter;
constexpr int kLast = kIdRecordLast, kNext = kIdRecordNext, kRed = Crevform::kColourIds.red, kPen = Crevform::kIdPen;
constexpr int kRevise = Cformlist::kIdRevise, kDelete = Cformlist::kIdDelete, kAdd = Cformlist::kIdAdd;
constexpr int kFactor = Cformlist::kIdFactor, kMultiply = Cformlist::kIdMultiply, kAll = Cformlist::kIdAll;
constexpr const char* kIntError = "Error";

// Main crystal: cubic a = 5, forms 1..3 {100} 1.23456789, {110} 1.2, {111} 1.4, with
// letters a, b, c and colour (10, 20, 30); epitaxial crystal 2 owns forms 4..5.
void threeforms()
{
  clearmodel();
  const int hkl[5][3] = {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {2, 1, 0}, {2, 1, 1}};
  const double dist[5] = {1.23456789, 1.2, 1.4, 2.0, 2.5};
  // The crystal block counts forms and indices from 1, the local arrays from 0, hence the n - 1
  // and k - 1. The letters run from a for form 1 to e for form 5.
  for (int n = 1; n <= 5; n++) {
    for (int k = 1; k <= 3; k++) cb.formhkl(n, k) = hkl[n - 1][k - 1];
    cb.formdist(n) = dist[n - 1];
    cb.formletter(n) = std::string(1, char('a' + n - 1)).c_str();
    cb.formcolor(n) = rgbpack(10, 20, 30);
  }
  for (int x = 1; x <= 2; x++) {
    cb.cella(x) = cb.cellb(x) = cb.cellc(x) = 5.0;
    cb.cellal(x) = cb.cellbe(x) = cb.cellga(x) = 90.0;
  }
  // One table holds the forms of both crystals, and formfirst and formlast mark each crystal's
  // stretch. The stretches must stay adjacent and add up to nform: 1..3 and 4..5 make 5.
  cb.nform = 5;
  cb.nxtl = 2;
  cb.formfirst(1) = 1;
  cb.formlast(1) = 3;
  cb.formfirst(2) = 4;
  cb.formlast(2) = 5;
  cb.ixtl = 1;
  // Starts at 0 so that a test can see whether the dialog changed it: it stays 0 when nothing was
  // edited and becomes 1 after a stored edit.
  cb.curitem = 0;
  sb.nosave = 0;
}

// Runs the dialog with the user's actions; the boxes those actions open are
// expected in order.
int runform(int form, int adding, std::function<void(wxDialog*)> act, std::vector<ExpectedModal> boxes = {})
{
  // The script has to be complete before RunDialog, which blocks until act has closed the dialog.
  // It returns 1 after OK and 0 after Cancel.
  Crevform dlg;
  ModalScript script;
  script.expect("Add/Revise Form", "", wxID_NONE, live(std::move(act)));
  for (auto& e : boxes) script.expect(e.title, e.text, e.answer, e.act);
  return dlg.RunDialog(form, adding, nullptr);
}

}  // namespace

TEST(RevForm, UntouchedFieldsLeaveTheFormAlone)
{
  threeforms();
  EXPECT_EQ(runform(1, 0, [](wxDialog* d) {
              EXPECT_EQ(label(d, kTitle), "Revise form number 1");
              EXPECT_EQ(fieldtext(d, kDist), "1.23457");
              EXPECT_EQ(fieldtext(d, kLetter), "a");
              EXPECT_TRUE(d->FindWindow(Crevform::kIdRates)->IsEnabled());
              click(d, kNext);  // no question: nothing was typed
              EXPECT_EQ(label(d, kTitle), "Revise form number 2");
              click(d, kLast);
              EXPECT_EQ(label(d, kTitle), "Revise form number 1");
              click(d, wxID_OK);
            }),
            1);
  // The field shows 1.23457, rounded to six digits. The exact comparison would fail if OK read an
  // untouched field back into the form, since the digits beyond those shown would be lost.
  EXPECT_EQ(cb.formdist(1), 1.23456789);
  EXPECT_EQ(cb.curitem, 0);
}

TEST(RevForm, RefusedFieldsKeepTheDialogOnTheForm)
{
  struct Row {
    int field;
    const char* text;
    int button;
  } rows[] = {{kRed, "256", wxID_OK}, {kRed, "-1", kNext}, {kH, "x", kNext}, {kPen, "1.5", wxID_OK}, {kH, "", kLast}};
  // The rows cover a colour component above 255 and one below 0, an index that is no number, a
  // fractional pen and an empty index, spread over OK, Next and Last. Each must open one error
  // box.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    threeforms();
    // Last needs an earlier form to step back to, so its row begins on form 2 and the others on
    // form 1. Both forms have h = 1, which lets one check on formhkl serve either start.
    int start = r.button == kLast ? 2 : 1;
    EXPECT_EQ(runform(start, 0, [&r, start](wxDialog* d) {
                type(d, r.field, r.text);
                click(d, r.button);
                EXPECT_TRUE(d->IsModal());
                EXPECT_EQ(label(d, kTitle), wxString::Format("Revise form number %d", start));
                click(d, wxID_CANCEL);
              }, {{kIntError, "", wxID_OK}}),
              0);
    EXPECT_EQ(cb.formcolor(1), rgbpack(10, 20, 30));
    EXPECT_EQ(cb.formhkl(start, 1), 1);
    EXPECT_EQ(cb.nform, 5);
  }
}

TEST(RevForm, NextAppendsAndLastDropsTheUnsavedForm)
{
  threeforms();
  EXPECT_EQ(runform(3, 0, [](wxDialog* d) {
              // Form 3 is the last one of crystal 1, so the Next button offers to append instead
              // of stepping on, although the table goes on with crystal 2's forms.
              EXPECT_EQ(label(d, kNext), "New Form");
              click(d, kNext);
              EXPECT_EQ(label(d, kTitle), "Add form number 4");
              EXPECT_EQ(label(d, kNext), "New Form");
              EXPECT_EQ(fieldtext(d, kH) + fieldtext(d, kK) + fieldtext(d, kL), "100");
              EXPECT_EQ(fieldtext(d, kDist), "1");
              // The new form takes its place in the table as soon as it is shown, before anything
              // is saved, so the count is already 6 here. Leaving it unsaved has to take it out
              // again.
              EXPECT_EQ(cb.nform, 6);
              click(d, kLast);  // the save question answered No
              EXPECT_EQ(label(d, kTitle), "Revise form number 3");
              EXPECT_EQ(cb.nform, 5);
              click(d, wxID_CANCEL);
            }, {{"Save Changes", "", wxID_CANCEL}}),
            0);
  // Crystal 2's range and contents must be back where they were: it starts at 4 again, and
  // position 4 holds its {210} form, whose first index is 2.
  EXPECT_EQ(cb.formfirst(2), 4);
  EXPECT_EQ(cb.formhkl(4, 1), 2);
}

TEST(RevForm, EditsAreAskedAboutStoredAndTheLetterKeepsOneCharacter)
{
  threeforms();
  EXPECT_EQ(runform(1, 0, [](wxDialog* d) {
              type(d, kDist, "2.5");
              type(d, kLetter, "xy");
              // Next asks before storing typed changes, while the OK further down stores form 2
              // without a question. That is why a single box is expected for two edited forms.
              click(d, kNext);  // the save question answered Yes
              EXPECT_EQ(label(d, kTitle), "Revise form number 2");
              type(d, kK, "0");
              type(d, kL, "2");
              click(d, wxID_OK);
            }, {{"Save Changes", "", wxID_OK}}),
            1);
  EXPECT_EQ(cb.formdist(1), 2.5);
  EXPECT_STREQ(cb.formletter(1).c_str(), "x");
  EXPECT_EQ(cb.formhkl(2, 2), 0);
  EXPECT_EQ(cb.formhkl(2, 3), 2);
  // Form 2 had its indices changed but not its distance, so the distance keeps its exact value.
  EXPECT_EQ(cb.formdist(2), 1.2);
  EXPECT_EQ(cb.curitem, 1);
}

TEST(RevForm, ZeroIndicesAreRefused)
{
  threeforms();
  EXPECT_EQ(runform(2, 0,
                    [](wxDialog* d) {
                      // Form 2 is {110}, whose third index is 0 already; clearing the first two is
                      // enough to make all three zero.
                      type(d, kH, "0");
                      type(d, kK, "0");
                      click(d, wxID_OK);
                      EXPECT_TRUE(d->IsModal());
                      click(d, wxID_CANCEL);
                    },
                    {{"Error", "Indices cannot all be zero", wxID_OK}}),
            0);
  EXPECT_EQ(cb.formhkl(2, 1), 1);
}

// A central distance of zero or less, or above the largest the forms take, is refused
// where it is typed, in the form dialog of either mode as the forms list and the right
// bar open it: the dialog stays on the form and the form keeps its distance.
TEST(RevForm, DistanceThatIsNotPositiveOrTooLargeIsRefused)
{
  const struct {
    const char* typed;
    const char* refusal;
  } rows[] = {{"-2", "Central distance must be greater than zero"},
              {"0", "Central distance must be greater than zero"},
              {"1e300", "Central distance must be at most 100000"}};
  // Both modes run through the same rows, and the model is rebuilt for each one so that no row
  // depends on what the row before it left.
  for (bool cart : {false, true})
    for (const auto& row : rows) {
      const char* typed = row.typed;
      SCOPED_TRACE(std::string(cart ? "Cartesian " : "standard ") + typed);
      threeforms();
      cb.cartmode = cart ? 1 : 0;
      // The Cartesian dialog reads the form's normal from formcart, which threeforms does not
      // fill. Form 2 gets a nonzero one along the first axis, so that the distance is what gets
      // refused.
      cb.formcart(2, 1) = 1.0;
      auto act = live([typed](wxDialog* d) {
        type(d, kDist, typed);
        click(d, wxID_OK);
        EXPECT_TRUE(d->IsModal());
        click(d, wxID_CANCEL);
      });
      ModalScript script;
      script.expect(cart ? "Add/Revise Form (Cartesian)" : "Add/Revise Form", "", wxID_NONE, act)
          .expect(kRefusalTitle, row.refusal, wxID_OK);
      // Nothing here names a dialog class: RunFormRecord picks the dialog from cb.cartmode, and
      // the title expected above shows which one came up.
      EXPECT_EQ(RunFormRecord(2, 0, nullptr), 0);
      EXPECT_EQ(cb.formdist(2), 1.2);
      // cb is shared by all tests, so the mode is put back to standard for those that follow.
      cb.cartmode = 0;
    }
}

TEST(RevForm, CartesianTwinStoresAUnitNormal)
{
  threeforms();
  cb.cartmode = 1;
  cb.formcart(2, 2) = 1.0;
  Qrevform dlg;
  ModalScript script;
  script.expect("Add/Revise Form (Cartesian)", "", wxID_NONE, live([](wxDialog* d) {
                  EXPECT_EQ(fieldtext(d, kK), "1");
                  // The normal goes from (0, 1, 0) to (2, 0, 0), which has length 2. Dividing by
                  // that length stores (1, 0, 0), the values checked below.
                  type(d, kH, "2");
                  type(d, kK, "0");
                  click(d, wxID_OK);
                }));
  EXPECT_EQ(dlg.RunDialog(2, 0, nullptr), 1);
  EXPECT_EQ(cb.formcart(2, 1), 1.0);
  EXPECT_EQ(cb.formcart(2, 2), 0.0);
  cb.cartmode = 0;
}

namespace {

int runlist(std::function<void(wxDialog*)> act, std::vector<ExpectedModal> after = {})
{
  return rundialog<Cformlist>("Forms List", std::move(act), after);
}

}  // namespace

TEST(FormsListDialog, LinesAddAndCancelAndDelete)
{
  threeforms();
  // A round distance makes the expected line easy to read: 1.0000 in the distance column, where
  // 1.23456789 would show as 1.2346.
  cb.formdist(1) = 1.0;
  EXPECT_EQ(runlist(
                [](wxDialog* d) {
                  wxListBox* list = listof(d);
                  // The table holds five forms, but the list shows those of the current crystal, 1
                  // to 3.
                  ASSERT_EQ(list->GetCount(), 3u);
                  EXPECT_EQ(list->GetString(0), "    1       1     0     0         1.0000       5.0000");
                  EXPECT_EQ(list->GetSelection(), 0);
                  // Add, then Cancel in the record dialog: the table is as before.
                  click(d, kAdd);
                  // The click returns after the record dialog has closed. Inside that dialog the
                  // count was 6; its Cancel has brought it back to 5.
                  EXPECT_EQ(cb.nform, 5);
                  EXPECT_EQ(list->GetCount(), 3u);
                  // Delete the last line; the selection falls back to the first.
                  list->SetSelection(2);
                  click(d, kDelete);
                  EXPECT_EQ(list->GetCount(), 2u);
                  EXPECT_EQ(list->GetSelection(), 0);
                  // Deleting form 3 closes the gap in the shared table, so crystal 2's first form
                  // moves from 4 to 3.
                  EXPECT_EQ(cb.formfirst(2), 3);
                  click(d, wxID_CANCEL);
                },
                {{"Add/Revise Form", "", wxID_NONE, live([](wxDialog* r) {
                    EXPECT_EQ(r->GetParent()->GetLabel(), "Forms List");
                    EXPECT_EQ(label(r, kTitle), "Add form number 4");
                    EXPECT_EQ(cb.nform, 6);
                    click(r, wxID_CANCEL);
                  })},
                 {"VORIX", "Delete form number 3 ?", wxID_YES}}),
            0);
  // The list was closed with Cancel, yet the deletion stands: 5 forms less 1.
  EXPECT_EQ(cb.nform, 4);
}

// Added from the forms list: the new form's distance is refused the same way and the
// list keeps the forms it had.
TEST(FormsListDialog, AddedFormWithANegativeDistanceIsNotKept)
{
  threeforms();
  EXPECT_EQ(runlist(
                [](wxDialog* d) {
                  click(d, kAdd);
                  click(d, wxID_CANCEL);
                },
                {{"Add/Revise Form", "", wxID_NONE, live([](wxDialog* d) {
                    type(d, kDist, "-1");
                    click(d, wxID_OK);
                    EXPECT_TRUE(d->IsModal());
                    click(d, wxID_CANCEL);
                  })},
                 {"Error", "Central distance must be greater than zero", wxID_OK}}),
            0);
  // Both the crystal's range and the total must shrink back, since adding had put the new form
  // into the table before its distance was refused.
  EXPECT_EQ(cb.formlast(1), 3);
  EXPECT_EQ(cb.nform, 5);
}

TEST(FormsListDialog, GuestAsksWithItsTablePositionAndHidesMultiply)
{
  threeforms();
  // Crystal 2's forms start at table position 7.
  cb.formlast(1) = 6;
  // With crystal 1 stretched to 1..6, the guest's first form is 1 within its crystal but 7 in the
  // table. The list line and the delete question must both use 7.
  cb.formfirst(2) = 7;
  cb.formlast(2) = 8;
  cb.nform = 8;
  cb.ixtl = 2;
  runlist(
      [](wxDialog* d) {
        EXPECT_EQ(label(d, Cformlist::kIdCrystal), "Epitaxial crystal number 2");
        EXPECT_FALSE(d->FindWindow(kMultiply)->IsShown());
        EXPECT_TRUE(listof(d)->GetString(0).StartsWith("    7 "));
        click(d, kDelete);
        // The question is answered No, so both guest forms remain.
        EXPECT_EQ(cb.nform, 8);
        click(d, wxID_OK);
      },
      {{"VORIX", "Delete form number 7 for crystal number 2?", wxID_NO}});
}

TEST(FormsListDialog, AddAtTheLimitWarns)
{
  threeforms();
  // The limit applies to the whole table, not to one crystal. Crystal 2 is stretched to 4..200,
  // which fills the table while the current crystal 1 still has three forms.
  cb.nform = cb.maxform;
  cb.formfirst(2) = 4;
  cb.formlast(2) = cb.maxform;
  // The warning text below spells out 200, so a changed limit stops the test here with a clear
  // cause.
  ASSERT_EQ(cb.maxform, 200);
  runlist([](wxDialog* d) {
    click(d, kAdd);
    EXPECT_EQ(cb.nform, 200);
    click(d, wxID_CANCEL);
  }, {{"Warning", "Limit reached for input forms: 200", wxID_OK}});
}

TEST(FormsListDialog, MultiplyAndItsRefusal)
{
  threeforms();
  sb.scalescr = 4.0;
  runlist(
      [](wxDialog* d) {
        type(d, kFactor, "2");
        control<wxCheckBox>(d, kAll)->SetValue(true);
        click(d, kMultiply);
        // With All ticked the factor reaches both crystals: form 2 goes from 1.2 to 2.4 and
        // crystal 2's form 5 from 2.5 to 5.0. The fixed screen scale is divided by the same
        // factor, 4 to 2, so the drawn size stays the same.
        EXPECT_EQ(cb.formdist(2), 2.4);
        EXPECT_EQ(cb.formdist(5), 5.0);
        EXPECT_EQ(sb.scalescr, 2.0);
        EXPECT_TRUE(listof(d)->GetString(1).Contains("2.4000"));
        type(d, kFactor, "0");
        click(d, kMultiply);
        // The refused factor 0 must leave both the distances and the scale as the first
        // multiplication left them.
        EXPECT_EQ(cb.formdist(2), 2.4);
        EXPECT_EQ(sb.scalescr, 2.0);
        click(d, wxID_CANCEL);
      },
      {{"Error", "The factor must be greater than zero", wxID_OK}});
  EXPECT_EQ(cb.formdist(2), 2.4);  // Cancel undoes nothing
}

TEST(FormsListDialog, ReviseOpensTheSelectedFormAndComesBackOnTheLastShown)
{
  threeforms();
  runlist([](wxDialog* d) {
    listof(d)->SetSelection(1);
    click(d, kRevise);
    // List rows count from 0, so row 1 opened form 2. Next moved the record dialog on to form 3,
    // and the list follows it to row 2.
    EXPECT_EQ(listof(d)->GetSelection(), 2);
    click(d, wxID_OK);
  }, {{"Add/Revise Form", "", wxID_NONE, live([](wxDialog* r) {
         EXPECT_EQ(label(r, kTitle), "Revise form number 2");
         click(r, kNext);
         click(r, wxID_OK);
       })}});
}

}  // namespace vx::test

namespace vx::test {

TEST(FormsListDialog, EmptyCrystalRevisesAndDeletesNothingButAdds)
{
  clearmodel();
  cb.nxtl = 1;
  cb.ixtl = 1;
  cb.formfirst(1) = 1;
  // A last form below the first marks a crystal without forms: the range 1..0 is empty.
  cb.formlast(1) = 0;
  runlist([](wxDialog* d) {
    EXPECT_EQ(listof(d)->GetCount(), 0u);
    click(d, kRevise);  // no dialog, no question
    click(d, kDelete);
    doubleclick(d);
    click(d, kAdd);
    ASSERT_EQ(listof(d)->GetCount(), 1u);
    EXPECT_EQ(listof(d)->GetSelection(), 0);
    EXPECT_TRUE(listof(d)->GetString(0).StartsWith("    1       2     0     0         1.0000"));
    click(d, wxID_OK);
  }, {{"Add/Revise Form", "", wxID_NONE, live([](wxDialog* r) {
         EXPECT_EQ(label(r, kTitle), "Add form number 1");
         type(r, kH, "2");
         click(r, wxID_OK);
       })}});
  EXPECT_EQ(cb.nform, 1);
  EXPECT_EQ(cb.formhkl(1, 1), 2);
}

}  // namespace vx::test
