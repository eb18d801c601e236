// "Current Orientation" without the window: the four lines for known cells and turns,
// the format of each value, crystal 1 whatever crystal is current, and for a
// monoclinic cell turned at random the lines checked against their meaning: the
// direction [u v w] gives u a + v b + w c along the viewer axis, the face (h k l) a
// normal h a* + k b* + l c* along it.
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/engine_faces.h"
#include "core/matrix.h"
#include "core/state_block.h"
#include "dialogs/view/curorient_data.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

class CurorientData : public ModelTest {
protected:
  // Crystal 1 of class code on its unit cell with c as given, its axes set up as the
  // calculation sets them (a* along the viewer x, c along z), then turned by deg
  // degrees about viewer axis (1 x, 2 y, 3 z).
  void crystal(int code, double c, int axis = 3, double deg = 0)
  {
    unitcrystal(code);
    cb.cellc(1) = c;
    cb.nxtl = 1;
    ASSERT_EQ(setaxes(), 1);
    turn(axis, deg);
  }
  static void turn(int axis, double deg)
  {
    unitmat(sb.keptmat);
    unitmat(sb.viewmat);
    rotviewabout(axis, deg);
    rotmodel(0);
    unitmat(sb.viewmat);
  }
};

// The three numbers of a line.
void readline(const std::string& line, double t[3])
{
  ASSERT_EQ(std::sscanf(line.c_str(), "%lf %lf %lf", &t[0], &t[1], &t[2]), 3) << line;
}

}  // namespace

TEST_F(CurorientData, KnownCellsAndTurnsGiveTheirLines)
{
  struct Row {
    const char* what;
    int code;
    double c;
    int axis;
    double deg;
    const char* lines[4];  // view [uvw], view (hkl), vertical [uvw], vertical (hkl)
  } rows[] = {
      {"hexagonal a 1, c 1.6, (100) facing the viewer", 27, 1.6, 3, 0,
       {" 0.894    0.447    0.000", " 1.000    0.000    0.000", " 0.000    0.000    1.000",
        " 0.000    0.000    1.000"}},
      {"cubic, a along x, c up", 32, 1, 3, 0,
       {" 1.000    0.000    0.000", " 1.000    0.000    0.000", " 0.000    0.000    1.000",
        " 0.000    0.000    1.000"}},
      // A negative value fills its six characters.
      {"cubic turned 45 about z", 32, 1, 3, 45,
       {" 0.707   -0.707    0.000", " 0.707   -0.707    0.000", " 0.000    0.000    1.000",
        " 0.000    0.000    1.000"}},
      {"cubic turned 90 about x: b up", 32, 1, 1, 90,
       {" 1.000    0.000    0.000", " 1.000    0.000    0.000", " 0.000    1.000    0.000",
        " 0.000    1.000    0.000"}},
      {"hexagonal turned 90 about y: c towards the viewer", 27, 1.6, 2, 90,
       {" 0.000    0.000    1.000", " 0.000    0.000    1.000", "-0.894   -0.447    0.000",
        "-1.000    0.000    0.000"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    crystal(r.code, r.c, r.axis, r.deg);
    const auto lines = curorient_lines();
    for (int k = 0; k < 4; k++) EXPECT_EQ(lines[k], r.lines[k]) << "line " << k + 1;
  }
}

TEST_F(CurorientData, EachTripleIsScaledToUnitLength)
{
  struct Row {
    double t[3];
    const char* line;
  } rows[] = {{{3, 4, 0}, " 0.600    0.800    0.000"},
              {{0, 0, -2.5}, " 0.000    0.000   -1.000"},
              {{1, 1, 1}, " 0.577    0.577    0.577"},
              {{-1e-9, 2e-9, -2e-9}, "-0.333    0.667   -0.667"},
              {{0, 0, 0}, " 0.000    0.000    0.000"}};
  for (const Row& r : rows) EXPECT_EQ(orientline(r.t), r.line);
}

TEST_F(CurorientData, TheLinesReferToCrystalOneWhicheverIsCurrent)
{
  crystal(27, 1.6);
  const auto first = curorient_lines();
  // A second crystal with other axes, made current.
  cb.nxtl = 2;
  for (int i = 1; i <= 3; i++)
    for (int k = 1; k <= 3; k++) {
      cb.axismat(i, k, 2) = i == k ? 0 : 1;
      cb.axisinv(i, k, 2) = i == k ? 0.5 : -0.5;
    }
  cb.ixtl = 2;
  EXPECT_EQ(curorient_lines(), first);
}

TEST_F(CurorientData, DirectionAndFaceLinesPointAlongTheViewerAxes)
{
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> angle(-180, 180);
  for (int n = 0; n < 12; n++) {
    // Monoclinic (class code 5) a 1, b 1.3, c 1.7, beta 105, turned about all three axes.
    crystal(5, 1.7);
    cb.cellb(1) = 1.3;
    cb.cellbe(1) = 105;
    ASSERT_EQ(setaxes(), 1);
    const double turns[3] = {angle(rng), angle(rng), angle(rng)};
    for (int a = 0; a < 3; a++) turn(a + 1, turns[a]);
    SCOPED_TRACE(testing::Message() << "turns " << turns[0] << ", " << turns[1] << ", " << turns[2]);
    const auto lines = curorient_lines();
    // The direct and reciprocal differ for this cell.
    EXPECT_NE(lines[0], lines[1]);
    for (int k = 0; k < 4; k++) {
      double t[3];
      readline(lines[k], t);
      const bool direction = k % 2 == 0;
      const int along = k < 2 ? 1 : 3;  // viewer x, then z
      double v[3] = {0, 0, 0};
      for (int i = 1; i <= 3; i++)
        for (int c = 1; c <= 3; c++) v[c - 1] += t[i - 1] * (direction ? cb.axismat(i, c, 1) : cb.axisinv(i, c, 1));
      const double len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
      // Three decimals: the direction is good to a few thousandths.
      for (int c = 1; c <= 3; c++)
        EXPECT_NEAR(v[c - 1] / len, c == along ? 1 : 0, 5e-3) << "line " << k + 1 << " " << lines[k];
    }
  }
}

}  // namespace vx::test
