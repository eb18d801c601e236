// The view changes of the graphics window's commands, without a window: the zoom
// step, the clinographic view switched on and off, the return to an orientation.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/matrix.h"
#include "core/state_block.h"
#include "core/view.h"
#include "support/fixture.h"
#include "support/oracle_halfspace.h"

namespace vx {
namespace {

class View : public test::ModelTest {
protected:
  // A calculated cube {100} with its corners at +-1, seen face on.
  void cube()
  {
    test::loadCrystal(32, {5, 5, 5, 90, 90, 90}, false, {{1, 0, 0, 1.0}});
    cb.clinoinit = 0;
    calcxtl();
    ASSERT_EQ(sb.iabort, 0);
    ASSERT_EQ(cb.ncorn, 8);
  }
  static std::vector<double> corners()
  {
    std::vector<double> out;
    for (int i = 1; i <= cb.ncorn; i++)
      for (int k = 1; k <= 3; k++) out.push_back(cb.cornxyz(k, i));
    return out;
  }
  static void expectNear(const std::vector<double>& a, const std::vector<double>& b, double tol)
  {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t k = 0; k < a.size(); k++) EXPECT_NEAR(a[k], b[k], tol) << k;
  }
};

TEST_F(View, ZoomStepsScaleTheFixedFactorsOrTheRelativeScale)
{
  // scale mode 2: the three factors and the device scales they give
  sb.scalemode = 2;
  sb.scalescr = 2.0, sb.scalepr = 3.0, sb.scalepl = 4.0;
  sb.scrres = 72.0, sb.devresx = 300.0, sb.plunits = 40.0;
  zoomdrawing(false);
  EXPECT_DOUBLE_EQ(sb.scalescr, 2.0 * 1.05);
  EXPECT_DOUBLE_EQ(sb.scalepr, 3.0 * 1.05);
  EXPECT_DOUBLE_EQ(sb.scalepl, 4.0 * 1.05);
  EXPECT_DOUBLE_EQ(sb.scrscale, 2.0 * 1.05 * 72.0);
  EXPECT_DOUBLE_EQ(sb.devscl, 3.0 * 1.05 * 300.0);
  EXPECT_DOUBLE_EQ(sb.plscale, 4.0 * 1.05 * 40.0);
  zoomdrawing(true);
  EXPECT_NEAR(sb.scalescr, 2.0, 1e-12);
  EXPECT_NEAR(sb.scrscale, 144.0, 1e-9);

  // the other modes: the relative scale, which the next fit applies
  for (int mode : {0, 1}) {
    sb.scalemode = mode;
    sb.rescale = 1.0;
    sb.scrscale = 10.0;
    sb.scalescr = 2.0;
    zoomdrawing(true);
    EXPECT_DOUBLE_EQ(sb.rescale, 1.0 / 1.05);
    EXPECT_DOUBLE_EQ(sb.scrscale, 10.0 / 1.05);
    EXPECT_DOUBLE_EQ(sb.scalescr, 2.0);  // the fixed factors stay
  }
}

TEST_F(View, ClinographicViewOnAndOffComesBackToTheSameModel)
{
  cube();
  // A clinographic matrix as the start-up builds one: a turn about z, a tip about y.
  unitmat(sb.viewmat);
  rotviewabout(3, 18.43);
  rotviewabout(2, 6.34);
  std::copy(sb.viewmat, sb.viewmat + 9, cb.clinomat);
  unitmat(sb.viewmat);
  const std::vector<double> before = corners();
  sb.clino = 0;
  toggleclinoview();
  EXPECT_EQ(sb.clino, 1);
  for (int k = 0; k < 9; k++) EXPECT_EQ(sb.clinoaxes[k], cb.clinomat[k]) << k;
  double unit[9];
  unitmat(unit);
  for (int k = 0; k < 9; k++) EXPECT_EQ(sb.viewmat[k], unit[k]) << k;
  // The model turned by the clinographic matrix: corner 1 is clinomat x corner 1.
  double turned[3] = {};
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) turned[i] += cb.clinomat[i + 3 * j] * before[static_cast<std::size_t>(j)];
  for (int k = 0; k < 3; k++) EXPECT_NEAR(cb.cornxyz(k + 1, 1), turned[k], 1e-9) << k;

  toggleclinoview();
  EXPECT_EQ(sb.clino, 0);
  for (int k = 0; k < 9; k++) EXPECT_EQ(sb.clinoaxes[k], unit[k]) << k;
  expectNear(corners(), before, 1e-9);
}

TEST_F(View, ResetOrientationUndoesTheTurnsSinceTheOrientationWasSetUp)
{
  cube();
  const std::vector<double> before = corners();
  unitmat(sb.keptmat);
  unitmat(sb.viewmat);
  rotviewabout(3, 30.0);
  rotmodel(0);
  unitmat(sb.viewmat);
  ASSERT_GT(std::abs(corners()[1] - before[1]), 0.1);
  resetorientation(1);
  expectNear(corners(), before, 1e-9);
  EXPECT_EQ(sb.clino, cb.clinoinit);
  double unit[9];
  unitmat(unit);
  for (int k = 0; k < 9; k++) {
    EXPECT_EQ(sb.keptmat[k], unit[k]) << k;
    EXPECT_EQ(sb.viewmat[k], unit[k]) << k;
  }
}

}  // namespace
}  // namespace vx
