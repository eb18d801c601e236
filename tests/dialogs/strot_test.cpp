// "Stereopair Rotation" on screen: Rotate and Remove turn at once and show the angle in
// force; OK applies the turns to the model (true when Replot is ticked), Cancel and
// the close box drop them and put the angle back; an angle that is no number turns
// nothing.
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include <wx/checkbox.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/matrix.h"
#include "core/state_block.h"
#include "dialogs/view/strot.h"
#include "dlg_support.h"
#include "files/startup.h"
#include "gui_support.h"

namespace vx::test {

namespace {

constexpr int kAngle = Cstrot::kIdAngle, kRotate = Cstrot::kIdRotate, kRemove = Cstrot::kIdRemove;

std::string current(wxDialog* d) { return d->FindWindow(Cstrot::kIdCurrent)->GetLabel().utf8_string(); }

// Sets the angle and presses Rotate.
void rotateto(wxDialog* d, const char* angle)
{
  type(d, kAngle, angle);
  click(d, kRotate);
}

class StrotDialog : public ::testing::Test {
protected:
  void SetUp() override
  {
    clearmodel();
    initdefaults();
    sb.sounds = 0;
    cb.strotang = 0;
    unitmat(sb.keptmat);
    unitmat(sb.viewmat);
  }

  bool run(std::function<void(wxDialog*)> act)
  {
    ModalScript script;
    script.expect("Stereopair Rotation", "", wxID_NONE, live(std::move(act)));
    Cstrot dlg;
    return dlg.RunDialog(nullptr);
  }

  // The model turned by deg about the vertical since the set-up.
  static void expectmodelturned(double deg)
  {
    const double t = deg * std::acos(-1.0) / 180;
    const double want[9] = {std::cos(t), std::sin(t), 0, -std::sin(t), std::cos(t), 0, 0, 0, 1};
    for (int k = 0; k < 9; k++) EXPECT_NEAR(sb.keptmat[k], want[k], 1e-6) << k;
    for (int k = 0; k < 9; k++) EXPECT_EQ(sb.viewmat[k], k % 4 == 0 ? 1 : 0) << "viewmat " << k;
  }
};

}  // namespace

TEST_F(StrotDialog, RotateShowsTheAngleAndOkAppliesTheTurns)
{
  EXPECT_TRUE(run([](wxDialog* d) {
    EXPECT_EQ(current(d), "Current rotation:    0.00");
    EXPECT_EQ(fieldtext(d, kAngle), "0");
    rotateto(d, "5");
    EXPECT_EQ(current(d), "Current rotation:    5.00");
    rotateto(d, "5");
    rotateto(d, "2");
    EXPECT_EQ(current(d), "Current rotation:    2.00");
    click(d, wxID_OK);
  }));
  EXPECT_EQ(cb.strotang, 2);
  expectmodelturned(2);

  // Opening again shows the turn in force; Remove takes it back and the field keeps
  // its value; with Replot unticked OK still applies it but asks for no replot.
  EXPECT_FALSE(run([](wxDialog* d) {
    EXPECT_EQ(current(d), "Current rotation:    2.00");
    type(d, kAngle, "9");
    click(d, kRemove);
    EXPECT_EQ(current(d), "Current rotation:    0.00");
    EXPECT_EQ(fieldtext(d, kAngle), "9");
    control<wxCheckBox>(d, Cstrot::kIdReplot)->SetValue(false);
    click(d, wxID_OK);
  }));
  EXPECT_EQ(cb.strotang, 0);
  expectmodelturned(0);
}

TEST_F(StrotDialog, CancelAndCloseDropTheTurnsAndPutTheAngleBack)
{
  for (bool close : {false, true}) {
    SCOPED_TRACE(close ? "close box" : "Cancel");
    cb.strotang = 3;
    EXPECT_FALSE(run([close](wxDialog* d) {
      rotateto(d, "8");
      click(d, kRemove);
      rotateto(d, "-4");
      EXPECT_EQ(current(d), "Current rotation:   -4.00");
      if (close)
        d->Close();
      else
        click(d, wxID_CANCEL);
    }));
    EXPECT_EQ(cb.strotang, 3);
    expectmodelturned(0);
  }
}

TEST_F(StrotDialog, AnAngleThatIsNoNumberTurnsNothing)
{
  ModalScript script;
  script.expect("Stereopair Rotation", "", wxID_NONE, live([](wxDialog* d) {
                  rotateto(d, "left");
                  EXPECT_TRUE(d->IsModal());
                  EXPECT_EQ(current(d), "Current rotation:    0.00");
                  click(d, wxID_OK);
                  EXPECT_TRUE(d->IsModal());
                  click(d, wxID_CANCEL);
                }));
  script.expect("Error", "Angle: 'left' is invalid", wxID_OK);
  script.expect("Error", "Angle: 'left' is invalid", wxID_OK);
  Cstrot dlg;
  EXPECT_FALSE(dlg.RunDialog(nullptr));
  EXPECT_EQ(cb.strotang, 0);
  expectmodelturned(0);
}

}  // namespace vx::test
