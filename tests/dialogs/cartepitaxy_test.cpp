// "Epitaxial Relations (Cartesian)" opened from the epitaxial crystals list in the
// Cartesian mode as the user would: Add, Revise, Duplicate and Read open it; OK stores
// unit vectors in the crystal the dialog opened on, or refuses with the dialog kept
// open; Cancel of an Add takes the new crystal away again.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <wx/filedlg.h>
#include <wx/listbox.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "dialogs/base/filedlg.h"
#include "dialogs/base/validators_data.h"
#include "dialogs/crystal/epidat.h"
#include "dialogs/crystal/epilist.h"
#include "dlg_support.h"
#include "files/datafile.h"
#include "gui_support.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

constexpr int kRevise = Cepilist::kIdRevise, kAdd = Cepilist::kIdAdd, kDuplicate = Cepilist::kIdDuplicate,
              kRead = Cepilist::kIdRead, kDelete = Cepilist::kIdDelete;
constexpr int kCrystal = Qepidat::kIdCrystal, kHost = Qepidat::kIdFirstIndex, kDist = Qepidat::kIdDist;
constexpr int kFactor = Qepidat::kIdFactor, kRescale = Qepidat::kIdRescale;
constexpr const char* kListDlg = "Epitaxial Crystals";
constexpr const char* kRelDlg = "Epitaxial Relations (Cartesian)";
constexpr const char* kHostPair = "Host crystal: hu + kv + lw does not equal zero";

// A Cartesian main crystal with forms 1..2 and guests 2.. with two forms each (normals
// (1 0 0) and (0 1 0), form f at central distance f), every
// guest on the host's (1 0 0) with its own (-1 0 0), [0 1 0] in both.
void cartmodel(int crystals)
{
  clearmodel();
  cb.cartmode = 1;
  cb.nxtl = crystals;
  for (int x = 1; x <= crystals; x++) {
    cb.xtltitle(x) = x == 1 ? "Host" : ("Guest " + std::to_string(x)).c_str();
    cb.xtlsys(x) = 8;
    cb.formfirst(x) = 2 * x - 1;
    cb.formlast(x) = 2 * x;
    for (int f = 2 * x - 1; f <= 2 * x; f++) {
      cb.formcart(f, f % 2 == 1 ? 1 : 2) = 1.0;  // (1 0 0) and (0 1 0)
      cb.formdist(f) = f;
    }
    if (x == 1) continue;
    cb.epicart(1, 1, 1, x) = 1.0;
    cb.epicart(2, 2, 1, x) = 1.0;
    cb.epicart(1, 1, 2, x) = -1.0;
    cb.epicart(2, 2, 2, x) = 1.0;
    cb.epitype(x) = 2;
  }
  cb.nform = 2 * crystals;
  cb.epion = crystals > 1 ? 1 : 0;
  cb.ixtl = 1;
  cb.curitem = 0;
  sb.nosave = 0;
}

// The twelve fields: host face, host vector, guest face, guest vector.
void typerelation(wxDialog* r, const std::vector<const char*>& v)
{
  for (int i = 0; i < 12; i++) type(r, kHost + i, v[i]);
}

int runlist(std::function<void(wxDialog*)> act, std::vector<ExpectedModal> after = {})
{
  return rundialog<Cepilist>(kListDlg, std::move(act), after);
}

ExpectedModal relations(std::function<void(wxDialog*)> act) { return {kRelDlg, "", wxID_NONE, live(std::move(act))}; }

double cart(int k, int kind, int side, int n) { return cb.epicart(k, kind, side, n); }

}  // namespace

