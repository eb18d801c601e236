// The cell functions: whether six numbers form a lattice, the crystal system they imply
// (exactly, as the data file compares, and within the import's rounding), and the
// crystal's six cell fields.
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "core/cell.h"
#include "core/crystal_block.h"
#include "core/tolerances.h"
#include "support/fixture.h"

namespace vx {
namespace {

class CellTest : public test::ModelTest {};

// The import's tolerances: single-precision 0.01 degree and 0.0001.
const double kImportAngle = static_cast<double>(0.01f);
const double kImportLength = static_cast<double>(0.0001f);

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The metric of a cell and back; carried to new axes (the primitive cell of a
// face-centred cube is the rhombohedron of edge a / sqrt 2 and angles 60); averaged
// over the rotations of a 4-fold axis along c (a and b become the root mean square of
// the two, gamma 90; c and the right angles stay).
TEST_F(CellTest, MetricOfACellCarriedAndAveraged)
{
  auto near = [](const double* got, const double* want) {
    for (int i = 0; i < 6; i++) EXPECT_NEAR(got[i], want[i], 1e-9) << i;
  };
  const double triclinic[6] = {5.1, 6.3, 7.7, 80.5, 96.25, 101.0};
  double back[6];
  metriccell(cellmetric(triclinic), back);
  near(back, triclinic);

  const double cube[6] = {4.0, 4.0, 4.0, 90.0, 90.0, 90.0};
  const int primitive[9] = {0, 1, 1, 1, 0, 1, 1, 1, 0};  // (b+c)/2, (a+c)/2, (a+b)/2
  const CellMetric g = carriedmetric(cellmetric(cube), primitive, 2);
  double rhomb[6];
  metriccell(g, rhomb);
  const double want[6] = {std::sqrt(8.0), std::sqrt(8.0), std::sqrt(8.0), 60.0, 60.0, 60.0};
  near(rhomb, want);
  EXPECT_NEAR(g[1], 4.0, 1e-12);  // a'.b' = a^2 / 4

  const double cell[6] = {5.0, 6.0, 7.0, 90.0, 90.0, 84.0};
  const std::vector<std::array<int, 9>> fourfold = {{1, 0, 0, 0, 1, 0, 0, 0, 1},
                                                    {0, -1, 0, 1, 0, 0, 0, 0, 1},
                                                    {-1, 0, 0, 0, -1, 0, 0, 0, 1},
                                                    {0, 1, 0, -1, 0, 0, 0, 0, 1}};
  double tetragonal[6];
  metriccell(averagedmetric(cellmetric(cell), fourfold), tetragonal);
  const double ab = std::sqrt((25.0 + 36.0) / 2.0);
  const double square[6] = {ab, ab, 7.0, 90.0, 90.0, 90.0};
  near(tetragonal, square);
}

// The squared volume of the unit-edge cell against the cells' known volumes.
TEST_F(CellTest, UnitVolumeOfKnownCells)
{
  const double sin100 = std::sin(100 * kRadPerDeg);
  struct Case {
    const char* name;
    double cell[6];
    double volume2;
  } cases[] = {
      {"cube", {2, 3, 4, 90, 90, 90}, 1.0},
      {"monoclinic: sin(beta)", {3, 4, 5, 90, 100, 90}, sin100 * sin100},
      {"hexagonal: sin(120)", {3, 3, 5, 90, 90, 120}, 0.75},
      {"rhombohedral 60, the primitive cell of the fcc lattice: a^3 / sqrt(2)", {1, 1, 1, 60, 60, 60}, 0.5},
      {"flat", {1, 1, 1, 60, 60, 120}, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(unitvolume2(c.cell, kRadPerDeg), c.volume2, 1e-15);
  }
  const double none[6] = {1, 1, 1, 30, 40, 100};
  EXPECT_LT(unitvolume2(none, kRadPerDeg), 0.0);
}

TEST_F(CellTest, LatticeOrNot)
{
  struct Case {
    const char* name;
    double cell[6];
    bool engine, import;  // cellok with kMinCellVolume2, with kMinImportVolume2
  } cases[] = {
      {"orthorhombic", {3, 4, 5, 90, 90, 90}, true, true},
      {"triclinic", {3, 4, 5, 80, 85, 95}, true, true},
      {"edge 0", {0, 4, 5, 90, 90, 90}, false, false},
      {"negative edge", {3, -4, 5, 90, 90, 90}, false, false},
      {"edge not a number", {3, 4, kNan, 90, 90, 90}, false, false},
      {"infinite edge", {kInf, 4, 5, 90, 90, 90}, false, false},
      // Each edge finite, but the volume (and so every reciprocal axis) overflows.
      {"volume beyond a double", {1e120, 1e120, 1e120, 90, 90, 90}, false, false},
      {"angle 0", {3, 4, 5, 0, 90, 90}, false, false},
      {"angle 180", {3, 4, 5, 90, 180, 90}, false, false},
      {"angle not a number", {3, 4, 5, 90, 90, kNan}, false, false},
      // alpha + beta = gamma: the three edges lie in one plane.
      {"flat", {5, 5, 5, 60, 60, 120}, false, false},
      {"sum of two below the third", {5, 5, 5, 30, 40, 100}, false, false},
      // 1 + 2 cos a cos b cos g - cos2 a - cos2 b - cos2 g = 2.3e-7: a lattice, but less
      // volume than an imported cell must have.
      {"nearly flat", {5, 5, 5, 60, 60, 119.99999}, true, false},
      // 2.3e-5: enough for both.
      {"flat by a thousandth", {5, 5, 5, 60, 60, 119.999}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(cellok(c.cell, kMinCellVolume2), c.engine);
    EXPECT_EQ(cellok(c.cell, kMinImportVolume2), c.import);
  }
}

TEST_F(CellTest, CrystalSystemExactAndWithinTheImportRounding)
{
  struct Case {
    const char* name;
    double cell[6];
    int exact, exactaxis;    // tolerances 0
    int import, importaxis;  // the import's tolerances
  } cases[] = {
      {"unit cube", {1, 1, 1, 90, 90, 90}, 8, -1, 8, -1},
      {"cubic", {2, 2, 2, 90, 90, 90}, 7, -1, 7, -1},
      {"tetragonal", {2, 2, 3, 90, 90, 90}, 5, -1, 5, -1},
      {"orthorhombic", {2, 3, 4, 90, 90, 90}, 3, -1, 3, -1},
      {"rhombohedral", {3, 3, 3, 70, 70, 70}, 4, -1, 4, -1},
      {"equal angles, edges apart", {5, 5, 6, 80, 80, 80}, 1, -1, 1, -1},
      {"hexagonal", {3, 3, 5, 90, 90, 120}, 6, -1, 6, -1},
      {"monoclinic, b unique", {3, 4, 5, 90, 100, 90}, 2, 0, 2, 0},
      {"monoclinic, a unique", {3, 4, 5, 100, 90, 90}, 2, 1, 2, 1},
      {"monoclinic, c unique", {3, 4, 5, 90, 90, 110}, 2, 2, 2, 2},
      {"gamma 120 but a and b differ", {3, 4, 5, 90, 90, 120}, 2, 2, 2, 2},
      {"triclinic", {3, 4, 5, 80, 85, 95}, 1, -1, 1, -1},
      // Numbers a file rounded: one system exactly, another within the rounding.
      {"right angles to 0.004 degree", {5, 5, 5, 90.004, 90, 89.996}, 1, -1, 7, -1},
      {"hexagonal edges to 0.00005", {3.00005, 3, 5, 90, 90, 120}, 2, 2, 6, -1},
      {"unit edges to 0.00005", {1.00005, 1, 1, 90, 90, 90}, 3, -1, 8, -1},
      {"rhombohedral angles to 0.005", {3, 3, 3, 70.005, 70, 70}, 1, -1, 4, -1},
      {"rhombohedral edges to 0.00005", {3.00005, 3, 3, 70, 70, 70}, 1, -1, 4, -1},
      // Beyond the rounding the import tells them apart too.
      {"a right angle off by 0.02", {5, 5, 5, 90.02, 90, 90}, 2, 1, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CellSystem exact = crystalsystem(c.cell, 0.0, 0.0);
    EXPECT_EQ(exact.system, c.exact);
    EXPECT_EQ(exact.uniqueaxis, c.exactaxis);
    const CellSystem imported = crystalsystem(c.cell, kImportAngle, kImportLength);
    EXPECT_EQ(imported.system, c.import);
    EXPECT_EQ(imported.uniqueaxis, c.importaxis);
  }
}

TEST_F(CellTest, TheSixFieldsOfACrystal)
{
  const double cell[6] = {3.5, 4.25, 5.125, 81, 82.5, 96};
  setcell(3, cell);
  const double fields[6] = {cb.cella(3), cb.cellb(3), cb.cellc(3), cb.cellal(3), cb.cellbe(3), cb.cellga(3)};
  double back[6] = {};
  getcell(3, back);
  for (int k = 0; k < 6; k++) {
    EXPECT_EQ(fields[k], cell[k]) << k;
    EXPECT_EQ(back[k], cell[k]) << k;
  }
  EXPECT_EQ(cb.cella(2), 0);  // the neighbours untouched
  EXPECT_EQ(cb.cellga(4), 0);
  EXPECT_EQ(impossiblecell(3),
            "Impossible unit cell for crystal 3: a = 3.5, b = 4.25, c = 5.125, alpha = 81, beta = 82.5, gamma = 96");
}

}  // namespace
}  // namespace vx
