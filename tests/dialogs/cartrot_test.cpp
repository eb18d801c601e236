// "Rotate on Cartesian Axes" and "Rotate on Crystal Vector" on screen: the presses
// count on the dialog's bottom line and turn nothing until Done; Done turns the model
// and answers the Replot box; Cancel, Escape and the refused Done keep their promises
// about the collected turns; Rotate refuses what Done refuses and collects nothing then.
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/msgdlg.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/matrix.h"
#include "core/state_block.h"
#include "dialogs/base/validators_data.h"
#include "dialogs/view/cartrot.h"
#include "dialogs/view/vecrot.h"
#include "dlg_support.h"
#include "files/startup.h"
#include "gui_support.h"

namespace vx::test {

namespace {

// A message box titled caption whose text holds every one of the parts, answered OK.
void refusal(ModalScript& s, const char* caption, std::vector<std::string> parts)
{
  s.expect(caption, "", wxID_OK, [parts](wxDialog* d) {
    auto* box = as<wxMessageDialogBase>(d);
    ASSERT_NE(box, nullptr);
    const std::string text = box->GetMessage().utf8_string();
    for (const std::string& p : parts) EXPECT_NE(text.find(p), std::string::npos) << text << " lacks " << p;
  });
}

bool identity(const double* m)
{
  for (int k = 0; k < 9; k++)
    if (m[k] != (k % 4 == 0 ? 1 : 0)) return false;
  return true;
}

class RotationDialogs : public ::testing::Test {
protected:
  void SetUp() override
  {
    clearmodel();
    initdefaults();
    sb.clino = 0;
    unitmat(sb.clinoaxes);
    unitmat(sb.keptmat);
    unitmat(sb.viewmat);
    cb.nxtl = 1;
    for (int a = 1; a <= 3; a++)
      for (int k = 1; k <= 3; k++) cb.axismat(a, k, 1) = a == k ? 2.0 : 0.0;
    cb.rotuvw[0] = 1;
    cb.rotuvw[1] = cb.rotuvw[2] = 0;
  }
  static bool cartrot(std::function<void(wxDialog*)> act, std::function<void(ModalScript&)> more = {})
  {
    ModalScript script;
    script.expect("Rotate on Cartesian Axes", "", wxID_NONE, live(std::move(act)));
    if (more) more(script);
    Ccartrot dlg;
    return dlg.RunDialog(nullptr);
  }
  static bool vecrot(std::function<void(wxDialog*)> act, std::function<void(ModalScript&)> more = {})
  {
    ModalScript script;
    script.expect("Rotate on Crystal Vector", "", wxID_NONE, live(std::move(act)));
    if (more) more(script);
    Cvecrot dlg;
    return dlg.RunDialog(nullptr);
  }
};

constexpr int kAxis = Ccartrot::kIdAxis, kSystem = Ccartrot::kIdSystem, kAngle = Ccartrot::kIdAngle;
constexpr int kRotate = Ccartrot::kIdRotate, kCount = Ccartrot::kIdCount;

}  // namespace

TEST_F(RotationDialogs, CartesianPressesCountAndDoneTurnsTheModel)
{
  EXPECT_TRUE(cartrot([](wxDialog* d) {
    EXPECT_EQ(fieldtext(d, kAngle), "10");
    EXPECT_EQ(control<wxRadioBox>(d, kAxis)->GetSelection(), 0);
    EXPECT_EQ(control<wxRadioBox>(d, kSystem)->GetSelection(), 0);
    EXPECT_EQ(label(d, kCount), "No rotations done");
    pick(d, kSystem, 1);
    type(d, kAngle, "90");
    click(d, kRotate);
    EXPECT_EQ(label(d, kCount), "No. of rotations made: 1");
    pick(d, kAxis, 1);
    click(d, kRotate);
    EXPECT_EQ(label(d, kCount), "No. of rotations made: 2");
    EXPECT_TRUE(identity(sb.keptmat));  // nothing turned yet
    type(d, kAngle, "45");  // typed after the last press: not used
    click(d, wxID_OK);
  }));
  // x 90, then y 90: the triples (0 0 -1), (1 0 0), (0 -1 0).
  const double want[9] = {0, 0, -1, 1, 0, 0, 0, -1, 0};
  for (int k = 0; k < 9; k++) {
    EXPECT_NEAR(sb.viewmat[k], want[k], 1e-6) << k;
    EXPECT_NEAR(sb.keptmat[k], want[k], 1e-6) << k;
  }
  EXPECT_NEAR(cb.axismat(1, 3, 1), -2, 1e-6);  // a turned from the viewer to below
}

// Whatever ends the dialog but Done, the model stays and the view matrix is the
// identity again: the next turn of the left bar must not carry the dropped presses.
TEST_F(RotationDialogs, CancelAndEscapeDropTheCollectedTurns)
{
  for (bool esc : {false, true}) {
    SCOPED_TRACE(esc ? "Escape" : "Cancel");
    EXPECT_FALSE(cartrot([esc](wxDialog* d) {
      click(d, kRotate);
      click(d, kRotate);
      EXPECT_FALSE(identity(sb.viewmat));
      if (esc)
        escape(d);
      else
        click(d, wxID_CANCEL);
    }));
    EXPECT_TRUE(identity(sb.viewmat));
    EXPECT_TRUE(identity(sb.keptmat));
    EXPECT_EQ(cb.axismat(1, 1, 1), 2.0);
  }
}

// Rotate refuses an angle beyond a full turn, or one that is no number, as Done does:
// the field's message, and nothing collected. A good angle then turns as usual.
TEST_F(RotationDialogs, RotateRefusesAnAngleOutsideAFullTurn)
{
  const struct {
    const char* typed;
    const char* caption;
    std::vector<std::string> says;  // parts of the message
  } bad[] = {
      {"999", kRefusalTitle, {"Angle (deg.): Value of 999 is higher than limit of 360"}},
      {"-400", kRefusalTitle, {"Angle (deg.): Value of -400 is lower than limit of -360"}},
      {"ten", kRefusalTitle, {"Angle (deg.): 'ten' is invalid"}},
  };
  EXPECT_FALSE(cartrot(
      [&bad](wxDialog* d) {
        control<wxCheckBox>(d, Ccartrot::kIdReplot)->SetValue(false);
        pick(d, kAxis, 2);
        for (const auto& b : bad) {
          SCOPED_TRACE(b.typed);
          type(d, kAngle, b.typed);
          click(d, kRotate);
          EXPECT_EQ(label(d, kCount), "No rotations done");
          EXPECT_TRUE(identity(sb.viewmat));
        }
        type(d, kAngle, "-80");
        click(d, kRotate);
        EXPECT_EQ(label(d, kCount), "No. of rotations made: 1");
        click(d, wxID_OK);
      },
      [&bad](ModalScript& s) {
        for (const auto& b : bad) refusal(s, b.caption, b.says);
      }));
  // One turn of -80 about z (the Replot box unticked: false).
  const double t = -80 * sb.degrad;
  EXPECT_NEAR(sb.keptmat[0], std::cos(t), 1e-6);
  EXPECT_NEAR(sb.keptmat[1], std::sin(t), 1e-6);
}

TEST_F(RotationDialogs, DoneWithAnAngleBeyondAFullTurnKeepsTheTurns)
{
  EXPECT_FALSE(cartrot(
      [](wxDialog* d) {
        click(d, kRotate);
        type(d, kAngle, "400");
        click(d, wxID_OK);
        EXPECT_TRUE(d->IsModal());
        EXPECT_EQ(label(d, kCount), "No. of rotations made: 1");
        EXPECT_FALSE(identity(sb.viewmat));
        click(d, wxID_CANCEL);
      },
      [](ModalScript& s) { s.expect("Error", "Angle (deg.): Value of 400 is higher than limit of 360", wxID_OK); }));
  EXPECT_TRUE(identity(sb.viewmat));
  EXPECT_TRUE(identity(sb.keptmat));
}

TEST_F(RotationDialogs, VectorPressesTurnAboutTheMainCrystalsAxes)
{
  EXPECT_TRUE(vecrot(
      [](wxDialog* d) {
        EXPECT_EQ(fieldtext(d, Cvecrot::kIdU), "1");
        EXPECT_EQ(fieldtext(d, Cvecrot::kIdV), "0");
        EXPECT_EQ(fieldtext(d, Cvecrot::kIdW), "0");
        EXPECT_EQ(fieldtext(d, Cvecrot::kIdAngle), "10");
        EXPECT_EQ(label(d, Cvecrot::kIdCount), "No rotations done");
        type(d, Cvecrot::kIdU, "0");
        click(d, Cvecrot::kIdRotate);  // refused: nothing collected
        EXPECT_EQ(label(d, Cvecrot::kIdCount), "No rotations done");
        EXPECT_TRUE(identity(sb.viewmat));
        type(d, Cvecrot::kIdW, "3");
        type(d, Cvecrot::kIdAngle, "30");
        click(d, Cvecrot::kIdRotate);
        EXPECT_EQ(label(d, Cvecrot::kIdCount), "No. of rotations made: 1");
        type(d, Cvecrot::kIdV, "1");  // typed, not pressed
        click(d, wxID_OK);
      },
      [](ModalScript& s) { s.expect("Error", "All vector indices cannot be zero", wxID_OK); }));
  // 30 degrees about c (along z): the front moves to the right.
  const double t = 30 * sb.degrad;
  EXPECT_NEAR(cb.axismat(1, 1, 1), 2 * std::cos(t), 1e-9);
  EXPECT_NEAR(cb.axismat(1, 2, 1), 2 * std::sin(t), 1e-9);
  EXPECT_EQ(cb.rotuvw[0], 0);
  EXPECT_EQ(cb.rotuvw[1], 0);
  EXPECT_EQ(cb.rotuvw[2], 3);
}

TEST_F(RotationDialogs, VectorCancelDropsTheTurnsAndKeepsThePressedVector)
{
  EXPECT_FALSE(vecrot([](wxDialog* d) {
    type(d, Cvecrot::kIdV, "-2");
    click(d, Cvecrot::kIdRotate);
    type(d, Cvecrot::kIdV, "5");
    click(d, wxID_CANCEL);
  }));
  EXPECT_TRUE(identity(sb.viewmat));
  EXPECT_TRUE(identity(sb.keptmat));
  EXPECT_EQ(cb.rotuvw[1], -2);
  // A vector field that does not read: Done refuses it.
  EXPECT_FALSE(vecrot(
      [](wxDialog* d) {
        EXPECT_EQ(fieldtext(d, Cvecrot::kIdV), "-2");
        type(d, Cvecrot::kIdW, "x");
        click(d, wxID_OK);
        EXPECT_TRUE(d->IsModal());
        click(d, wxID_CANCEL);
      },
      [](ModalScript& s) { s.expect("Error", "Structure vector components (integers): 'x' is invalid", wxID_OK); }));
}

// Rotate refuses what Done would: an angle beyond a full turn, a vector component that
// does not read. Nothing is collected and the vector of the last press stays.
TEST_F(RotationDialogs, VectorRotateRefusesWhatDoneRefuses)
{
  EXPECT_FALSE(vecrot(
      [](wxDialog* d) {
        type(d, Cvecrot::kIdAngle, "999");
        click(d, Cvecrot::kIdRotate);
        type(d, Cvecrot::kIdAngle, "20");
        type(d, Cvecrot::kIdV, "x");
        click(d, Cvecrot::kIdRotate);
        EXPECT_EQ(label(d, Cvecrot::kIdCount), "No rotations done");
        EXPECT_TRUE(identity(sb.viewmat));
        click(d, wxID_CANCEL);
      },
      [](ModalScript& s) {
        refusal(s, kRefusalTitle, {"Angle (deg.): Value of 999 is higher than limit of 360"});
        refusal(s, kRefusalTitle, {"Structure vector components (integers): 'x' is invalid"});
      }));
  EXPECT_EQ(cb.rotuvw[0], 1);
  EXPECT_EQ(cb.rotuvw[1], 0);
}

}  // namespace vx::test
