// The Z-matrix conversion: worked molecules, the orientation rule, the orientation of
// the first three atoms whatever the vector and normal, the refused rows, and the
// view left alone.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/state_block.h"
#include "core/vec3.h"
#include "dialogs/base/validators_data.h"
#include "support/fixture.h"
#include "zmatrix/zmatrix.h"
#include "zmatsupport.h"

namespace vx::test {
namespace {

using ZmatConv = ZmatModelTest;

using Pos = std::vector<std::vector<double>>;

struct Molecule {
  const char* what;
  ZRows rows;
  std::vector<double> orient;  // empty: the default
  Pos expected;                // to the 5 decimals of the listing
};

// Worked by hand from the building rules: atom 3 with angle atom 2 along +x and the
// reference point (100, 100, 0) has u = (1, 0, 0), e1 = (0, 0, -1), e2 = (0, 1, 0); a
// dihedral of 90 puts it along e1. A 180 degree bond continues the line A-B beyond B.
TEST_F(ZmatConv, MoleculesConvertToTheirWorkedPositions)
{
  const std::vector<double> turned = {1, 2, 3, 0, 1, 0, 1, 0, 0};
  const Molecule cases[] = {
      {"one atom", {zrow("C")}, turned, {{0, 0, 0}}},
      {"two atoms: no orientation, not even the position",
       {zrow("C"), zrow("O", 7, 1.2)},
       turned,
       {{0, 0, 0}, {1.2, 0, 0}}},
      {"water", water(), {}, {{0, 0, 0}, {0.96, 0, 0}, {-0.24036, 0.92942, 0}}},
      {"water, atom 3 with a dihedral of 90",
       {water()[0], water()[1], zrow("H", 1, 0.96, 2, 104.5, 0, 90)},
       {},
       {{0, 0, 0}, {0.96, 0, 0}, {-0.24036, 0, -0.92942}}},
      {"peroxide", peroxide(), {}, {{0, 0, 0}, {1.45, 0, 0}, {-0.16844, 0.95526, 0}, {1.61844, -0.47763, 0.82728}}},
      {"peroxide turned",
       peroxide(),
       turned,
       {{1, 2, 3}, {1, 3.45, 3}, {1, 1.83156, 2.04474}, {0.17272, 3.61844, 3.47763}}},
      {"linear chain, the dihedral atom on the line",
       {zrow("A"), zrow("B", 1, 1.0), zrow("C", 2, 1.5, 1, 180), zrow("D", 3, 1.0, 2, 180, 1, 37)},
       {},
       {{0, 0, 0}, {1, 0, 0}, {2.5, 0, 0}, {3.5, 0, 0}}},
  };
  for (const Molecule& m : cases) {
    SCOPED_TRACE(m.what);
    setzmat(m.rows, m.orient);
    ASSERT_EQ(zmatconv(), "");
    for (std::size_t k = 0; k < m.expected.size(); k++)
      for (int i = 0; i < 3; i++) EXPECT_NEAR(zm.zmatcart[k].xyz[i], m.expected[k][i], 5e-6) << "atom " << k + 1;
    EXPECT_STREQ(zm.zmatcart[0].label, m.rows[0].label);
    EXPECT_EQ(ui.count("message"), 0);
  }
}

TEST_F(ZmatConv, LabelAndTypeAreCarriedIntoTheAtoms)
{
  setzmat(water());
  ASSERT_EQ(zmatconv(), "");
  EXPECT_STREQ(zm.zmatcart[2].label, "H");
  EXPECT_EQ(zm.zmatcart[0].type, 8);
  EXPECT_EQ(zm.zmatcart[2].type, 1);
}

struct Rule {
  std::vector<double> typed;  // position, vector, normal
  ZmatOrientResult result;
  bool warned;
  std::vector<double> after;
};

TEST_F(ZmatConv, OrientationRuleWarnsReplacesAndNormalises)
{
  const Rule cases[] = {
      {{0, 0, 0, 1, 0, 0, 1, 0, 0}, ZmatOrientResult::Replaced, true, {0, 0, 0, 1, 0, 0, 0, 0, 1}},
      {{0, 0, 0, 1, 0, 0, -1, 0, 0}, ZmatOrientResult::Replaced, true, {0, 0, 0, 1, 0, 0, 0, 0, 1}},
      {{5, 6, 7, 0, 2, 0, 0, 0, 3}, ZmatOrientResult::Taken, false, {5, 6, 7, 0, 1, 0, 0, 0, 1}},
      // (0, -vz, vy) of (0, 3, 4) is (0, -4, 3).
      {{0, 0, 0, 0, 3, 4, 1, 1, 0}, ZmatOrientResult::Replaced, true, {0, 0, 0, 0, 0.6, 0.8, 0, -0.8, 0.6}},
      {{0, 0, 0, 1, 0, 0, 0, 0, -1}, ZmatOrientResult::Taken, false, {0, 0, 0, 1, 0, 0, 0, 0, -1}},
      // Directions count, not lengths: a normal 5e-5 off perpendicular (by its cosine)
      // is taken and made exactly perpendicular; 2e-4 off is not.
      {{0, 0, 0, 1, 0, 0, 0.00005, 0, 1}, ZmatOrientResult::Taken, false, {0, 0, 0, 1, 0, 0, 0, 0, 1}},
      {{0, 0, 0, 10, 0, 0, 0.00005, 0, 1}, ZmatOrientResult::Taken, false, {0, 0, 0, 1, 0, 0, 0, 0, 1}},
      {{0, 0, 0, 2, 0, 0, 0.0002, 0, 1}, ZmatOrientResult::Replaced, true, {0, 0, 0, 1, 0, 0, 0, 0, 1}},
      {{0, 0, 0, 0, 0.001, 1, 0, 1, 0},
       ZmatOrientResult::Replaced,
       true,
       {0, 0, 0, 0, 0.001 / std::sqrt(1.000001), 1 / std::sqrt(1.000001), 0, -1 / std::sqrt(1.000001),
        0.001 / std::sqrt(1.000001)}},
  };
  for (const Rule& c : cases) {
    ui.clear();
    double o[9];
    std::copy(c.typed.begin(), c.typed.end(), o);
    const ZmatOrientRule rule = zmatorientrule(o);
    EXPECT_EQ(rule.result, c.result);
    for (int i = 0; i < 9; i++) EXPECT_NEAR(o[i], c.after[i], 1e-12) << i;
    EXPECT_EQ(ui.count("message"), 0);  // the caller shows what the rule tells
    ShowRefusal(Refusal(rule.text, rule.title));
    ASSERT_EQ(ui.count("message"), c.warned ? 1 : 0);
    if (c.warned) {
      EXPECT_EQ(ui.of("message")[0].title, "Warning");
      EXPECT_EQ(ui.of("message")[0].text, "Vector and plane not parallel - plane will be reset to default");
    }
  }
}

// Zero, and a vector whose largest component is no normal double (below 2.2e-308),
// which keeps too few digits of the direction typed.
TEST_F(ZmatConv, OrientationRuleRefusesVectorsWithoutDirection)
{
  const struct {
    std::vector<double> typed;
    const char* text;
  } cases[] = {
      {{1, 1, 1, 0, 0, 0, 0, 0, 1}, "The 1-2 bond vector cannot be zero"},
      {{1, 1, 1, 0, 1, 0, 0, 0, 0}, "The plane normal cannot be zero"},
      {{1, 1, 1, 0, 4e-309, 1e-310, 0, 0, 1}, "The 1-2 bond vector cannot be zero"},
      {{1, 1, 1, 0, 1, 0, 1e-310, 0, -2e-309}, "The plane normal cannot be zero"},
  };
  for (const auto& c : cases) {
    ui.clear();
    double o[9];
    std::copy(c.typed.begin(), c.typed.end(), o);
    const ZmatOrientRule rule = zmatorientrule(o);
    EXPECT_EQ(rule.result, ZmatOrientResult::Refused);
    EXPECT_TRUE(std::equal(o, o + 9, c.typed.begin()));
    EXPECT_EQ(ui.count("message"), 0);
    ShowRefusal(Refusal(rule.text, rule.title));
    ASSERT_EQ(ui.count("message"), 1);
    EXPECT_EQ(ui.of("message")[0].title, "Error");
    EXPECT_EQ(ui.of("message")[0].text, c.text);
  }
}

// |v|, also for components whose squares a double cannot hold.
long double length(const double* v)
{
  long double sum = 0;
  for (int k = 0; k < 3; k++) sum += static_cast<long double>(v[k]) * v[k];
  return std::sqrt(sum);
}

// Whatever the lengths typed, from 3e-162 to 1e300: the rule decides on the directions
// alone, so it ends with the unit vector of the vector typed and a unit normal
// perpendicular to it, and a vector or normal typed longer or shorter changes nothing.
TEST_F(ZmatConv, OrientationRuleGivesAUnitNormalPerpendicularToTheVectorAtAnyScale)
{
  const double r2 = 1 / std::sqrt(2.0);
  const struct {
    const char* what;
    double v[3], n[3];
    ZmatOrientResult result;
    double after[6];  // the vector and the normal the rule leaves
  } cases[] = {
      {"a short vector, the normal out of its plane: replaced as for (0, 1, 0)",
       {0, 1e-7, 0},
       {0, 1, 1},
       ZmatOrientResult::Replaced,
       {0, 1, 0, 0, 0, 1}},
      {"a normal of length 3e-162", {1, 0, 0}, {0, 0, -3e-162}, ZmatOrientResult::Taken, {1, 0, 0, 0, 0, -1}},
      {"short, y and z below eps: replaced as for (1, 0, 1)",
       {1e-7, 0, 1e-7},
       {1, 0, 0},
       ZmatOrientResult::Replaced,
       {r2, 0, r2, 0, -1, 0}},
      {"short and parallel", {3e-200, 0, 0}, {-2e-200, 0, 0}, ZmatOrientResult::Replaced, {1, 0, 0, 0, 0, 1}},
      {"long and parallel", {0, 1e300, 1e300}, {0, 2e300, 2e300}, ZmatOrientResult::Replaced, {0, r2, r2, 0, -r2, r2}},
      {"long, perpendicular", {0, 2e200, 0}, {0, 0, 5e250}, ZmatOrientResult::Taken, {0, 1, 0, 0, 0, 1}},
      {"short vector, long normal",
       {1e-160, 2e-160, 2e-160},
       {2e170, -1e170, 0},
       ZmatOrientResult::Taken,
       {1.0 / 3, 2.0 / 3, 2.0 / 3, 2 / std::sqrt(5.0), -1 / std::sqrt(5.0), 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ui.clear();
    double o[9] = {1, 2, 3, c.v[0], c.v[1], c.v[2], c.n[0], c.n[1], c.n[2]};
    const ZmatOrientRule rule = zmatorientrule(o);
    EXPECT_EQ(rule.result, c.result);
    if (rule.result == ZmatOrientResult::Refused) continue;
    for (int i = 0; i < 6; i++) EXPECT_NEAR(o[3 + i], c.after[i], 1e-12) << i;
    EXPECT_NEAR(std::sqrt(dot3(o + 6, o + 6)), 1.0, 1e-12);
    const long double vlen = length(c.v);
    long double along = 0;
    for (int k = 0; k < 3; k++) along += o[6 + k] * (c.v[k] / vlen);
    EXPECT_NEAR(static_cast<double>(along), 0.0, 1e-12);
    ShowRefusal(Refusal(rule.text, rule.title));
    EXPECT_EQ(ui.count("message"), c.result == ZmatOrientResult::Replaced ? 1 : 0);
  }

  // Pairs of every kind (perpendicular, a little off, far off, parallel, opposed), each
  // typed at scales from 1e-300 to 1e300, the vector and the normal each at its own.
  const double pairs[][6] = {
      {1, 0, 0, 0, 0, -1},          {0.3, -0.4, 1, 1, 0, -0.3},  {1, 0.00002, 0, 0, 0.00003, 1},
      {0, 1, 0, 0, 1, 1},           {1, 0, 1, 1, 0, 0},          {-1, 0, 0, 0.5, 0.5, 0},
      {0.2, 0.5, -1, 0.2, 0.5, -1}, {0, 0.001, 1, 0, -1, 0.001}, {-0.7, 0.1, 0.2, 0.7, -0.1, -0.2},
  };
  const double scales[] = {1e-300, 3e-162, 1e-7, 1, 1e7, 1e300};
  for (const auto& p : pairs) {
    double plain[9] = {0, 0, 0, p[0], p[1], p[2], p[3], p[4], p[5]};
    const ZmatOrientResult want = zmatorientrule(plain).result;
    ASSERT_NE(want, ZmatOrientResult::Refused);
    for (double sv : scales)
      for (double sn : scales) {
        SCOPED_TRACE(testing::Message() << "pair " << p[0] << " " << p[1] << " " << p[2] << " / " << p[3] << " " << p[4]
                                        << " " << p[5] << ", scales " << sv << " " << sn);
        double o[9] = {0, 0, 0, p[0] * sv, p[1] * sv, p[2] * sv, p[3] * sn, p[4] * sn, p[5] * sn};
        const double typed[3] = {o[3], o[4], o[5]};
        const ZmatOrientResult result = zmatorientrule(o).result;
        EXPECT_EQ(result, want);
        if (result == ZmatOrientResult::Refused) continue;
        for (int i = 3; i < 9; i++) EXPECT_NEAR(o[i], plain[i], 1e-12) << i;
        EXPECT_NEAR(std::sqrt(dot3(o + 6, o + 6)), 1.0, 1e-12);
        const long double vlen = length(typed);
        long double along = 0;
        for (int k = 0; k < 3; k++) along += o[6 + k] * (typed[k] / vlen);
        EXPECT_NEAR(static_cast<double>(along), 0.0, 1e-12);
      }
  }
}

double dist(const double* a, const double* b)
{
  double d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
  return std::sqrt(dot3(d, d));
}

// For vectors all round the sphere (along -x and within a hair of +x among them) and
// normals perpendicular to them: atom 1 at the position, atom 2 along the vector, the
// plane of atoms 1 to 3 with the normal on the side the built frame's (0, 0, -1) has,
// and every distance of the default build kept. The turn angles come from arccos, good
// to some 1e-8 near 0 and 180 degrees.
TEST_F(ZmatConv, OrientationPutsTheFirstThreeAtomsWhateverTheVector)
{
  setzmat(peroxide());
  ASSERT_EQ(zmatconv(), "");
  const std::vector<ZmatAtom> plain(zm.zmatcart.begin(), zm.zmatcart.begin() + 4);
  const double vals[] = {-1, -0.5, 0, 1e-9, 0.3, 1};
  int checked = 0;
  for (double vx : vals)
    for (double vy : vals)
      for (double vz : vals)
        for (int side = 0; side < 2; side++) {
          double o[9] = {0.5, -2, 7, vx, vy, vz, 0, 0, 0};
          // Any vector perpendicular to the bond vector, turned by side.
          const double helper[3] = {std::fabs(vx) < 0.9 ? 1.0 : 0.0, std::fabs(vx) < 0.9 ? 0.0 : 1.0, 0.0};
          double n[3];
          cross3(o + 3, helper, n);
          if (!normalise3(n)) continue;
          double other[3];
          cross3(o + 3, n, other);
          std::copy(side ? other : n, (side ? other : n) + 3, o + 6);
          if (zmatorientrule(o).result != ZmatOrientResult::Taken) continue;
          setzmat(peroxide(), std::vector<double>(o, o + 9));
          ASSERT_EQ(zmatconv(), "");
          const double* p1 = zm.zmatcart[0].xyz;
          const double* p2 = zm.zmatcart[1].xyz;
          const double* p3 = zm.zmatcart[2].xyz;
          double b[3] = {p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]};
          double c[3] = {p3[0] - p1[0], p3[1] - p1[1], p3[2] - p1[2]};
          double bc[3];
          cross3(b, c, bc);
          normalise3(b);
          normalise3(bc);
          SCOPED_TRACE(testing::Message() << "vector " << vx << " " << vy << " " << vz << " side " << side);
          for (int i = 0; i < 3; i++) {
            EXPECT_NEAR(p1[i], o[i], 1e-12);
            EXPECT_NEAR(b[i], o[3 + i], 1e-7);
            EXPECT_NEAR(bc[i], -o[6 + i], 1e-7);  // the built frame: (+x) x (+y) = -(0, 0, -1)
          }
          for (int i = 0; i < 4; i++)
            for (int j = i + 1; j < 4; j++)
              EXPECT_NEAR(dist(zm.zmatcart[i].xyz, zm.zmatcart[j].xyz), dist(plain[i].xyz, plain[j].xyz), 1e-7);
          checked++;
        }
  EXPECT_GT(checked, 300);
}

TEST_F(ZmatConv, ConversionLeavesTheViewAlone)
{
  const double view[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
  std::memcpy(sb.viewmat, view, sizeof view);
  sb.rotaxis[0] = 0.25, sb.rotaxis[1] = 0.5, sb.rotaxis[2] = 0.75;
  setzmat(peroxide(), {1, 2, 3, 0, 1, 0, 1, 0, 0});
  ASSERT_EQ(zmatconv(), "");
  EXPECT_TRUE(std::equal(view, view + 9, sb.viewmat));
  EXPECT_EQ(sb.rotaxis[0], 0.25);
  EXPECT_EQ(sb.rotaxis[1], 0.5);
  EXPECT_EQ(sb.rotaxis[2], 0.75);
}

struct BadRows {
  ZRows rows;
  const char* text;
};

// Every row is checked before anything is converted; a row that cannot be placed
// stops the conversion. Either way the converted atoms stay as they were.
TEST_F(ZmatConv, RowsThatCannotBePlacedAreRefusedWithTheirNumber)
{
  const ZmatRow a1 = zrow("A"), a2 = zrow("B", 1, 1.0), a3 = zrow("C", 2, 1.0, 1, 90);
  const BadRows cases[] = {
      {{a1, a2, zrow("C", 0, 1.0, 1, 90)}, "row 3: bond atom 0 is not one of atoms 1 to 2"},
      {{a1, a2, zrow("C", 2, 1.0, 3, 90)}, "row 3: angle atom 3 is not one of atoms 1 to 2"},
      {{a1, a2, zrow("C", -1, 1.0, 1, 90)}, "row 3: bond atom -1 is not one of atoms 1 to 2"},
      {{a1, a2, a3, zrow("D", 3, 1.0, 2, 90, 4, 0)}, "row 4: dihedral atom 4 is not one of atoms 1 to 3"},
      {{a1, a2, a3, zrow("D", 3, 1.0, 2, 90, 0, 0), zrow("E", 9, 1.0, 2, 90, 1, 0)},
       "row 4: dihedral atom 0 is not one of atoms 1 to 3"},
      {{a1, a2, zrow("C", 1, 1.0, 1, 90)}, "row 3: the bond atom and the angle atom lie at one place"},
      // A bond distance of 0 or less is refused in its own row, also where nothing
      // meets the atom it misplaces; before the atom numbers of the rows after it.
      {{a1, zrow("B", 1, 0.0), zrow("C", 1, 1.0, 2, 90)}, "row 2: the bond distance 0 must be greater than 0"},
      {{a1, zrow("B", 1, -0.0), zrow("C", 2, 1.0, 1, 90)}, "row 2: the bond distance 0 must be greater than 0"},
      {{a1, zrow("B", 1, -1.0), zrow("C", 1, 2.0, 2, 90)}, "row 2: the bond distance -1 must be greater than 0"},
      {{a1, a2, zrow("C", 1, 0.0, 2, 90), zrow("D", 3, 1.0, 1, 90, 2, 0)},
       "row 3: the bond distance 0 must be greater than 0"},
      {{a1, a2, zrow("C", 0, -2.5, 1, 90)}, "row 3: the bond distance -2.5 must be greater than 0"},
      {{a1, a2, a3, zrow("D", 3, 0.0, 2, 90, 1, 0)}, "row 4: the bond distance 0 must be greater than 0"},
      // H2O2 with H1's distance typed negative: H1 would be mirrored through O1, and its
      // angle at O1 become 80 degrees instead of 100.
      {{peroxide()[0], peroxide()[1], zrow("H1", 1, -0.97, 2, 100), peroxide()[3]},
       "row 3: the bond distance -0.97 must be greater than 0"},
      // Too short to tell the atoms apart, though above 0: named in its own row, not in
      // the row that meets it.
      {{a1, a2, zrow("C", 2, 1e-9, 1, 180), zrow("D", 2, 1.0, 3, 90, 1, 0)},
       "row 3: the bond distance 1e-09 puts atom 3 at the place of atom 2"},
      {{a1, a2, zrow("C", 2, 1.0, 1, 180), zrow("D", 3, 1.0, 2, 90, 1, 0)},
       "row 4: the dihedral atom lies on the line of the bond atom and the angle atom"},
      {{a1, a2, a3, zrow("D", 3, 1.0, 2, 90, 2, 0)},
       "row 4: the dihedral atom lies on the line of the bond atom and the angle atom"},
  };
  for (const BadRows& c : cases) {
    SCOPED_TRACE(c.text);
    ui.clear();
    setzmat(c.rows);
    for (ZmatAtom& a : zm.zmatcart) a.xyz[0] = 42.0;
    const std::string why = zmatconv();
    EXPECT_EQ(ui.count("message"), 0);  // the caller shows the refusal
    ShowRefusal(Refusal(why));
    ASSERT_EQ(ui.count("message"), 1);
    EXPECT_EQ(ui.of("message")[0].title, "Error");
    EXPECT_EQ(ui.of("message")[0].text, c.text);
    for (const ZmatAtom& a : zm.zmatcart) EXPECT_EQ(a.xyz[0], 42.0);
  }
}

TEST_F(ZmatConv, AtomTwoIgnoresItsAtomNumbers)
{
  setzmat({zrow("A"), zrow("B", -5, 2.0, 0, 0, 99, 0)});
  ASSERT_EQ(zmatconv(), "");
  EXPECT_EQ(zm.zmatcart[1].xyz[0], 2.0);
}

TEST_F(ZmatConv, GrowthAddsZeroRowsAndKeepsTheOldOnes)
{
  setzmat(water());
  for (int k = 3; k < zm.maxzmat; k++) zm.zmatrow[k] = zrow("junk", 5, 5, 5, 5, 5, 5, 5);
  const int before = zm.maxzmat;
  ASSERT_TRUE(zmatgrow());
  ASSERT_EQ(zm.maxzmat, before + zmatinc);
  ASSERT_EQ(zm.zmatrow.size(), static_cast<std::size_t>(zm.maxzmat));
  ASSERT_EQ(zm.zmatcart.size(), static_cast<std::size_t>(zm.maxzmat));
  EXPECT_STREQ(zm.zmatrow[2].label, "H");
  EXPECT_EQ(zm.zmatrow[2].angle, 104.5);
  for (int k = before; k < zm.maxzmat; k++) {
    const ZmatRow& r = zm.zmatrow[k];
    EXPECT_TRUE(r.label[0] == 0 && r.type == 0 && r.bondatom == 0 && r.angatom == 0 && r.dihatom == 0 &&
                r.dist == 0 && r.angle == 0 && r.dihed == 0)
        << "row " << k;
  }
}

TEST_F(ZmatConv, LabelsAreKeptAsOneWordOfSixCharacters)
{
  const struct {
    std::string typed;
    const char* kept;
  } cases[] = {
      {"", "XX"}, {"C", "C"}, {"C 1", "C_1"}, {"\tOx", "_Ox"}, {"Carbon12", "Carbon"}, {"ab  cdefg", "ab__cd"},
  };
  for (const auto& c : cases) {
    char label[8];
    std::memset(label, '#', sizeof label);
    setzmatlabel(label, c.typed);
    EXPECT_STREQ(label, c.kept) << '"' << c.typed << '"';
    EXPECT_EQ(label[7], 0);
  }
}

}  // namespace
}  // namespace vx::test
