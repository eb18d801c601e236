// "Face or Form Fills" and "Face or Form Fill Data" driven as the user would: Add and
// Cancel, Fill All Forms, the edges box, the colour range, Next appending, and the
// Cartesian mode's dialog opened from the list.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include <wx/checkbox.h>
#include <wx/listbox.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/packedcolour.h"
#include "core/state_block.h"
#include "dialogs/base/validators_data.h"
#include "dialogs/crystal/filldat.h"
#include "dialogs/crystal/fills.h"
#include "dialogs/base/recordialog.h"
#include "dlg_records.h"
#include "dlg_support.h"
#include "gui_support.h"

namespace vx::test {

namespace {

constexpr int kRevise = Cfills::kIdRevise, kDelete = Cfills::kIdDelete, kAdd = Cfills::kIdAdd,
              kFillAll = Cfills::kIdFillAll, kEdges = Cfills::kIdEdges;
constexpr int kTitle = Cfilldat::kIdTitle, kH = Cfilldat::kIdH, kRed = Cfilldat::kColourIds.red,
              kGreen = Cfilldat::kColourIds.green, kBlue = Cfilldat::kColourIds.blue, kCrystal = Cfilldat::kIdCrystal;
constexpr int kLast = kIdRecordLast, kNext = kIdRecordNext;

// The face list of dlg_records.h (faces of {100} and {111}) with two face fills:
// (1 0 0) in red, pattern 3, and (1 1 1) in blue, pattern 5; forms in green. The
// faces belong to crystal 1, as the fills do.
void twofills()
{
  facelist();
  for (int f = 1; f <= cb.nface; f++) cb.facextl(f) = 1;
  cb.formcolor(1) = rgbpack(0, 255, 0);
  cb.formcolor(2) = rgbpack(0, 128, 0);
  cb.formpat(2) = 7;
  addfacefill(1, 0, 0, rgbpack(255, 0, 0), 3);
  addfacefill(1, 1, 1, rgbpack(0, 0, 255), 5);
  cb.noedges = 0;
  cb.fillcolmode = 1;
  cb.curitem = 0;
  sb.nosave = 0;
}

int runlist(std::function<void(wxDialog*)> act, std::vector<ExpectedModal> after = {})
{
  return rundialog<Cfills>("Face or Form Fills", std::move(act), after);
}

}  // namespace

TEST(FillsDialog, AddThenCancelKeepsTheTableButSetsTheColourMode)
{
  twofills();
  runlist([](wxDialog* d) {
    EXPECT_EQ(listof(d)->GetString(0), "   1       1     0     0      Face       1");
    click(d, kAdd);
    EXPECT_EQ(listof(d)->GetCount(), 2u);
    click(d, wxID_CANCEL);
  }, {{"Face or Form Fill Data", "", wxID_NONE, live([](wxDialog* r) {
         EXPECT_EQ(label(r, kTitle), "Add fill number 3");
         EXPECT_EQ(label(r, kNext), "New");
         EXPECT_EQ(cb.nfill, 3);
         click(r, wxID_CANCEL);
       })}});
  EXPECT_EQ(cb.nfill, 2);
  EXPECT_EQ(cb.fillcolmode, 2);
}

// Fill All Forms replaces the fills after OK/Cancel; the edges box, cleared before it,
// stays cleared and OK stores it.
TEST(FillsDialog, FillAllFormsAndTheEdgesBox)
{
  twofills();
  EXPECT_EQ(runlist(
                [](wxDialog* d) {
                  auto* edges = control<wxCheckBox>(d, kEdges);
                  EXPECT_TRUE(edges->GetValue());
                  edges->SetValue(false);
                  click(d, kFillAll);  // declined
                  EXPECT_EQ(listof(d)->GetString(1), "   2       1     1     1      Face       1");
                  click(d, kFillAll);
                  ASSERT_EQ(listof(d)->GetCount(), 2u);
                  EXPECT_EQ(listof(d)->GetString(1), "   2       1     1     1      Form       0");
                  EXPECT_FALSE(edges->GetValue());
                  click(d, wxID_OK);
                },
                {{"VORIX", "Face and/or form fills already exist - do you want to delete them ?", wxID_CANCEL},
                 {"VORIX", "Face and/or form fills already exist - do you want to delete them ?", wxID_OK}}),
            1);
  EXPECT_EQ(cb.noedges, 1);
  EXPECT_EQ(cb.fillcolor(2), rgbpack(0, 128, 0));
  EXPECT_EQ(cb.fillpat(2), 7);
}

TEST(FillsDialog, DeleteTheFirstOfTwo)
{
  twofills();
  runlist(
      [](wxDialog* d) {
        click(d, kDelete);
        ASSERT_EQ(listof(d)->GetCount(), 1u);
        EXPECT_EQ(listof(d)->GetString(0), "   1       1     1     1      Face       1");
        click(d, wxID_CANCEL);
      },
      {{"VORIX", "Delete face/form fill number 1 ?", wxID_YES}});
  EXPECT_EQ(cb.nfill, 1);
  EXPECT_EQ(cb.fillpat(1), 5);
}

// In the Cartesian mode Add and Revise open the Cartesian fill dialog: the new fill
// shows the normal 1 0 0, the revised one its own; Cancel keeps the table.
TEST(FillsDialog, CartesianModeOpensTheCartesianRecordDialog)
{
  twofills();
  cb.cartmode = 1;
  cb.fillcart(1, 1) = 1.0;
  cb.fillcart(1, 3) = 7.0;  // left over where Add appends
  runlist([](wxDialog* d) {
    EXPECT_EQ(listof(d)->GetString(0), "   1   1.0000  0.0000  0.0000      Face       1");
    EXPECT_TRUE(d->FindWindow(kAdd)->IsEnabled());
    EXPECT_TRUE(d->FindWindow(kRevise)->IsEnabled());
    EXPECT_TRUE(d->FindWindow(kDelete)->IsEnabled());
    EXPECT_TRUE(d->FindWindow(kFillAll)->IsEnabled());
    click(d, kAdd);
    listof(d)->SetSelection(0);
    click(d, kRevise);
    EXPECT_EQ(cb.nfill, 2);
    click(d, wxID_CANCEL);
  }, {{"Face or Form Fill Data (Cartesian)", "", wxID_NONE, live([](wxDialog* r) {
         EXPECT_EQ(label(r, kTitle), "Add fill number 3");
         EXPECT_EQ(fieldtext(r, kH), "1");
         EXPECT_EQ(fieldtext(r, Cfilldat::kIdL), "0");
         click(r, wxID_CANCEL);
       })},
      {"Face or Form Fill Data (Cartesian)", "", wxID_NONE, live([](wxDialog* r) {
         EXPECT_EQ(label(r, kTitle), "Revise fill number 1");
         EXPECT_EQ(fieldtext(r, kH), "1");
         click(r, wxID_CANCEL);
       })}});
  EXPECT_EQ(cb.nfill, 2);
  cb.cartmode = 0;
}

namespace {

int runrecord(int n, int adding, std::function<void(wxDialog*)> act, std::vector<ExpectedModal> boxes = {})
{
  Cfilldat dlg;
  ModalScript script;
  script.expect("Face or Form Fill Data", "", wxID_NONE, live(std::move(act)));
  for (auto& e : boxes) script.expect(e.title, e.text, e.answer, e.act);
  return dlg.RunDialog(n, adding, nullptr);
}

}  // namespace

TEST(FillData, ColoursOutOfRangeAreRefused)
{
  struct Row {
    int field;
    const char* text;
    int button;
  } rows[] = {{kRed, "256", wxID_OK}, {kGreen, "-1", kNext}, {kBlue, "1000", wxID_OK}, {kRed, "x", kLast}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    twofills();
    int start = r.button == kLast ? 2 : 1;
    EXPECT_EQ(runrecord(start, 0,
                        [&r, start](wxDialog* d) {
                          type(d, r.field, r.text);
                          click(d, r.button);
                          EXPECT_TRUE(d->IsModal());
                          EXPECT_EQ(label(d, kTitle), wxString::Format("Revise fill number %d", start));
                          click(d, wxID_CANCEL);
                        },
                        {{kRefusalTitle, "", wxID_OK}}),
              0);
    EXPECT_EQ(cb.fillcolor(1), rgbpack(255, 0, 0));
    EXPECT_EQ(cb.fillcolor(2), rgbpack(0, 0, 255));
    EXPECT_EQ(cb.nfill, 2);
  }
}

TEST(FillData, NextAppendsAndASingleCrystalStoresCrystalOne)
{
  twofills();
  EXPECT_EQ(runrecord(1, 0, [](wxDialog* d) {
              EXPECT_EQ(fieldtext(d, kRed), "255");
              type(d, kCrystal, "3");
              type(d, kGreen, "9");
              click(d, kNext);  // saved
              EXPECT_EQ(label(d, kTitle), "Revise fill number 2");
              click(d, kNext);
              EXPECT_EQ(label(d, kTitle), "Add fill number 3");
              EXPECT_EQ(label(d, kNext), "New");
              EXPECT_EQ(cb.nfill, 3);
              click(d, kLast);  // the new fill is not saved
              EXPECT_EQ(cb.nfill, 2);
              click(d, kLast);
              click(d, kLast);  // on fill 1: nothing
              EXPECT_EQ(label(d, kTitle), "Revise fill number 1");
              click(d, wxID_OK);
            },
            {{"Save Changes", "", wxID_OK}, {"Save Changes", "", wxID_CANCEL}}),
            1);
  EXPECT_EQ(cb.fillxtl(1), 1);
  EXPECT_EQ(cb.fillcolor(1), rgbpack(255, 9, 0));
  EXPECT_EQ(cb.nfill, 2);
}

// With two crystals, one the data set does not have is refused by OK, which stays on
// the fill, and not reported later as a face that was not found.
TEST(FillData, ACrystalBeyondTheCrystalsIsRefused)
{
  twofills();
  cb.nxtl = 2;
  EXPECT_EQ(runrecord(1, 0,
                      [](wxDialog* d) {
                        type(d, kCrystal, "9");
                        click(d, wxID_OK);
                        EXPECT_TRUE(d->IsModal());
                        EXPECT_EQ(label(d, kTitle), "Revise fill number 1");
                        type(d, kCrystal, "1");
                        click(d, wxID_OK);
                      },
                      {{"Error", "Crystal number 9 is outside 0 to 2", wxID_OK}}),
            1);
  EXPECT_EQ(cb.fillxtl(1), 1);
  EXPECT_EQ(cb.nfill, 2);
}

// Storing a fill whose face is not on the crystal asks whether to delete it; when it
// goes, the dialog shows the fill now at its place and OK stores nothing under the
// deleted fill's number.
TEST(FillData, AFillDeletedWhileStoredIsNotWrittenAgain)
{
  twofills();
  EXPECT_EQ(runrecord(2, 0, [](wxDialog* d) {
              type(d, kH, "7");
              click(d, kLast);
              EXPECT_EQ(cb.nfill, 1);
              EXPECT_EQ(label(d, kTitle), "Revise fill number 1");
              EXPECT_EQ(fieldtext(d, kH), "1");
              click(d, wxID_OK);
            },
            {{"Save Changes", "", wxID_OK}, {"Problem", "", wxID_YES}}),
            1);
  EXPECT_EQ(cb.nfill, 1);
  EXPECT_EQ(cb.fillhkl(1, 1), 1);
  EXPECT_EQ(cb.fillcolor(1), rgbpack(255, 0, 0));
}

// With its only fill deleted that way the dialog has nothing left to show and closes.
TEST(FillData, DeletingTheOnlyFillClosesTheDialog)
{
  twofills();
  cb.nfill = 1;
  EXPECT_EQ(runrecord(1, 0, [](wxDialog* d) {
              type(d, kH, "7");
              click(d, kNext);
              EXPECT_FALSE(d->IsModal());
            },
            {{"Save Changes", "", wxID_OK}, {"Problem", "", wxID_YES}}),
            0);
  EXPECT_EQ(cb.nfill, 0);
}

}  // namespace vx::test