// Add opens the Cartesian dialog on the new crystal; a vector that does not lie in its
// face is refused once with the dialog kept open, and with a zero host face beside it
// each refusal comes once; OK then stores unit vectors and the list shows the new
// guest's normals.
TEST(CartEpitaxyDialog, AddFromTheListStoresUnitVectors)
{
  cartmodel(1);
  runlist(
      [](wxDialog* d) {
        click(d, kAdd);
        ASSERT_EQ(listof(d)->GetCount(), 2u);
        EXPECT_EQ(listof(d)->GetString(1), "   2    0.0000  0.0000  1.0000    0.0000 -0.6000  0.8000   ");
        click(d, wxID_OK);
      },
      {relations([](wxDialog* r) {
         EXPECT_EQ(r->GetParent()->GetLabel(), kListDlg);
         EXPECT_EQ(r->FindWindow(kCrystal)->GetLabel(), "Epitaxial crystal number 2");
         typerelation(r, {"1", "0", "0", "1", "0", "0", "0", "-3", "4", "1", "0", "0"});
         click(r, wxID_OK);
         EXPECT_TRUE(r->IsModal());
         typerelation(r, {"0", "0", "0", "1", "0", "0", "0", "-3", "4", "0", "1", "0"});
         click(r, wxID_OK);
         EXPECT_TRUE(r->IsModal());
         typerelation(r, {"0", "0", "2", "3", "0", "0", "0", "-3", "4", "1", "0", "0"});
         type(r, kDist, "1.25");
         click(r, wxID_OK);
       }),
       {kRefusalTitle, kHostPair, wxID_OK},
       {"Error", "Host face: all indices equal zero", wxID_OK},
       {"Error", "Guest crystal: hu + kv + lw does not equal zero", wxID_OK}});
  EXPECT_EQ(cb.nxtl, 2);
  EXPECT_EQ(cb.epion, 1);
  EXPECT_EQ(cart(3, 1, 1, 2), 1.0);
  EXPECT_EQ(cart(1, 2, 1, 2), 1.0);
  EXPECT_DOUBLE_EQ(cart(2, 1, 2, 2), -0.6);
  EXPECT_DOUBLE_EQ(cart(3, 1, 2, 2), 0.8);
  EXPECT_EQ(cb.epidist(2), 1.25);
  EXPECT_EQ(cb.epitype(2), 2);
}

// Cancel of an Add takes the crystal and the forms entered for it away again; the
// main crystal is current again.
TEST(CartEpitaxyDialog, AddThenCancelRemovesTheNewCrystal)
{
  cartmodel(2);
  runlist([](wxDialog* d) {
    click(d, kAdd);
    EXPECT_EQ(listof(d)->GetCount(), 2u);
    click(d, wxID_CANCEL);
  },
          {relations([](wxDialog* r) {
             EXPECT_EQ(r->FindWindow(kCrystal)->GetLabel(), "Epitaxial crystal number 3");
             EXPECT_EQ(cb.nxtl, 3);
             typerelation(r, {"0", "0", "1", "1", "0", "0", "0", "0", "1", "1", "0", "0"});
             click(r, wxID_CANCEL);
           })});
  EXPECT_EQ(cb.nxtl, 2);
  EXPECT_EQ(cb.nform, 4);
  EXPECT_EQ(cb.ixtl, 1);
  EXPECT_EQ(cb.epion, 1);
}

// Revise shows the stored vectors and writes only to the crystal the dialog opened
// on, even when the current crystal changes meanwhile; Duplicate and Read from File
// are there in the Cartesian mode too.
TEST(CartEpitaxyDialog, ReviseWritesOnlyToItsCrystal)
{
  cartmodel(3);
  runlist([](wxDialog* d) {
    for (int id : {kAdd, kRevise, kDuplicate, kRead, kDelete}) EXPECT_TRUE(d->FindWindow(id)->IsEnabled()) << id;
    EXPECT_EQ(listof(d)->GetString(1), "   2    1.0000  0.0000  0.0000   -1.0000  0.0000  0.0000   Guest 2");
    listof(d)->SetSelection(1);
    click(d, kRevise);
    click(d, wxID_CANCEL);
  },
          {relations([](wxDialog* r) {
             EXPECT_EQ(r->FindWindow(kCrystal)->GetLabel(), "Epitaxial crystal number 2");
             EXPECT_EQ(fieldtext(r, kHost), "1");
             EXPECT_EQ(fieldtext(r, kHost + 6), "-1");
             type(r, kHost + 4, "0");
             type(r, kHost + 5, "-7");
             type(r, kDist, "3");
             cb.ixtl = 3;
             click(r, wxID_OK);
           })});
  EXPECT_EQ(cart(3, 2, 1, 2), -1.0);
  EXPECT_EQ(cart(2, 2, 1, 2), 0.0);
  EXPECT_EQ(cb.epidist(2), 3.0);
  EXPECT_EQ(cart(2, 2, 1, 3), 1.0);
  EXPECT_EQ(cart(3, 2, 1, 3), 0.0);
  EXPECT_EQ(cb.epidist(3), 0.0);
}

