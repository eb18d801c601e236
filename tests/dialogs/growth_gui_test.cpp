// The growth-rate dialogs and the epitaxial times driven as the user would: what OK
// stores (untouched fields keep their full value), what Cancel leaves, the save
// question of Last Form and Next Form, the forms list opening the editor of the law
// in force, and the editors' own OK surviving a Cancel of the dialog behind them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <wx/listbox.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "dialogs/crystal/revform.h"
#include "dialogs/zones/epitimes.h"
#include "dialogs/zones/formint.h"
#include "dialogs/zones/formrcon.h"
#include "dialogs/zones/rconst.h"
#include "dialogs/base/recordialog.h"
#include "dialogs/zones/growthstep.h"
#include "dlg_records.h"
#include "dlg_support.h"
#include "gui_support.h"

namespace vx::test {

namespace {

// Opens the growth dialogs with a scripted user and compares the model block cb with what was
// typed. Each case starts from fiveforms, whose numbers tell their form and slot, so a value
// stored in the wrong place is noticed. The helpers formrcon, formint and rconst build a dialog
// and pass it to drive, which queues its window and the boxes that follow before running it. The
// result is 1 after OK and 0 after Cancel. The forms list and the form dialog open an editor on
// top of themselves, and what that editor stores stays in cb however the outer dialog is closed.
constexpr int kCaption = kIdGrowthCaption, kLast = kIdRecordLast, kNext = kIdRecordNext;
// Indices 0 to 3 are slots 1 to 4 of the first column and 4 to 6 are slots 2 to 4 of the second,
// which has no field for slot 1. Index 5 is therefore slot 3 and index 6 slot 4.
constexpr int kA1 = Cformrcon::kIdValue[0], kA2 = Cformrcon::kIdValue[1], kB3 = Cformrcon::kIdValue[5],
              kB4 = Cformrcon::kIdValue[6];
constexpr int kRate1 = Cformint::kIdRate[0], kEnd1 = Cformint::kIdEnd[0], kEnd2 = Cformint::kIdEnd[1],
              kEnd3 = Cformint::kIdEnd[2];
// Slots count from 1 and the ids from 0, so the last pair, slot 16, has index 15.
constexpr int kEnd16 = Cformint::kIdEnd[15];
// Crystals 2, 3, 4 and 16 of the epitaxial times.
constexpr int kStart2 = Cepitimes::kIdStart[0], kEndOf3 = Cepitimes::kIdEnd[1], kStart4 = Cepitimes::kIdStart[2];
// Crystal 1 has no fields, so the index is the crystal number less 2: 14 is crystal 16.
constexpr int kEndOf16 = Cepitimes::kIdEnd[14];
constexpr int kRevise = Crconst::kIdRevise, kRates = Crevform::kIdRates;
constexpr const char* kConstants = "Exponential Growth Rate Constants";
constexpr const char* kIntervals = "Growth Intervals";
constexpr const char* kNumError = "Error";

// Five forms: 1..3 of the main crystal, 4..5 of crystal 2, form k with indices (k 0 0)
// and central distance k. Slot j of form k holds rate 100 k + j and end time j; the
// rate value of slot 1 of form 2 has more digits than a field shows.
void fiveforms()
{
  // These tests have no fixture, so the model is emptied here to drop what an earlier test left in
  // it.
  clearmodel();
  cb.nform = 5;
  cb.nxtl = 2;
  cb.formfirst(1) = 1;
  cb.formlast(1) = 3;
  cb.formfirst(2) = 4;
  cb.formlast(2) = 5;
  for (int k = 1; k <= 5; k++) {
    cb.formhkl(k, 1) = k;
    cb.formdist(k) = k;
    for (int j = 1; j <= 20; j++) {
      cb.growrate(j, 1, k) = 100 * k + j;
      cb.growrate(j, 2, k) = j;
    }
    // A count of 16 everywhere makes a recount visible: a smaller nintv later can only come from a
    // store that counted the end times.
    cb.nintv(k) = 16;
  }
  cb.growrate(1, 1, 2) = 0.123456789;
  cb.ixtl = 1;
  cb.curitem = 0;
  // With nosave at 0, Last and Next ask before they leave an edited form; set to 1, they would
  // store without the question.
  sb.nosave = 0;
}

// The window must exist even when it is not visible: the fields of absent crystals are hidden, not
// left out.
bool shown(wxDialog* d, int id) { return d->FindWindow(id)->IsShown(); }

// Runs dialog `run` expecting its window titled `title` with the user's actions,
// then the boxes those actions open, in order.
template <class Run>
int drive(const char* title, Run run, std::function<void(wxDialog*)> act, std::vector<ExpectedModal> boxes = {})
{
  // The script has to be complete before run is called, because that call blocks until the dialog
  // closes and the windows appear in the meantime.
  ModalScript script;
  script.expect(title, "", wxID_NONE, live(std::move(act)));
  for (auto& e : boxes) script.expect(e.title, e.text, e.answer, e.act);
  return run();
}

int formrcon(int form, std::function<void(wxDialog*)> act, std::vector<ExpectedModal> boxes = {})
{
  // The dialog lives until drive has returned, which keeps the reference captured by the lambda
  // valid.
  Cformrcon dlg;
  return drive(kConstants, [&] { return dlg.RunDialog(form, nullptr); }, std::move(act), std::move(boxes));
}

int formint(int form, std::function<void(wxDialog*)> act, std::vector<ExpectedModal> boxes = {})
{
  Cformint dlg;
  return drive(kIntervals, [&] { return dlg.RunDialog(form, nullptr); }, std::move(act), std::move(boxes));
}

int rconst(std::function<void(wxDialog*)> act, std::vector<ExpectedModal> boxes = {})
{
  Crconst dlg;
  return drive("Forms List for Growth Rate Constants", [&] { return dlg.RunDialog(nullptr); }, std::move(act),
               std::move(boxes));
}

}  // namespace

TEST(GrowthConstants, OkStoresTheFormAsTypedAndUntouchedFieldsKeepTheirValue)
{
  fiveforms();
  EXPECT_EQ(formrcon(2, [](wxDialog* d) {
              EXPECT_EQ(label(d, kCaption), "Form no. 2 - (2 0 0)");
              EXPECT_EQ(fieldtext(d, kA1), "0.123457");
              EXPECT_EQ(fieldtext(d, kA2), "202");
              EXPECT_EQ(fieldtext(d, kB3), "3");
              type(d, kA2, "2.5");
              type(d, kB4, "-1e-3");
              click(d, wxID_OK);
            }),
            1);
  // The field showed only 0.123457. The full value survives because the text was not changed;
  // reading the number back from the text would have cut its digits.
  EXPECT_EQ(cb.growrate(1, 1, 2), 0.123456789);
  EXPECT_EQ(cb.growrate(2, 1, 2), 2.5);
  EXPECT_EQ(cb.growrate(4, 2, 2), -1e-3);
  EXPECT_EQ(cb.growrate(3, 2, 2), 3.0);
  EXPECT_EQ(cb.growrate(1, 2, 2), 1.0);  // no role in this law, not touched
  // The constants do not count intervals, so an OK here leaves nintv alone.
  EXPECT_EQ(cb.nintv(2), 16);
}

TEST(GrowthConstants, RefusedFieldKeepsTheDialogOpenAndCancelStoresNothing)
{
  fiveforms();
  auto before = cbsnapshot();
  EXPECT_EQ(formrcon(3,
                     [](wxDialog* d) {
                       // This entry is valid by itself. If OK stored field by field before
                       // checking the rest, the 7 would show up in the snapshot comparison.
                       type(d, kA1, "7");
                       // The refusal box calls this field a3, so its text does not match the
                       // constant's name.
                       type(d, kB3, "x");
                       click(d, wxID_OK);
                       EXPECT_TRUE(d->IsModal());
                       click(d, wxID_CANCEL);
                     },
                     {{kNumError, "a3: 'x' is invalid", wxID_OK}}),
            0);
  EXPECT_EQ(cbsnapshot(), before);
}

TEST(GrowthConstants, LastAndNextAskAboutEditsAndWhatTheyStoreSurvivesCancel)
{
  fiveforms();
  cb.curitem = 1;
  // The two questions are answered in order: wxID_OK is Yes for the edit of form 3, wxID_CANCEL is
  // No for the edit of form 4. A question on the first Next would use up the wrong answer.
  EXPECT_EQ(formrcon(2, [](wxDialog* d) {
              click(d, kNext);  // untouched (the shortened a1 included): no question
              EXPECT_EQ(label(d, kCaption), "Form no. 3 - (3 0 0)");
              EXPECT_EQ(cb.curitem, 2);
              type(d, kA1, "9.5");
              click(d, kNext);  // Yes: stored
              EXPECT_EQ(label(d, kCaption), "Form no. 4 - (4 0 0)");
              EXPECT_EQ(fieldtext(d, kA1), "401");
              type(d, kA2, "8");
              click(d, kLast);  // No: dropped
              EXPECT_EQ(label(d, kCaption), "Form no. 3 - (3 0 0)");
              EXPECT_EQ(fieldtext(d, kA1), "9.5");
              // Cancel drops this edit, so slot 2 of form 3 still holds 302, while the 9.5 stored
              // by the Yes remains.
              type(d, kA2, "6");
              click(d, wxID_CANCEL);
            }, {{"Save Changes", "", wxID_OK}, {"Save Changes", "", wxID_CANCEL}}),
            0);
  EXPECT_EQ(cb.growrate(1, 1, 2), 0.123456789);
  EXPECT_EQ(cb.growrate(1, 1, 3), 9.5);
  EXPECT_EQ(cb.growrate(2, 1, 3), 302.0);
  EXPECT_EQ(cb.growrate(2, 1, 4), 402.0);
  // The selection goes from 1 to 2 and 3 with the two Next clicks and back to 2 with Last. Cancel
  // does not return it to 1.
  EXPECT_EQ(cb.curitem, 2);
}

TEST(GrowthConstants, NextOnTheLastFormDoesNothing)
{
  fiveforms();
  cb.curitem = 4;
  EXPECT_EQ(formrcon(5, [](wxDialog* d) {
              type(d, kA1, "3");
              // There is no form to move to, so the edit is neither asked about nor dropped; no
              // box is scripted here.
              click(d, kNext);
              EXPECT_EQ(label(d, kCaption), "Form no. 5 - (5 0 0)");
              EXPECT_EQ(fieldtext(d, kA1), "3");
              click(d, wxID_OK);  // stores the form shown without a question
            }),
            1);
  EXPECT_EQ(cb.growrate(1, 1, 5), 3.0);
  EXPECT_EQ(cb.curitem, 4);
}

TEST(GrowthConstants, AFormOutsideTheTableOpensNothing)
{
  fiveforms();
  auto before = cbsnapshot();
  ModalScript script;  // any dialog shown fails the test
  // With five forms, 6 is the first number past the table, and 0 and -1 lie before it.
  for (int form : {0, -1, 6, 201}) {
    SCOPED_TRACE(form);
    EXPECT_EQ(Cformrcon().RunDialog(form, nullptr), 0);
    EXPECT_EQ(Cformint().RunDialog(form, nullptr), 0);
  }
  EXPECT_EQ(script.shown(), 0);
  EXPECT_EQ(cbsnapshot(), before);
}

TEST(GrowthIntervals, OkStoresAllPairsThenReportsTimesThatDoNotIncrease)
{
  fiveforms();
  // Shared by both actions to prove the order: the first sets it once OK has ended the modal loop,
  // and the notice's action checks it. The notice must therefore come after the dialog has closed.
  bool closed = false;
  EXPECT_EQ(formint(2, [&closed](wxDialog* d) {
              EXPECT_EQ(label(d, kCaption), "Form no. 2 - (2 0 0)");
              EXPECT_EQ(fieldtext(d, kRate1), "0.123457");
              EXPECT_EQ(fieldtext(d, kEnd16), "16");
              type(d, kEnd1, "1");
              type(d, kEnd2, "3");
              type(d, kEnd3, "3");
              click(d, wxID_OK);
              closed = !d->IsModal();
            }, {{"Message", "Times must increase - list ended with decreasing value", wxID_OK,
                 [&closed](wxDialog*) { EXPECT_TRUE(closed); }}}),
            1);
  // The end times are 1, 3, 3, and counting stops at the third because it is not greater than the
  // second. The pairs after that are stored all the same, and slot 17, which has no field, keeps
  // its 217.
  EXPECT_EQ(cb.nintv(2), 2);
  EXPECT_EQ(cb.growrate(1, 1, 2), 0.123456789);
  EXPECT_EQ(cb.growrate(3, 2, 2), 3.0);
  EXPECT_EQ(cb.growrate(4, 2, 2), 4.0);
  EXPECT_EQ(cb.growrate(17, 1, 2), 217.0);
}

// Next stores the form after the question and tells at once that its end times stop
// increasing, in the box OK's notice comes in: before the next form is shown.
TEST(GrowthIntervals, NextTellsOfTimesThatDoNotIncreaseBeforeTheNextForm)
{
  fiveforms();
  // Set by the first action so that the notice's action, which runs inside the click on Next, can
  // look at the dialog behind the box.
  wxDialog* growth = nullptr;
  EXPECT_EQ(formint(2,
                    [&growth](wxDialog* d) {
                      growth = d;
                      type(d, kEnd2, "3");
                      type(d, kEnd3, "3");  // end times 1, 3, 3
                      click(d, kNext);      // Yes: stored, then told
                      EXPECT_EQ(label(d, kCaption), "Form no. 3 - (3 0 0)");
                      click(d, kNext);  // untouched: nothing stored, nothing told
                      EXPECT_EQ(label(d, kCaption), "Form no. 4 - (4 0 0)");
                      click(d, wxID_CANCEL);
                    },
                    {{"Save Changes", "", wxID_OK},
                     {"Message", "Times must increase - list ended with decreasing value", wxID_OK,
                      [&growth](wxDialog*) {
                        ASSERT_NE(growth, nullptr);
                        EXPECT_EQ(label(growth, kCaption), "Form no. 2 - (2 0 0)");
                        EXPECT_EQ(fieldtext(growth, kEnd3), "3");
                      }}}),
            0);
  // The count comes from Next's store and survives the Cancel that closed the dialog.
  EXPECT_EQ(cb.nintv(2), 2);
  EXPECT_EQ(cb.growrate(3, 2, 2), 3.0);
}

TEST(GrowthIntervals, NextStoresAfterTheQuestionAndLeavesTheSelection)
{
  fiveforms();
  cb.curitem = 3;
  EXPECT_EQ(formint(4, [](wxDialog* d) {
              // A zero ends the list, so end times 1, 0 count as one interval. Unlike a repeated
              // or smaller positive time, it brings no notice.
              type(d, kEnd2, "0");
              click(d, kNext);  // Yes: stored and counted
              EXPECT_EQ(label(d, kCaption), "Form no. 5 - (5 0 0)");
              // Stepping through the intervals leaves curitem alone, whereas the constants dialog
              // moves it along with the form.
              EXPECT_EQ(cb.curitem, 3);
              click(d, kLast);  // untouched: no question
              // Form 4 was loaded again from cb, so this 0 is the stored value and not leftover
              // text.
              EXPECT_EQ(fieldtext(d, kEnd2), "0");
              click(d, wxID_CANCEL);
            }, {{"Save Changes", "", wxID_OK}}),
            0);
  EXPECT_EQ(cb.nintv(4), 1);
  EXPECT_EQ(cb.growrate(2, 2, 4), 0.0);
  // Leaving an untouched form stores nothing, so form 5 is not counted again.
  EXPECT_EQ(cb.nintv(5), 16);
  EXPECT_EQ(cb.curitem, 3);
}

TEST(EpitaxialTimes, FieldsOfTheCrystalsPresentAndOkStoresThemWithTheHostsTimes)
{
  fiveforms();
  // Three crystals give fields for crystals 2 and 3 only; those from 4 on are hidden.
  cb.nxtl = 3;
  for (int n = 1; n <= 20; n++) {
    cb.epitstart(n) = 0.123456789;
    cb.epitend(n) = n;
  }
  Cepitimes dlg;
  EXPECT_EQ(drive("Start and End Times for Epitaxial Crystals", [&] { return dlg.RunDialog(nullptr); },
                  [](wxDialog* d) {
                    EXPECT_TRUE(shown(d, kStart2));
                    EXPECT_TRUE(shown(d, kEndOf3));
                    EXPECT_FALSE(shown(d, kStart4));
                    EXPECT_FALSE(shown(d, kEndOf16));
                    EXPECT_EQ(fieldtext(d, kStart2), "0.123457");
                    // This end lies before the start of crystal 3, yet no box is expected: OK
                    // takes the pair as typed.
                    type(d, kEndOf3, "-0.5");
                    click(d, wxID_OK);
                  }),
            1);
  // OK also sets crystal 1 to 0 and 1, although it has no fields. The hidden crystals from 4 on
  // keep their values.
  EXPECT_EQ(cb.epitstart(1), 0.0);
  EXPECT_EQ(cb.epitend(1), 1.0);
  EXPECT_EQ(cb.epitstart(2), 0.123456789);
  EXPECT_EQ(cb.epitend(3), -0.5);
  EXPECT_EQ(cb.epitstart(4), 0.123456789);
  EXPECT_EQ(cb.epitend(16), 16.0);
}

TEST(EpitaxialTimes, CancelStoresNothingNotEvenTheHostsTimes)
{
  fiveforms();
  // Chosen to differ from the 0 and 1 that OK writes for crystal 1, so a write on opening or on
  // Cancel would change the snapshot.
  cb.epitstart(1) = 0.25;
  cb.epitend(1) = 0.75;
  auto before = cbsnapshot();
  Cepitimes dlg;
  EXPECT_EQ(drive("Start and End Times for Epitaxial Crystals", [&] { return dlg.RunDialog(nullptr); },
                  [](wxDialog* d) {
                    type(d, kStart2, "5");
                    click(d, wxID_CANCEL);
                  }),
            0);
  EXPECT_EQ(cbsnapshot(), before);
}

TEST(RateConstantsList, ReviseOpensTheConstantsWhoseOkSurvivesTheListsCancel)
{
  fiveforms();
  // Law 1 makes Revise open the constants; law 2 would open the intervals.
  cb.zonegrowth = 1;
  cb.curitem = 2;
  EXPECT_EQ(rconst(
                [](wxDialog* d) {
                  ASSERT_EQ(listof(d)->GetCount(), 5u);
                  // Row 3 is form 4, as rows count from 0: the form number, its three indices and
                  // the crystal it belongs to.
                  EXPECT_EQ(listof(d)->GetString(3), "   4        4     0     0       2");
                  EXPECT_EQ(listof(d)->GetSelection(), 2);
                  listof(d)->SetSelection(3);
                  // The editor is modal, so this click returns only after it has closed and the
                  // selection can be checked at once.
                  click(d, kRevise);
                  // The editor stepped on to form 5: the list follows it.
                  EXPECT_EQ(listof(d)->GetSelection(), 4);
                  click(d, wxID_CANCEL);
                },
                {{kConstants, "", wxID_NONE, live([](wxDialog* d) {
                    EXPECT_EQ(label(d, kCaption), "Form no. 4 - (4 0 0)");
                    click(d, kNext);
                    type(d, kA1, "1.5");
                    click(d, wxID_OK);
                  })}}),
            0);
  // The editor moved from form 4 to form 5 before the typing, so only form 5 changes and Next had
  // nothing to ask about.
  EXPECT_EQ(cb.growrate(1, 1, 5), 1.5);
  EXPECT_EQ(cb.growrate(1, 1, 4), 401.0);
  // The editor's Next took the selection from row 3 to row 4, and the list's Cancel does not bring
  // back the 2 it opened with.
  EXPECT_EQ(cb.curitem, 4);
}

TEST(RateConstantsList, DoubleClickOpensTheIntervalsAndTheLinearLawNothing)
{
  fiveforms();
  cb.zonegrowth = 2;
  EXPECT_EQ(rconst(
                [](wxDialog* d) {
                  doubleclick(d, 1);
                  // The editor went on to form 3, but the intervals do not move curitem, so the
                  // list stays on the row that was clicked.
                  EXPECT_EQ(listof(d)->GetSelection(), 1);
                  // Changed while the list is open, which shows that the law is read at each click
                  // and not once on opening.
                  cb.zonegrowth = 0;  // the linear law: Revise opens nothing
                  listof(d)->SetSelection(0);
                  click(d, kRevise);
                  EXPECT_EQ(listof(d)->GetSelection(), 0);
                  click(d, wxID_OK);
                },
                {{kIntervals, "", wxID_NONE, live([](wxDialog* d) {
                    EXPECT_EQ(label(d, kCaption), "Form no. 2 - (2 0 0)");
                    click(d, kNext);
                    type(d, kEnd1, "0");
                    click(d, wxID_OK);
                  })}}),
            1);
  // A first end time of 0 leaves form 3 with no intervals. It was typed after Next, so form 2 is
  // not affected.
  EXPECT_EQ(cb.nintv(3), 0);
  EXPECT_EQ(cb.curitem, 0);
}

TEST(RateConstantsList, ASelectionLeftBeyondTheEndSelectsTheFirstRow)
{
  // The rows are 0 to 4: 5 is just past the end, 99 far beyond it, and -1 is before the first row.
  for (int item : {5, 99, -1}) {
    SCOPED_TRACE(item);
    fiveforms();
    cb.curitem = item;
    EXPECT_EQ(rconst([](wxDialog* d) {
                EXPECT_EQ(listof(d)->GetSelection(), 0);
                click(d, wxID_OK);
              }),
              1);
    // OK writes the corrected row back, so the bad selection is gone from cb as well.
    EXPECT_EQ(cb.curitem, 0);
  }
}

TEST(RateConstantsButton, OpensTheEditorOfTheLawForTheFormShown)
{
  // Law -> the editor the form dialog's Rate Constants opens (none for 0 and 3) and
  // its field of the rate value of slot 1.
  const struct {
    int law;
    const char* title;
    int field;
  } laws[] = {{1, kConstants, kA1}, {2, kIntervals, kRate1}, {0, nullptr, 0}, {3, nullptr, 0}};
  for (auto [law, title, field] : laws) {
    SCOPED_TRACE(law);
    fiveforms();
    cb.zonegrowth = law;
    std::vector<ExpectedModal> boxes;
    // Before C++20 a lambda may not capture a structured binding, so the id passes through an
    // ordinary variable.
    const int id = field;
    // For laws 0 and 3 the list of boxes stays empty, so the click on the button must open
    // nothing.
    if (title)
      boxes.push_back({title, "", wxID_NONE, live([id](wxDialog* d) {
                         EXPECT_EQ(label(d, kCaption), "Form no. 2 - (2 0 0)");
                         type(d, id, "4.25");
                         click(d, wxID_OK);
                       })});
    Crevform dlg;
    EXPECT_EQ(drive("Add/Revise Form", [&] { return dlg.RunDialog(2, 0, nullptr); },
                    [](wxDialog* d) {
                      // The button is enabled under each of the four laws, even those for which it
                      // has no editor to open.
                      EXPECT_TRUE(d->FindWindow(kRates)->IsEnabled());
                      click(d, kRates);
                      click(d, wxID_CANCEL);
                    },
                    boxes),
              0);
    // The 4.25 was stored by the editor's OK and outlives the Cancel of the form dialog. Without
    // an editor the starting value is still there.
    EXPECT_EQ(cb.growrate(1, 1, 2), title ? 4.25 : 0.123456789);
  }
}

}  // namespace vx::test
