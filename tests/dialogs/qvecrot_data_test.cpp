// "Rotate on Cartesian Crystal Vector" without its window: each press turns about a
// direction fixed in the main crystal (matrices built by Rodrigues' formula), from
// any orientation; the vector is kept for the next opening; a vector without
// direction is refused without a trace.
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/matrix.h"
#include "core/state_block.h"
#include "dialogs/view/qvecrot_data.h"
#include "dialogs/view/rotturns_data.h"
#include "files/startup.h"
#include "rodrigues.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

class CartVecrot : public CartModelTest {
protected:
  void SetUp() override
  {
    CartModelTest::SetUp();
    initdefaults();
    cb.cartmode = 1;
    cb.nxtl = 2;
    // A guest whose axes must not be used.
    for (int a = 1; a <= 3; a++)
      for (int k = 1; k <= 3; k++) cb.axismat(a, k, 2) = a == k ? 2 : 0.3;
    unitmat(sb.keptmat);
    turnsopen();
  }
  static QvecrotFields press(const V3& v, double angle)
  {
    QvecrotFields f = qvecrot_copyin();
    for (int k = 0; k < 3; k++) f.vec[k] = v[k];
    f.angle = angle;
    return f;
  }
  static void expectv(const V3& got, const V3& want, const char* what)
  {
    for (int k = 0; k < 3; k++) EXPECT_NEAR(got[k], want[k], 1e-6) << what << ", component " << k + 1;
  }
};

}  // namespace

TEST_F(CartVecrot, OpensOnTheLastPressedVector)
{
  const QvecrotFields start = qvecrot_copyin();
  EXPECT_EQ(start.vec[0], 1);  // (1, 0, 0) after start-up
  EXPECT_EQ(start.vec[1], 0);
  EXPECT_EQ(start.vec[2], 0);
  EXPECT_EQ(start.angle, 10);
  EXPECT_EQ(start.count, 0);
  EXPECT_TRUE(start.replot);
  QvecrotFields f = press({0.5, -2.25, 3}, 10);
  ASSERT_EQ(qvecrot_press(f), "");
  const QvecrotFields next = qvecrot_copyin();
  EXPECT_EQ(next.vec[0], 0.5);  // as typed, not normalised
  EXPECT_EQ(next.vec[1], -2.25);
  EXPECT_EQ(next.vec[2], 3);
  EXPECT_EQ(next.count, 0);
}

// Vector (0, 0, 2) by 90 degrees twice: the crystal ends turned by 180 degrees about
// its own z direction, so that its axes a and b are negated and c stays, whatever
// its orientation before.
TEST_F(CartVecrot, TwoQuarterTurnsAboutCNegateAAndB)
{
  for (const M3* start : {&kUnturned, &kTurned3030}) {
    SCOPED_TRACE(start == &kUnturned ? "unturned" : "turned 30 about x, then 30 about y");
    turnedaxes(*start);
    turnsopen();
    const V3 a = xtlaxis(1), b = xtlaxis(2), c = xtlaxis(3);
    QvecrotFields f = press({0, 0, 2}, 90);
    ASSERT_EQ(qvecrot_press(f), "");
    ASSERT_EQ(qvecrot_press(f), "");
    EXPECT_EQ(f.count, 2);
    const M3 want = rodrigues(c, 180);
    for (int k = 0; k < 9; k++) EXPECT_NEAR(sb.viewmat[k], want[k], 1e-6) << k;
    turnsapply();
    expectv(xtlaxis(1), {-a[0], -a[1], -a[2]}, "a");
    expectv(xtlaxis(2), {-b[0], -b[1], -b[2]}, "b");
    expectv(xtlaxis(3), c, "c");
  }
}

// Presses about different vectors turn about directions fixed when the dialog
// opened, each after the ones before, by the angle typed (720 too: only Done tests
// the range).
TEST_F(CartVecrot, PressesAddUpInOrderAboutTheCrystalsDirections)
{
  struct Row {
    const char* what;
    std::vector<std::pair<V3, double>> presses;
  } rows[] = {
      {"one turn about a general vector", {{{1, -2, 0.5}, 37}}},
      {"x, then y", {{{1, 0, 0}, 90}, {{0, 3, 0}, 90}}},
      {"a negative vector turns the other way", {{{0, -1, 0}, 30}, {{0, 1, 0}, 30}}},
      {"720 degrees", {{{1, 1, 1}, 720}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    turnedaxes(kTurned3030);
    turnsopen();
    M3 want = kUnturned;
    for (const auto& [v, deg] : r.presses) {
      QvecrotFields f = press(v, deg);
      ASSERT_EQ(qvecrot_press(f), "");
      want = product(rodrigues(turnedby(kTurned3030, v), deg), want);
    }
    for (int k = 0; k < 9; k++) EXPECT_NEAR(sb.viewmat[k], want[k], 1e-6) << k;
  }
}

TEST_F(CartVecrot, VectorWithoutDirectionIsRefusedWithoutATrace)
{
  turnedaxes(kTurned3030);
  QvecrotFields f = press({0.25, 0, 0}, 45);
  ASSERT_EQ(qvecrot_press(f), "");
  const M3 after = {sb.viewmat[0], sb.viewmat[1], sb.viewmat[2], sb.viewmat[3], sb.viewmat[4],
                    sb.viewmat[5], sb.viewmat[6], sb.viewmat[7], sb.viewmat[8]};
  const struct {
    V3 zero;
    const char* said;
  } rows[] = {
      {{0, 0, 0}, "All vector indices cannot be zero"},
      {{0.0009, 0, -0.0009}, "All vector indices cannot be zero: 0.0009 0 -0.0009 has no component of 0.001 or more"}};
  for (const auto& [zero, said] : rows) {
    ui.clear();
    for (int k = 0; k < 3; k++) f.vec[k] = zero[k];
    EXPECT_EQ(qvecrot_press(f), said);
    EXPECT_EQ(f.count, 1);
    EXPECT_EQ(ui.count("message"), 0);  // the dialog shows the refusal
    for (int k = 0; k < 9; k++) EXPECT_EQ(sb.viewmat[k], after[k]) << k;
    EXPECT_EQ(sb.qrotvec[0], 0.25);
  }
  // A later press with a direction works.
  for (int k = 0; k < 3; k++) f.vec[k] = k == 2 ? 1 : 0;
  EXPECT_EQ(qvecrot_press(f), "");
  EXPECT_EQ(f.count, 2);
}

}  // namespace vx::test
