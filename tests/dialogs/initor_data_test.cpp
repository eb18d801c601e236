// "Initial Orientation" without its window: the stored angles and clinographic flag
// copied in; OK with a change stores them and builds the initial orientation from
// turns about x, then y, then z (the clinographic view's matrix last), the model
// keeping the orientation it has; an unchanged OK changes nothing; the angles' range.
#include <array>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/state_block.h"
#include "dialogs/base/validators_data.h"
#include "dialogs/view/initor_data.h"
#include "files/startup.h"
#include "support/fixture.h"
#include "support/turnmatrix.h"

namespace vx::test {

namespace {

M3 stored(const double* m)
{
  M3 r;
  for (int k = 0; k < 9; k++) r[k] = m[k];
  return r;
}

void store(const M3& m, double* to)
{
  for (int k = 0; k < 9; k++) to[k] = m[k];
}

void expectnear(const M3& got, const M3& want, double tol)
{
  for (int k = 0; k < 9; k++) EXPECT_NEAR(got[k], want[k], tol) << "column " << k / 3 + 1 << ", row " << k % 3 + 1;
}

class InitorData : public ModelTest {
protected:
  // Initial rotations 10 about x and -20 about y with the clinographic view; the
  // model turned away from its initial orientation by a turn of the user's.
  void SetUp() override
  {
    ModelTest::SetUp();
    cb.initang[0] = 10;
    cb.initang[1] = -20;
    cb.initang[2] = 0;
    cb.clinoinit = 1;
    store(rodrigues({1, 2, 3}, 25), cb.clinomat);
    store(rodrigues({3, -1, 2}, 70), cb.filemat);
    store(rodrigues({0, 1, 1}, 40), sb.keptmat);
    store(kUnit, sb.viewmat);
  }
  // The orientation the model is drawn in: the user's turns after the initial ones.
  static M3 model() { return product(stored(sb.keptmat), stored(cb.filemat)); }
  static constexpr M3 kUnit = {1, 0, 0, 0, 1, 0, 0, 0, 1};
};

}  // namespace

TEST_F(InitorData, CopyInTakesTheStoredValues)
{
  InitorFields f = initor_copyin();
  EXPECT_TRUE(f.clino);
  EXPECT_EQ(f.angle[0], 10);
  EXPECT_EQ(f.angle[1], -20);
  EXPECT_EQ(f.angle[2], 0);

  cb.clinoinit = 0;
  cb.initang[2] = 359.5;
  f = initor_copyin();
  EXPECT_FALSE(f.clino);
  EXPECT_EQ(f.angle[2], 359.5);
}

// The program's degree (3.1415927 / 180) against an exact one leaves less than 1e-7
// in a turn of up to 360 degrees, 2e-7 in two of them.
TEST_F(InitorData, OkWithAChangeBuildsTheTurnsAndKeepsTheModel)
{
  const M3 clino = stored(cb.clinomat);
  const struct Row {
    double angle[3];
    bool clino;
    M3 initial;
  } rows[] = {
      {{0, 0, 90}, false, rodrigues({0, 0, 1}, 90)},
      {{30, 45, 0}, true, product(clino, product(rodrigues({0, 1, 0}, 45), rodrigues({1, 0, 0}, 30)))},
      // A full turn about z is none, but the angle is a change.
      {{10, -20, 360}, true, product(clino, product(rodrigues({0, 1, 0}, -20), rodrigues({1, 0, 0}, 10)))},
      {{-360, 0, -45}, false, rodrigues({0, 0, 1}, -45)},
      // The clinographic flag alone.
      {{10, -20, 0}, false, product(rodrigues({0, 1, 0}, -20), rodrigues({1, 0, 0}, 10))},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.angle[0] << " " << r.angle[1] << " " << r.angle[2] << " " << r.clino);
    SetUp();
    const M3 before = model();
    InitorFields f = initor_copyin();
    for (int k = 0; k < 3; k++) f.angle[k] = r.angle[k];
    f.clino = r.clino;
    EXPECT_TRUE(initor_ok(f));
    for (int k = 0; k < 3; k++) EXPECT_EQ(cb.initang[k], r.angle[k]);
    EXPECT_EQ(cb.clinoinit, r.clino ? 1 : 0);
    expectnear(stored(cb.filemat), r.initial, 2e-7);
    expectnear(model(), before, 1e-12);
    expectnear(stored(sb.viewmat), kUnit, 0);

    const InitorFields back = initor_copyin();
    EXPECT_EQ(back.clino, r.clino);
    for (int k = 0; k < 3; k++) EXPECT_EQ(back.angle[k], r.angle[k]);
  }
}

TEST_F(InitorData, UnchangedOkChangesNothing)
{
  const M3 file = stored(cb.filemat), kept = stored(sb.keptmat);
  EXPECT_FALSE(initor_ok(initor_copyin()));
  EXPECT_EQ(stored(cb.filemat), file);
  EXPECT_EQ(stored(sb.keptmat), kept);
  EXPECT_EQ(cb.clinoinit, 1);
  EXPECT_EQ(cb.initang[1], -20);
}

// Each angle from -360 to 360, both ends included; the fresh program's angles pass.
TEST_F(InitorData, AnglesWithinAFullTurnEitherWay)
{
  const struct {
    double value;
    const char* message;
  } rows[] = {{-360, ""},
              {360, ""},
              {0, ""},
              {-360.5, "Value of -360.5 is lower than limit of -360"},
              {361, "Value of 361 is higher than limit of 360"}};
  for (const auto& r : rows) EXPECT_EQ(realrangemsg(r.value, -kInitAngleMax, kInitAngleMax), r.message) << r.value;

  initdefaults();
  const InitorFields f = initor_copyin();
  for (double a : f.angle) EXPECT_EQ(realrangemsg(a, -kInitAngleMax, kInitAngleMax), "") << a;
}

}  // namespace vx::test
