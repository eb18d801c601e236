// "Rotate on Crystal Vector" without its window: each press turns about the lattice
// direction u a + v b + w c of the main crystal (scipy as the oracle), stores the
// vector for the next opening, and a zero vector is refused without a trace.
#include <vector>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/matrix.h"
#include "core/state_block.h"
#include "dialogs/view/rotturns_data.h"
#include "dialogs/view/vecrot_data.h"
#include "files/startup.h"
#include "support/fixture.h"
#include "turns_oracle.h"

namespace vx::test {

namespace {

// Axes of a triclinic crystal 1 in the viewer frame (a, b, c as rows), and of a
// guest crystal 2 that must not be used.
constexpr double kAxes[3][3] = {{1.5, 0.2, -0.1}, {-0.3, 2.0, 0.4}, {0.25, -0.5, 3.0}};

class VecrotData : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    initdefaults();
    cb.nxtl = 2;
    for (int a = 1; a <= 3; a++)
      for (int k = 1; k <= 3; k++) {
        cb.axismat(a, k, 1) = kAxes[a - 1][k - 1];
        cb.axismat(a, k, 2) = a == k ? 1 : 0;
      }
  }
};

// The direction [u v w] worked out here from the axes above.
Turn about(const int uvw[3], double deg)
{
  Turn t{{0, 0, 0}, deg};
  for (int a = 0; a < 3; a++)
    for (int k = 0; k < 3; k++) t.axis[k] += uvw[a] * kAxes[a][k];
  return t;
}

}  // namespace

TEST_F(VecrotData, OpensOnTheLastPressedVector)
{
  cb.rotuvw[0] = 1;
  cb.rotuvw[1] = 0;
  cb.rotuvw[2] = 0;
  VecrotFields f = vecrot_copyin();
  EXPECT_EQ(f.vec[0], 1);
  EXPECT_EQ(f.vec[1], 0);
  EXPECT_EQ(f.vec[2], 0);
  EXPECT_EQ(f.angle, 10);
  EXPECT_TRUE(f.replot);
  cb.rotuvw[1] = -7;
  EXPECT_EQ(vecrot_copyin().vec[1], -7);
}

TEST_F(VecrotData, PressesTurnAboutTheLatticeDirections)
{
  struct Row {
    const char* what;
    std::vector<std::vector<int>> vectors;
    std::vector<double> angles;
    std::vector<int> turnuvw;  // the one turn the presses add up to, when they do
    double turnangle;
  } rows[] = {
      {"[100] by 10: a turn about a", {{1, 0, 0}}, {10}, {1, 0, 0}, 10},
      {"[200] is [100]", {{2, 0, 0}}, {10}, {1, 0, 0}, 10},
      {"the same vector twice adds the angles", {{1, -1, 2}, {1, -1, 2}}, {25, -5}, {1, -1, 2}, 20},
      {"two vectors: in press order", {{0, 0, 1}, {1, 1, 0}}, {90, -45}, {}, 0},
      {"a negative vector turns the other way", {{0, -1, 0}}, {30}, {0, 1, 0}, -30},
  };
  TurnsCheck scipy;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    turnsopen();
    VecrotFields f;
    std::vector<Turn> turns;
    for (size_t p = 0; p < r.vectors.size(); p++) {
      for (int k = 0; k < 3; k++) f.vec[k] = r.vectors[p][k];
      f.angle = r.angles[p];
      EXPECT_EQ(vecrot_press(f), "");
      turns.push_back(about(f.vec, f.angle));
    }
    EXPECT_EQ(f.count, static_cast<int>(r.vectors.size()));
    for (int k = 0; k < 3; k++) EXPECT_EQ(cb.rotuvw[k], r.vectors.back()[k]);
    scipy.expect(r.what, sb.viewmat, turns);
    if (!r.turnuvw.empty())
      scipy.expect(std::string(r.what) + ", one turn", sb.viewmat, {about(r.turnuvw.data(), r.turnangle)});
  }
  scipy.check();
}

TEST_F(VecrotData, ZeroVectorIsRefusedAndTheNextPressTurns)
{
  cb.rotuvw[0] = 0;
  cb.rotuvw[1] = 1;
  cb.rotuvw[2] = 0;
  turnsopen();
  VecrotFields f = vecrot_copyin();
  f.angle = 15;
  ASSERT_EQ(vecrot_press(f), "");
  f.vec[1] = 0;
  EXPECT_EQ(vecrot_press(f), "All vector indices cannot be zero");
  EXPECT_EQ(f.count, 1);
  EXPECT_EQ(cb.rotuvw[1], 1);
  const int b[3] = {0, 1, 0};
  TurnsCheck scipy;
  scipy.expect("the first press", sb.viewmat, {about(b, 15)});
  f.vec[2] = 3;
  EXPECT_EQ(vecrot_press(f), "");
  EXPECT_EQ(f.count, 2);
  const int c[3] = {0, 0, 1};
  scipy.expect("the second press", sb.viewmat, {about(b, 15), about(c, 15)});
  scipy.check();
}

}  // namespace vx::test
