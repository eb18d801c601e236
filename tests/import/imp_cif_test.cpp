// The CIF reader: items and loop tables into the header, the chosen data block, faces
// to forms, the macromolecular warning, bounded stores, hostile files that leave the
// crystal as it was, and every fixture through the developer tool, checked against
// gemmi reading the same tags.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/capacity.h"
#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/engine.h"
#include "core/freshstart.h"
#include "core/state_block.h"
#include "devsupport/oracle.h"
#include "files/datafile.h"
#include "import/imp_cif.h"
#include "import/impback.h"
#include "import/import.h"
#include "spacegroup/sg_lib.h"
#include "spacegroup/sg_oracle.h"
#include "support/importtest.h"

namespace vx {
namespace {

using test::image;
using test::Said;

const std::string kPdb =
    "Message|This is apparently a PDB/mmCIF file, giving data for a molecule.  Imported data will probably be "
    "invalid.  You may be able to get the data from the CRYST1 line";
const std::string kCellMissing = "Warning| Cell dimension(s) missing!";
const std::string kNoCell = "Message|Unit-cell not found - Cartesian axes will be used";
const std::string kNoSymmetry = "Message|Insufficient information to assign symmetry - default P-1 will be used";
const std::string kCube = "_cell_length_a 5\n_cell_length_b 5\n_cell_length_c 5\n";
const std::string kCubeP = kCube + "_symmetry_space_group_name_H-M 'P m -3 m'\n";
const std::string kAxes = "Message|Warning: space group does not match axis type";

class CifTest : public test::ImportTest {
protected:
  CifTest() : ImportTest(3, readcif, "file.cif") {}
};

int forms() { return cb.formlast(cb.ixtl) - cb.formfirst(cb.ixtl) + 1; }

// A CIF of a cell, in full precision, and an H-M symbol.
std::string celltext(const std::array<double, 6>& c, const char* group)
{
  return strformat(
      "data_x\n_cell_length_a %.17g\n_cell_length_b %.17g\n_cell_length_c %.17g\n_cell_angle_alpha %.17g\n"
      "_cell_angle_beta %.17g\n_cell_angle_gamma %.17g\n_symmetry_space_group_name_H-M '%s'\n",
      c[0], c[1], c[2], c[3], c[4], c[5], group);
}

// A title longer than the crystal keeps (63 bytes) is cut between characters: a data
// block named by forty "é" (two bytes each) gives 31 of them, not 31 and a lone byte.
TEST_F(CifTest, LongTitleIsCutBetweenCharacters)
{
  std::string name;
  for (int k = 0; k < 40; k++) name += "\xC3\xA9";
  EXPECT_EQ(import("data_" + name + "\n" + kCubeP), Said{});
  ASSERT_TRUE(ok);
  EXPECT_EQ(std::string(cb.xtltitle(cb.ixtl).c_str()), name.substr(0, 62));
}

// Single items: numbers with uncertainties, unit tags, quoted symbols, the older and
// the current names of the space-group items.
TEST_F(CifTest, Items)
{
  struct Case {
    std::string text;
    double a, c;
    std::string hm;  // the crystal's symbol after the import
    int sgnum;
    Said said;
  } cases[] = {
      {"data_x\n_cell_length_a 5.4307(2)\n_cell_length_b 5.4307\n_cell_length_c 5.4307\n"
       "_symmetry_space_group_name_H-M 'F d -3 m'\n",
       5.4307, 5.4307, "F d -3 m", 227, {}},
      {"data_x\n_cell_length_a_nm 0.54321(7)\n_cell_length_b 5.4321\n_cell_length_c_pm 1200\n"
       "_symmetry_space_group_name_H-M \"P 4/m m m\"\n",
       5.4321, 12.0, "P 4/m m m", 123, {}},
      // The current names alone give the group; the older name wins over them.
      {"data_x\n" + kCube + "_space_group_name_H-M_alt 'P m -3 m'\n", 5, 5, "P m -3 m", 221, {}},
      {"data_x\n" + kCube + "_space_group_name_H-M_alt 'P m -3 m'\n_symmetry_space_group_name_H-M 'F m -3 m'\n", 5, 5,
       "F m -3 m", 225, {}},
      {"data_x\n" + kCube + "_space_group_IT_number 229\n", 5, 5, "I_m_-3_m", 229, {}},
      {"data_x\n" + kCube + "_symmetry_Int_tables_number 225\n_space_group_IT_number 229\n", 5, 5, "F_m_-3_m", 225, {}},
      // The value on the line after its tag; unknown values; a comment after a quote.
      {"data_x\n" + kCube + "_symmetry_space_group_name_H-M\n 'P m -3 n'  \n", 5, 5, "P m -3 n", 223, {}},
      {"data_x\n" + kCube + "_symmetry_space_group_name_H-M ?\n_space_group_name_H-M_alt 'I a -3 d' # cubic\n", 5,
       5, "I a -3 d", 230, {}},
      // Tags in any case; a text field is passed over as a whole.
      {"DATA_x\n_CELL_LENGTH_A 5\n_cell_length_B 5\n_Cell_Length_C 5\n_publ_section_title\n;\n_cell_length_a 9\n"
       "loop_\n;\n_SYMMETRY_SPACE_GROUP_NAME_H-M 'P 2 3'\n",
       5, 5, "P 2 3", 195, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(import(c.text), c.said) << c.text;
    EXPECT_TRUE(ok) << c.text;
    EXPECT_NEAR(cb.cella(1), c.a, 1e-9) << c.text;
    EXPECT_NEAR(cb.cellc(1), c.c, 1e-9) << c.text;
    EXPECT_EQ(cb.sgnum, c.sgnum) << c.text;
    EXPECT_EQ(std::string(cb.sghm.c_str()), c.hm) << c.text;
    EXPECT_EQ(asked, 0) << c.text;
  }
}

// What the back end makes of the symmetry a block gives: the Hall symbol alone, a
// trigonal group on hexagonal axes, no group at all (P-1, as the message says), a cell
// that cannot be drawn.
TEST_F(CifTest, SymmetryRoads)
{
  const std::string kBadEdge =
      "Message|Impossible unit cell: a = -5 (an edge must be finite and above 0) - Cartesian axes will be used";
  const std::string kBadAngle =
      "Message|Impossible unit cell: gamma = 200 (an angle must lie between 0 and 180 degrees) - Cartesian axes will "
      "be used";
  // clang-format off
  struct Case {
    std::string text;
    int sgnum;
    std::string hall;
    Said said;
  } cases[] = {
      {"data_x\n_cell_length_a 5.1\n_cell_length_b 6.2\n_cell_length_c 7.3\n_cell_angle_beta 98.5\n"
       "_symmetry_space_group_name_Hall '-P 2ybc'\n",
       14, "-P 2ybc", {}},
      {"data_x\n_cell_length_a 4.9134\n_cell_length_b 4.9134\n_cell_length_c 5.4052\n_cell_angle_gamma 120\n"
       "_space_group_name_H-M_alt 'P 32 2 1'\n",
       154, " P 32 2\"", {}},
      {"data_x\n_cell_length_a 4.99\n_cell_length_b 4.99\n_cell_length_c 17.06\n_cell_angle_gamma 120\n"
       "_symmetry_space_group_name_H-M 'R -3 c'\n",
       167, "-R 3 2\"c", {}},
      // A real mismatch is still reported.
      {"data_x\n_cell_length_a 4\n_cell_length_b 4\n_cell_length_c 7\n_cell_angle_gamma 120\n"
       "_symmetry_space_group_name_H-M 'P 4/m m m'\n",
       123, "-P 4 2", {kAxes}},
      {"data_x\n_cell_length_a 5\n_cell_length_b 6\n_cell_length_c 7\n_cell_angle_alpha 80\n_cell_angle_beta 85\n"
       "_cell_angle_gamma 95\n",
       2, "-P 1", {kNoSymmetry}},
      {"data_x\n_cell_length_a -5\n_cell_length_b 5\n_cell_length_c 5\n_symmetry_space_group_name_H-M 'P 1'\n", 1, " P 1",
       {kBadEdge, kAxes}},
      {"data_x\n_cell_length_a 5\n_cell_length_b 6\n_cell_length_c 7\n_cell_angle_gamma 200\n"
       "_symmetry_space_group_name_H-M 'P 1'\n",
       1, " P 1", {kBadAngle, kAxes}},
      {"data_x\n_cell_length_a 5\n_cell_length_b 5\n_symmetry_space_group_name_H-M 'P 1'\n", 1, " P 1",
       {kCellMissing, kNoCell, kAxes}},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(import(c.text), c.said) << c.text;
    EXPECT_TRUE(ok) << c.text;
    EXPECT_EQ(cb.sgnum, c.sgnum) << c.text;
    EXPECT_EQ(std::string(cb.sghall.c_str()), c.hall) << c.text;
  }
  // No group: the crystal really is P-1, centric, with the forms of -1.
  import(cases[4].text);
  EXPECT_EQ(cb.acentric(1), 0);
  EXPECT_EQ(cb.ipg, 2);
  EXPECT_EQ(forms(), 3);
  // The unusable cell leaves the unit cell.
  import(cases[5].text);
  EXPECT_DOUBLE_EQ(cb.cella(1), 1.0);
}

// The cell edges at the limits of the import: any three lengths given are a cell, which
// the back end takes within its range and names, as the file gives them, outside it
// (a value that is no number too); a length not given (or 0) is a missing one.
TEST_F(CifTest, CellEdgesAtTheLimits)
{
  const std::string range = " (an edge must lie between 0.01 and 100000) - Cartesian axes will be used";
  const struct Case {
    std::string a;
    Said said;
    double cella;  // the crystal's
  } cases[] = {
      {"0.01", {}, 0.01},
      {"100000", {}, 100000},
      // The unit Cartesian axes in place of the cell, which P 1 notes as axes of no system.
      {"0.00999", {"Message|Impossible unit cell: a = 0.00999" + range, kAxes}, 1},
      {"-0.00999",
       {"Message|Impossible unit cell: a = -0.00999 (an edge must be finite and above 0) - Cartesian "
        "axes will be used",
        kAxes},
       1},
      {"100000.0001", {"Message|Impossible unit cell: a = 100000.0001" + range, kAxes}, 1},
      {"0", {kCellMissing, kNoCell, kAxes}, 1},
      {"?", {kCellMissing, kNoCell, kAxes}, 1},
      // A value out of range or no number at all is named as the file gives it.
      {"1e-320", {"Message|Impossible unit cell: a = 1e-320" + range, kAxes}, 1},
      {"5,43", {"Message|Impossible unit cell: a = 5,43 (not a number) - Cartesian axes will be used", kAxes}, 1},
      {"NaN", {"Message|Impossible unit cell: a = NaN (not a number) - Cartesian axes will be used", kAxes}, 1},
      {"inf",
       {"Message|Impossible unit cell: a = inf (an edge must be finite and above 0) - Cartesian axes will be used",
        kAxes},
       1},
      {"-inf",
       {"Message|Impossible unit cell: a = -inf (an edge must be finite and above 0) - Cartesian axes will be used",
        kAxes},
       1},
      {"-0",
       {"Message|Impossible unit cell: a = -0 (an edge must be finite and above 0) - Cartesian axes will be used",
        kAxes},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a);
    resetnewmodel();
    EXPECT_EQ(import("data_x\n_cell_length_a " + c.a +
                     "\n_cell_length_b 5\n_cell_length_c 6\n_cell_angle_alpha 80\n_cell_angle_beta 85\n"
                     "_symmetry_space_group_name_H-M 'P 1'\n"),
              c.said);
    EXPECT_TRUE(ok);
    EXPECT_DOUBLE_EQ(cb.cella(1), c.cella);
  }
}

// An angle, or a length in another unit, that is out of range or no number at all is
// named as the file gives it (with the tag's unit), and the cell is refused.
TEST_F(CifTest, RefusedCellValueNamedAsTheFileGivesIt)
{
  const std::string tail = " - Cartesian axes will be used";
  const struct Case {
    std::string item;
    std::string named;
  } cases[] = {
      {"_cell_angle_beta 9O", "beta = 9O (not a number)"},
      {"_cell_angle_gamma -0", "gamma = -0 (an angle must lie between 0 and 180 degrees)"},
      {"_cell_angle_alpha nan", "alpha = nan (not a number)"},
      {"_cell_length_b_nm 2e-30", "b = 2e-30 nm (an edge must lie between 0.01 and 100000)"},
      {"_cell_length_c_pm 'x'", "c = x pm (not a number)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    resetnewmodel();
    EXPECT_EQ(import("data_x\n_cell_length_a 5\n_cell_length_b 5\n_cell_length_c 6\n" + c.item +
                     "\n_symmetry_space_group_name_H-M 'P 1'\n"),
              (Said{"Message|Impossible unit cell: " + c.named + tail, kAxes}));
    EXPECT_TRUE(ok);
    EXPECT_DOUBLE_EQ(cb.cella(1), 1.0);
  }
}

// A Hermann-Mauguin symbol the tables do not hold (a setting such as A -1, or a symbol
// written in a way of its own) with no Hall symbol: the block's operators give the
// group, under either name of the operator column, and one message says so; with no
// operators the number gives it; with neither the file is refused. The classes by hand:
// the rotations of the A -1 operators are 1 and -1 (class -1, No. 2 in any cell), those
// of P 21/c are 1, 2 along b, -1 and m (class 2/m).
TEST_F(CifTest, SymbolOutsideTheTables)
{
  const std::string triclinic = "data_x\n_cell_length_a 7.2\n_cell_length_b 9.1\n_cell_length_c 10.3\n"
                                "_cell_angle_alpha 94.2\n_cell_angle_beta 101.5\n_cell_angle_gamma 88.7\n";
  const std::string aops = "x,y,z\n-x,-y,-z\nx,y+1/2,z+1/2\n-x,-y+1/2,-z+1/2\n";
  const std::string fromops = "Message|Space group symbol A -1 not in the tables - group taken from the symmetry operators";
  // clang-format off
  struct Case {
    std::string text;
    int sgnum;
    std::string hall, hm, pgsym;
    Said said;
  } cases[] = {
      {triclinic + "_symmetry_space_group_name_H-M 'A -1'\nloop_\n_symmetry_equiv_pos_as_xyz\n" + aops, 2, "-A 1",
       "A -1", "B1", {fromops}},
      {triclinic + "_space_group_name_H-M_alt 'A -1'\nloop_\n_space_group_symop_operation_xyz\n" + aops, 2, "-A 1",
       "A -1", "B1", {fromops}},
      {test::importtext("unnamed-setting-p21c.cif"), 14, "-P 2ybc", "P_1_21/c_1", "2/m",
       {"Message|Space group symbol P 21/c (b unique) not in the tables - group taken from the symmetry operators"}},
      {triclinic + "_symmetry_space_group_name_H-M 'A -1'\n_symmetry_Int_tables_number 2\n", 2, "-P 1", "P_-1", "B1",
       {}},
      // A Hall symbol the tables do not hold names its group: the number is its type's.
      {triclinic + "_symmetry_space_group_name_Hall '-A 1'\n", 2, "-A 1", "", "B1",
       {"Message|Unable to assign a Hermann-Mauguin symbol: the group is P -1 (No. 2) in a non-standard cell or "
        "origin, with the Hall symbol -A 1, and is used as given"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(import(c.text), c.said) << c.text;
    ASSERT_TRUE(ok) << c.text;
    EXPECT_EQ(cb.sgnum, c.sgnum) << c.text;
    EXPECT_EQ(std::string(cb.sghall.c_str()), c.hall) << c.text;
    EXPECT_EQ(std::string(cb.sghm.c_str()), c.hm) << c.text;
    EXPECT_EQ(std::string(cb.xtlpgsym(cb.ixtl).c_str()), c.pgsym) << c.text;
    EXPECT_EQ(cb.sgentry, 1) << c.text;  // the Hall symbol names the group (A -1 has no other)
    EXPECT_EQ(cb.acentric(cb.ixtl), 0) << c.text;
    EXPECT_EQ(forms(), 3) << c.text;  // the default forms of the class, not none
  }
  // The symbol alone, or operators that give no group: nothing imported.
  refused(triclinic + "_symmetry_space_group_name_H-M 'A -1'\n",
          {"Error|Space group symbol A -1 not in the tables and the file gives no symmetry operators - nothing "
           "imported"});
  refused(
      triclinic + "_symmetry_space_group_name_H-M 'A -1'\nloop_\n_symmetry_equiv_pos_as_xyz\nx,y,z\n-y,x,z\n-y,x-y,z\n",
      {"Error|Space group symbol A -1 not in the tables and symmetry operator -y,x-y,z with those before it gives "
       "an operation that is not a symmetry operation of a crystal - nothing imported"});
}

// An operator too long for its slot is refused, named once with its reason, and the
// rest of the list gives no group (the P 1 m 1 of the fixture, its mirror dropped, once
// became P 1): on the operators road the symbol is offered, as for operators that give
// no group, and declined leaves nothing to import (it once left a crystal without a
// group, which drew nothing); a symbol the tables do not hold, which the operators
// would have stood in for, leaves nothing to import. On the symbol road the operator
// is ignored, as its message says.
TEST_F(CifTest, DroppedOperatorGivesNoGroup)
{
  // The fixture's mirror, longer than an operator slot, made one that cannot be read.
  std::string text = test::importtext("long-operator.cif");
  const std::string mirror = "x+0.00000, -y+0.00000, z+0.00000", bad = "x+0.00000, -y+0.00000, z+0.0416667 + 0.0000";
  text.replace(text.rfind(mirror), mirror.size(), bad);
  const std::string reason =
      "ymmetry operator " + bad + " cannot be read: the translation 0.0416667 is not a multiple of 1/12";
  const std::string dropped = "Message|S" + reason;
  const std::string offered = "|Conversion of operators as XYZ failed - do you want to try using the symbol?";
  sb.impsym = 1;
  EXPECT_EQ(import(text, {ui::Answer::Ok}), (Said{dropped, offered}));
  ASSERT_TRUE(ok);
  EXPECT_EQ(cb.sgnum, 6);
  EXPECT_STREQ(cb.sghall.c_str(), " P -2y");
  EXPECT_STREQ(cb.xtlpgsym(cb.ixtl).c_str(), "m");
  resetnewmodel();
  EXPECT_EQ(import(text, {ui::Answer::Cancel}),
            (Said{dropped, offered, "Error|Symmetry operators give no space group - nothing imported"}));
  EXPECT_FALSE(ok);
  // The symbol road does not look at the operators.
  sb.impsym = 0;
  resetnewmodel();
  EXPECT_EQ(import(text), (Said{dropped + " - ignored"}));
  EXPECT_EQ(cb.sgnum, 6);
  std::string outside = text;
  outside.replace(outside.find("'P 1 m 1'"), 9, "'P m (b unique)'");
  refused(outside,
          {"Error|Space group symbol P m (b unique) not in the tables and s" + reason + " - nothing imported"});
}

// Groups whose class the program applies about other axes than the file's: C m and
// C 2/m in a primitive cell (alpha 78, gamma 120.9: the mirror -x+y,y,z keeps (0 1 0)
// where class m pairs it with (0 -1 0)), and P 1 1 21/m (unique axis c). Each is carried
// to its table setting, where the cell is that of the same lattice: b of C m is the
// old a (the mirror's normal), a is a + 2b and c stays, so a = |a + 2b|
// = sqrt(a^2 + 4ab cos(gamma) + 4b^2) and cos(beta) = -(a + 2b).c / (|a + 2b| c), the
// obtuse choice; P 1 1 21/m keeps a, takes c as b and b as c, and gamma becomes beta.
// Groups the table completion cannot take at all (C 2 and C 2 2 2 in primitive cells,
// P 32 in a hexagonal cell with gamma 60) are typed from their operators and carried
// the same way (they were refused). Every carry gives the new cell, also after the unique-axis message (the file's face
// indices change with the axes). Each draws closed. The operators and the cell give
// spglib the same numbers.
TEST_F(CifTest, GroupsOnOtherAxesAreCarriedToTheirTableSetting)
{
  const double deg = M_PI / 180.0;
  const double a = 6.10, b = 5.94, c = 7.30, ca = std::cos(78.0 * deg), cg = std::cos(120.9 * deg);
  const double along = std::sqrt(a * a + 4 * a * b * cg + 4 * b * b);
  const double beta = 180.0 - std::acos(2 * b * c * ca / (along * c)) / deg;
  const std::string carry =
      "Message|Space group %d needs its standard setting: cell transformed to a = %g, b = "
      "%g, c = %g, alpha = %g, beta = %g, gamma = %g";
  const std::string kMono =
      "Message|This appears to be a monoclinic crystal with unique (symmetry) axis other than b - VORIX requires "
      "the unique axis to be b";
  // C 2 in its primitive cell a, b (a = b, gamma 61.5): the table's a is a - b, b is
  // a + b, c stays, cos(beta) = (a - b).c / (|a - b| c). C 2 2 2 in a primitive cell
  // whose 2-fold along b keeps b: a becomes 2a + c, b the old c, c the old b.
  const double p = 4.290998, pc = 7.923682, pal = 87.842232 * deg, pbe = 92.157768 * deg, pga = 61.538590 * deg;
  const double amb = 2 * p * std::sin(pga / 2), apb = 2 * p * std::cos(pga / 2);
  const double c2beta = std::acos(p * pc * (std::cos(pbe) - std::cos(pal)) / (amb * pc)) / deg;
  const double oa = 6.510394, ob = 7.479322, oc = 10.308332, obe = 142.343036 * deg;
  const double twoapc = std::sqrt(4 * oa * oa + oc * oc + 4 * oa * oc * std::cos(obe));
  const double halfdiag = 15.928050 / std::sqrt(2.0);
  struct Case {
    const char* file;
    std::vector<int> roads;  // sb.impsym of each road taken: 0 the symbol road, 1 the operators
    int sgnum;
    const char* hall;
    const char* pgsym;
    std::vector<double> cell;
    bool told;  // the unique-axis message comes before the carry
    std::array<double, 6> filecell;
    int corners;  // of the default forms
  };
  // clang-format off
  const Case cases[] = {
      {"cm-primitive-cell.cif", {1}, 8, " C -2y", "m", {along, a, c, 90, beta, 90}, false, {a, b, c, 78, 90, 120.9}, 8},
      {"c2m-primitive-cell.cif", {1}, 12, "-C 2y", "2/m", {along, a, c, 90, beta, 90}, false,
       {a, b, c, 78, 90, 120.9}, 8},
      {"c-unique-p1121m.cif", {0, 1}, 11, "-P 2yb", "2/m", {5.1, 7.3, 6.2, 90, 105, 90}, true,
       {5.1, 6.2, 7.3, 90, 90, 105}, 8},
      // Groups the table completion does not take, on both roads (C 2 by its Hall
      // symbol on the symbol road, the others by their operators, the only symmetry
      // they give); P 32 is no monoclinic group for its gamma of 60.
      {"c2-primitive-cell.cif", {0, 1}, 5, " C 2y", "2", {amb, apb, pc, 90, c2beta, 90}, false,
       {p, p, pc, 87.842232, 92.157768, 61.538590}, 8},
      {"p32-gamma60.cif", {0, 1}, 145, " P 32", "3", {9.348481, 9.348481, 10.303027, 90, 90, 120}, false,
       {9.348481, 9.348481, 10.303027, 90, 90, 60}, 6},
      {"c222-primitive-cell.cif", {0, 1}, 21, " C 2 2", "222", {twoapc, oc, ob, 90, 90, 90}, false,
       {oa, ob, oc, 90, 142.343036, 90}, 8},
      // P 4 in an A-centred cell with the 4-fold along a, by its Hall symbol and its
      // operators: the table's a and b are (b - c)/2 and (b + c)/2, c is the old a.
      {"p4-a-centred.cif", {0, 1}, 75, " P 4", "4", {halfdiag, halfdiag, 6.534685, 90, 90, 90}, false,
       {6.534685, 15.928050, 15.928050, 90, 90, 90}, 8},
  };
  // clang-format on
  for (const Case& k : cases)
    for (const int impsym : k.roads) {
      SCOPED_TRACE(std::string(k.file) + (impsym ? ", operators road" : ", symbol road"));
      resetnewmodel();
      sb.impsym = impsym;
      const Said said = import(test::importtext(k.file));
      ASSERT_TRUE(ok);
      const int x = cb.ixtl;
      const double got[6] = {cb.cella(x), cb.cellb(x), cb.cellc(x), cb.cellal(x), cb.cellbe(x), cb.cellga(x)};
      for (int i = 0; i < 6; i++) EXPECT_NEAR(got[i], k.cell[static_cast<std::size_t>(i)], i < 3 ? 2e-3 : 2e-2) << i;
      Said want = {strformat(carry.c_str(), k.sgnum, got[0], got[1], got[2], got[3], got[4], got[5])};
      if (k.told) want.insert(want.begin(), kMono);
      EXPECT_EQ(said, want);
      EXPECT_EQ(cb.sgnum, k.sgnum);
      EXPECT_STREQ(cb.sghall.c_str(), k.hall);
      EXPECT_EQ(cb.sgentry, 1);
      EXPECT_STREQ(cb.xtlpgsym(x).c_str(), k.pgsym);
      // The file's own operators and cell, to spglib.
      std::vector<test::OpKey> ops;
      for (int i = 1; i <= cb.nsymxyz; i++) {
        SeitzMx m;
        ASSERT_EQ(ParseSymXYZ(cb.symxyz(i).c_str(), m, STBF), 0);
        ops.push_back(test::opkey(m));
      }
      EXPECT_EQ(test::spglibtype(ops, k.filecell.data()), k.sgnum);
      ui.clear();
      calcxtl();
      EXPECT_EQ(sb.iabort, 0);
      EXPECT_EQ(ui.count("question"), 0);
      EXPECT_EQ(cb.imagedges, 0);
      EXPECT_EQ(cb.nface, cb.nrealface);
      EXPECT_EQ(cb.ncorn, k.corners);  // the default forms make a box, or a trigonal prism
    }
}

// The current symbols with "e" name their groups when the file gives nothing else
// (gemmi's find_spacegroup_by_name gives the numbers).
TEST_F(CifTest, CurrentSymbolsWithEAlone)
{
  const std::string cell =
      "data_x\n_cell_length_a 7.5\n_cell_length_b 18.1\n_cell_length_c 13.2\n"
      "_cell_angle_alpha 90\n_cell_angle_beta 90\n_cell_angle_gamma 90\n";
  const std::pair<const char*, int> cases[] = {{"C m c e", 64}, {"Cmce", 64},    {"C m m e", 67},
                                               {"C c c e", 68}, {"A e m 2", 39}, {"A e a 2", 41}};
  for (const auto& [symbol, number] : cases) {
    resetnewmodel();
    EXPECT_EQ(import(cell + "_symmetry_space_group_name_H-M '" + symbol + "'\n"), Said{}) << symbol;
    ASSERT_TRUE(ok) << symbol;
    EXPECT_EQ(cb.sgnum, number) << symbol;
    EXPECT_GT(forms(), 1) << symbol;
  }
}

// A symbol the tables do not hold beside a Hall symbol that gives no group: the
// messages name both, whether the file is refused (on either road) or its operators
// stand in for the symbols (the symbol road; the operators road reads no symbol).
TEST_F(CifTest, UnknownSymbolAndUnreadHallSymbolAreBothNamed)
{
  const std::string head =
      "data_x\n_cell_length_a 7.2\n_cell_length_b 9.1\n_cell_length_c 10.3\n"
      "_cell_angle_alpha 94.2\n_cell_angle_beta 101.5\n_cell_angle_gamma 88.7\n"
      "_symmetry_space_group_name_H-M 'A -1'\n_symmetry_space_group_name_Hall '-Q 0'\n";
  const std::string both =
      "Space group symbol A -1 not in the tables, Hall symbol -Q 0 gives no space group (Error: Illegal "
      "lattice code)";
  for (int impsym : {0, 1}) {
    SCOPED_TRACE(impsym ? "operators road" : "symbol road");
    resetnewmodel();
    sb.impsym = impsym;
    refused(head, {"Error|" + both + " and the file gives no symmetry operators - nothing imported"});
    if (impsym) continue;
    EXPECT_EQ(import(head + "loop_\n_symmetry_equiv_pos_as_xyz\nx,y,z\n-x,-y,-z\nx,y+1/2,z+1/2\n-x,-y+1/2,-z+1/2\n"),
              Said{"Message|" + both + " - group taken from the symmetry operators"});
    ASSERT_TRUE(ok);
    EXPECT_EQ(cb.sgnum, 2);
    EXPECT_STREQ(cb.sghall.c_str(), "-A 1");
  }
}

// R 3 on its rhombohedral axes at another origin (Hall symbol "P 3*auw", which no
// table setting has), by its Hall symbol and its operators: the crystal keeps its
// axes, and the only notice is that the group has no symbols of the tables.
TEST_F(CifTest, RhombohedralSettingOutsideTheTablesKeepsItsAxes)
{
  for (int impsym : {0, 1}) {
    SCOPED_TRACE(impsym ? "operators road" : "symbol road");
    resetnewmodel();
    sb.impsym = impsym;
    EXPECT_EQ(import(test::importtext("r3-shifted.cif")),
              Said{"Message|Unable to assign a Hermann-Mauguin symbol: the group is R 3 (No. 146) in a non-standard "
                   "cell or origin, with the Hall symbol P 3*auw, and is used as given"});
    ASSERT_TRUE(ok);
    const int x = cb.ixtl;
    EXPECT_EQ(cb.sgnum, 146);
    EXPECT_EQ(trimmed(cb.sghall.c_str()), "P 3*auw");  // the file's, or the operators' " P 3*auw"
    EXPECT_EQ(cb.rhombax(x), 1);
    EXPECT_EQ(cb.xtlsys(x), 4);
    EXPECT_STREQ(cb.xtlpgsym(x).c_str(), "3");
    EXPECT_DOUBLE_EQ(cb.cellal(x), 114.908884);
    // The file's operators and cell, to spglib.
    std::vector<test::OpKey> ops;
    for (int i = 1; i <= cb.nsymxyz; i++) {
      SeitzMx m;
      ASSERT_EQ(ParseSymXYZ(cb.symxyz(i).c_str(), m, STBF), 0);
      ops.push_back(test::opkey(m));
    }
    const double filecell[6] = {7.013021, 7.013021, 7.013021, 114.908884, 114.908884, 114.908884};
    EXPECT_EQ(test::spglibtype(ops, filecell), 146);
    ui.clear();
    calcxtl();
    EXPECT_EQ(sb.iabort, 0);
    EXPECT_EQ(ui.count("message") + ui.count("question"), 0);
    EXPECT_EQ(cb.nface, cb.nrealface);
  }
}

// A Hall symbol that gives no group counts as none: the number beside it gives the
// group, with a message; with nothing else the file is refused (it once gave a crystal
// without a group and without forms).
TEST_F(CifTest, UnreadHallSymbolGivesWayToTheNumber)
{
  const std::string text = test::importtext("hall-unread.cif");
  const std::string why = "Hall symbol -F 0 gives no space group (Error: Illegal character in Hall symbol)";
  for (int impsym : {0, 1}) {
    resetnewmodel();
    sb.impsym = impsym;
    EXPECT_EQ(import(text), (Said{"Message|" + why + " - group taken from the space-group number"}));
    ASSERT_TRUE(ok);
    EXPECT_EQ(cb.sgnum, 221);
    EXPECT_STREQ(cb.sghall.c_str(), "-P 4 2 3");
    EXPECT_EQ(cb.sgentry, 1);
    EXPECT_EQ(cb.ipg, 32);
    EXPECT_EQ(forms(), 1);
    std::string nonumber = text;
    nonumber.erase(nonumber.find("_symmetry_Int_Tables_number 221\n"), 32);
    refused(nonumber, {"Error|" + why + " and the file gives no space-group number - nothing imported"});
  }
}

// A symbol the tables do not hold whose lattice letter does not fit the operators: the
// letter names the symbol's own cell (the reverse R, a C cell), the operators may be
// in another, and their own lattice gives the group (these files were once refused).
// R 1 (reverse) is P 1 with the reverse centring, C m in the cell b, (a-b)/2, -c is
// carried to its table setting.
TEST_F(CifTest, CentringThatDoesNotFitTheOperators)
{
  const std::string hexagonal =
      "data_x\n_cell_length_a 5.0\n_cell_length_b 5.0\n_cell_length_c 12.0\n"
      "_cell_angle_gamma 120\n";
  const std::string primitive =
      "data_x\n_cell_length_a 6.10\n_cell_length_b 5.94\n_cell_length_c 7.30\n"
      "_cell_angle_alpha 78.0\n_cell_angle_gamma 120.9\n";
  struct Case {
    std::string text;
    std::string symbol;
    int sgnum;
    const char* pgsym;
    bool carried;
  } cases[] = {
      {hexagonal + "_symmetry_space_group_name_H-M 'R 1 (reverse)'\nloop_\n_symmetry_equiv_pos_as_xyz\n"
                   "x,y,z\nx+1/3,y+2/3,z+1/3\nx+2/3,y+1/3,z+2/3\n",
       "R 1 (reverse)", 1, "1", false},
      {primitive + "_symmetry_space_group_name_H-M 'C m (cell b, (a-b)/2, -c)'\nloop_\n"
                   "_space_group_symop_operation_xyz\nx,y,z\n-x+y,y,z\n",
       "C m (cell b, (a-b)/2, -c)", 8, "m", true},
  };
  for (const Case& c : cases) {
    const Said said = import(c.text);
    ASSERT_TRUE(ok) << c.symbol;
    // P 1 stays on the hexagonal axes, which are said not to be its own.
    ASSERT_EQ(said.size(), c.carried ? 2u : 3u) << c.symbol;
    if (!c.carried) {
      EXPECT_EQ(said[2], kAxes);
    }
    EXPECT_EQ(said[0], "Message|Space group symbol " + c.symbol +
                           " not in the tables - group taken from the symmetry "
                           "operators");
    // Carried, the crystal takes the table's setting; else no Hall symbol reads back as
    // its operators, and the file's symbol, which the program cannot read as a
    // setting, is not kept either (it was, and saved as the crystal's): the notice
    // says that it keeps none.
    if (c.carried) {
      EXPECT_EQ(said[1].rfind("Message|Space group 8 needs its standard setting", 0), 0u) << said[1];
    } else {
      EXPECT_EQ(said[1],
                "Message|Unable to assign space-group symbols: the group is P 1 (No. 1) in a non-standard cell or "
                "origin, and is used as given");
      EXPECT_STREQ(cb.sghm.c_str(), "");
    }
    EXPECT_EQ(cb.sgnum, c.sgnum) << c.symbol;
    EXPECT_STREQ(cb.xtlpgsym(cb.ixtl).c_str(), c.pgsym) << c.symbol;
  }
  // The same symbol beside the obverse centring (2/3,1/3,1/3), which fits the letter R,
  // is a group: R 1 of the Hall symbols, the obverse setting. The symbol, which says
  // reverse, names another setting: it is not kept (it was), and the notice says so.
  const std::string obverse =
      cases[0].text.substr(0, cases[0].text.find("x,y,z")) + "x,y,z\nx+2/3,y+1/3,z+1/3\nx+1/3,y+2/3,z+2/3\n";
  EXPECT_EQ(import(obverse), (Said{"Message|Space group symbol R 1 (reverse) not in the tables - group taken from "
                                   "the symmetry operators",
                                   "Message|Unable to assign a Hermann-Mauguin symbol: the group is P 1 (No. 1) in a "
                                   "non-standard cell or origin, with the Hall symbol R 1, and is used as given",
                                   kAxes}));
  EXPECT_TRUE(ok);
  EXPECT_EQ(cb.sgnum, 1);
  EXPECT_EQ(trimmed(cb.sghall.c_str()), "R 1");
  EXPECT_STREQ(cb.sghm.c_str(), "");
}

// A Hermann-Mauguin symbol the tables do not hold, beside operators of another setting,
// is not kept as the crystal's, on either road of the import options (it was, and saved
// with the crystal): I -1 beside the operators of C 1 (with the Hall symbol C 1 or
// without), C 1 1 2 beside those of C 1 2 1 with its 2-fold off the origin, P 21212(a)
// (gemmi's P 2ab 2a) beside those of P 2nu 2. One that names their setting (A -1 beside
// those of -A 1) is kept. The oracle, gemmi: the operations of the crystal's Hall and
// Hermann-Mauguin symbols against the group of the block's operators, closed ("none"
// for a symbol the crystal does not keep).
TEST_F(CifTest, SymbolOutsideTheTablesNamesTheSettingOrNone)
{
  static const std::string kScript = std::string("import sys, gemmi\n") + dev::kPyGroupClosure + R"PY(
def named(ops, group):
    return 'same' if sorted(close(ops)) == sorted(group) else 'other'
for line in open(sys.argv[1]).read().split('\n'):
    if not line:
        continue
    texts, hall, hm = line.split('|')
    group = close([gemmi.Op(t) for t in texts.split(';')])
    verdict = ['hall', named(list(gemmi.symops_from_hall(hall)), group) if hall.strip() else 'none']
    sg = gemmi.find_spacegroup_by_name(hm) if hm else None
    verdict += ['symbol', 'none' if not hm else named(list(sg.operations()), group) if sg else 'unknown']
    print(' '.join(verdict))
)PY";
  const std::string ortho =
      "data_x\n_cell_length_a 5\n_cell_length_b 6\n_cell_length_c 7\n_cell_angle_alpha 90\n"
      "_cell_angle_beta 90\n_cell_angle_gamma 90\n";
  const std::string mono =
      "data_x\n_cell_length_a 5\n_cell_length_b 6\n_cell_length_c 7\n_cell_angle_alpha 90\n"
      "_cell_angle_beta 100\n_cell_angle_gamma 90\n";
  struct Case {
    std::string head;  // cell and symbols
    std::vector<std::string> ops;
    const char* verdict[2];  // symbol road, operators road
  } cases[] = {
      {ortho + "_symmetry_space_group_name_H-M 'I -1'\n",
       {"x,y,z", "x+1/2,y+1/2,z"},
       {"hall none symbol none", "hall none symbol none"}},
      {ortho + "_symmetry_space_group_name_H-M 'I -1'\n_symmetry_space_group_name_Hall 'C 1'\n",
       {"x,y,z", "x+1/2,y+1/2,z"},
       {"hall same symbol none", "hall none symbol none"}},
      {mono + "_symmetry_space_group_name_H-M 'C 1 1 2'\n",
       {"x,y,z", "-x,y,-z+3/4", "x+1/2,y+1/2,z", "-x+1/2,y+1/2,-z+3/4"},
       {"hall same symbol none", "hall same symbol none"}},
      {ortho + "_symmetry_space_group_name_H-M 'P 21212(a)'\n",
       {"x,y,z", "-x+3/4,-y+1/2,z+1/2", "x,-y,-z", "-x+3/4,y+1/2,-z+1/2"},
       {"hall same symbol none", "hall same symbol none"}},
      {ortho + "_symmetry_space_group_name_H-M 'A -1'\n",
       {"x,y,z", "-x,-y,-z", "x,y+1/2,z+1/2", "-x,-y+1/2,-z+1/2"},
       {"hall same symbol same", "hall same symbol same"}},
  };
  std::string lines, expected;
  for (const Case& c : cases) {
    std::string loop = "loop_\n_symmetry_equiv_pos_as_xyz\n", texts;
    for (const std::string& op : c.ops) {
      loop += "'" + op + "'\n";
      texts += (texts.empty() ? "" : ";") + op;
    }
    for (int impsym : {0, 1}) {
      SCOPED_TRACE(c.head + (impsym ? "operators road" : "symbol road"));
      sb.impsym = impsym;
      const Said said = import(c.head + loop);
      ASSERT_TRUE(ok);
      // A symbol not kept is said: the notice on the setting's symbols names only those
      // the crystal keeps.
      if (cb.sghm.empty()) {
        const auto notice = std::find_if(said.begin(), said.end(), [](const std::string& m) {
          return m.rfind("Message|Unable to assign ", 0) == 0 && m.find(", with the symbol") == std::string::npos;
        });
        EXPECT_NE(notice, said.end()) << (said.empty() ? "" : said.front());
      }
      lines += texts + "|" + cb.sghall.c_str() + "|" + cb.sghm.c_str() + "\n";
      expected += std::string(c.verdict[impsym]) + "\n";
    }
  }
  const std::string list = test::tempDir("cif-symbols") + "/crystals";
  std::ofstream(list, std::ios::binary) << lines;
  EXPECT_EQ(dev::runpython(kScript, "'" + list + "'").out, expected) << lines;
}

// The operator loop of a block: each operator with each centring translation added
// (three texts appended to its three parts), as CIF files list them.
std::string oploop(const std::vector<std::string>& ops, const std::vector<std::vector<std::string>>& centring)
{
  std::string out = "loop_\n_symmetry_equiv_pos_as_xyz\n";
  for (const std::vector<std::string>& t : centring)
    for (const std::string& op : ops) {
      std::string row;
      std::size_t from = 0;
      for (int k = 0; k < 3; k++) {
        const std::size_t to = k < 2 ? op.find(',', from) : op.size();
        row += (k ? "," : "") + op.substr(from, to - from) + t[static_cast<std::size_t>(k)];
        from = to + 1;
      }
      out += "'" + row + "'\n";
    }
  return out;
}

// A setting the tables do not hold, on both roads of the import options (the symbol,
// which the tables do not know, gives way to the operators; or the operators as such):
// the number of the group's type, the class of the operators' rotations, their centre
// of symmetry and the Hall symbol of the operators. Once the crystal became P 1 (no
// centre) on the operators road and kept no number on the other. The oracles: spglib's
// type of the block's operators, closed into a group by gemmi, in the block's cell,
// and gemmi's operators of our Hall symbol against that group. A setting the tables do
// hold is read as before.
TEST_F(CifTest, SettingOutsideTheTablesOnBothRoads)
{
  static const std::string kOracle = "import sys, gemmi, numpy, spglib\n" + std::string(dev::kPyGroupClosure) + R"PY(
b = gemmi.cif.read(sys.argv[1]).sole_block()
texts = [gemmi.cif.as_string(v) for v in b.find_values('_symmetry_equiv_pos_as_xyz')]
group = close([gemmi.Op(t) for t in texts])
cell = gemmi.UnitCell(*[float(b.find_value('_cell_' + t).split('(')[0]) for t in
                        ('length_a', 'length_b', 'length_c', 'angle_alpha', 'angle_beta', 'angle_gamma')])
rot = numpy.array([o.rot for o in group.values()]) // gemmi.Op.DEN
tran = numpy.array([o.tran for o in group.values()]) / gemmi.Op.DEN
lattice = numpy.array(cell.orth.mat.tolist()).T
number = spglib.get_spacegroup_type_from_symmetry(rot, tran, lattice=lattice)['number']
hall = sorted(o.wrap().triplet() for o in gemmi.symops_from_hall(sys.argv[2]))
print(number, 'same' if hall == sorted(group) else 'other')
)PY";
  const std::vector<std::string> none = {"", "", ""};
  const std::string triclinic =
      "_cell_length_a 7.2\n_cell_length_b 9.1\n_cell_length_c 10.3\n"
      "_cell_angle_alpha 94.2\n_cell_angle_beta 101.5\n_cell_angle_gamma 88.7\n";
  const std::string monoclinic =
      "_cell_length_a 7.0\n_cell_length_b 6.0\n_cell_length_c 9.0\n"
      "_cell_angle_alpha 90\n_cell_angle_beta 104.0\n_cell_angle_gamma 90\n";
  const std::string tetragonal =
      "_cell_length_a 5.0\n_cell_length_b 5.0\n_cell_length_c 7.0\n"
      "_cell_angle_alpha 90\n_cell_angle_beta 90\n_cell_angle_gamma 90\n";
  const std::vector<std::string> mono2m = {"x,y,z", "-x,y,-z", "-x,-y,-z", "x,-y,z"};
  const std::vector<std::string> tetra4mmm = {"x,y,z",  "-y,x,z",   "-x,-y,z",  "y,-x,z",  "x,-y,-z", "-x,y,-z",
                                              "y,x,-z", "-y,-x,-z", "-x,-y,-z", "y,-x,-z", "x,y,-z",  "-y,x,-z",
                                              "-x,y,z", "x,-y,z",   "-y,-x,z",  "y,x,z"};
  // clang-format off
  struct Case {
    const char* symbol;
    std::string block;  // cell, further items and the operator loop
    int sgnum;
    const char* hall;
    const char* pgsym;
    int forms;
    bool intables;
    const char* type;  // the type's short symbol, as the notice names it
  } cases[] = {
      // The number 2 the file writes is the type's: the operators give it too.
      {"A -1", triclinic + "_symmetry_Int_tables_number 2\n" + oploop({"x,y,z", "-x,-y,-z"}, {none, {"", "+1/2", "+1/2"}}),
       2, "-A 1", "B1", 3, false, "P -1"},
      // Monoclinic, F-centred: C 2/m in a doubled cell.
      {"F 1 2/m 1", monoclinic + oploop(mono2m, {none, {"", "+1/2", "+1/2"}, {"+1/2", "", "+1/2"}, {"+1/2", "+1/2", ""}}),
       12, "-F 2y", "2/m", 3, false, "C 2/m"},
      // Monoclinic, B-centred across the mirror plane: P 21/m in a doubled cell.
      {"B 1 21/m 1", monoclinic + oploop({"x,y,z", "-x,y+1/2,-z", "-x,-y,-z", "x,-y+1/2,z"}, {none, {"+1/2", "", "+1/2"}}),
       11, "-B 2yb", "2/m", 3, false, "P 21/m"},
      // Tetragonal, C-centred: P 4/m m m on the diagonals of the cell.
      {"C 4/m m m", tetragonal + oploop(tetra4mmm, {none, {"+1/2", "+1/2", ""}}), 123, "-C 4 2", "4/mmm", 2, false,
       "P 4/m m m"},
      {"P 1 21/c 1", monoclinic + oploop({"x,y,z", "-x,y+1/2,-z+1/2", "-x,-y,-z", "x,-y+1/2,z+1/2"}, {none}), 14,
       "-P 2ybc", "2/m", 3, true, ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    const std::string text = "data_x\n_symmetry_space_group_name_H-M '" + std::string(c.symbol) + "'\n" + c.block;
    for (int impsym : {0, 1}) {
      SCOPED_TRACE(std::string(c.symbol) + (impsym ? ", operators road" : ", symbol road"));
      resetnewmodel();  // a new crystal: no forms of the last import
      sb.impsym = impsym;
      const Said said = import(text);
      ASSERT_TRUE(ok);
      if (!c.intables)
        EXPECT_EQ(said,
                  Said{impsym ? "Message|The group is " + std::string(c.type) + " (No. " + std::to_string(c.sgnum) +
                                    ") in a non-standard cell or origin, with the symbol " + c.symbol +
                                    " and the Hall symbol " + c.hall + ", and is used as given"
                              : "Message|Space group symbol " + std::string(c.symbol) +
                                    " not in the tables - group taken from the symmetry operators"});
      else
        EXPECT_EQ(said, Said{});
      EXPECT_EQ(cb.sgnum, c.sgnum);
      EXPECT_STREQ(cb.sghall.c_str(), c.hall);
      EXPECT_STREQ(cb.xtlpgsym(cb.ixtl).c_str(), c.pgsym);
      EXPECT_EQ(cb.acentric(cb.ixtl), 0);
      EXPECT_EQ(forms(), c.forms);
    }
    EXPECT_EQ(test::gemmi(kOracle, "'" + path + "' '" + c.hall + "'"), std::to_string(c.sgnum) + " same\n") << c.symbol;
  }
}

// Loop rows: split over lines, several on a line, quoted tokens with blanks and quotes,
// a quoted token going on over a line break, the end mark, the two operator names.
TEST_F(CifTest, LoopRows)
{
  const std::string head = "data_x\n" + kCubeP + "loop_\n_symmetry_equiv_pos_site_id\n_symmetry_equiv_pos_as_xyz\n";
  struct Case {
    std::string text;
    std::vector<std::string> ops;
  } cases[] = {
      {head + "1 'x, y, z'\n2 '-x, -y, -z'\n", {"x, y, z", "-x, -y, -z"}},
      {head + "1\n'x, y, z'\n2 '-x, -y, -z' 3\n\n# a comment\n\"y, x, z\"\n", {"x, y, z", "-x, -y, -z", "y, x, z"}},
      {head + "1 'x,\ny, z'\n", {"x,y, z"}},
      {head + "1 x,y,z 2 'x'y,z' 3 \"-x\",-y,-z\"\n", {"x,y,z", "x'y,z", "-x\",-y,-z"}},
      // The end mark ends the block inside a loop; outside one it is a comment.
      {head + "1 x,y,z\n#END\n2 -x,-y,-z\n_cell_length_a 9\n", {"x,y,z"}},
      {"data_x\n#END\n" + kCubeP + "_symmetry_equiv_pos_as_xyz x,y,z\n", {"x,y,z"}},
      // A block with both operator names keeps the older list only.
      {"data_x\n" + kCubeP + "loop_\n_space_group_symop_operation_xyz\nx,y,z\n-x,y,z\nloop_\n"
                            "_symmetry_equiv_pos_as_xyz\nx,y,z\n",
       {"x,y,z"}},
      {"data_x\n" + kCubeP + "loop_\n_space_group_symop_operation_xyz\n_symmetry_equiv_pos_as_xyz\nx,y,z x,y,z\n"
                            "-x,-y,-z -x,-y,-z\n",
       {"x,y,z", "-x,-y,-z"}},
      // A table of columns the reader does not know is passed over with its rows.
      {"data_x\n" + kCubeP + "loop_\n_publ_author_name\n'Smith, J.'\n_symmetry_equiv_pos_as_xyz x,y,z\n", {"x,y,z"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(import(c.text), Said{}) << c.text;
    std::vector<std::string> ops;
    for (int k = 1; k <= cb.nsymxyz; k++) ops.push_back(cb.symxyz(k).c_str());
    EXPECT_EQ(ops, c.ops) << c.text;
    EXPECT_DOUBLE_EQ(cb.cella(1), 5.0) << c.text;
  }
}

// Atom tables: rows to the atom hook (a second disorder group is skipped), the
// macromolecular table with its warning and the unit Cartesian cell.
TEST_F(CifTest, AtomTables)
{
  const std::string atoms = "loop_\n_atom_site_label\n_atom_site_type_symbol\n_atom_site_fract_x\n_atom_site_fract_y\n"
                            "_atom_site_fract_z\n_atom_site_disorder_group\n";
  EXPECT_EQ(import("data_x\n" + kCubeP + atoms +
                   "C1 C 0 0 0 .\nC2 'C' 0.1 0.1 0.1 1 C3 C 0.2 0.2 0.2 2\nC4 C\n0.3 0.3 0.3 .\n"),
            Said{});
  EXPECT_EQ(atomcount(), 3);
  // In a block of the Cambridge database a label ending in a letter is offered to the
  // atom query, which declines it; a file may begin with a UTF-8 mark.
  resetatomcount();
  EXPECT_EQ(import("\xEF\xBB\xBF" "data_CSD_CIF_ABCDEF\n" + kCubeP + atoms + "C1 C 0 0 0 .\nC1A C 0 0 0 .\nH? H 0 0 0 .\n"),
            Said{});
  EXPECT_EQ(atomcount(), 2);
  EXPECT_STREQ(cb.xtltitle(1).c_str(), "CSD_CIF_ABCDEF");

  const std::string mm = "data_1ABC\n_cell.length_a 30\n_cell.length_b 40\n_cell.length_c 50\n"
                         "_symmetry.space_group_name_H-M 'P 21 21 21'\nloop_\n_atom_site.group_PDB\n_atom_site.id\n"
                         "_atom_site.Cartn_x\n_atom_site.Cartn_y\n_atom_site.Cartn_z\nATOM 1 1 2 3\nHETATM 2 4 5 6\n"
                         "loop_\n_atom_site.id\n_atom_site.Cartn_x\n_atom_site.Cartn_y\n_atom_site.Cartn_z\n3 1 1 1\n";
  resetatomcount();
  const Said said = import(mm);
  ASSERT_FALSE(said.empty());
  EXPECT_EQ(said[0], kPdb);
  EXPECT_EQ(std::count(said.begin(), said.end(), kPdb), 2);  // once in each table
  EXPECT_TRUE(ok);
  EXPECT_DOUBLE_EQ(cb.cella(1), 1.0);
  EXPECT_DOUBLE_EQ(cb.cellc(1), 1.0);
  EXPECT_EQ(cb.xtlsys(1), 8);
}

// A face with an index beyond the range of a form is refused with a message; the
// others are read, and carried with the setting (P 1 1 21/m goes to P 1 21/m 1).
TEST_F(CifTest, FaceIndicesOutOfRangeAreRefused)
{
  const std::string refused = "Message|Face (%g %g %g) has an index out of range (-999 to 999) - face ignored";
  const Said said = import(
      "data_x\n_cell_length_a 5.1\n_cell_length_b 6.2\n_cell_length_c 7.3\n_cell_angle_alpha 90\n"
      "_cell_angle_beta 90\n_cell_angle_gamma 105\n_symmetry_space_group_name_H-M 'P 1 1 21/m'\nloop_\n"
      "_exptl_crystal_face_index_h\n_exptl_crystal_face_index_k\n_exptl_crystal_face_index_l\n"
      "_exptl_crystal_face_perp_dist\n1999999999 1999999998 0 0.1\n2000000000 0 0 0.2\n0 0 -1000 0.2\n"
      "1e300 0 0 0.2\n999 -999 1 0.3\n2 0 4 0.4\n");
  ASSERT_GE(said.size(), 4u);
  EXPECT_EQ(said[0], strformat(refused.c_str(), 1999999999.0, 1999999998.0, 0.0));
  EXPECT_EQ(said[1], strformat(refused.c_str(), 2000000000.0, 0.0, 0.0));
  EXPECT_EQ(said[2], strformat(refused.c_str(), 0.0, 0.0, -1000.0));
  EXPECT_EQ(said[3], strformat(refused.c_str(), 1e300, 0.0, 0.0));
  EXPECT_EQ(cb.sgnum, 11);
  ASSERT_EQ(forms(), 2);
  const int f = cb.formfirst(cb.ixtl);
  // The axes b and c trade places: (h k l) becomes (h l k) up to sign, then reduced.
  EXPECT_EQ(std::abs(cb.formhkl(f, 1)), 999);
  EXPECT_EQ(std::abs(cb.formhkl(f, 2)), 1);
  EXPECT_EQ(std::abs(cb.formhkl(f, 3)), 999);
  EXPECT_EQ(std::abs(cb.formhkl(f + 1, 1)), 1);
  EXPECT_EQ(std::abs(cb.formhkl(f + 1, 2)), 2);
  EXPECT_EQ(cb.formhkl(f + 1, 3), 0);
  ui.clear();
  calcxtl();
  EXPECT_EQ(sb.iabort, 0);
}

// A cell within the rounding of its group takes the group's metric: the right angles
// a monoclinic group needs are exact, the file's other values stay; the crystal
// calculates closed. A cell beyond the rounding stays as the file gives it.
TEST_F(CifTest, CellWithinRoundingTakesTheGroupsMetric)
{
  const struct {
    const char* group;
    std::array<double, 6> file, want;
  } cases[] = {
      {"P 1 21/c 1", {1, 2, 3, 90, 100, 89.99996}, {1, 2, 3, 90, 100, 90}},
      {"P 1 21/c 1", {1, 2, 3, 90.00004, 100, 90}, {1, 2, 3, 90, 100, 90}},
      {"P 1 21/c 1", {5.1234, 6.2345, 7.3456, 89.999, 101.23, 90.002}, {5.1234, 6.2345, 7.3456, 90, 101.23, 90}},
      {"P 1", {5.1234, 6.2345, 7.3456, 89.9, 101.23, 90.002}, {5.1234, 6.2345, 7.3456, 89.9, 101.23, 90.002}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.group << " " << c.file[3] << " " << c.file[5]);
    resetnewmodel();
    EXPECT_EQ(import(celltext(c.file, c.group)), Said{});
    const int x = cb.ixtl;
    const double got[6] = {cb.cella(x), cb.cellb(x), cb.cellc(x), cb.cellal(x), cb.cellbe(x), cb.cellga(x)};
    for (int i = 0; i < 6; i++) EXPECT_EQ(got[i], c.want[static_cast<std::size_t>(i)]) << i;
    ui.clear();
    calcxtl();
    EXPECT_EQ(sb.iabort, 0);
    EXPECT_EQ(ui.count("message") + ui.count("question"), 0);
    EXPECT_EQ(cb.ncorn, 8);
  }
}

// An R symbol that does not choose its axes takes the setting of the crystal's: the
// rhombohedral one on rhombohedral axes, silently, the hexagonal one on hexagonal axes.
// A symbol that chooses keeps its choice, and the note says it does not suit the axes.
TEST_F(CifTest, RSymbolTakesTheSettingOfTheCrystalsAxes)
{
  const std::array<double, 6> rhombohedral = {5, 5, 5, 80, 80, 80}, hexagonal = {5, 5, 12, 90, 90, 120};
  const std::string kNotRhombohedral =
      "Message|Error - crystal axes are rhombohedral and space group is non-rhombohedral";
  const struct {
    const char* group;
    std::array<double, 6> cell;
    char extension;
    Said said;
  } cases[] = {
      {"R -3 m", rhombohedral, 'R', {}},
      {"R3c", rhombohedral, 'R', {}},
      {"R -3 m", hexagonal, 'H', {}},
      {"R -3 m :R", rhombohedral, 'R', {}},
      {"R -3 m :H", rhombohedral, 'H', {kNotRhombohedral}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.group << " " << c.cell[3]);
    resetnewmodel();
    EXPECT_EQ(import(celltext(c.cell, c.group)), c.said);
    ASSERT_TRUE(ok);
    // The rhombohedral settings' Hall symbols have their 3-fold along the body diagonal.
    const std::string hall = cb.sghall.c_str();
    EXPECT_EQ(hall.find("3*") != std::string::npos, c.extension == 'R') << hall;
    EXPECT_EQ(cb.rhombax(cb.ixtl), c.cell[5] == 80 ? 1 : 0);
    ui.clear();
    calcxtl();
    EXPECT_EQ(sb.iabort, 0);
    EXPECT_EQ(ui.count("message") + ui.count("question"), 0);
    EXPECT_EQ(cb.nface, cb.nrealface);
  }
}

// A rhombohedral cell a little off its metric takes its group's metric on its own
// axes, as a cubic one as far off does: the group's 3-fold axis makes the edges one
// length, their mean square, and the angles one, the mean of the dot products b.c,
// a.c, a.b over that length squared. Nothing is said, and the crystal calculates
// closed on rhombohedral axes.
TEST_F(CifTest, RhombohedralCellWithinRoundingKeepsItsAxes)
{
  const struct {
    const char* group;
    std::array<double, 6> file;
    int xtlsys;
  } cases[] = {
      {"R -3 m :R", {5.0, 5.02, 4.99, 80.3, 79.7, 80.1}, 4},
      {"R -3 m :R", {5, 5, 5, 80, 80, 80.02}, 4},
      {"R 3 :R", {7.01, 7.02, 7.0, 114.9, 114.95, 114.85}, 4},
      {"P m -3 m", {5.0, 5.02, 4.99, 90.3, 89.7, 90.1}, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.group << " " << c.file[0] << " " << c.file[5]);
    resetnewmodel();
    EXPECT_EQ(import(celltext(c.file, c.group)), Said{});
    const double* f = c.file.data();
    const double d = M_PI / 180.0;
    const double a2 = (f[0] * f[0] + f[1] * f[1] + f[2] * f[2]) / 3.0;
    const double dots =
        (f[1] * f[2] * std::cos(f[3] * d) + f[0] * f[2] * std::cos(f[4] * d) + f[0] * f[1] * std::cos(f[5] * d)) / 3.0;
    const double angle = c.xtlsys == 7 ? 90.0 : std::acos(dots / a2) / d;
    const int x = cb.ixtl;
    const double got[6] = {cb.cella(x), cb.cellb(x), cb.cellc(x), cb.cellal(x), cb.cellbe(x), cb.cellga(x)};
    for (int i = 0; i < 6; i++) EXPECT_NEAR(got[i], i < 3 ? std::sqrt(a2) : angle, 1e-9) << i;
    EXPECT_EQ(cb.xtlsys(x), c.xtlsys);
    EXPECT_EQ(cb.rhombax(x), c.xtlsys == 4 ? 1 : 0);
    ui.clear();
    calcxtl();
    EXPECT_EQ(sb.iabort, 0);
    EXPECT_EQ(ui.count("message") + ui.count("question"), 0);
    EXPECT_EQ(cb.nface, cb.nrealface);
  }
}

// Each R group by its symbol, with and without the setting suffix, on a rhombohedral
// cell whose third angle is a little off the others: within the rounding of a file
// (0.001 degree), at the edge of the crystal-system tolerances (0.01) and beyond them
// (0.05). Every one takes the rhombohedral setting (its Hall symbol has the 3-fold
// along the body diagonal) and the group's metric on those axes: three edges of one
// length and three angles of one size, the mean of the cosines'. The same crystal as
// with ":R", nothing said, and it calculates closed with its class's faces. A
// hexagonal cell as far off keeps the hexagonal setting.
TEST_F(CifTest, RSymbolOnACellRhombohedralWithinRoundingTakesTheRhombohedralSetting)
{
  const struct {
    int number;
    const char* symbol;
  } groups[] = {{146, "R 3"},   {148, "R -3"},   {155, "R 3 2"}, {160, "R 3 m"},
                {161, "R 3 c"}, {166, "R -3 m"}, {167, "R -3 c"}};
  const double d = M_PI / 180.0;
  for (const auto& g : groups)
    for (const double off : {0.001, 0.01, 0.05}) {
      const std::array<double, 6> file = {5.128, 5.128, 5.128, 55.28, 55.28, 55.28 + off};
      const double angle = std::acos((2.0 * std::cos(55.28 * d) + std::cos((55.28 + off) * d)) / 3.0) / d;
      std::array<double, 6> withsuffix{};
      std::string hallwithsuffix;
      for (const char* suffix : {":R", ""}) {
        const std::string symbol = std::string(g.symbol) + suffix;
        SCOPED_TRACE(testing::Message() << symbol << " gamma " << file[5]);
        resetnewmodel();
        EXPECT_EQ(import(celltext(file, symbol.c_str())), Said{});
        ASSERT_TRUE(ok);
        const int x = cb.ixtl;
        EXPECT_EQ(cb.sgnum, g.number);
        const std::string hall = cb.sghall.c_str();
        EXPECT_NE(hall.find("3*"), std::string::npos) << hall;
        EXPECT_EQ(cb.rhombax(x), 1);
        EXPECT_EQ(cb.xtlsys(x), 4);
        const std::array<double, 6> got = {cb.cella(x),  cb.cellb(x),  cb.cellc(x),
                                           cb.cellal(x), cb.cellbe(x), cb.cellga(x)};
        for (int i = 0; i < 6; i++) EXPECT_NEAR(got[static_cast<std::size_t>(i)], i < 3 ? 5.128 : angle, 1e-9) << i;
        if (*suffix) {
          withsuffix = got;
          hallwithsuffix = hall;
        } else {
          EXPECT_EQ(got, withsuffix);
          EXPECT_EQ(hall, hallwithsuffix);
        }
        ui.clear();
        calcxtl();
        EXPECT_EQ(sb.iabort, 0);
        EXPECT_EQ(ui.count("message") + ui.count("question"), 0);
        EXPECT_GT(cb.nface, 0);
        EXPECT_EQ(cb.nface, cb.nrealface);
      }
      // The number alone names the group in the tables' first setting, as on exact
      // rhombohedral axes, with the same note: the same cell.
      SCOPED_TRACE(testing::Message() << g.number << " gamma " << file[5]);
      resetnewmodel();
      std::string bynumber = celltext(file, "");
      bynumber.replace(bynumber.find("_symmetry_space_group_name_H-M"), std::string::npos,
                       "_space_group_IT_number " + std::to_string(g.number) + "\n");
      EXPECT_EQ(import(bynumber),
                Said{"Message|Error - crystal axes are rhombohedral and space group is non-rhombohedral"});
      ASSERT_TRUE(ok);
      EXPECT_EQ(cb.sgnum, g.number);
      EXPECT_EQ(cb.rhombax(cb.ixtl), 1);
      const int x = cb.ixtl;
      EXPECT_EQ(
          (std::array<double, 6>{cb.cella(x), cb.cellb(x), cb.cellc(x), cb.cellal(x), cb.cellbe(x), cb.cellga(x)}),
          withsuffix);
      ui.clear();
      calcxtl();
      EXPECT_EQ(ui.count("message") + ui.count("question"), 0);
      EXPECT_EQ(cb.nface, cb.nrealface);
    }
  resetnewmodel();
  EXPECT_EQ(import(celltext({4.99, 4.99, 17.06, 90, 90, 120.05}, "R -3 c")), Said{});
  EXPECT_EQ(std::string(cb.sghall.c_str()), "-R 3 2\"c");
  EXPECT_EQ(cb.rhombax(cb.ixtl), 0);
}

// Faces become forms, one per row; indices a row lacks keep the previous row's.
TEST_F(CifTest, FacesToForms)
{
  EXPECT_EQ(import("data_x\n" + kCube + "_symmetry_space_group_name_H-M 'P m -3 m'\nloop_\n"
                   "_exptl_crystal_face_index_h\n_exptl_crystal_face_index_k\n_exptl_crystal_face_index_l\n"
                   "_exptl_crystal_face_perp_dist\n1 0 0 0.10(1)\n1 1 1 0.2 -1 1 0 0.3\n"),
            Said{});
  ASSERT_EQ(forms(), 3);
  const int f = cb.formfirst(cb.ixtl);
  EXPECT_EQ(cb.formhkl(f + 1, 1), 1);
  EXPECT_EQ(cb.formhkl(f + 1, 3), 1);
  EXPECT_EQ(cb.formhkl(f + 2, 1), -1);
  EXPECT_DOUBLE_EQ(cb.formdist(f), 0.10);
  EXPECT_DOUBLE_EQ(cb.formdist(f + 2), 0.3);
}

// Data blocks: one is taken without a question, the chosen one of several is found by
// its place, Cancel imports nothing, names of the last file do not stay.
TEST_F(CifTest, DataBlocks)
{
  const std::string two = "data_ab\n_cell_length_a 7\n_cell_length_b 7\n_cell_length_c 7\n"
                          "data_a\n_cell_length_a 4\n_cell_length_b 4\n_cell_length_c 4\n";
  choice = 2;
  import(two);
  EXPECT_TRUE(ok);
  EXPECT_EQ(asked, 1);
  EXPECT_DOUBLE_EQ(cb.cella(1), 4.0);
  EXPECT_STREQ(cb.xtltitle(1).c_str(), "a");
  EXPECT_EQ(sb.nimpset, 2);
  EXPECT_STREQ(datasetname(1), "ab");
  choice = 1;
  import(two);
  EXPECT_DOUBLE_EQ(cb.cella(1), 7.0);  // the data_ line of the next block ends the reading

  cb.cella(1) = 4.2;
  const std::string before = image();
  choice = 0;
  EXPECT_EQ(import(two), Said{});
  EXPECT_FALSE(ok);
  EXPECT_TRUE(image() == before);
  choice = 3;
  EXPECT_EQ(import(two), Said{"Error|The file has no data set 3"});
  EXPECT_FALSE(ok);

  choice = 1;
  EXPECT_EQ(import("# nothing\n_cell_length_a 5\n"), Said{"Error|No data_ line found"});
  EXPECT_FALSE(ok);
  import("data_one\n" + kCube);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(sb.nimpset, 1);
  EXPECT_STREQ(datasetname(2), "");
  EXPECT_STREQ(cb.xtltitle(1).c_str(), "one");

  // A long block name: the list keeps 31 characters, the title 63.
  const std::string name(90, 'n');
  import("data_" + name + "\n" + kCubeP + "data_short\n" + kCubeP);
  EXPECT_EQ(std::string(datasetname(1)), name.substr(0, 31));
  EXPECT_EQ(std::string(cb.xtltitle(1).c_str()), name.substr(0, 63));

  // More blocks than the list holds: one message, the rest are not offered.
  std::string many;
  for (int k = 0; k < 120; k++) many += "data_b" + std::to_string(k) + "\n" + kCube;
  choice = 99;
  const Said said = import(many);
  EXPECT_EQ(std::count(said.begin(), said.end(), "Message|More than 100 data sets: remainder ignored"), 1);
  EXPECT_STREQ(cb.xtltitle(1).c_str(), "b98");
}

// Stores are bounded: loop columns, tokens, symbols, forms, operators.
TEST_F(CifTest, BoundedStores)
{
  std::string wide = "data_x\n" + kCubeP + "loop_\n";
  for (int k = 0; k < 39; k++) wide += "_col" + std::to_string(k) + "\n";
  wide += "_symmetry_equiv_pos_as_xyz\n";
  std::string row;
  for (int k = 0; k < 39; k++) row += std::to_string(k) + " ";
  wide += row + "x,y,z\n" + row + "-x,-y,-z\n";
  EXPECT_EQ(import(wide), Said{"Warning|Limit reached for loop columns: 36"});
  EXPECT_TRUE(ok);
  EXPECT_EQ(cb.nsymxyz, 0);

  // A long token is read whole (its atom record keeps what fits).
  const std::string token(70, 'Q');
  EXPECT_EQ(import("data_x\n" + kCubeP +
                   "loop_\n_atom_site_label\n"
                   "_atom_site_fract_x\n" +
                   token + " 0.5\nC1 0.1\n"),
            Said{});
  EXPECT_EQ(atomcount(), 2);

  EXPECT_EQ(
      import("data_x\n" + kCube + "_symmetry_space_group_name_H-M '" + std::string(40, 'P') + "'\n"),
      (Said{"Error|Space-group symbol longer than 39 bytes in line 5 - line will be ignored", kNoSymmetry, kAxes}));
  EXPECT_EQ(cb.sgnum, 2);

  std::string faces = "data_x\n" + kCubeP + "loop_\n_exptl_crystal_face_index_h\n"
                      "_exptl_crystal_face_index_k\n_exptl_crystal_face_index_l\n_exptl_crystal_face_perp_dist\n";
  for (int k = 0; k < 250; k++) faces += "1 1 " + std::to_string(k) + " 1.0\n";
  EXPECT_EQ(import(faces), Said{"Warning|Limit reached for input forms: " + std::to_string(kMaxForm)});
  EXPECT_EQ(cb.nform, kMaxForm);

  std::string ops = "data_x\n" + kCubeP + "loop_\n_symmetry_equiv_pos_as_xyz\n";
  for (int k = 0; k < 200; k++) ops += "x,y,z\n";
  const Said said = import(ops);
  EXPECT_EQ(std::count(said.begin(), said.end(), "Message|More than 192 symmetry operators (as xyz)"), 1);
  EXPECT_EQ(cb.nsymxyz, kMaxSymXyz);
}

// Files that are no CIF text, or end inside a row, are refused whole: one clear
// message and the crystal as it was.
TEST_F(CifTest, HostileFilesLeaveTheCrystal)
{
  cb.cella(1) = 4.2;
  cb.xtltitle(1) = "kept";
  const std::string loop = "data_x\n" + kCube + "loop_\n_atom_site_label\n_atom_site_fract_x\n_atom_site_fract_y\n";
  struct Case {
    std::string text;
    std::string said;
  } cases[] = {
      {"data_x\n" + kCube + std::string(1 << 20, 'A') + "\n",
       "Error|Line 5 is longer than 2048 bytes - the file is not read"},
      {std::string("data_x\n_cell_length_a 5\0\n", 25),
       "Error|Line 2 holds characters that are not text - the file is not read"},
      {"data_x\n\x01\x02\x7f\n", "Error|Line 2 holds characters that are not text - the file is not read"},
      {loop + "C1 0.1 'x\nC2 0.2 0.3\n", "Error|The quote opened in line 9 is not closed - the file is not read"},
      {loop + "C1 0.1 0.2\nC2 0.2", "Error|The file ends inside the loop row of line 10 - the file is not read"},
      {"data_x\n" + kCube + "_publ_section_title\n;\nnever closed\n",
       "Error|The text field opened in line 6 is not closed - the file is not read"},
  };
  for (const Case& c : cases) {
    const std::string before = image();
    EXPECT_EQ(import(c.text), Said{c.said});
    EXPECT_FALSE(ok);
    EXPECT_TRUE(image() == before) << c.said;
  }
  // 2048 characters are still a line.
  import("data_x\n" + kCube + "_publ_section_title '" + std::string(2020, 'b') + "'\n");
  EXPECT_TRUE(ok);
}

// gemmi reads every fixture from the same tags (the older names first): the cell (the
// _nm and _pm lengths scaled, right angles where none are given; the unit cell for
// Cartesian atoms or a length not above 0), the symbol, the operator count, and the
// Hall symbols of the group gemmi finds from the symbol (else the Hall symbol, else
// the number, else P-1) and from the operators.
const char* kGemmiScript = R"PY(
import sys, gemmi
def first(b, *tags):
    for t in tags:
        v = b.find_value(t)
        if v is not None and v not in ('?', '.'):
            return gemmi.cif.as_string(v)
    return None
def num(v):
    return float(v.split('(')[0])
for arg in sys.argv[1:]:
    path, ds = arg.rsplit(':', 1)
    b = gemmi.cif.read(path)[int(ds) - 1]
    cell = []
    for k, tags in enumerate((('_cell_length_a', '_cell.length_a'), ('_cell_length_b', '_cell.length_b'),
                              ('_cell_length_c', '_cell.length_c'), ('_cell_angle_alpha', '_cell.angle_alpha'),
                              ('_cell_angle_beta', '_cell.angle_beta'), ('_cell_angle_gamma', '_cell.angle_gamma'))):
        v = first(b, *tags)
        if v is None and k < 3:
            nm, pm = first(b, tags[0] + '_nm'), first(b, tags[0] + '_pm')
            v = str(num(nm) * 10) if nm else str(num(pm) / 100) if pm else None
        cell.append(num(v) if v is not None else (90.0 if k > 2 else 0.0))
    if b.find_values('_atom_site.Cartn_x') or min(cell[:3]) <= 0:
        cell = [1, 1, 1, 90, 90, 90]
    hm = first(b, '_symmetry_space_group_name_H-M', '_symmetry.space_group_name_H-M', '_space_group_name_H-M_alt',
               '_space_group.name_H-M_alt')
    hall = first(b, '_symmetry_space_group_name_Hall', '_symmetry.space_group_name_Hall', '_space_group_name_Hall')
    number = first(b, '_symmetry_Int_tables_number', '_symmetry.Int_tables_number', '_space_group_IT_number')
    ops = []
    for tags in (('_symmetry_equiv_pos_as_xyz',), ('_space_group_symop_operation_xyz',)):
        ops = [gemmi.cif.as_string(v) for v in b.find_values(tags[0])]
        if ops:
            break
    if hm:
        sg = gemmi.find_spacegroup_by_name(hm)
    elif hall:
        sg = gemmi.find_spacegroup_by_ops(gemmi.symops_from_hall(hall))
    elif number:
        sg = gemmi.find_spacegroup_by_number(int(number))
    else:
        sg = gemmi.find_spacegroup_by_name('P -1')
    byops = gemmi.find_spacegroup_by_ops(gemmi.GroupOps([gemmi.Op(o) for o in ops])) if ops else sg
    print('%s:%s cell %s hm %s ops %d group %d %s byops %d %s' % (
        path.rsplit('/', 1)[1], ds, ' '.join('%.6g' % c for c in cell), hm or '-', len(ops), sg.number,
        sg.hall.strip(), byops.number, byops.hall.strip()))
)PY";

TEST_F(CifTest, FixturesAgreeWithGemmi)
{
  const std::string dir = std::string(VORIX_TEST_DATA) + "/import/";
  const std::vector<std::pair<std::string, int>> files = {
      {"cod-1011031-sic.cif", 1},  {"cod-2013551-mgi2.cif", 1}, {"hall-only.cif", 1},
      {"mmcif-atoms.cif", 1},      {"monoclinic-faces.cif", 1}, {"negative-cell.cif", 1},
      {"no-symmetry.cif", 1},      {"quartz-current-names.cif", 1}, {"two-blocks-prefix.cif", 1},
      {"two-blocks-prefix.cif", 2},
  };
  std::string args, ours;
  for (const auto& [file, set] : files) {
    args += " " + dir + file + ":" + std::to_string(set);
    auto trimmed = [](const char* t) {
      std::string s(t);
      s.erase(0, s.find_first_not_of(' '));
      return s;
    };
    std::string line[2];
    for (int impsym = 0; impsym < 2; impsym++) {
      path = dir + file;
      choice = set;
      sb.impsym = impsym;
      std::ifstream in(path, std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      import(text.str());
      path = test::tempDir("cif") + "/file.cif";
      ASSERT_TRUE(ok) << file;
      char buf[512];
      const int x = cb.ixtl;
      if (impsym == 0)
        std::snprintf(buf, sizeof buf, "%s:%d cell %.6g %.6g %.6g %.6g %.6g %.6g hm %s ops %d group %d %s", file.c_str(),
                      set, cb.cella(x), cb.cellb(x), cb.cellc(x), cb.cellal(x), cb.cellbe(x), cb.cellga(x),
                      std::string(cb.sghm.c_str()).empty() || cb.sghm.c_str()[1] == '_' ? "-" : cb.sghm.c_str(),
                      cb.nsymxyz, cb.sgnum, trimmed(cb.sghall.c_str()).c_str());
      else
        std::snprintf(buf, sizeof buf, " byops %d %s\n", cb.sgnum, trimmed(cb.sghall.c_str()).c_str());
      line[impsym] = buf;
    }
    ours += line[0] + line[1];
  }
  sb.impsym = 0;
  dev::Run r = dev::runpython(kGemmiScript, args);
  ASSERT_EQ(r.code, 0) << r.out;
  EXPECT_EQ(ours, r.out);
}

// Every fixture through the developer tool: its whole output.
TEST(VxImportCif, Fixtures)
{
  const std::string dir = std::string(VORIX_TEST_DATA) + "/import/";
  struct Case {
    std::string args;
    std::string out;
    std::string err;
  } cases[] = {
      {"cod-1011031-sic.cif",
       "status 0\n"
       "title 1011031\n"
       "cell 4.358 4.358 4.358 90 90 90\n"
       "spacegroup 216 - F -4 2 3\n"
       "atoms 2\n"
       "forms 1\n",
       ""},
      {"cod-1011031-sic.cif --impsym 1",
       "status 0\n"
       "title 1011031\n"
       "cell 4.358 4.358 4.358 90 90 90\n"
       "spacegroup 216 - F -4 2 3\n"
       "atoms 2\n"
       "forms 1\n",
       ""},
      {"cod-2013551-mgi2.cif",
       "status 0\n"
       "title 2013551\n"
       "cell 4.1537 4.1537 6.862 90 90 120\n"
       "spacegroup 164 - -P 3 2\"\n"
       "atoms 2\n"
       "forms 2\n",
       ""},
      {"cod-2013551-mgi2.cif --impsym 1",
       "status 0\n"
       "title 2013551\n"
       "cell 4.1537 4.1537 6.862 90 90 120\n"
       "spacegroup 164 - -P 3 2\"\n"
       "atoms 2\n"
       "forms 2\n",
       ""},
      {"hall-only.cif",
       "status 0\n"
       "title hallonly\n"
       "cell 5.1 6.2 7.3 90 98.5 90\n"
       "spacegroup 14 b2 -P 2yn\n"
       "atoms 0\n"
       "forms 3\n",
       ""},
      {"mmcif-atoms.cif",
       "status 0\n"
       "title 1ABC\n"
       "cell 1 1 1 90 90 90\n"
       "spacegroup 19 - P 2ac 2ab\n"
       "atoms 3\n"
       "forms 3\n",
       "Message: This is apparently a PDB/mmCIF file, giving data for a molecule.  Imported data will probably be "
       "invalid.  You may be able to get the data from the CRYST1 line\n"
       "Message: Warning: space group does not match axis type\n"},
      {"monoclinic-faces.cif",
       "status 0\n"
       "title faces\n"
       "cell 7.3 9.2 10.4 90 104.5 90\n"
       "spacegroup 14 b1 -P 2ybc\n"
       "atoms 1\n"
       "forms 5\n",
       ""},
      {"monoclinic-faces.cif --impsym 1",
       "status 0\n"
       "title faces\n"
       "cell 7.3 9.2 10.4 90 104.5 90\n"
       "spacegroup 14 b1 -P 2ybc\n"
       "atoms 1\n"
       "forms 5\n",
       ""},
      {"negative-cell.cif",
       "status 0\n"
       "title negative\n"
       "cell 1 1 1 90 90 90\n"
       "spacegroup 221 - -P 4 2 3\n"
       "atoms 0\n"
       "forms 1\n",
       "Message: Impossible unit cell: a = -5.0 (an edge must be finite and above 0) - Cartesian axes will be used\n"
       "Message: Warning: space group does not match axis type\n"},
      {"no-symmetry.cif",
       "status 0\n"
       "title nosym\n"
       "cell 5 6 7 80 85 95\n"
       "spacegroup 2 - -P 1\n"
       "atoms 0\n"
       "forms 3\n",
       "Message: Insufficient information to assign symmetry - default P-1 will be used\n"},
      {"quartz-current-names.cif",
       "status 0\n"
       "title quartz\n"
       "cell 4.9134 4.9134 5.4052 90 90 120\n"
       "spacegroup 154 - P 32 2\"\n"
       "atoms 2\n"
       "forms 2\n",
       ""},
      {"quartz-current-names.cif --impsym 1",
       "status 0\n"
       "title quartz\n"
       "cell 4.9134 4.9134 5.4052 90 90 120\n"
       "spacegroup 154 - P 32 2\"\n"
       "atoms 2\n"
       "forms 2\n",
       ""},
      // The mirror is longer than an operator slot: read whole, it gives the group.
      {"long-operator.cif --impsym 1",
       "status 0\n"
       "title long_operator\n"
       "cell 5.2 6.3 7.4 90 101.5 90\n"
       "spacegroup 6 b P -2y\n"
       "atoms 0\n"
       "forms 5\n",
       ""},
      {"two-blocks-prefix.cif",
       "status 0\n"
       "title ab\n"
       "cell 7 7 7 90 90 90\n"
       "spacegroup 221 - -P 4 2 3\n"
       "atoms 0\n"
       "forms 1\n",
       ""},
      {"two-blocks-prefix.cif --dataset 2",
       "status 0\n"
       "title a\n"
       "cell 5.4307 5.4307 5.4307 90 90 90\n"
       "spacegroup 225 - -F 4 2 3\n"
       "atoms 1\n"
       "forms 1\n",
       ""},
  };
  for (const Case& c : cases) {
    const test::ImportRun r = test::vximport(4, dir + c.args);
    EXPECT_EQ(r.out, c.out) << c.args;
    EXPECT_EQ(r.err, c.err) << c.args;
  }
}

// The fixtures whose symbols the tables do not hold, through the developer tool: the
// group of their operators, checked against gemmi's group of the same operators (its
// number and Hall symbol; gemmi lists A -1 as a setting of No. 2, our table does not).
TEST(VxImportCif, SymbolOutsideTheTables)
{
  static const char* kScript = R"PY(
import sys, gemmi
b = gemmi.cif.read(sys.argv[1]).sole_block()
ops = list(b.find_values('_symmetry_equiv_pos_as_xyz')) or list(b.find_values('_space_group_symop_operation_xyz'))
sg = gemmi.find_spacegroup_by_ops(gemmi.GroupOps([gemmi.Op(gemmi.cif.as_string(o)) for o in ops]))
print(sg.number, sg.hall.strip())
)PY";
  struct Case {
    const char* file;
    const char* out;
    const char* err;
    const char* gemmi;
  } cases[] = {
      {"a-centred-triclinic.cif",
       "status 0\ntitle a_centred_triclinic\ncell 7.215 9.104 10.33 94.21 101.47 88.73\nspacegroup 2 - -A 1\n"
       "atoms 2\nforms 3\n",
       "Message: Space group symbol A -1 not in the tables - group taken from the symmetry operators\n", "2 -A 1\n"},
      {"unnamed-setting-p21c.cif",
       "status 0\ntitle unnamed_setting\ncell 5.512 7.883 9.016 90 104.32 90\nspacegroup 14 b1 -P 2ybc\n"
       "atoms 0\nforms 3\n",
       "Message: Space group symbol P 21/c (b unique) not in the tables - group taken from the symmetry operators\n",
       "14 -P 2ybc\n"},
  };
  for (const Case& c : cases) {
    const std::string path = test::importdata(c.file);
    const test::ImportRun r = test::vximport(4, path);
    EXPECT_EQ(r.code, 0) << c.file;
    EXPECT_EQ(r.out, c.out) << c.file;
    EXPECT_EQ(r.err, c.err) << c.file;
    EXPECT_EQ(test::gemmi(kScript, "'" + path + "'"), c.gemmi) << c.file;
  }
}

// --save writes the imported crystal as a data file: the data-file reader takes it back
// with the cell and space group the tool printed, and what the tool prints is the same
// as without --save. A file that cannot be written, or nothing imported, ends with a
// message and exit status 1.
class VxImportSave : public test::ModelTest {};

TEST_F(VxImportSave, WritesTheImportedCrystalAsADataFile)
{
  const std::string dir = test::tempDir("vximport-save");
  const std::string path = test::importdata("quartz-current-names.cif");
  const test::ImportRun plain = test::vximport("cif", path);
  ASSERT_EQ(plain.code, 0) << plain.err;
  const std::string out = dir + "/quartz.vxm";
  const test::ImportRun saved = test::vximport("cif", path, " --save '" + out + "'");
  EXPECT_EQ(saved.code, 0) << saved.err;
  EXPECT_EQ(saved.out, plain.out);
  EXPECT_EQ(saved.err, plain.err);

  int status = -1;
  readcryst(0, out.c_str(), status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(ui.count("message"), 0);
  char cell[128];
  std::snprintf(cell, sizeof cell, "cell %.6g %.6g %.6g %.6g %.6g %.6g\n", cb.cella(1), cb.cellb(1), cb.cellc(1),
                cb.cellal(1), cb.cellbe(1), cb.cellga(1));
  EXPECT_EQ(cell, test::outputline(plain.out, "cell"));
  // The data file keeps the Hall symbol's blanks as underscores.
  std::string hall = trimmed(cb.sghall.c_str());
  std::replace(hall.begin(), hall.end(), '_', ' ');
  EXPECT_EQ(test::groupof(plain.out), std::to_string(cb.sgnum) + " " + trimmed(hall) + "\n");
  EXPECT_GT(cb.formlast(1) - cb.formfirst(1) + 1, 0);

  // A folder that does not exist: the records as before, the writer's message and ours.
  const std::string nowhere = "/no/such/folder/quartz.vxm";
  const test::ImportRun refused = test::vximport("cif", path, " --save " + nowhere);
  EXPECT_EQ(refused.code, 1);
  EXPECT_EQ(refused.out, plain.out);
  EXPECT_NE(refused.err.find("File open for write failed: " + nowhere + "\n"), std::string::npos) << refused.err;
  EXPECT_NE(refused.err.find("vximport: " + nowhere + " not written\n"), std::string::npos) << refused.err;

  // Nothing imported: nothing written.
  const std::string none = dir + "/none.vxm";
  const test::ImportRun empty = test::vximport("cif", dir + "/missing.cif", " --save '" + none + "'");
  EXPECT_EQ(empty.code, 1);
  EXPECT_NE(empty.err.find("vximport: " + none + " not written\n"), std::string::npos) << empty.err;
  EXPECT_FALSE(std::filesystem::exists(none));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vx
