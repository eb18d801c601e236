// "Scaling" on screen: the scale modes in the radio group's order, the fixed factors in
// centimetres, what OK stores and returns, Cancel storing nothing, and the limits of
// the rescale factor and the fixed factors refused with the dialog staying open.
#include <cstdlib>
#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/radiobox.h>

#include <array>

#include "core/constants.h"
#include "core/engine.h"
#include "core/lengthunit.h"
#include "core/state_block.h"
#include "dialogs/view/scaling.h"
#include "dlg_support.h"
#include "files/startup.h"
#include "gui_support.h"
#include "support/oracle_halfspace.h"

namespace vx::test {

namespace {

constexpr int kReplot = Cscaling::kIdReplot, kMode = Cscaling::kIdMode, kRescale = Cscaling::kIdRescale,
              kScreen = Cscaling::kIdScreen, kPrinter = Cscaling::kIdPrinter, kPen = Cscaling::kIdPen,
              kUnit = Cscaling::kIdUnit;

wxRadioBox* radio(wxDialog* d) { return control<wxRadioBox>(d, kMode); }

class ScalingDialog : public ::testing::Test {
protected:
  void SetUp() override
  {
    clearmodel();
    initdefaults();
    setlengthunit(1);
    sb.scalemode = 0;
    sb.rescale = 2;
    sb.scalescr = 1;
    sb.scalepr = 0.5;
    sb.scalepl = 3;
  }

