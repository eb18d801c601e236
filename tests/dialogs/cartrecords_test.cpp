// The Cartesian twin-operator, composition-plane and fill dialogs opened from their
// lists' Add as the user would: what they show, what OK stores, what Cancel drops,
// and a vector without direction refused with the dialog kept open.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <wx/listbox.h>
#include <wx/radiobox.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "dialogs/base/recordialog.h"
#include "dialogs/crystal/cpdat.h"
#include "dialogs/crystal/cplanes.h"
#include "dialogs/crystal/filldat.h"
#include "dialogs/crystal/fills.h"
#include "dialogs/crystal/topdat.h"
#include "dialogs/crystal/twins.h"
#include "dlg_records.h"
#include "dlg_support.h"
#include "gui_support.h"

namespace vx::test {

namespace {

constexpr int kTwinTitle = Qtopdat::kIdTitle, kTwinType = Qtopdat::kIdType, kAngle = Qtopdat::kIdAngle;
constexpr int kTwinX = Qtopdat::kIdH, kTwinY = Qtopdat::kIdK, kTwinZ = Qtopdat::kIdL;
constexpr int kPlaneTitle = Qcpdat::kIdTitle, kPlaneType = Qcpdat::kIdType;
constexpr int kPlaneX = Qcpdat::kIdH, kPlaneY = Qcpdat::kIdK, kPlaneZ = Qcpdat::kIdL;
constexpr int kFillTitle = Qfilldat::kIdTitle, kFillX = Qfilldat::kIdH, kFillZ = Qfilldat::kIdL;

void cartmodel()
{
  clearmodel();
  cb.cartmode = 1;
  cb.ixtl = 1;
  cb.nxtl = 1;
  cb.curitem = 0;
  cb.twinscalex = 1e-5;
  sb.nosave = 0;
}

void typevec(wxDialog* d, const int (&ids)[3], const char* x, const char* y, const char* z)
{
  type(d, ids[0], x);
  type(d, ids[1], y);
  type(d, ids[2], z);
}

// Runs the list dialog of `title` built by make, pressing Add in it once; `record`
// acts in the record dialog of `recordtitle`, boxes follow.
template <class List>
void addfrom(const char* title, const char* recordtitle, std::function<void(wxDialog*)> record,
             std::vector<ExpectedModal> boxes = {})
{
  List dlg;
  ModalScript script;
  script.expect(title, "", wxID_NONE, live([](wxDialog* d) {
                  click(d, List::kIdAdd);
                  click(d, wxID_CANCEL);
                }));
  script.expect(recordtitle, "", wxID_NONE, live(std::move(record)));
  for (auto& e : boxes) script.expect(e.title, e.text, e.answer, e.act);
  dlg.RunDialog(nullptr);
}

}  // namespace

TEST(CartesianRecords, TwinsAddOkStoresTheRotationAxisAsAUnitVector)
{
  cartmodel();
  addfrom<Ctwins>("Twins", "Twin Operator (Cartesian)", [](wxDialog* r) {
    EXPECT_EQ(label(r, kTwinTitle), "Add twin operator number 1");
    EXPECT_EQ(label(r, kIdRecordNext), "New");
    EXPECT_EQ(radio(r, kTwinType)->GetSelection(), 0);
    EXPECT_EQ(fieldtext(r, kTwinZ), "1");
    EXPECT_EQ(fieldtext(r, kAngle), "180");
    radio(r, kTwinType)->SetSelection(1);
    type(r, kAngle, "90");
    typevec(r, {kTwinX, kTwinY, kTwinZ}, "0", "3", "4");
    click(r, wxID_OK);
  });
  ASSERT_EQ(cb.ntwin, 1);
  EXPECT_EQ(cb.twinkind(1), 2);
  EXPECT_EQ(cb.twinangle(1), 90.0);
  EXPECT_DOUBLE_EQ(cb.twincart(1, 1), 0.0);
  EXPECT_DOUBLE_EQ(cb.twincart(2, 1), 0.6);
  EXPECT_DOUBLE_EQ(cb.twincart(3, 1), 0.8);
  cb.cartmode = 0;
}

// OK on (0, 0, 0) keeps the dialog open with the message; Cancel then drops the operator.
TEST(CartesianRecords, TwinsAddRefusesAZeroVectorThenCancelDrops)
{
  cartmodel();
  addfrom<Ctwins>("Twins", "Twin Operator (Cartesian)",
                  [](wxDialog* r) {
                    typevec(r, {kTwinX, kTwinY, kTwinZ}, "0", "0", "0");
                    click(r, wxID_OK);
                    EXPECT_TRUE(r->IsModal());
                    EXPECT_EQ(label(r, kTwinTitle), "Add twin operator number 1");
                    click(r, wxID_CANCEL);
                  },
                  {{"Error", "All vector indices cannot be zero", wxID_OK}});
  EXPECT_EQ(cb.ntwin, 0);
  cb.cartmode = 0;
}

TEST(CartesianRecords, PlanesAddOkStoresTheNormalAndCancelDrops)
{
  for (bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    cartmodel();
    addfrom<Ccplanes>("Composition Planes", "Composition Plane (Cartesian)", [ok](wxDialog* r) {
      EXPECT_EQ(label(r, kPlaneTitle), "Add composition plane number 1");
      EXPECT_EQ(radio(r, kPlaneType)->GetSelection(), 1);
      radio(r, kPlaneType)->SetSelection(ok ? 1 : 0);
      typevec(r, {kPlaneX, kPlaneY, kPlaneZ}, "3", "0", "4");
      click(r, ok ? wxID_OK : wxID_CANCEL);
    });
    ASSERT_EQ(cb.ncp, ok ? 1 : 0);
    if (ok) {
      EXPECT_EQ(cb.cpkind(1), 1);
      EXPECT_DOUBLE_EQ(cb.cpcart(1, 1), 0.6);
      EXPECT_DOUBLE_EQ(cb.cpcart(2, 1), 0.0);
      EXPECT_DOUBLE_EQ(cb.cpcart(3, 1), 0.8);
    }
  }
  cb.cartmode = 0;
}

// Add, then New on the normal Add left (0, 0, 0): refused as OK refuses it, without a
// question, and nothing appended; typed over and saved, New moves on to a new plane,
// which Cancel drops.
TEST(CartesianRecords, PlanesNewRefusesAZeroNormalAsOkDoes)
{
  cartmodel();
  addfrom<Ccplanes>("Composition Planes", "Composition Plane (Cartesian)",
                    [](wxDialog* r) {
                      EXPECT_EQ(label(r, kIdRecordNext), "New");
                      click(r, kIdRecordNext);
                      EXPECT_TRUE(r->IsModal());
                      EXPECT_EQ(cb.ncp, 1);
                      EXPECT_EQ(label(r, kPlaneTitle), "Add composition plane number 1");
                      typevec(r, {kPlaneX, kPlaneY, kPlaneZ}, "3", "0", "4");
                      click(r, kIdRecordNext);
                      EXPECT_EQ(cb.ncp, 2);
                      EXPECT_EQ(label(r, kPlaneTitle), "Add composition plane number 2");
                      click(r, wxID_CANCEL);
                    },
                    {{"Error", "All vector indices cannot be zero", wxID_OK}, {"Save Changes", "", wxID_OK}});
  ASSERT_EQ(cb.ncp, 1);
  EXPECT_DOUBLE_EQ(cb.cpcart(1, 1), 0.6);
  EXPECT_DOUBLE_EQ(cb.cpcart(3, 1), 0.8);
  cb.cartmode = 0;
}

// The new fill shows (1, 0, 0) over what the row held; typed as (0, 0, 3) it is stored
// as the face (0, 0, 1) of the calculated crystal.
TEST(CartesianRecords, FillsAddOkStoresTheUnitNormal)
{
  facelist();
  cb.cartmode = 1;
  sb.nosave = 0;
  for (int f = 1; f <= cb.nface; f++) {
    cb.facextl(f) = 1;
    for (int k = 1; k <= 3; k++) cb.facecart(f, k) = cb.facehkl(f, k);
  }
  cb.fillcart(2, 1) = 5.0;
  addfrom<Cfills>("Face or Form Fills", "Face or Form Fill Data (Cartesian)", [](wxDialog* r) {
    EXPECT_EQ(label(r, kFillTitle), "Add fill number 1");
    EXPECT_EQ(fieldtext(r, kFillX), "1");
    EXPECT_EQ(fieldtext(r, Qfilldat::kIdK), "0");
    typevec(r, {kFillX, Qfilldat::kIdK, kFillZ}, "0", "0", "3");
    click(r, wxID_OK);
  });
  ASSERT_EQ(cb.nfill, 1);
  EXPECT_EQ(cb.fillcart(1, 1), 0.0);
  EXPECT_EQ(cb.fillcart(3, 1), 1.0);
  EXPECT_EQ(cb.fillxtl(1), 1);
  EXPECT_EQ(cb.fillcolmode, 2);
  cb.cartmode = 0;
}

}  // namespace vx::test
