// The ORTEP reader: the cell in degrees or as cosines, operators from symmetry cards
// checked with gemmi, the ends of the symmetry and atom sections, files cut short or
// broken, and the developer tool on the fixture with gemmi's group of its operators.
#include <dirent.h>

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "import/imp_ortep.h"
#include "import/impback.h"
#include "import/import.h"
#include "support/importtest.h"

namespace vx {
namespace {

using test::Said;

const std::string kNoCell = "Message|Unit-cell not found - Cartesian axes will be used";
const std::string kBadCell = "Error|Error reading cell line";
const std::string kAxes = "Message|Warning: space group does not match axis type";
const std::string kNoAtoms = "Error|EOF or other error reading coordinates";

// A symmetry card: flag, then per row the translation and the x, y, z coefficients.
std::string symcard(int flag, const double t[3], const int c[3][3])
{
  char s[96];
  std::snprintf(s, sizeof s, "%1d%14.9f%3d%3d%3d%15.9f%3d%3d%3d%15.9f%3d%3d%3d\n", flag, t[0], c[0][0], c[0][1],
                c[0][2], t[1], c[1][0], c[1][1], c[1][2], t[2], c[2][0], c[2][1], c[2][2]);
  return s;
}
const double kZero[3] = {0, 0, 0};
const int kIdentity[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
const std::string kAtoms = "C1        0.100000 0.200000 0.300000 1.000000 0.000000        1\n"
                           "10.010000 0.010000 0.010000 0.000000 0.000000 0.000000        0\n";

class OrtepTest : public test::ImportTest {
protected:
  OrtepTest() : ImportTest(9, readortep, "input.ort") {}
};

// Angles in degrees or as cosines; a cosine outside [-1, 1], a short card or a card
// that does not convert gives no cell. The identity alone gives P 1, which is said not
// to be a group of the hexagonal axes or of the unit cube.
TEST_F(OrtepTest, CellCard)
{
  // Hand computation: arccos(0) = 90, arccos(-0.5) = 120, arccos(0.1), (0.2), (0.3) in
  // degrees from a calculator, each divided by the program's degree 0.01745329252 rather than pi / 180.
  const double k = (M_PI / 180.0) / 0.01745329252;
  struct Case {
    const char* card;
    Said said;
    double cell[6];
  } cases[] = {
      {" 4.913400 4.913400 5.405200 0.000000 0.000000-0.500000",
       {kAxes},
       {4.9134, 4.9134, 5.4052, 90 * k, 90 * k, 120 * k}},
      {" 4.913400 4.913400 5.405200 90.00000 90.00000 120.0000", {kAxes}, {4.9134, 4.9134, 5.4052, 90, 90, 120}},
      {" 5.000000 6.000000 7.000000 0.100000 0.200000 0.300000",
       {},
       {5, 6, 7, 84.26082952273322 * k, 78.46304096718453 * k, 72.54239687627792 * k}},
      // alpha alone does not decide: beta and gamma are no cosines
      {" 5.000000 6.000000 7.000000 0.500000 90.00000 90.00000",
       {test::atline(kBadCell, 2), kNoCell, kAxes},
       {1, 1, 1, 90, 90, 90}},
      {" 4.913400 4.913400 5.405200 0.000000 0.000000 1.500000",
       {test::atline(kBadCell, 2), kNoCell, kAxes},
       {1, 1, 1, 90, 90, 90}},
      {" 4.913400 4.913400 5.405200 0.000000 0.000000",
       {test::atline(kBadCell, 2), kNoCell, kAxes},
       {1, 1, 1, 90, 90, 90}},
      {" 4.913400 4.913400 5.405200 0.000000 0.000000   x.500",
       {test::atline(kBadCell, 2), kNoCell, kAxes},
       {1, 1, 1, 90, 90, 90}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(import(std::string("title\n") + c.card + "\n" + symcard(1, kZero, kIdentity) + kAtoms), c.said)
        << c.card;
    ASSERT_TRUE(ok) << c.card;
    const int x = cb.ixtl;
    const double got[6] = {cb.cella(x), cb.cellb(x), cb.cellc(x), cb.cellal(x), cb.cellbe(x), cb.cellga(x)};
    for (int i = 0; i < 6; i++) EXPECT_NEAR(got[i], c.cell[i], 1e-9) << c.card << " value " << i;
  }
}

// Each card's rows are the operator's rows: gemmi reads the stored texts as the
// intended operators.
TEST_F(OrtepTest, SymmetryCardsGiveOperators)
{
  const double half[3] = {0.5, 0.0, 0.5};
  const double third[3] = {0.0, 0.0, 1.0 / 3.0};
  const double twothirds[3] = {0.0, 0.0, 2.0 / 3.0};
  const int mirror[3][3] = {{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  const int three[3][3] = {{0, -1, 0}, {1, -1, 0}, {0, 0, 1}};
  const int threesq[3][3] = {{-1, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
  const std::string cell = " 5.000000 6.000000 7.000000 90.00000 90.00000 90.00000\n";
  // B m 1 1: the mirror across a, which the class m has across b.
  EXPECT_EQ(import("t\n" + cell + symcard(0, kZero, kIdentity) + symcard(0, half, kIdentity) +
                   symcard(0, kZero, mirror) + symcard(1, half, mirror) + kAtoms),
            Said{"Message|Space group 8 needs its standard setting: cell transformed to a = 7, b = 5, c = 6, alpha = "
                 "90, beta = 90, gamma = 90"});
  ASSERT_EQ(cb.nsymxyz, 4);
  EXPECT_EQ(test::sameops({{cb.symxyz(2).c_str(), "x+1/2,y,z+1/2"},
                           {cb.symxyz(3).c_str(), "-x,y,z"},
                           {cb.symxyz(4).c_str(), "-x+1/2,y,z+1/2"}}),
            "111\n");
  const std::string hex = " 5.000000 5.000000 7.000000 0.000000 0.000000-0.500000\n";
  EXPECT_EQ(import("t\n" + hex + symcard(0, kZero, kIdentity) + symcard(0, third, three) +
                   symcard(1, twothirds, threesq) + kAtoms),
            Said{});
  ASSERT_EQ(cb.nsymxyz, 3);
  EXPECT_EQ(test::sameops({{cb.symxyz(2).c_str(), "-y,x-y,z+1/3"}, {cb.symxyz(3).c_str(), "-x+y,-x,z+2/3"}}), "11\n");
  EXPECT_EQ(cb.sgnum, 144);

  // One flagged card is one operator; cards after it are atom cards.
  import("t\n" + cell + symcard(1, kZero, kIdentity) + kAtoms);
  EXPECT_EQ(cb.nsymxyz, 1);
  EXPECT_EQ(atomcount(), 1);
}

// The ends of the sections: the flagged atom card ends the file's use; the end of the
// file ends the symmetry section and the atom list with its message; 192 cards
// without a flag are the most.
TEST_F(OrtepTest, SectionEnds)
{
  const std::string head = "t\n 5.000000 5.000000 5.000000 90.00000 90.00000 90.00000\n";
  const double t1[3] = {0.5, 0.5, 0.5};
  struct Case {
    std::string body;
    Said said;
    int ops, atoms;
  } cases[] = {
      {symcard(1, kZero, kIdentity) + kAtoms + "C2        0.1 0.2 0.3\nbroken\n", {}, 1, 1},
      {symcard(1, kZero, kIdentity), {test::atline(kNoAtoms, 3)}, 1, 0},
      // the file ends before the flagged card: the cards read so far, no more
      {symcard(0, kZero, kIdentity) + symcard(0, t1, kIdentity), {test::atline(kNoAtoms, 4)}, 2, 0},
      {"", {test::atline(kNoAtoms, 2)}, 0, 0},
      // an atom whose second card is missing is not taken
      {symcard(1, kZero, kIdentity) + "C1        0.100000 0.200000 0.300000 1.000000 0.000000        1\n",
       {test::atline(kNoAtoms, 4)},
       1,
       0},
  };
  for (const Case& c : cases) {
    Said said = import(head + c.body);
    ASSERT_TRUE(ok) << c.body;
    // Without operators the group assignment adds its own notes after ours.
    said.resize(std::min(said.size(), c.said.size()));
    EXPECT_EQ(said, c.said) << c.body;
    EXPECT_EQ(cb.nsymxyz, c.ops) << c.body;
    EXPECT_EQ(atomcount(), c.atoms) << c.body;
  }

  std::string many;
  for (int k = 0; k < 200; k++) many += symcard(0, kZero, kIdentity);
  const Said said = import(head + many);
  ASSERT_TRUE(ok);
  ASSERT_GE(said.size(), 2u);
  EXPECT_EQ(said[0], "Error|Too many symmetry lines in line 194");  // title, cell and 192 cards
  EXPECT_EQ(cb.nsymxyz, 192);
}

// A file without a title card is refused and the crystal stays as it was; the file
// is open once and closed at the end, whichever way the reader ends.
TEST_F(OrtepTest, RefusedFilesAndTheHandle)
{
  auto openfiles = [] {
    int n = 0;
    if (DIR* d = opendir("/proc/self/fd")) {
      while (readdir(d)) n++;
      closedir(d);
    }
    return n;
  };
  cb.cella(cb.ixtl) = 4.2;
  cb.xtltitle(cb.ixtl) = "kept";
  const int before = openfiles();
  const std::string image = test::image();
  EXPECT_EQ(import(""), Said{"Error|Error reading ORTEP file"});
  EXPECT_FALSE(ok);
  EXPECT_TRUE(test::image() == image);
  EXPECT_EQ(openfiles(), before);

  import("t\n 5.000000 5.000000 5.000000 90.00000 90.00000 90.00000\n" + symcard(1, kZero, kIdentity) + kAtoms);
  EXPECT_TRUE(ok);
  EXPECT_EQ(openfiles(), before);

  // A folder is no import file.
  path = dir;
  EXPECT_EQ(import(""), Said{"Error|File open failed"});
}

// gemmi's group of the operators in the symmetry cards (columns as the card format
// gives them), as "number hall".
std::string gemmigroup(const std::string& file)
{
  return test::gemmi(R"PY(
import sys, gemmi
from fractions import Fraction
ops = []
for line in open(sys.argv[1]).read().split('\n')[2:]:
    line = line.ljust(72)
    terms = []
    for t0, c0 in ((1, 15), (24, 39), (48, 63)):
        c = [int(line[c0 + 3 * k:c0 + 3 * k + 3]) for k in range(3)]
        t = Fraction(float(line[t0:c0])).limit_denominator(12)
        terms.append(''.join('%+d%s' % (v, 'xyz'[k]) for k, v in enumerate(c) if v) + ('%+d/%d' % (t.numerator, t.denominator) if t else ''))
    ops.append(gemmi.Op(','.join(terms).replace('1x', 'x').replace('1y', 'y').replace('1z', 'z')))
    if line[0] != '0':
        break
g = gemmi.GroupOps(ops)
g.add_missing_elements()
sg = gemmi.find_spacegroup_by_ops(g)
print(sg.number, sg.hall.strip())
)PY",
                    "'" + file + "'");
}

TEST(VxImportOrtep, Fixture)
{
  const std::string file = test::importdata("quartz.ort");
  const test::ImportRun r = test::vximport(11, file);
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out,
            "status 0\ntitle alpha-quartz SiO2 (cell angles as cosines)\ncell 4.9134 4.9134 5.4052 90 90 120\n"
            "spacegroup 154 - P 32 2\"\natoms 2\nforms 2\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(gemmigroup(file), "154 P 32 2\"\n");
}

}  // namespace
}  // namespace vx
