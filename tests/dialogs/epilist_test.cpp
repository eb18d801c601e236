// "Epitaxial Crystals" and "Epitaxial Relations" driven as the user would: the list's
// lines and buttons, the twins question, the relation's checks and refused fields,
// the type box and the guest's sub-dialogs.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/listbox.h>
#include <wx/radiobox.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/state_block.h"
#include "dialogs/base/filedlg.h"
#include "dialogs/base/validators_data.h"
#include "dialogs/crystal/epidat.h"
#include "dialogs/crystal/epilist.h"
#include "dialogs/crystal/titleaxes.h"
#include "dlg_records.h"
#include "dlg_support.h"
#include "gui_support.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

// Drives the list of crystals and the relations dialog through their real modal loops and then
// checks the global crystal block cb. Each test first calls model, because cb outlives the test,
// and then acts through a lambda run by runlist or runrelations. A click that opens another dialog
// returns only when that dialog has closed, so the lines after it see the final state. Nested
// dialogs and message boxes are scripted beforehand in the order in which they open.
constexpr int kEdges = Cepilist::kIdEdges;
constexpr int kRevise = Cepilist::kIdRevise, kDelete = Cepilist::kIdDelete, kAdd = Cepilist::kIdAdd,
              kDuplicate = Cepilist::kIdDuplicate, kRead = Cepilist::kIdRead;
constexpr int kCaption = Cepilist::kIdCaption;
constexpr int kCrystal = Cepidat::kIdCrystal, kType = Cepidat::kIdType, kDistLabel = Cepidat::kIdDistLabel,
              kTitle = Cepidat::kIdTitle, kForms = Cepidat::kIdForms;
// The twelve index fields have consecutive ids from kHostH, in the order relation() takes its
// numbers: host face at +0 to +2, host vector at +3 to +5, guest face at +6 to +8, guest vector at
// +9 to +11. The tests reach a field by its offset, so a change in the id order breaks them.
constexpr int kHostH = Cepidat::kIdFirstIndex, kDist = Cepidat::kIdDist, kParallel = Cepidat::kIdParallel,
              kFactor = Cepidat::kIdFactor;
constexpr int kReviseTitle = Cepidat::kIdReviseTitle, kReviseForms = Cepidat::kIdReviseForms,
              kRescale = Cepidat::kIdRescale;
constexpr const char* kListDlg = "Epitaxial Crystals";
constexpr const char* kRelDlg = "Epitaxial Relations";

// Crystal x with forms first..last, form f being (f 0 0) at distance f.
void crystal(int x, int first, int last, const char* title)
{
  cb.xtltitle(x) = title;
  cb.cella(x) = cb.cellb(x) = cb.cellc(x) = 4.0;
  cb.cellal(x) = cb.cellbe(x) = cb.cellga(x) = 90.0;
  cb.xtlclass(x) = 32;
  cb.formfirst(x) = first;
  cb.formlast(x) = last;
  for (int f = first; f <= last; f++) {
    // Index and distance both carry the form's first number, so a form can be recognised after it
    // is copied or moved: formhkl(9, 1) == 5 means that row 9 came from form 5.
    cb.formhkl(f, 1) = f;
    cb.formdist(f) = f;
  }
  // The counts only grow here, so crystals can be added in any order without one call cutting off
  // the forms of another.
  cb.nform = std::max(cb.nform, last);
  cb.nxtl = std::max(cb.nxtl, x);
}

// The main crystal with forms 1..2, and guests 2.. with two forms each.
void model(int crystals)
{
  // Clearing must come first, since crystal() raises nform and nxtl from their present values and
  // would keep larger counts from an earlier test.
  clearmodel();
  cb.nxtl = 1;
  crystal(1, 1, 2, "Host");
  for (int x = 2; x <= crystals; x++) {
    // Crystal x owns forms 2x - 1 and 2x: guest 2 has 3 and 4, guest 3 has 5 and 6. The tests
    // below rely on these numbers.
    crystal(x, 2 * x - 1, 2 * x, ("Guest " + std::to_string(x)).c_str());
    // Host face (1 0 0) with [0 1 0] and guest face (-1 0 0) with [0 1 0]. On both sides hu + kv +
    // lw is 0, so OK accepts the relation as it stands.
    relation(x, {1, 0, 0, 0, 1, 0, -1, 0, 0, 0, 1, 0});
    cb.epitype(x) = 2;
  }
  cb.epion = crystals > 1 ? 1 : 0;
  cb.ixtl = 1;
  cb.curitem = 0;
  sb.nosave = 0;
}

