// "Initial Orientation" on screen: it opens with the stored values, OK with a change
// stores them and rebuilds the initial orientation (true: the caller replots), an
// unchanged OK and Cancel leave everything, and angles beyond +-360 are refused.
#include <cmath>
#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include <wx/checkbox.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/matrix.h"
#include "core/state_block.h"
#include "dialogs/view/initor.h"
#include "dlg_support.h"
#include "files/startup.h"
#include "gui_support.h"

namespace vx::test {

namespace {

constexpr int kX = Cinitor::kIdX, kY = Cinitor::kIdY, kZ = Cinitor::kIdZ, kClino = Cinitor::kIdClino;

wxCheckBox* box(wxDialog* d) { return control<wxCheckBox>(d, kClino); }

class InitorDialog : public ::testing::Test {
protected:
  void SetUp() override
  {
    clearmodel();
    initdefaults();
    cb.initang[0] = 10;
    cb.initang[1] = -20;
    cb.initang[2] = 0;
    cb.clinoinit = 1;
    unitmat(cb.filemat);
    unitmat(sb.keptmat);
    unitmat(sb.viewmat);
  }

  bool run(std::function<void(wxDialog*)> act)
  {
    ModalScript script;
    script.expect("Initial Orientation", "", wxID_NONE, live(std::move(act)));
    Cinitor dlg;
    return dlg.RunDialog(nullptr);
  }
};

}  // namespace

TEST_F(InitorDialog, OkWithAChangeRebuildsTheOrientation)
{
  EXPECT_TRUE(run([](wxDialog* d) {
    EXPECT_EQ(fieldtext(d, kX), "10");
    EXPECT_EQ(fieldtext(d, kY), "-20");
    EXPECT_TRUE(box(d)->GetValue());
    type(d, kZ, "360");
    box(d)->SetValue(false);
    click(d, wxID_OK);
  }));
  EXPECT_EQ(cb.initang[2], 360);
  EXPECT_EQ(cb.clinoinit, 0);
  // A turn about z by 360 is none: the initial matrix is Ry(-20)·Rx(10), not the
  // identity it was; the model stays where it was.
  EXPECT_GT(std::abs(cb.filemat[1 + 3 * 2]), 0.1);
  double model[9];
  for (int k = 0; k < 9; k++) model[k] = cb.filemat[k];
  matmul3(sb.keptmat, model);
  for (int k = 0; k < 9; k++) EXPECT_NEAR(model[k], k % 4 == 0 ? 1 : 0, 1e-12) << k;
}

TEST_F(InitorDialog, UnchangedOkAndCancelLeaveEverything)
{
  EXPECT_FALSE(run([](wxDialog* d) { click(d, wxID_OK); }));
  EXPECT_FALSE(run([](wxDialog* d) {
    type(d, kX, "45");
    click(d, wxID_CANCEL);
  }));
  EXPECT_EQ(cb.initang[0], 10);
  for (int k = 0; k < 9; k++) EXPECT_EQ(cb.filemat[k], k % 4 == 0 ? 1 : 0);
}

TEST_F(InitorDialog, AnglesBeyondAFullTurnAreRefused)
{
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {{"-360.5", "y: Value of -360.5 is lower than limit of -360"},
               {"361", "y: Value of 361 is higher than limit of 360"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ModalScript script;
    script.expect("Initial Orientation", "", wxID_NONE, live([&c](wxDialog* d) {
                    type(d, kY, c.text);
                    click(d, wxID_OK);
                    EXPECT_TRUE(d->IsModal());
                    click(d, wxID_CANCEL);
                  }));
    script.expect("Error", c.message, wxID_OK);
    Cinitor dlg;
    EXPECT_FALSE(dlg.RunDialog(nullptr));
    EXPECT_EQ(cb.initang[1], -20);
  }
}

}  // namespace vx::test
