// The stereo-pair rotation without the window: Rotate turns by the difference to the
// turn already made, Remove takes it back, the label shows it; OK applies the
// collected turns to the model once, light included; Cancel drops them and puts the
// stereo-pair angle back.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/engine_faces.h"
#include "core/matrix.h"
#include "core/state_block.h"
#include "dialogs/view/strot_data.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

// A turn about viewer z (the vertical) by deg degrees, column by column as the program
// stores it, built from sine and cosine alone.
void aboutz(double deg, double m[9])
{
  const double t = deg * std::acos(-1.0) / 180;
  const double r[9] = {std::cos(t), std::sin(t), 0, -std::sin(t), std::cos(t), 0, 0, 0, 1};
  for (int k = 0; k < 9; k++) m[k] = r[k];
}

void expectmatrix(const double* got, const double* want, const char* what)
{
  for (int k = 0; k < 9; k++) EXPECT_NEAR(got[k], want[k], 1e-6) << what << " element " << k;
}

class StrotData : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    sb.eps = 5e-7;
    sb.sounds = 1;
    fresh();
  }
  void fresh()
  {
    // Crystal 1: a cubic cell with its axes as the calculation sets them up.
    unitcrystal(32);
    cb.nxtl = 1;
    ASSERT_EQ(setaxes(), 1);
    for (int i = 1; i <= 3; i++)
      for (int k = 1; k <= 3; k++) axes[3 * (i - 1) + (k - 1)] = cb.axismat(i, k, 1);
    cb.lightdir[0] = 1;
    cb.lightdir[1] = cb.lightdir[2] = 0;
    unitmat(sb.keptmat);
  }
  // Axis i of crystal 1 now against axis i at the start turned by deg about z.
  void expectaxesturned(double deg)
  {
    double r[9];
    aboutz(deg, r);
    for (int i = 1; i <= 3; i++)
      for (int k = 1; k <= 3; k++) {
        double want = 0;
        for (int j = 1; j <= 3; j++) want += r[(k - 1) + 3 * (j - 1)] * axes[3 * (i - 1) + (j - 1)];
        EXPECT_NEAR(cb.axismat(i, k, 1), want, 1e-6) << "axis " << i << " component " << k;
      }
  }
  double axes[9];
};

}  // namespace

TEST_F(StrotData, RotateAndRemoveTurnByTheDifferenceAndKeepAccount)
{
  cb.strotang = 0;
  for (double& v : sb.viewmat) v = 0.5;  // a turn left over from elsewhere is dropped
  EXPECT_EQ(strot_open(), 0);
  EXPECT_EQ(strotlabel(), "Current rotation:    0.00");
  struct Step {
    const char* what;
    bool remove;
    double angle;
    bool turns;
    double strotang;
    const char* label;
  } steps[] = {
      {"Rotate 5 turns by 5", false, 5, true, 5, "Current rotation:    5.00"},
      {"Rotate 5 again: nothing", false, 5, false, 5, "Current rotation:    5.00"},
      {"Rotate 2 turns by -3", false, 2, true, 2, "Current rotation:    2.00"},
      {"half a degree more", false, 2.5, true, 2.5, "Current rotation:    2.50"},
      {"a difference below eps: nothing", false, 2.5 + 1e-7, false, 2.5, "Current rotation:    2.50"},
      {"Remove turns back by -2.5", true, 0, true, 0, "Current rotation:    0.00"},
      {"Remove at 0: nothing", true, 0, false, 0, "Current rotation:    0.00"},
      {"a negative angle", false, -180.22, true, -180.22, "Current rotation: -180.22"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    ui.clear();
    EXPECT_EQ(s.remove ? strot_remove() : strot_rotate(s.angle), s.turns);
    EXPECT_EQ(cb.strotang, s.strotang);
    EXPECT_EQ(strotlabel(), s.label);
    EXPECT_EQ(ui.count("beep"), s.turns ? 1 : 0);
    // Every turn collects about the vertical: the pending turn is the angle in force.
    double want[9];
    aboutz(s.strotang, want);
    expectmatrix(sb.viewmat, want, "pending turn");
  }
  // The model has not moved yet.
  expectaxesturned(0);
  // Without sounds, no beep.
  sb.sounds = 0;
  ui.clear();
  EXPECT_TRUE(strot_rotate(1));
  EXPECT_EQ(ui.count("beep"), 0);
}

TEST_F(StrotData, OkAppliesTheSumOnceWithTheLightAndCancelDropsIt)
{
  struct Row {
    const char* what;
    bool ok;
    double opened;  // strotang at opening
  } rows[] = {{"OK from 0", true, 0}, {"Cancel from 0", false, 0}, {"OK from 7", true, 7}, {"Cancel from 7", false, 7}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    fresh();
    cb.strotang = r.opened;
    const double opened = strot_open();
    EXPECT_EQ(opened, r.opened);
    strot_rotate(5);
    strot_rotate(2);
    if (r.ok)
      strot_ok();
    else
      strot_drop(opened);
    double unit[9];
    unitmat(unit);
    expectmatrix(sb.viewmat, unit, "viewmat after the end");
    EXPECT_EQ(cb.rotlight, 0);
    const double turned = r.ok ? 2 - r.opened : 0;
    expectaxesturned(turned);
    double want[9];
    aboutz(turned, want);
    expectmatrix(sb.keptmat, want, "turns since the set-up");
    // The light direction (1, 0, 0) turns with the model after OK only.
    EXPECT_NEAR(cb.lightdir[0], std::cos(turned * std::acos(-1.0) / 180), 1e-6);
    EXPECT_NEAR(cb.lightdir[1], std::sin(turned * std::acos(-1.0) / 180), 1e-6);
    EXPECT_EQ(cb.strotang, r.ok ? 2 : r.opened);
  }
}

}  // namespace vx::test