// The id must belong to a control of the dialog, as the pointer found is used without a check.
bool enabled(wxDialog* d, int id) { return d->FindWindow(id)->IsEnabled(); }

// The box position is one less than the stored epitype: 0 is contact (epitype 1) and 1 is
// interpenetration (epitype 2).
int typepos(wxDialog* d) { return control<wxRadioBox>(d, kType)->GetSelection(); }

// Runs the list with the user's actions; the boxes those actions open follow in order.
int runlist(std::function<void(wxDialog*)> act, std::vector<ExpectedModal> after = {})
{
  return rundialog<Cepilist>(kListDlg, std::move(act), after);
}

// The relations dialog shown from the list, acted on.
ExpectedModal relations(std::function<void(wxDialog*)> act) { return {kRelDlg, "", wxID_NONE, live(std::move(act))}; }

// Shows the relations dialog directly, without the list. The guest to revise is handed over in
// cb.ixtl, which is therefore set before the dialog is built. The result is that of RunDialog: 1
// after an accepted OK, 0 after Cancel.
int runrelations(int n, std::function<void(wxDialog*)> act, std::vector<ExpectedModal> after = {})
{
  cb.ixtl = n;
  Cepidat dlg;
  ModalScript script;
  script.expect(kRelDlg, "", wxID_NONE, live(std::move(act)));
  for (auto& e : after) script.expect(e.title, e.text, e.answer, e.act);
  return dlg.RunDialog(nullptr);
}

}  // namespace

TEST(EpiListDialog, LinesOfTheMainCrystalAndAGuest)
{
  model(2);
  cb.xtltitle(2) = "Guest";
  EXPECT_EQ(runlist([](wxDialog* d) {
              wxListBox* list = listof(d);
              ASSERT_EQ(list->GetCount(), 2u);
              EXPECT_EQ(list->GetString(0), "   1    Main crystal");
              // Only the two faces are shown, (1 0 0) and (-1 0 0); the vectors of the relation do
              // not appear in the line.
              EXPECT_EQ(list->GetString(1), "   2       1     0     0      -1     0     0   Guest");
              EXPECT_EQ(list->GetSelection(), 1);  // never the main crystal while guests exist
              EXPECT_EQ(label(d, kCaption), "  No.           Host               Guest          Title");
              click(d, wxID_OK);
            }),
            1);
}

// A guest's long title is shown whole: the list, and the window, widen to its line.
TEST(EpiListDialog, ALongTitleIsShownWhole)
{
  model(2);
  cb.xtltitle(2) = "Rutile TiO2 (synthetic), grown on the (110) face of a cassiterite host";
  EXPECT_EQ(runlist([](wxDialog* d) {
              wxListBox* list = listof(d);
              // Measured with the list's own font, so the check holds for whatever font the
              // machine supplies.
              const int line = list->GetTextExtent(list->GetString(1)).x;
              EXPECT_GT(list->GetClientSize().x, line);
              EXPECT_GT(d->GetClientSize().x, line);
              click(d, wxID_OK);
            }),
            1);
}

TEST(EpiListDialog, AddThenCancelLeavesCrystalsAndFormsAsTheyWere)
{
  model(1);
  EXPECT_EQ(runlist([](wxDialog* d) {
              EXPECT_EQ(listof(d)->GetCount(), 1u);
              // Returns after the relations dialog scripted below has been cancelled, so the count
              // that follows is already the one after the undo.
              click(d, kAdd);
              EXPECT_EQ(listof(d)->GetCount(), 1u);
              click(d, wxID_CANCEL);
            },
            {relations([](wxDialog* r) {
               EXPECT_EQ(r->GetParent()->GetLabel(), kListDlg);
               EXPECT_EQ(label(r, kCrystal), "Epitaxial crystal number 2");
               // A crystal whose type was never set opens as interpenetration.
               EXPECT_EQ(typepos(r), 1);
               EXPECT_EQ(label(r, kDistLabel), "(center-center)");
               EXPECT_EQ(label(r, kForms), "No. forms: 0");
               // The new crystal is in the block while its dialog is open, and the Cancel below
               // takes it out again.
               EXPECT_EQ(cb.nxtl, 2);
               click(r, wxID_CANCEL);
             })}),
            0);
  EXPECT_EQ(cb.nxtl, 1);
  EXPECT_EQ(cb.nform, 2);
  EXPECT_EQ(cb.epion, 0);
  EXPECT_EQ(cb.ixtl, 1);
}

