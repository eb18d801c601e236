// "Striations" and "Striation Data" driven as the user would: list actions keep the
// random-stroke settings typed before them, a new striation's line, the limit, the
// refused crystal number and deleting.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include <wx/checkbox.h>
#include <wx/listbox.h>

#include "core/capacity.h"
#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "core/striations.h"
#include "dialogs/base/validators_data.h"
#include "dialogs/crystal/striate.h"
#include "dialogs/crystal/striations.h"
#include "dialogs/base/recordialog.h"
#include "dlg_support.h"
#include "gui_support.h"

namespace vx::test {

namespace {

constexpr int kTitle = CStriate::kIdTitle, kRevise = CStriations::kIdRevise, kDelete = CStriations::kIdDelete,
              kAdd = CStriations::kIdAdd;
constexpr int kRandom = CStriations::kIdRandom, kLength = CStriations::kIdLength, kGap = CStriations::kIdGap;
constexpr int kLast = kIdRecordLast, kNext = kIdRecordNext, kSpacing = CStriate::kIdSpacing,
              kCrystal = CStriate::kIdCrystal;

// Two striations, striation i on crystal i of two; random strokes off, length 0.3,
// interval 0.2.
void twostriations()
{
  clearmodel();
  cb.nxtl = 2;
  cb.maxstri = kMaxStri;
  cb.strirand = 0;
  cb.strilen = 0.3;
  cb.strigap = 0.2;
  for (int i = 1; i <= 2; i++) {
    // ASSERT returns from this helper only, not from the test that called it, so a test would
    // still go on after a failure here.
    ASSERT_TRUE(addstriation());
    // Spacing and crystal number both follow the index, so a test can tell which striation a slot
    // holds after a deletion.
    cb.strispace(i) = 0.1 * i;
    cb.strixtl(i) = i;
  }
  cb.curitem = 0;
  sb.nosave = 0;
}

int runlist(std::function<void(wxDialog*)> act, std::vector<ExpectedModal> after = {})
{
  // Runs the list dialog with act playing the user; after lists the further dialogs and boxes in
  // the order they are expected. The result is 1 when the list is left with OK and 0 when it is
  // left with Cancel.
  return rundialog<CStriations>("Striations", std::move(act), after);
}

wxCheckBox* randomof(wxDialog* d) { return control<wxCheckBox>(d, kRandom); }

}  // namespace

// The random strokes' fields are named as their labels read, in the messages that
// refuse them too.
TEST(StriationsDialog, FieldsAreNamedAsTheirLabelsRead)
{
  twostriations();
  EXPECT_EQ(runlist(
                [](wxDialog* d) {
                  type(d, kGap, "x");
                  click(d, wxID_OK);
                  // The interval is made valid again before the length is spoiled, so the second
                  // refusal can only be about the length.
                  type(d, kGap, "0.2");
                  type(d, kLength, "y");
                  click(d, wxID_OK);
                  EXPECT_TRUE(d->IsModal());
                  click(d, wxID_CANCEL);
                },
                {{kRefusalTitle, "Maximum interval: 'x' is invalid", wxID_OK},
                 {kRefusalTitle, "Maximum line length: 'y' is invalid", wxID_OK}}),
            0);
}

// The settings typed into the list are taken over before Add, Revise and Delete, so
// the fields show them again afterwards and OK stores them.
TEST(StriationsDialog, ListActionsKeepTheTypedSettings)
{
  twostriations();
  EXPECT_EQ(runlist(
                [](wxDialog* d) {
                  EXPECT_EQ(fieldtext(d, kLength), "0.3");
                  EXPECT_EQ(fieldtext(d, kGap), "0.2");
                  type(d, kGap, "0.7");
                  type(d, kLength, "0.9");
                  randomof(d)->SetValue(true);
                  // Add, Revise and Delete each bring up one entry of the list passed after this
                  // lambda, so the order of the clicks and of the entries must stay the same.
                  click(d, kAdd);  // the record dialog is cancelled
                  EXPECT_EQ(fieldtext(d, kGap), "0.7");
                  EXPECT_EQ(fieldtext(d, kLength), "0.9");
                  EXPECT_TRUE(randomof(d)->GetValue());
                  listof(d)->SetSelection(1);
                  click(d, kRevise);
                  EXPECT_EQ(fieldtext(d, kGap), "0.7");
                  click(d, kDelete);  // answered No
                  EXPECT_EQ(fieldtext(d, kLength), "0.9");
                  click(d, wxID_OK);
                },
                {{"Striation Data", "", wxID_NONE, live([](wxDialog* r) {
                    EXPECT_EQ(label(r, kTitle), "Add striation number 3");
                    // Striation 3 is being added at the end of the list, and there the Next button
                    // reads New.
                    EXPECT_EQ(label(r, kNext), "New");
                    click(r, wxID_CANCEL);
                  })},
                 {"Striation Data", "", wxID_NONE, live([](wxDialog* r) {
                    EXPECT_EQ(label(r, kTitle), "Revise striation number 2");
                    EXPECT_EQ(fieldtext(r, kCrystal), "2");
                    click(r, wxID_CANCEL);
                  })},
                 {"VORIX", "Delete striation number 2 ?", wxID_NO}}),
            1);
  // Still two: Cancel took the added third striation out again, and No kept the second.
  EXPECT_EQ(cb.nstri, 2);
  EXPECT_EQ(cb.strigap, 0.7);
  EXPECT_EQ(cb.strilen, 0.9);
  EXPECT_EQ(cb.strirand, 1);
}

TEST(StriationsDialog, CancelKeepsTheSettingsAndOkWithoutTypingChangesNothing)
{
  twostriations();
  // The later comparisons are exact, so a value that lost digits on its way through the field's
  // text would fail them.
  cb.strilen = 0.123456789;
  EXPECT_EQ(runlist([](wxDialog* d) {
              type(d, kLength, "5");
              click(d, wxID_CANCEL);
            }),
            0);
  EXPECT_EQ(cb.strilen, 0.123456789);
  EXPECT_EQ(runlist([](wxDialog* d) { click(d, wxID_OK); }), 1);
  EXPECT_EQ(cb.strilen, 0.123456789);
  EXPECT_EQ(cb.strigap, 0.2);
  EXPECT_EQ(cb.strirand, 0);
}

TEST(StriationsDialog, ANewStriationIsListedWithTheDefaults)
{
  clearmodel();
  cb.maxstri = kMaxStri;
  runlist([](wxDialog* d) {
    click(d, kAdd);
    ASSERT_EQ(listof(d)->GetCount(), 1u);
    // The line reads striation number, three face indices, three direction indices and spacing;
    // the crystal number does not appear in it.
    EXPECT_EQ(listof(d)->GetString(0), "  1     1     0     0       0     0     1   0.1000");
    EXPECT_EQ(listof(d)->GetSelection(), 0);
    click(d, wxID_OK);
  }, {{"Striation Data", "", wxID_NONE, live([](wxDialog* r) { click(r, wxID_OK); })}});
  EXPECT_EQ(cb.nstri, 1);
}

TEST(StriationsDialog, AddAtTheLimitWarnsAndOpensNothing)
{
  twostriations();
  while (cb.nstri < kMaxStri) ASSERT_TRUE(addstriation());
  // Only the warning is scripted, so a record dialog opening after it would not be expected by the
  // script.
  runlist([](wxDialog* d) {
    click(d, kAdd);
    EXPECT_EQ(cb.nstri, kMaxStri);
    click(d, wxID_CANCEL);
  }, {{"Warning", "Limit reached for striated forms: 20", wxID_OK}});
}

TEST(StriationsDialog, ReviseThenLastComesBackOnTheLineBefore)
{
  twostriations();
  ASSERT_TRUE(addstriation());
  runlist(
      [](wxDialog* d) {
        listof(d)->SetSelection(2);
        click(d, kRevise);
        EXPECT_EQ(listof(d)->GetSelection(), 1);
        // Delete the first of two: the second moves up whole.
        listof(d)->SetSelection(0);
        // Three striations are listed at this point, so deleting the first leaves two.
        click(d, kDelete);
        click(d, wxID_OK);
      },
      {{"Striation Data", "", wxID_NONE, live([](wxDialog* r) {
          click(r, kLast);
          EXPECT_EQ(label(r, kTitle), "Revise striation number 2");
          click(r, wxID_OK);
        })},
       {"VORIX", "Delete striation number 1 ?", wxID_YES}});
  EXPECT_EQ(cb.nstri, 2);
  // Slot 1 now holds what was striation 2, with its crystal 2 and spacing 0.2. Checking both
  // fields shows that the record moved as a whole.
  EXPECT_EQ(cb.strixtl(1), 2);
  EXPECT_DOUBLE_EQ(cb.strispace(1), 0.2);
}

TEST(StriationData, ACrystalNumberOutOfRangeIsRefused)
{
  twostriations();
  runlist(
      [](wxDialog* d) {
        // No line is picked first: twostriations sets curitem to 0, and the dialog opens on
        // striation 1.
        click(d, kRevise);
        click(d, wxID_CANCEL);
      },
      {{"Striation Data", "", wxID_NONE, live([](wxDialog* r) {
          // There are two crystals, so 101 is out of range. The spacing typed next is valid by
          // itself, which lets the end of the test show that a refused record is not stored in
          // part.
          type(r, kCrystal, "101");
          type(r, kSpacing, "0.5");
          click(r, wxID_OK);
          EXPECT_TRUE(r->IsModal());
          // Next checks the record just as OK does, hence the second refusal box, and the title
          // shows that the dialog has not moved on.
          click(r, kNext);
          EXPECT_EQ(label(r, kTitle), "Revise striation number 1");
          click(r, wxID_CANCEL);
        })},
       {kRefusalTitle, "", wxID_OK},
       {kRefusalTitle, "", wxID_OK}});
  EXPECT_EQ(cb.strixtl(1), 1);
  EXPECT_DOUBLE_EQ(cb.strispace(1), 0.1);
}

// A striation appended by the caller starts from the defaults, whatever its slot held,
// and goes again on Cancel.
TEST(StriationData, AddingStartsFromTheDefaults)
{
  twostriations();
  // Slot 3 is filled with values unlike the defaults while it is still beyond the count. If the
  // dialog read the slot as it stood, the face field would show 9 and the spacing 4.
  cb.strihkl(1, 3) = 9;
  cb.strispace(3) = 4.0;
  // The count is raised here by hand instead of through addstriation, so setting the defaults is
  // left to the dialog.
  cb.nstri = 3;
  CStriate dlg;
  ModalScript script;
  script.expect("Striation Data", "", wxID_NONE, live([](wxDialog* r) {
                  EXPECT_EQ(label(r, kTitle), "Add striation number 3");
                  // The default face is 1 0 0 and the default direction 0 0 1, so the first face
                  // index and the third direction index are the ones that read 1.
                  EXPECT_EQ(fieldtext(r, CStriate::kIdFace[0]), "1");
                  EXPECT_EQ(fieldtext(r, CStriate::kIdDir[2]), "1");
                  EXPECT_EQ(fieldtext(r, kSpacing), "0.1");
                  EXPECT_EQ(fieldtext(r, kCrystal), "0");
                  click(r, wxID_CANCEL);
                }));
  EXPECT_EQ(dlg.RunDialog(3, 1, nullptr), 0);
  // Cancel lowers the count again even though the caller had raised it, so a caller must not take
  // the striation out a second time.
  EXPECT_EQ(cb.nstri, 2);
}

}  // namespace vx::test