// A factor of 0 or less is refused with a message, nothing changed and the dialog
// open; a field that does not read is refused by OK; Cancel stores nothing.
TEST(CartEpitaxyDialog, RefusalsKeepTheDialogOpen)
{
  struct Row {
    int field;
    const char* text;
    int button;
    ExpectedModal box;
  } rows[] = {
      {kFactor, "0", kRescale, {"Error", "The factor must be greater than zero", wxID_OK}},
      {kFactor, "-1", kRescale, {"Error", "The factor must be greater than zero", wxID_OK}},
      {kHost + 2, "z", wxID_OK, {kRefusalTitle, "", wxID_OK}},
      {kHost, "0.0001", wxID_OK, {"Error", "Indices cannot all be zero", wxID_OK}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    cartmodel(2);
    runlist([](wxDialog* d) {
      click(d, kRevise);
      click(d, wxID_CANCEL);
    },
            {relations([&row](wxDialog* r) {
               type(r, kDist, "2");  // with the relation as stored, OK would take it
               type(r, row.field, row.text);
               click(r, row.button);
               EXPECT_TRUE(r->IsModal());
               click(r, wxID_CANCEL);
             }),
             row.box});
    EXPECT_EQ(cb.epidist(2), 0.0);
    EXPECT_EQ(cart(1, 1, 1, 2), 1.0);
    for (int f = 1; f <= 4; f++) EXPECT_EQ(cb.formdist(f), f);
  }
}

// The guest read from a file is placed by the Cartesian dialog.
TEST(CartEpitaxyDialog, ReadFromFileOpensTheCartesianDialog)
{
  // A Cartesian data file of a cube (a crystal without matrices is centrosymmetric: a
  // normal gives its face and the opposite one), read as a guest of an octahedron (a
  // form of the guest that the host has would be refused).
  cartmodel(1);
  for (int f = 1; f <= 3; f++) {
    for (int k = 1; k <= 3; k++) cb.formcart(f, k) = k == f ? 1.0 : 0.0;
    cb.formdist(f) = 1.0;
  }
  cb.formlast(1) = cb.nform = 3;
  static std::string path;
  path = tempDir("cartepitaxy") + "/guest.vxm";
  int status = 0;
  writecryst(path.c_str(), status);
  ASSERT_EQ(status, 0);
  for (int f = 1; f <= 4; f++) {
    for (int k = 1; k <= 3; k++) cb.formcart(f, k) = (f == k ? -1.0 : 1.0) / std::sqrt(3.0);
    cb.formdist(f) = 1.0;
  }
  cb.formlast(1) = cb.nform = 4;
  SetFileChooser([](wxFileDialog&) { return wxString::FromUTF8(path.c_str()); });
  runlist([](wxDialog* d) {
    click(d, kRead);
    click(d, wxID_CANCEL);
  },
          {relations([](wxDialog* r) {
             EXPECT_EQ(r->FindWindow(kCrystal)->GetLabel(), "Epitaxial crystal number 2");
             click(r, wxID_CANCEL);
           })});
  SetFileChooser(nullptr);
  EXPECT_EQ(cb.nxtl, 2);
  EXPECT_EQ(cb.cartmode, 1);
}

}  // namespace vx::test