  bool run(std::function<void(wxDialog*)> act)
  {
    ModalScript script;
    script.expect("Scaling", "", wxID_NONE, live(std::move(act)));
    Cscaling dlg;
    return dlg.RunDialog(nullptr);
  }
};

}  // namespace

TEST_F(ScalingDialog, OpensInCentimetresAndOkStoresInInches)
{
  EXPECT_TRUE(run([](wxDialog* d) {
    EXPECT_TRUE(control<wxCheckBox>(d, kReplot)->GetValue());
    EXPECT_EQ(radio(d)->GetSelection(), 1);
    EXPECT_EQ(radio(d)->GetString(1), "Universal maximum");
    EXPECT_EQ(d->FindWindow(kUnit)->GetLabel(), " cm.");
    EXPECT_EQ(fieldtext(d, kScreen), "2.54");
    EXPECT_EQ(fieldtext(d, kPrinter), "1.27");
    EXPECT_EQ(fieldtext(d, kRescale), "2");
    pick(d, kMode, 0);  // "Maximize size for each view"
    type(d, kPen, "5.08");
    type(d, kRescale, "100");
    click(d, wxID_OK);
  }));
  EXPECT_EQ(sb.scalemode, 1);
  EXPECT_NEAR(sb.scalepl, 2, 1e-12);
  EXPECT_NEAR(sb.scalescr, 1, 1e-12);  // untouched: shown and stored back
  EXPECT_NEAR(sb.scalepr, 0.5, 1e-12);
  EXPECT_EQ(sb.rescale, 100);

  // Replot cleared: stored all the same, nothing to draw.
  EXPECT_FALSE(run([](wxDialog* d) {
    control<wxCheckBox>(d, kReplot)->SetValue(false);
    pick(d, kMode, 2);
    click(d, wxID_OK);
  }));
  EXPECT_EQ(sb.scalemode, 2);
}

TEST_F(ScalingDialog, CancelStoresNothing)
{
  EXPECT_FALSE(run([](wxDialog* d) {
    pick(d, kMode, 2);
    type(d, kScreen, "10");
    type(d, kRescale, "5");
    click(d, wxID_CANCEL);
  }));
  EXPECT_EQ(sb.scalemode, 0);
  EXPECT_EQ(sb.scalescr, 1);
  EXPECT_EQ(sb.rescale, 2);
}

TEST_F(ScalingDialog, RescaleOutsideItsRangeIsRefusedAndTheDialogStays)
{
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {{"0.05", "Rescale factor: Value of 0.05 is lower than limit of 0.1"},
               {"100.5", "Rescale factor: Value of 100.5 is higher than limit of 100"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ModalScript script;
    script.expect("Scaling", "", wxID_NONE, live([&c](wxDialog* d) {
                    type(d, kScreen, "7");
                    type(d, kRescale, c.text);
                    click(d, wxID_OK);
                    EXPECT_TRUE(d->IsModal());
                    click(d, wxID_CANCEL);
                  }));
    script.expect("Error", c.message, wxID_OK);
    Cscaling dlg;
    EXPECT_FALSE(dlg.RunDialog(nullptr));
    EXPECT_EQ(sb.rescale, 2);
    EXPECT_EQ(sb.scalescr, 1);
  }
}

// A fixed factor of 0 would draw the crystal as a point, a negative one upside down,
// one of 1e300 past any page: each field refuses what lies outside its range with the
// message that names it, the dialog stays open and nothing is stored. The limits
// themselves are taken (in the unit shown: centimetres here).
TEST_F(ScalingDialog, FixedFactorsOutsideTheirRangeAreRefusedNamingTheField)
{
  struct Case {
    int field;
    const char* text;
    const char* message;  // null: taken
  } cases[] = {{kScreen, "0", "Screen, Current factors: Value of 0 is lower than limit of 1e-05"},
               {kScreen, "-2", "Screen, Current factors: Value of -2 is lower than limit of 1e-05"},
               {kPrinter, "1e300", "Printer, Current factors: Value of 1e+300 is higher than limit of 100000"},
               {kPen, "0.000001", "Pen plot, Current factors: Value of 1e-06 is lower than limit of 1e-05"},
               {kScreen, "0.00001", nullptr},
               {kPen, "100000", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SetUp();
    sb.scalemode = 2;
    ModalScript script;
    script.expect("Scaling", "", wxID_NONE, live([&c](wxDialog* d) {
                    type(d, c.field, c.text);
                    click(d, wxID_OK);
                    if (!c.message) return;
                    EXPECT_TRUE(d->IsModal());
                    click(d, wxID_CANCEL);
                  }));
    if (c.message) script.expect("Error", c.message, wxID_OK);
    Cscaling dlg;
    EXPECT_EQ(dlg.RunDialog(nullptr), c.message == nullptr);
    const double stored = c.field == kScreen ? sb.scalescr : c.field == kPrinter ? sb.scalepr : sb.scalepl;
    const double before = c.field == kScreen ? 1 : c.field == kPrinter ? 0.5 : 3;
    if (c.message)
      EXPECT_EQ(stored, before);
    else
      EXPECT_NEAR(stored, std::atof(c.text) / 2.54, 1e-12 * std::atof(c.text));
  }
}

// The column "Factors for universal mode" shows, beside each fixed factor, the factor
// that draws the present crystal as large as Universal maximum does (the window-free
// half computes them); without a crystal it stays empty.
TEST_F(ScalingDialog, UniversalColumnShowsTheFactorsOfTheUniversalMode)
{
  const int ids[3] = {Cscaling::kIdScreenUniversal, Cscaling::kIdPrinterUniversal, Cscaling::kIdPenUniversal};
  EXPECT_FALSE(run([&ids](wxDialog* d) {
    for (int id : ids) EXPECT_EQ(d->FindWindow(id)->GetLabel(), "");
    click(d, wxID_CANCEL);
  }));
  loadCrystal(32, {5, 5, 5, 90, 90, 90}, false, {{1, 0, 0, 1.0}});
  calcxtl();
  sb.drawwh[0] = 800;
  sb.drawwh[1] = 600;
  const std::array<double, 3> u = scaling_universal();
  EXPECT_FALSE(run([&ids, &u](wxDialog* d) {
    for (int k = 0; k < 3; k++) {
      const wxString shown = d->FindWindow(ids[k])->GetLabel();
      EXPECT_FALSE(shown.empty()) << k;
      EXPECT_EQ(shown, scaling_universaltext(u[k])) << k;
    }
    click(d, wxID_CANCEL);
  }));
}

}  // namespace vx::test
