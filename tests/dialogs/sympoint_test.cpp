// "Point Symmetry" shown: the button a class opens on, one selected button across
// the boxes, what OK stores, and "Remove Symmetry" answered either way.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <wx/radiobut.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/engine_faces.h"
#include "core/engine_classes.h"
#include "core/state_block.h"
#include "dialogs/crystal/sympoint.h"
#include "dialogs/crystal/sympoint_data.h"
#include "dlg_support.h"
#include "gui_support.h"
#include "support/oracle_halfspace.h"

namespace vx::test {

namespace {

constexpr int kCrystalLine = Csympt::kIdCrystal, kRemove = Csympt::kIdRemove;
constexpr const char* kDlg = "Point Symmetry";
// The class symbol stands in its five-character column.
const std::string kAskRemove =
    "Current symmetry is m-3m .  There are 2 forms and 14 generated faces - do you want to remove symmetry and "
    "convert each face to a form ?";

wxRadioButton* button(wxDialog* d, int id) { return control<wxRadioButton>(d, id); }

// The labels of the selected buttons.
std::vector<std::string> selection(wxDialog* d)
{
  std::vector<std::string> on;
  for (int id = 9117; id <= 9153; id++) {
    wxRadioButton* r = button(d, id);
    EXPECT_NE(r, nullptr) << id;
    if (r && r->GetValue()) on.push_back(r->GetLabel().utf8_string());
  }
  return on;
}

class SymPointDialog : public ::testing::Test {
protected:
  void SetUp() override
  {
    clearmodel();
    cb.nxtl = 1;
    cb.ixtl = 1;
    sb.calcstate = 0;
  }

  int run(std::function<void(wxDialog*)> act, std::vector<ExpectedModal> boxes = {})
  {
    ModalScript script;
    script.expect(kDlg, "", wxID_NONE, live(std::move(act)));
    for (auto& b : boxes) script.expect(b.title, b.text, b.answer);
    Csympt dlg;
    return dlg.RunDialog(nullptr);
  }

  void calculatedcube()
  {
    loadCrystal(32, {5, 5, 5, 90, 90, 90}, false, {{1, 0, 0, 1.0}, {1, 1, 1, 1.4}});
    setpgsym();  // as the class was stored
    calcxtl();
    sb.calcstate = 2;
    ASSERT_EQ(cb.nface, 14);
  }
};

}  // namespace

TEST_F(SymPointDialog, OpensOnTheClassAndOkKeepsIt)
{
  struct Row {
    int code;
    const char* label;
  } rows[] = {{119, "-4m2 - D2d"}, {0, "1 - C1"}, {11, "321 - D3"}, {111, "312 - D3"}, {32, "m-3m - Oh"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.label);
    cb.xtlclass(1) = r.code;
    EXPECT_EQ(run([&r](wxDialog* d) {
                EXPECT_EQ(d->FindWindow(kCrystalLine)->GetLabel(), "Main crystal");
                EXPECT_EQ(selection(d), std::vector<std::string>{r.label});
                click(d, wxID_OK);
              }),
              1);
    EXPECT_EQ(cb.xtlclass(1), r.code == 0 ? 1 : r.code);
  }
  EXPECT_STREQ(cb.xtlpgsym(1).c_str(), pgsymbol(32));
}

TEST_F(SymPointDialog, OneButtonAcrossTheBoxes)
{
  cb.xtlclass(1) = 5;
  EXPECT_EQ(run([](wxDialog* d) {
              pick(d, kFirstClassId + 29);
              EXPECT_EQ(selection(d), std::vector<std::string>{"-43m - Td"});
              pick(d, kFirstClassId + 10);
              EXPECT_EQ(selection(d), std::vector<std::string>{"321 - D3"});
              click(d, wxID_OK);
            }),
            1);
  EXPECT_EQ(cb.xtlclass(1), 11);
  EXPECT_STREQ(cb.xtlpgsym(1).c_str(), "32");
}

TEST_F(SymPointDialog, CancelStoresNothing)
{
  cb.xtlclass(1) = 20;
  EXPECT_EQ(run([](wxDialog* d) {
              pick(d, kFirstClassId + 31);
              click(d, wxID_CANCEL);
            }),
            0);
  EXPECT_EQ(cb.xtlclass(1), 20);
}

TEST_F(SymPointDialog, GuestCrystalAloneChanges)
{
  cb.nxtl = 2;
  cb.xtlclass(1) = 32;
  cb.xtlclass(2) = 20;
  cb.ixtl = 2;
  EXPECT_EQ(run([](wxDialog* d) {
              EXPECT_EQ(d->FindWindow(kCrystalLine)->GetLabel(), "Epitaxial crystal number 2");
              EXPECT_EQ(selection(d), std::vector<std::string>{"4/mmm - D4h"});
              pick(d, kFirstClassId + 35);
              click(d, wxID_OK);
            }),
            1);
  EXPECT_EQ(cb.xtlclass(2), 119);
  EXPECT_EQ(cb.xtlclass(1), 32);
}

TEST_F(SymPointDialog, RemoveSymmetryConvertsTheFacesIntoForms)
{
  calculatedcube();
  int notified = 0;
  SetFormsChangedHook([&notified] { notified++; });
  EXPECT_EQ(run(
                [](wxDialog* d) {
                  click(d, kRemove);
                  EXPECT_EQ(selection(d), std::vector<std::string>{"1 - C1"});
                  click(d, wxID_OK);
                },
                {{"VORIX", kAskRemove, wxID_OK}}),
            1);
  SetFormsChangedHook({});
  EXPECT_EQ(notified, 1);
  EXPECT_EQ(cb.nform, 14);
  EXPECT_EQ(cb.formlast(1) - cb.formfirst(1) + 1, 14);
  EXPECT_EQ(cb.xtlclass(1), 1);
}

TEST_F(SymPointDialog, DeclinedRemovalKeepsTheClass)
{
  // Cancelling the question leaves the selection, so OK keeps the symmetry.
  calculatedcube();
  EXPECT_EQ(run(
                [](wxDialog* d) {
                  click(d, kRemove);
                  EXPECT_EQ(selection(d), std::vector<std::string>{"m-3m - Oh"});
                  click(d, wxID_OK);
                },
                {{"VORIX", kAskRemove, wxID_CANCEL}}),
            1);
  EXPECT_EQ(cb.nform, 2);
  EXPECT_EQ(cb.xtlclass(1), 32);

  // Before any calculation nothing is asked and nothing moves.
  sb.calcstate = 1;
  cb.xtlclass(1) = 119;
  EXPECT_EQ(run([](wxDialog* d) {
              click(d, kRemove);
              EXPECT_EQ(selection(d), std::vector<std::string>{"-4m2 - D2d"});
              click(d, wxID_CANCEL);
            }),
            0);
  EXPECT_EQ(cb.xtlclass(1), 119);
}

TEST_F(SymPointDialog, ConversionStaysAfterCancel)
{
  calculatedcube();
  EXPECT_EQ(run(
                [](wxDialog* d) {
                  click(d, kRemove);
                  click(d, wxID_CANCEL);
                },
                {{"VORIX", kAskRemove, wxID_OK}}),
            0);
  EXPECT_EQ(cb.nform, 14);
  EXPECT_EQ(cb.xtlclass(1), 1);
}

}  // namespace vx::test
