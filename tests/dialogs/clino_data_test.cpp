// "Clinographic Viewing" without its window: the clinographic matrix, the turn into
// the view and back, a choice of the current state that turns nothing, and a turn
// made about the tilted vertical kept when the view is left.
#include <cstring>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/matrix.h"
#include "core/state_block.h"
#include "dialogs/view/cartrot_data.h"
#include "dialogs/view/clino_data.h"
#include "dialogs/view/rotturns_data.h"
#include "files/startup.h"
#include "support/fixture.h"
#include "turns_oracle.h"

namespace vx::test {

namespace {

class ClinoData : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    initdefaults();
    sb.clino = 0;
    unitmat(sb.clinoaxes);
    unitmat(sb.keptmat);
    cb.nxtl = 1;
    cb.ncorn = 1;
    for (int k = 1; k <= 3; k++) cb.cornxyz(k, 1) = k == 1 ? 1.0 : 0.5 * k;
  }
  static bool choose(int choice)
  {
    ClinoFields f = clino_copyin();
    f.choice = choice;
    return clino_ok(f);
  }
  static Mat stored(const double* m)
  {
    Mat r;
    std::memcpy(r.data(), m, sizeof(double) * 9);
    return r;
  }
};

}  // namespace

// -18.4 degrees about z, then 9.5 about y: the front moves left and down, the top
// leans towards the viewer.
TEST_F(ClinoData, ClinographicMatrixIsTheTurnAndTilt)
{
  const double triples[9] = {0.9359, -0.3156, -0.1566, 0.3113, 0.9489, -0.0521, 0.1650, 0, 0.9863};
  for (int k = 0; k < 9; k++) EXPECT_NEAR(cb.clinomat[k], triples[k], 1e-4) << k;
  expectmat(cb.clinomat, scipyturns({{{0, 0, 1}, -18.4}, {{0, 1, 0}, 9.5}}));
}

TEST_F(ClinoData, OnThenOffReturnsAndTheCurrentStateTurnsNothing)
{
  struct Step {
    int choice;
    bool turned;
    int clino;
    bool back;  // the corner where it started
  } steps[] = {{kClinoOff, false, 0, true}, {kClinoOn, true, 1, false}, {kClinoOn, false, 1, false},
               {kClinoOff, true, 0, true}};
  const Mat clinomat = stored(cb.clinomat);
  const Mat identity = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << "choice " << s.choice << ", from clino " << sb.clino);
    EXPECT_EQ(clino_copyin().choice, sb.clino ? kClinoOn : kClinoOff);
    const double x0 = cb.cornxyz(1, 1);
    EXPECT_EQ(choose(s.choice), s.turned);
    EXPECT_EQ(sb.clino, s.clino);
    expectmat(sb.clinoaxes, s.clino ? clinomat : identity, 1e-15);
    if (!s.turned) {
      EXPECT_EQ(cb.cornxyz(1, 1), x0);
    }
    if (s.back) {
      EXPECT_NEAR(cb.cornxyz(1, 1), 1.0, 1e-12);
      EXPECT_NEAR(cb.cornxyz(2, 1), 1.0, 1e-12);
      EXPECT_NEAR(cb.cornxyz(3, 1), 1.5, 1e-12);
      expectmat(sb.keptmat, identity, 1e-12);
    } else {
      expectmat(sb.keptmat, clinomat, 1e-12);
    }
  }
}

// On, a turn about the clinographic vertical, off: the crystal keeps that turn, now
// about the viewer's vertical, and loses the tilt.
TEST_F(ClinoData, TurnAboutTheTiltedVerticalIsKeptWhenTheViewIsLeft)
{
  ASSERT_TRUE(choose(kClinoOn));
  turnsopen();
  CartrotFields f;
  f.system = kCartrotClino;
  f.axis = 2;
  f.angle = 40;
  cartrot_press(f);
  turnsapply();
  ASSERT_TRUE(choose(kClinoOff));
  expectmat(sb.keptmat, scipyturns({{{0, 0, 1}, 40}}));
}

// Turns another dialog collected and left in the view matrix are not applied.
TEST_F(ClinoData, TurnsLeftInTheViewMatrixAreNotApplied)
{
  turnsopen();
  const double y[3] = {0, 1, 0};
  turnabout(y, 33);
  ASSERT_TRUE(choose(kClinoOn));
  expectmat(sb.keptmat, stored(cb.clinomat), 1e-15);
}

}  // namespace vx::test