// Forms entered through "Revise Forms" for a guest whose Add is cancelled go with it.
TEST(EpiListDialog, CancelledAddTakesTheFormsEnteredForIt)
{
  model(1);
  runlist([](wxDialog* d) {
    click(d, kAdd);
    click(d, wxID_OK);
  },
          {relations([](wxDialog* r) {
             type(r, kDist, "3.5");
             // Runs Forms List to its end, and that list's Add runs Add/Revise Form inside it:
             // three dialogs are open below the list at the deepest point.
             click(r, kReviseForms);
             EXPECT_EQ(label(r, kForms), "No. forms: 1");
             EXPECT_EQ(fieldtext(r, kDist), "3.5");  // what was typed here survives
             // The host's two forms plus the one just entered.
             EXPECT_EQ(cb.nform, 3);
             click(r, wxID_CANCEL);
           }),
           {"Forms List", "", wxID_NONE, live([](wxDialog* f) {
              EXPECT_EQ(label(f, Cepidat::kIdCrystal), "Epitaxial crystal number 2");
              // Forms List answers to the same Add id as the crystal list, and to the relations
              // dialog's id for the crystal text above.
              click(f, kAdd);
              click(f, wxID_OK);
            })},
           {"Add/Revise Form", "", wxID_NONE, live([](wxDialog* a) { click(a, wxID_OK); })}});
  EXPECT_EQ(cb.nxtl, 1);
  EXPECT_EQ(cb.nform, 2);
  // Lowering nform is not enough: the row given up must be zeroed as well, so that nothing of the
  // cancelled form stays behind in the table.
  EXPECT_EQ(cb.formhkl(3, 1), 0);
  EXPECT_EQ(cb.formdist(3), 0.0);
  EXPECT_EQ(cb.ixtl, 1);
}

TEST(EpiListDialog, AddConfirmedStoresTheRelation)
{
  model(1);
  runlist([](wxDialog* d) {
    click(d, kAdd);
    EXPECT_EQ(listof(d)->GetCount(), 2u);
    // 32 characters reach to the guest's first index: 4 for the number, 8 + 6 + 6 for the host
    // face and 8 for that index. The title after them is left out of the comparison.
    EXPECT_EQ(listof(d)->GetString(1).Left(32), "   2       0     0     1       1");
    click(d, wxID_OK);
  },
          {relations([](wxDialog* r) {
             const char* rel[12] = {"0", "0", "1", "1", "0", "0", "1", "0", "0", "0", "1", "0"};
             // Fills host face (0 0 1) with [1 0 0] and guest face (1 0 0) with [0 1 0]; each
             // vector lies in its face, so OK is not refused.
             for (int i = 0; i < 12; i++) type(r, kHostH + i, rel[i]);
             type(r, kDist, "2.5");
             type(r, kParallel, "0.5");
             click(r, wxID_OK);
           })});
  EXPECT_EQ(cb.nxtl, 2);
  EXPECT_EQ(cb.epion, 1);
  EXPECT_EQ(cb.epidist(2), 2.5);
  EXPECT_EQ(cb.epitrans(1, 2), 0.5);
  // The flag follows the translation: 0.5 is not zero, so it is set, while a relation stored with
  // no translation leaves it 0.
  EXPECT_EQ(cb.epitrflag(2), 1);
  // The type was never picked here; OK stores the interpenetration that the box showed on opening.
  EXPECT_EQ(cb.epitype(2), 2);
  // Third index of the host face, the "1" typed at offset 2.
  EXPECT_EQ(cb.epirel(3, 1, 1, 2), 1);
}

