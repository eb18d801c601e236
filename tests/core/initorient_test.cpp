// Setting the initial orientation: the new initial matrix is the product of the three
// Cartesian turns (and the clinographic matrix when asked), the model's orientation
// keptmat·filemat stays where it is, and the view's rotation register and clinographic
// state are left alone.
#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/initorient.h"
#include "core/state_block.h"
#include "support/fixture.h"
#include "support/turnmatrix.h"

namespace vx::test {

namespace {

// Row-major 3 x 3 matrices, built independently of the program's matrix helpers.
struct Rows {
  double a[3][3] = {};
};

Rows product(const Rows& x, const Rows& y)
{
  Rows r;
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++)
      for (int k = 0; k < 3; k++) r.a[i][j] += x.a[i][k] * y.a[k][j];
  return r;
}

// The program stores (i, j) at [i + 3 j].
Rows fromstore(const double* m)
{
  Rows r;
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) r.a[i][j] = m[i + 3 * j];
  return r;
}

void tostore(const Rows& x, double* m)
{
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) m[i + 3 * j] = x.a[i][j];
}

// The tests' turn (Rodrigues) about the unit axis u by t radians, as rows.
Rows rodrigues(const double u[3], double t) { return fromstore(turnmatrix({u[0], u[1], u[2]}, t).data()); }

Rows about(int axis, double degrees)
{
  double u[3] = {0, 0, 0};
  u[axis] = 1;
  return rodrigues(u, degrees * sb.degrad);  // the program's own degree
}

Rows randomrotation(std::mt19937& rng)
{
  std::uniform_real_distribution<double> d(-1, 1);
  double u[3] = {d(rng), d(rng), d(rng) + 2};
  const double n = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
  for (double& c : u) c /= n;
  return rodrigues(u, 3 * d(rng));
}

void expectnear(const Rows& x, const Rows& y, double tol)
{
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) EXPECT_NEAR(x.a[i][j], y.a[i][j], tol) << "element " << i << ", " << j;
}

class InitialOrientation : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    ASSERT_GT(sb.degrad, 0.017);
    sb.eps = 5e-7;
    std::mt19937 rng(31);
    tostore(randomrotation(rng), cb.clinomat);
  }
};

}  // namespace

TEST_F(InitialOrientation, RandomAnglesKeepTheModelAndBuildTheTurns)
{
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> angle(-360, 360);
  const Rows clinomat = fromstore(cb.clinomat);
  for (int n = 0; n < 100; n++) {
    SCOPED_TRACE(n);
    const bool clino = n % 2 == 1;
    tostore(randomrotation(rng), sb.keptmat);
    tostore(randomrotation(rng), cb.filemat);
    cb.initang[0] = cb.initang[1] = cb.initang[2] = 1000;  // every angle below differs
    cb.clinoinit = clino ? 0 : 1;
    // The view as it stands: clinographic on, its axes, something in the register.
    sb.clino = 1;
    for (int k = 0; k < 9; k++) sb.clinoaxes[k] = k;
    tostore(randomrotation(rng), sb.viewmat);
    const Rows model = product(fromstore(sb.keptmat), fromstore(cb.filemat));

    const double a[3] = {angle(rng), angle(rng), angle(rng)};
    ASSERT_TRUE(setinitialorientation(a, clino));

    Rows expect = product(about(2, a[2]), product(about(1, a[1]), about(0, a[0])));
    if (clino) expect = product(clinomat, expect);
    expectnear(fromstore(cb.filemat), expect, 1e-12);
    expectnear(product(fromstore(sb.keptmat), fromstore(cb.filemat)), model, 1e-12);
    Rows unit;
    for (int i = 0; i < 3; i++) unit.a[i][i] = 1;
    expectnear(fromstore(sb.viewmat), unit, 0);
    EXPECT_EQ(sb.clino, 1);
    for (int k = 0; k < 9; k++) EXPECT_EQ(sb.clinoaxes[k], k);
    for (int k = 0; k < 3; k++) EXPECT_EQ(cb.initang[k], a[k]);
    EXPECT_EQ(cb.clinoinit, clino ? 1 : 0);
  }
}

TEST_F(InitialOrientation, ChangesWithinTheToleranceAreNone)
{
  // 4e-7 is within sb.eps; the flag alone, or 1e-6 on any angle, is a change.
  struct Row {
    double dx, dy, dz;
    bool flag;
    bool changed;
  } rows[] = {{0, 0, 0, true, false},     {4e-7, -4e-7, 4e-7, true, false}, {0, 0, 0, false, true},
              {1e-6, 0, 0, true, true},   {0, -1e-6, 0, true, true},        {0, 0, 1e-6, true, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.dx << " " << r.dy << " " << r.dz << " " << r.flag);
    cb.initang[0] = 10;
    cb.initang[1] = 20;
    cb.initang[2] = 30;
    cb.clinoinit = 1;
    std::mt19937 rng(3);
    tostore(randomrotation(rng), cb.filemat);
    tostore(randomrotation(rng), sb.keptmat);
    double before[9], kept[9];
    for (int k = 0; k < 9; k++) {
      before[k] = cb.filemat[k];
      kept[k] = sb.keptmat[k];
    }
    const double a[3] = {10 + r.dx, 20 + r.dy, 30 + r.dz};
    EXPECT_EQ(setinitialorientation(a, r.flag), r.changed);
    if (r.changed) continue;
    EXPECT_EQ(cb.initang[0], 10);
    EXPECT_EQ(cb.initang[2], 30);
    for (int k = 0; k < 9; k++) {
      EXPECT_EQ(cb.filemat[k], before[k]);
      EXPECT_EQ(sb.keptmat[k], kept[k]);
    }
  }
}

TEST_F(InitialOrientation, ZeroAnglesWithTheClinographicViewGiveItsMatrix)
{
  cb.initang[0] = 5;
  cb.clinoinit = 0;
  sb.clino = 0;
  const double zero[3] = {0, 0, 0};
  ASSERT_TRUE(setinitialorientation(zero, true));
  for (int k = 0; k < 9; k++) EXPECT_EQ(cb.filemat[k], cb.clinomat[k]);
  EXPECT_EQ(sb.clino, 0);  // the view is switched by its own command
}

}  // namespace vx::test
