// A cell that contradicts the group its file gives: the crystal keeps the file's
// group on the file's cell, and the import says that they do not fit, whichever road
// gave the group (a symbol, a Hall symbol, a number, the operators by the reader or
// by the import setting), through the program's Import and the developer tool.
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/freshstart.h"
#include "core/state_block.h"
#include "import/import.h"
#include "support/importtest.h"

namespace vx {
namespace {

using test::Said;

const std::string kAxes = "Message|Warning: space group does not match axis type";

class CellGroupTest : public test::ImportTest {
protected:
  CellGroupTest() : ImportTest(0, nullptr, "file") {}
};

// A CIF of the cell and the group's items.
std::string ciftext(const std::array<double, 6>& c, const std::string& items)
{
  return strformat(
             "data_x\n_cell_length_a %g\n_cell_length_b %g\n_cell_length_c %g\n_cell_angle_alpha %g\n"
             "_cell_angle_beta %g\n_cell_angle_gamma %g\n",
             c[0], c[1], c[2], c[3], c[4], c[5]) +
         items;
}

// The operators of P 21 21 21, as a CIF lists them.
const std::string kP212121 =
    "loop_\n_symmetry_equiv_pos_as_xyz\nx,y,z\n-x+1/2,-y,z+1/2\n-x,y+1/2,-z+1/2\n"
    "x+1/2,-y+1/2,-z\n";
// R 3 with the reverse centring, which the tables do not list.
const std::string kR3Reverse =
    "loop_\n_symmetry_equiv_pos_as_xyz\nx,y,z\n-y,x-y,z\n-x+y,-x,z\n"
    "x+1/3,y+2/3,z+1/3\n-y+1/3,x-y+2/3,z+1/3\n-x+y+1/3,-x+2/3,z+1/3\n"
    "x+2/3,y+1/3,z+2/3\n-y+2/3,x-y+1/3,z+2/3\n-x+y+2/3,-x+1/3,z+2/3\n";

// Every road to the group on a cell that does not fit it. R -3 m on three equal angles
// whose edges lie 20 % apart (no rhombohedral axes: the tables' hexagonal setting,
// its class kept), and with ":R", which the class cannot be drawn on (the class
// lowered, as said); P 21 21 21 on a monoclinic cell; R 3 in the reverse setting on
// a cell with gamma 110.
TEST_F(CellGroupTest, ACellThatContradictsItsGroupIsSaidOnEveryRoad)
{
  const std::string kLowered = "Message|The cell does not fit the symmetry operators - point group -1 used";
  const std::string kUnnamed =
      "Message|Unable to assign a Hermann-Mauguin symbol: the group is R 3 (No. 146) in a non-standard cell or "
      "origin, with the Hall symbol T 3, and is used as given";
  const std::array<double, 6> kMonoclinic = {5, 6, 7, 90, 100, 90}, kEdgesApart = {5, 5, 6, 80, 80, 80};
  const struct Case {
    const char* what;
    int position;  // in the import choice
    const char* format;
    std::string text;
    int impsym;
    int number;
    Said said;
  } cases[] = {
      {"R symbol", 4, "cif", ciftext(kEdgesApart, "_symmetry_space_group_name_H-M 'R -3 m'\n"), 0, 166, {kAxes}},
      {"R symbol with :R",
       4,
       "cif",
       ciftext(kEdgesApart, "_symmetry_space_group_name_H-M 'R -3 m :R'\n"),
       0,
       166,
       {kLowered}},
      {"operators alone", 4, "cif", ciftext(kMonoclinic, kP212121), 0, 19, {kAxes}},
      {"symbol beside the operators",
       4,
       "cif",
       ciftext(kMonoclinic, "_symmetry_space_group_name_H-M 'P 21 21 21'\n" + kP212121),
       0,
       19,
       {kAxes}},
      {"operators beside the symbol, by the setting",
       4,
       "cif",
       ciftext(kMonoclinic, "_symmetry_space_group_name_H-M 'P 21 21 21'\n" + kP212121),
       1,
       19,
       {kAxes}},
      {"Hall symbol", 4, "cif", ciftext(kMonoclinic, "_symmetry_space_group_name_Hall 'P 2ac 2ab'\n"), 0, 19, {kAxes}},
      {"number", 4, "cif", ciftext(kMonoclinic, "_space_group_IT_number 19\n"), 0, 19, {kAxes}},
      {"operators by the reader",
       3,
       "shelx",
       "TITL p212121\nCELL 0.71073 5 6 7 90 100 90\nLATT -1\nSYMM 0.5-X,-Y,0.5+Z\nSYMM -X,0.5+Y,0.5-Z\n"
       "SYMM 0.5+X,0.5-Y,-Z\nEND\n",
       0,
       19,
       {kAxes}},
      {"operators of a setting without symbols",
       4,
       "cif",
       ciftext({5, 5, 12, 90, 90, 110}, kR3Reverse),
       0,
       146,
       {kUnnamed, kAxes}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resetnewmodel();
    type = importtypeoflabel(c.position - 1);
    sb.impsym = c.impsym;
    EXPECT_EQ(import(c.text), c.said);
    ASSERT_TRUE(ok);
    EXPECT_EQ(cb.sgnum, c.number);

    // The tool says the same on its standard error, "TITLE: TEXT" a line each.
    std::string err;
    for (const std::string& s : c.said) err += s.substr(0, s.find('|')) + ": " + s.substr(s.find('|') + 1) + "\n";
    const test::ImportRun run = test::vximport(c.format, path, c.impsym ? " --impsym 1" : "");
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.err, err);
    EXPECT_EQ(test::outputline(run.out, "spacegroup").rfind("spacegroup " + std::to_string(c.number) + " ", 0), 0u)
        << run.out;
  }
}

}  // namespace
}  // namespace vx