TEST(EpiListDialog, DuplicateAsksByTheGuestsPlaceAndCopiesFormsThatAreNotLast)
{
  model(4);
  runlist(
      [](wxDialog* d) {
        listof(d)->SetSelection(2);  // crystal 3, forms 5..6; crystal 4's follow
        // The question counts guests only, so crystal 3 is asked about as no. 2, while the
        // relations dialog that follows uses crystal numbers and calls the copy 5.
        click(d, kDuplicate);
        EXPECT_EQ(listof(d)->GetCount(), 5u);
        // The selection stays on the crystal that was copied and does not move to the new line.
        EXPECT_EQ(listof(d)->GetSelection(), 2);
        click(d, wxID_OK);
      },
      {{"VORIX", "Duplicate epitaxial crystal no. 2 ?", wxID_OK}, relations([](wxDialog* r) {
         EXPECT_EQ(label(r, kCrystal), "Epitaxial crystal number 5");
         EXPECT_EQ(label(r, kTitle), "Title: Guest 3");
         EXPECT_EQ(fieldtext(r, kHostH), "1");
         // model() gives the guests no translation, so this 1 is not copied from guest 3 but set
         // for the duplicate.
         EXPECT_EQ(fieldtext(r, kParallel), "1");
         click(r, wxID_CANCEL);  // does not undo the copy
       })});
  EXPECT_EQ(cb.nxtl, 5);
  EXPECT_EQ(cb.nform, 10);
  // Four crystals use forms 1 to 8, so the copy's two forms go to 9 and 10. Crystal 4's forms lie
  // between original and copy, which shows that the source is read from crystal 3's own range.
  EXPECT_EQ(cb.formfirst(5), 9);
  EXPECT_EQ(cb.formhkl(9, 1), 5);
  EXPECT_EQ(cb.formhkl(10, 1), 6);
  EXPECT_EQ(cb.formdist(10), 6.0);
}

TEST(EpiListDialog, WithoutASelectionDuplicateReviseAndDeleteDoNothing)
{
  model(2);
  runlist([](wxDialog* d) {
    // No box is scripted after the list itself, as none of these clicks is meant to open one.
    listof(d)->SetSelection(wxNOT_FOUND);
    for (int id : {kDuplicate, kRevise, kDelete}) click(d, id);
    listof(d)->SetSelection(0);  // the main crystal: revised and deleted nowhere
    // Duplicate is left out of this round because it does apply to the main crystal, as the next
    // test shows.
    for (int id : {kRevise, kDelete}) click(d, id);
    click(d, wxID_CANCEL);
  });
  EXPECT_EQ(cb.nxtl, 2);
  EXPECT_EQ(cb.nform, 4);
}

TEST(EpiListDialog, DuplicateOfTheMainCrystal)
{
  model(1);
  runlist(
      [](wxDialog* d) {
        EXPECT_EQ(listof(d)->GetSelection(), 0);
        click(d, kDuplicate);
        click(d, wxID_CANCEL);
      },
      {{"VORIX", "Duplicate main crystal ?", wxID_CANCEL}});
  EXPECT_EQ(cb.nxtl, 1);
}

TEST(EpiListDialog, DeleteTakesTheGuestAndItsForms)
{
  model(3);
  runlist(
      [](wxDialog* d) {
        listof(d)->SetSelection(1);
        click(d, kDelete);
        ASSERT_EQ(listof(d)->GetCount(), 2u);
        EXPECT_TRUE(listof(d)->GetString(1).EndsWith("Guest 3"));
        click(d, kDelete);  // the selection is on the new crystal 2: declined
        click(d, wxID_OK);
      },
      {{"VORIX", "Delete epitaxial crystal number 2 ?", wxID_YES},
       {"VORIX", "Delete epitaxial crystal number 2 ?", wxID_NO}});
  EXPECT_EQ(cb.nxtl, 2);
  EXPECT_EQ(cb.nform, 4);
  // Guest 3 has become crystal 2 and its forms moved down from 5 and 6 to 3 and 4. The first index
  // below is still 5, so the contents moved along with the range.
  EXPECT_EQ(cb.formfirst(2), 3);
  EXPECT_EQ(cb.formhkl(3, 1), 5);
  EXPECT_STREQ(cb.xtltitle(2).c_str(), "Guest 3");
}

TEST(EpiListDialog, FullCrystalTableWarns)
{
  model(2);
  // Only the count is raised to the limit; crystals 3 and up stay blank, which is enough for a
  // test of the count.
  cb.nxtl = cb.maxxtl;
  runlist([](wxDialog* d) {
    click(d, kAdd);
    click(d, kRead);
    // Both refusals came before anything was added, so the count is still at the limit.
    EXPECT_EQ(cb.nxtl, 20);
    click(d, wxID_CANCEL);
  },
          {{"Warning", "Limit reached for epitaxial crystals: 20", wxID_OK},
           {"Warning", "Limit reached for epitaxial crystals: 20", wxID_OK}});
}

TEST(EpiListDialog, TwinsAreDeletedOnlyWhenTheUserSaysSo)
{
  model(1);
  cb.twinon = 1;
  cb.ntwin = 1;
  // No comes first because it changes nothing, which leaves the twin in place for the Yes pass
  // without building the model again.
  for (int answer : {wxID_NO, wxID_YES}) {
    Cepilist dlg;
    ModalScript script;
    script.expect("VORIX", "Twins are present - do you want to delete them ?", answer);
    // No: the list is not shown at all.
    if (answer == wxID_YES) script.expect(kListDlg, "", wxID_NONE, live([](wxDialog* d) { click(d, wxID_OK); }));
    // Declining the question gives the same result as cancelling the list, 0.
    EXPECT_EQ(dlg.RunDialog(nullptr), answer == wxID_YES ? 1 : 0);
    EXPECT_EQ(cb.ntwin, answer == wxID_YES ? 0 : 1);
    EXPECT_EQ(cb.twinon, answer == wxID_YES ? 0 : 1);
  }
}

TEST(EpiListDialog, IntercrystalEdgesKeptByOkOnly)
{
  model(2);
  cb.interedges = 0;
  // Cancel has to come first: after an OK the block would already hold 1, and a Cancel that
  // wrongly stored the box could not be told apart.
  for (int end : {wxID_CANCEL, wxID_OK}) {
    runlist([end](wxDialog* d) {
      control<wxCheckBox>(d, kEdges)->SetValue(true);
      click(d, end);
    });
    EXPECT_EQ(cb.interedges, end == wxID_OK ? 1 : 0);
  }
}

// In the Cartesian mode every button is there, and what opens the relations dialog
// opens its Cartesian one: Duplicate on a guest shows the preset relation as vectors.
TEST(EpiListDialog, CartesianModeOpensTheCartesianRelations)
{
  model(2);
  cb.cartmode = 1;
  // The subscripts are component, face or vector, host or guest, and crystal: the host normal gets
  // x = 1 and the guest normal, on the next line, x = -1.
  cb.epicart(1, 1, 1, 2) = 1.0;
  cb.epicart(1, 1, 2, 2) = -1.0;
  runlist(
      [](wxDialog* d) {
        EXPECT_EQ(listof(d)->GetString(1), "   2    1.0000  0.0000  0.0000   -1.0000  0.0000  0.0000   Guest 2");
        for (int id : {kAdd, kRevise, kDuplicate, kRead, kDelete}) EXPECT_TRUE(enabled(d, id)) << id;
        listof(d)->SetSelection(1);
        // Confirmed by the scripted OK. The copy stays although the relations dialog and the list
        // are both cancelled, hence the three crystals at the end.
        click(d, kDuplicate);
        click(d, wxID_CANCEL);
      },
      {{"VORIX", "Duplicate epitaxial crystal no. 1 ?", wxID_OK},
       {"Epitaxial Relations (Cartesian)", "", wxID_NONE, live([](wxDialog* r) {
          EXPECT_EQ(label(r, kCrystal), "Epitaxial crystal number 3");
          EXPECT_EQ(fieldtext(r, kHostH), "1");
          // Offset 6 is the x component of the guest's face normal.
          EXPECT_EQ(fieldtext(r, kHostH + 6), "-1");
          EXPECT_EQ(fieldtext(r, kHostH + 11), "1");
          click(r, wxID_CANCEL);
        })}});
  EXPECT_EQ(cb.nxtl, 3);
  // The block outlives the test, so the mode is put back here and not left for the next test to
  // meet.
  cb.cartmode = 0;
}

TEST(EpiListDialog, ReadFromFileAddsTheFilesCrystalAndKeepsItOnCancel)
{
  model(2);
  chosenPath = std::string(VORIX_SOURCE_DIR) + "/data/samples/rutile.vxm";
  // The scripted chooser stands in for the file dialog and supplies chosenPath. It is installed
  // for the whole process and must be removed again after the run.
  SetFileChooser(chooseScripted);
  runlist([](wxDialog* d) {
    click(d, kRead);
    ASSERT_EQ(listof(d)->GetCount(), 3u);
    EXPECT_TRUE(listof(d)->GetString(2).EndsWith("Rutile TiO2 - prisms {110} and {100}, dipyramid {101}"));
    click(d, wxID_OK);
  },
          {relations([](wxDialog* r) {
             EXPECT_EQ(label(r, kCrystal), "Epitaxial crystal number 3");
             EXPECT_EQ(label(r, kForms), "No. forms: 3");
             // Cancels only the relation: the crystal read from the file stays, as the list's
             // count of 3 shows.
             click(r, wxID_CANCEL);
           })});
  SetFileChooser(nullptr);
  EXPECT_EQ(cb.nxtl, 3);
  EXPECT_EQ(cb.epion, 1);
  // Host and guest 2 use forms 1 to 4, so the file's forms are appended from 5.
  EXPECT_EQ(cb.formfirst(3), 5);
  EXPECT_EQ(cb.epitend(3), 1.0);
}

TEST(EpiListDialog, UnreadableFileIsReportedAndChangesNothing)
{
  model(2);
  std::string bad = tempDir("epilist") + "/bad.vxm";
  // The third line holds two numbers where the cell line needs three, so reading stops there with
  // the message expected below.
  std::ofstream(bad) << "a title\na header\n1 2\n";
  chosenPath = bad;
  SetFileChooser(chooseScripted);
  runlist(
      [](wxDialog* d) {
        click(d, kRead);  // no relations dialog follows
        EXPECT_EQ(listof(d)->GetCount(), 2u);
        click(d, wxID_CANCEL);
      },
      {{"Error", "Error - the unit cell line is not three numbers", wxID_OK}});
  SetFileChooser(nullptr);
  EXPECT_EQ(cb.nxtl, 2);
  EXPECT_EQ(cb.nform, 4);
}

TEST(EpiListDialog, DoubleClickRevisesTheGuestAndHelpShowsThePages)
{
  model(3);
  std::vector<wxString> pages;
  SetHelpDisplay([&pages](const wxString& page) { pages.push_back(page); });
  runlist(
      [](wxDialog* d) {
        doubleclick(d, 2);
        EXPECT_EQ(listof(d)->GetSelection(), 2);
        click(d, kIdHelp);
        click(d, wxID_CANCEL);
      },
      {relations([](wxDialog* r) {
        EXPECT_EQ(label(r, kCrystal), "Epitaxial crystal number 3");
        EXPECT_EQ(label(r, kTitle), "Title: Guest 3");
        click(r, kIdHelp);
        click(r, wxID_CANCEL);
      })});
  SetHelpDisplay({});
  // The relations page comes first, since the list's own Help is clicked only after the double
  // click has returned.
  EXPECT_EQ(pages, (std::vector<wxString>{"hidd_input1_epidata.htm", "hidd_input1_epilist.htm"}));
  // The guest revised remains the current crystal even though both dialogs were cancelled.
  EXPECT_EQ(cb.ixtl, 3);
}

// ---------------------------------------------------------------------------------

TEST(EpiDataDialog, AllZeroRelationGivesFourMessagesAndStaysOpen)
{
  model(2);
  // With all indices zero the sum hu + kv + lw is zero too, so only the four messages about zero
  // indices are expected and none about a vector outside its face.
  relation(2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  cb.epidist(2) = 1.0;
  EXPECT_EQ(runrelations(2,
                         [](wxDialog* r) {
                           // A valid distance typed beside the bad indices; epidist staying 1
                           // proves that the refusal held back the whole relation.
                           type(r, kDist, "4");
                           click(r, wxID_OK);
                           EXPECT_TRUE(r->IsModal());
                           click(r, wxID_CANCEL);
                         },
                         {{"Error", "Host face: all indices equal zero", wxID_OK},
                          {"Error", "Host vector: all indices equal zero", wxID_OK},
                          {"Error", "Guest face: all indices equal zero", wxID_OK},
                          {"Error", "Guest vector: all indices equal zero", wxID_OK}}),
            0);
  EXPECT_EQ(cb.epidist(2), 1.0);
}

TEST(EpiDataDialog, UnreadableFieldsAreRefusedAndNothingIsStored)
{
  // One bad text per row with the button that meets it. Rescale and Revise Title are included
  // because they also read the fields before they act.
  struct Row {
    int field;
    const char* text;
    int button;
    const char* caption;
  } rows[] = {{kHostH, "x", wxID_OK, kRefusalTitle},     {kHostH + 4, "1.5", wxID_OK, kRefusalTitle},
              {kDist, "abc", wxID_OK, kRefusalTitle},    {kParallel, "", wxID_OK, kRefusalTitle},
              {kFactor, "two", kRescale, kRefusalTitle}, {kDist, "?", kReviseTitle, kRefusalTitle}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    model(2);
    cb.epidist(2) = 1.0;
    EXPECT_EQ(runrelations(2, [&row](wxDialog* r) {
                // A readable translation goes in first, so a dialog that stored fields one by one
                // up to the bad one would leave 0.25 in the block. The row for this field then
                // overwrites it.
                type(r, kParallel, "0.25");
                type(r, row.field, row.text);
                click(r, row.button);  // no question and no sub-dialog follow
                EXPECT_TRUE(r->IsModal());
                click(r, wxID_CANCEL);
              },
                           {{row.caption, "", wxID_OK}}),
              0);
    EXPECT_EQ(cb.epidist(2), 1.0);
    EXPECT_EQ(cb.epitrans(1, 2), 0.0);
    EXPECT_EQ(cb.epirel(1, 1, 1, 2), 1);
    // Form 3 is the guest's first form; its distance stays 3 because the Rescale with an
    // unreadable factor did not happen.
    EXPECT_EQ(cb.formdist(3), 3.0);
  }
}

// The label follows the guest revised, not the last one.
TEST(EpiDataDialog, TypeIsStoredAtOnceAndSurvivesCancel)
{
  model(3);
  // Guest 3 is made contact while guest 2 is interpenetration, so a label taken from the last
  // crystal would read differently.
  cb.epitype(3) = 1;
  EXPECT_EQ(runrelations(2, [](wxDialog* r) {
              EXPECT_EQ(typepos(r), 1);
              EXPECT_EQ(label(r, kDistLabel), "(center-center)");
              // The selection event stores the type at once, which is why the Cancel below does
              // not bring the old one back.
              pick(r, kType, 0);
              EXPECT_EQ(label(r, kDistLabel), "(guest central distance)");
              click(r, wxID_CANCEL);
            }),
            0);
  EXPECT_EQ(cb.epitype(2), 1);
  EXPECT_EQ(cb.epitype(3), 1);
}

TEST(EpiDataDialog, VectorInTheFaceAndTheTranslationFlag)
{
  model(2);
  EXPECT_EQ(runrelations(2,
                         [](wxDialog* r) {
                           // Host (1 0 0) with [1 0 0]: refused; then [0 1 1]: stored.
                           type(r, kHostH + 3, "1");
                           // The vector is now [1 0 0]: with face (1 0 0) the sum is 1 * 1 + 0 + 0
                           // = 1, so it is refused. [0 1 1], typed next, gives 0.
                           type(r, kHostH + 4, "0");
                           click(r, wxID_OK);
                           EXPECT_TRUE(r->IsModal());
                           type(r, kHostH + 3, "0");
                           type(r, kHostH + 4, "1");
                           type(r, kHostH + 5, "1");
                           click(r, wxID_OK);
                         },
                         {{"Error", "Host crystal: hu + kv + lw does not equal zero", wxID_OK}}),
            1);
  EXPECT_EQ(cb.epirel(3, 2, 1, 2), 1);
  // The translation fields were left at zero, so the flag stays clear.
  EXPECT_EQ(cb.epitrflag(2), 0);
}

// A contact guest's distance below 0 is refused with the dialog kept open and
// nothing stored; 0 is taken. The same distance is taken for interpenetration.
TEST(EpiDataDialog, ContactDistanceBelowZeroIsRefused)
{
  model(2);
  cb.epidist(2) = 1.0;
  EXPECT_EQ(runrelations(2,
                         [](wxDialog* r) {
                           pick(r, kType, 0);
                           type(r, kDist, "-0.5");
                           click(r, wxID_OK);
                           EXPECT_TRUE(r->IsModal());
                           // Zero is the lowest distance accepted for contact, so the bound is
                           // inclusive.
                           type(r, kDist, "0");
                           click(r, wxID_OK);
                         },
                         {{"Error", "The distance must be zero or greater", wxID_OK}}),
            1);
  EXPECT_EQ(cb.epitype(2), 1);
  EXPECT_EQ(cb.epidist(2), 0.0);
  // Starts from what the first run stored, contact at distance 0, so both type and distance have
  // to change.
  EXPECT_EQ(runrelations(2,
                         [](wxDialog* r) {
                           pick(r, kType, 1);
                           type(r, kDist, "-0.5");
                           click(r, wxID_OK);
                         }),
            1);
  EXPECT_EQ(cb.epitype(2), 2);
  EXPECT_EQ(cb.epidist(2), -0.5);
}

// A distance that would put the guest too far from the host to be drawn is refused
// with the limit named, for both types, the dialog kept open; the limit is taken.
TEST(EpiDataDialog, DistanceTooFarToDrawIsRefused)
{
  struct Case {
    int position;  // in the Type box: 0 contact, 1 interpenetration
    const char* typed;
    const char* refusal;
    const char* limit;
    // The limit itself is accepted and stored exactly, 10000 for contact and -10000 for
    // interpenetration. Contact has no negative side, which is why its message names only the
    // upper bound.
    double taken;
  } cases[] = {
      {0, "1e300", "The distance must be at most 10000", "10000", 10000.0},
      {1, "-1e300", "The distance must lie between -10000 and 10000", "-10000", -10000.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Rebuilt for each case, so the type and distance stored by the first do not carry over into
    // the second.
    model(2);
    cb.epidist(2) = 1.0;
    EXPECT_EQ(runrelations(2,
                           [&c](wxDialog* r) {
                             pick(r, kType, c.position);
                             type(r, kDist, c.typed);
                             click(r, wxID_OK);
                             EXPECT_TRUE(r->IsModal());
                             type(r, kDist, c.limit);
                             click(r, wxID_OK);
                           },
                           {{kRefusalTitle, c.refusal, wxID_OK}}),
              1);
    EXPECT_EQ(cb.epidist(2), c.taken);
  }
}

TEST(EpiDataDialog, RescaleActsAtOnceOnTheGuestsFormsOnly)
{
  model(3);
  EXPECT_EQ(runrelations(3,
                         [](wxDialog* r) {
                           EXPECT_EQ(fieldtext(r, kFactor), "1");
                           type(r, kFactor, "2");
                           // Acts on the block when the question is confirmed, so the Cancel that
                           // follows does not undo it. Guest 3's distances 5 and 6 become 10 and
                           // 12, while form 4, which belongs to guest 2, keeps its 4.
                           click(r, kRescale);
                           click(r, wxID_CANCEL);
                         },
                         {{"VORIX", "Multiply all central distances of crystal 3 by 2.000000 ?", wxID_OK}}),
            0);
  EXPECT_EQ(cb.formdist(4), 4.0);
  EXPECT_EQ(cb.formdist(5), 10.0);
  EXPECT_EQ(cb.formdist(6), 12.0);
}

TEST(EpiDataDialog, ReviseTitleShowsTheNewTitleAndKeepsTheTypedFields)
{
  model(2);
  runrelations(2, [](wxDialog* r) {
    // Typed but never confirmed: the 7 must survive the sub-dialog on screen, yet not reach the
    // block after Cancel.
    type(r, kDist, "7");
    click(r, kReviseTitle);
    EXPECT_EQ(label(r, kTitle), "Title: Anatase");
    EXPECT_EQ(fieldtext(r, kDist), "7");
    click(r, wxID_CANCEL);
  },
               {{"Title - Axes", "", wxID_NONE, live([](wxDialog* t) {
                   type(t, CTitleAxes::kIdTitle, "Anatase");
                   click(t, wxID_OK);
                 })}});
  // The title was stored by the sub-dialog's own OK, so cancelling the relations dialog does not
  // take it back.
  EXPECT_STREQ(cb.xtltitle(2).c_str(), "Anatase");
  EXPECT_EQ(cb.epidist(2), 0.0);
}

}  // namespace vx::test
