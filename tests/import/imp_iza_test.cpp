// The IZA zeolite reader: the preset group, title and material name, the space-group
// line and the two cell lines with each of their messages, values that do not convert,
// and the developer tool on a hand-written framework text with gemmi as the oracle of
// its group.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "import/imp_iza.h"
#include "import/impback.h"
#include "import/import.h"
#include "support/importtest.h"

namespace vx {
namespace {

using test::Said;

const std::string kEof = "Error|End of file or read error";
// Without a cell the group meets the unit Cartesian axes, which the group assignment notes.
const std::string kAxes = "Message|Warning: space group does not match axis type";
const std::string kCrystal = "Crystal data:  space group  Im-3m   (# 229)\n";
const std::string kAbc = "   a =   8.965 A   b =   8.975 A   c =   8.985 A\n";
const std::string kAngles = "   alpha =  90.0 d  beta =  91.0 d  gamma =  92.0 d\n";
const std::string kCoords = "Atomic coordinates\n  T1 Si 0.25 0 0.5 1 0.5\n";

class IzaTest : public test::ImportTest {
protected:
  IzaTest() : ImportTest(22, nullptr, "frame.iza") {}
  // Reads the text as the reader does after its dialogs.
  Said body(const std::string& text, ImportHeader& h)
  {
    return readbody(text, [&] {
      resetatomcount();
      readizabody(&h);
    });
  }
};

// Without "Crystal data:" no group is named and the cell is of zeros.
TEST_F(IzaTest, PresetAndTitle)
{
  ImportHeader h;
  EXPECT_EQ(body("SOD\nMaterial name: Sodalite\n" + kCoords, h), Said{});
  EXPECT_STREQ(h.title, "SOD-Sodalite\n");
  EXPECT_STREQ(h.hallsymbol, "");
  EXPECT_STREQ(h.numbertext, "");
  EXPECT_EQ(h.sgnumber, 0);
  EXPECT_STREQ(h.latletter, "P");
  EXPECT_EQ(h.lattype, 1);
  EXPECT_EQ(h.nocentre, 0);
  EXPECT_EQ(h.uniqueaxis, 1);
  EXPECT_STREQ(h.hmsymbol, "");
  EXPECT_TRUE(h.havecell);
  for (double v : h.cell) EXPECT_EQ(v, 0.0);
  EXPECT_FALSE(h.haveops);
  EXPECT_EQ(atomcount(), 1);

  struct Case {
    std::string text;
    std::string title;
  } cases[] = {
      {"\n\nLTA\n" + kCoords, "LTA"},
      {"\r\n\r\nLTA  \n" + kCoords, "LTA  "},
      {std::string(90, 't') + "\n" + kCoords, std::string(75, 't')},
      {"FAU\nmaterial NAME: Faujasite\n" + kCoords, "FAU-Faujasite\n"},
      {"FAU\nMaterial name:\n" + kCoords, "FAU-"},
      {"FAU\nMaterial name: " + std::string(70, 'm') + "\n" + kCoords, "FAU-" + std::string(60, 'm')},
      // A full title with a full name stops at the 81 characters the title holds.
      {std::string(75, 't') + "\nMaterial name: " + std::string(70, 'm') + "\n" + kCoords,
       std::string(75, 't') + "-" + std::string(5, 'm')},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(body(c.text, h), Said{}) << c.text;
    EXPECT_EQ(std::string(h.title), c.title) << c.text;
  }
}

// The space-group line, the two cell lines, their messages; reading goes on after each.
TEST_F(IzaTest, CrystalData)
{
  ImportHeader h;
  EXPECT_EQ(body("SOD\n" + kCrystal + kAbc + kAngles + kCoords, h), Said{});
  EXPECT_STREQ(h.hmsymbol, "Im-3m");
  EXPECT_STREQ(h.numbertext, "229");
  EXPECT_STREQ(h.hallsymbol, "");
  const double cell[6] = {8.965, 8.975, 8.985, 90.0, 91.0, 92.0};
  for (int k = 0; k < 6; k++) EXPECT_DOUBLE_EQ(h.cell[k], cell[k]) << k;

  // clang-format off
  struct Case {
    std::string text;
    const char* hm;
    const char* number;
    int sgnumber;  // the group's number: the text when it is one of 1..230, else 0
    Said said;
    double cell[6];
  } cases[] = {
      // Only a closing bracket is removed from the number; an empty one stays empty.
      {"X\nCrystal data: space group P4/mmm # 123\n" + kAbc + kAngles + kCoords, "P4/mmm", "123", 123, {},
       {8.965, 8.975, 8.985, 90, 91, 92}},
      {"X\nCrystal data: Im-3m\n" + kAbc + kAngles + kCoords, "", "", 0, {}, {8.965, 8.975, 8.985, 90, 91, 92}},
      {"X\nCrystal data: a b Im-3m\n" + kAbc + kAngles + kCoords, "Im-3m", "", 0, {},
       {8.965, 8.975, 8.985, 90, 91, 92}},
      {"X\nCrystal data: space group Im-3m (#\n" + kAbc + kAngles + kCoords, "Im-3m", "", 0, {},
       {8.965, 8.975, 8.985, 90, 91, 92}},
      {"X\nCrystal data: space group Im-3m (# )\n" + kAbc + kAngles + kCoords, "Im-3m", "", 0, {},
       {8.965, 8.975, 8.985, 90, 91, 92}},
      {"X\nCrystal data:  space group  Cmce   (# 64)\n" + kAbc + kAngles + kCoords, "Cmce", "64", 64, {},
       {8.965, 8.975, 8.985, 90, 91, 92}},
      {"X\nCrystal data: space group Cmce (# 231)\n" + kAbc + kAngles + kCoords, "Cmce", "231", 0, {},
       {8.965, 8.975, 8.985, 90, 91, 92}},
      {"X\nCrystal data: space group Cmce (# 64a)\n" + kAbc + kAngles + kCoords, "Cmce", "64a", 0, {},
       {8.965, 8.975, 8.985, 90, 91, 92}},
      // The end of the file after the keyword: three messages in order.
      {"X\n" + kCrystal, "Im-3m", "229", 229,
       {"Error|a, b, c line not found in line 2", "Error|alpha, beta, gamma line not found in line 2",
        test::atline(kEof, 2)},
       {0, 0, 0, 0, 0, 0}},
      {"X\n" + kCrystal + kAbc, "Im-3m", "229", 229,
       {"Error|alpha, beta, gamma line not found in line 3", test::atline(kEof, 3)}, {8.965, 8.975, 8.985, 0, 0, 0}},
      // An empty line where a cell line belongs, and lines of words that are no numbers.
      {"X\n" + kCrystal + "\n" + kAngles + kCoords, "Im-3m", "229", 229, {"Error|Error reading a, b, c line in line 3"},
       {0, 0, 0, 90, 91, 92}},
      {"X\n" + kCrystal + kAbc + "  \n" + kCoords, "Im-3m", "229", 229,
       {"Error|Error reading alpha, beta, gamma line in line 4"}, {8.965, 8.975, 8.985, 0, 0, 0}},
      {"X\n" + kCrystal + "a = b = c =\n" + kAngles + kCoords, "Im-3m", "229", 229, {}, {0, 0, 0, 90, 91, 92}},
      // A value that does not convert stays unset, never the value read before it.
      {"X\n" + kCrystal + "a = 9.1 A b = x A c = 9.3\n" + kAngles + kCoords, "Im-3m", "229", 229, {},
       {9.1, 0, 0, 90, 91, 92}},  // the scan stops at b
      {"X\n" + kCrystal + "a = 9.1 A b = nan A c = inf\n" + kAngles + kCoords, "Im-3m", "229", 229, {},
       {9.1, 0, 0, 90, 91, 92}},
      // A second block replaces the first, a value it lacks included.
      {"X\n" + kCrystal + kAbc + kAngles + kCrystal + "a = 7.5 A b = 7.6\n" + kAngles + kCoords, "Im-3m", "229", 229,
       {}, {7.5, 7.6, 0, 90, 91, 92}},
      {"X\n" + kCrystal + kAbc + kAngles + "Crystal data: space group Cmce\n" + kAbc + kAngles + kCoords, "Cmce", "",
       0, {}, {8.965, 8.975, 8.985, 90, 91, 92}},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(body(c.text, h), c.said) << c.text;
    EXPECT_STREQ(h.hmsymbol, c.hm) << c.text;
    EXPECT_STREQ(h.numbertext, c.number) << c.text;
    EXPECT_EQ(h.sgnumber, c.sgnumber) << c.text;
    EXPECT_STREQ(h.hallsymbol, "") << c.text;
    for (int k = 0; k < 6; k++) EXPECT_DOUBLE_EQ(h.cell[k], c.cell[k]) << c.text << " " << k;
  }
}

// The whole import: a cell value that does not convert leaves the cell to the back
// end's check; the group is the symbol's, else the file's number. A file that names no
// group and gives no cell, or names a symbol the tables do not hold without a number,
// is refused and the crystal stays as it was.
TEST_F(IzaTest, Imports)
{
  const std::string orthorhombic = "a = 7.500 A b = 18.100 A c = 13.200\nalpha = 90.0 d beta = 90.0 d gamma = 90.0\n";
  // clang-format off
  struct Case {
    std::string text;
    Said said;
    double a;
    int sgnum;
  } cases[] = {
      {"SOD\n" + kCrystal + "a = 8.965 A b = 8.965 A c = 8.965\nalpha = 90 d beta = 90 d gamma = 90\n" + kCoords, {},
       8.965, 229},
      {"SOD\n" + kCrystal + "a = 8.965 A b = 8.965 A c = oops\nalpha = 90 d beta = 90 d gamma = 90\n" + kCoords,
       {"Message|Unit-cell not found - Cartesian axes will be used", kAxes}, 1.0, 229},
      // A symbol the tables do not hold gives way to the file's number.
      {"X\n\nCrystal data:  space group  Cmce   (# 64)\n" + orthorhombic + kCoords, {}, 7.5, 64},
      {"X\nCrystal data:  space group  P9x   (# 64)\n" + orthorhombic + kCoords, {}, 7.5, 64},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(import(c.text), c.said) << c.text;
    EXPECT_TRUE(ok) << c.text;
    EXPECT_DOUBLE_EQ(cb.cella(cb.ixtl), c.a) << c.text;
    EXPECT_EQ(cb.sgnum, c.sgnum) << c.text;
  }
  EXPECT_DOUBLE_EQ(cb.cellb(cb.ixtl), 18.1);
  EXPECT_EQ(cb.lattice, 'C');

  const std::string nothing =
      "Error|No unit cell and no space group or symmetry operators found in the file - nothing imported";
  const std::string unknown =
      "Error|Space group symbol P9x not in the tables and the file gives no symmetry operators - nothing imported";
  refused("", {kEof, nothing});
  refused("SOD\nMaterial name: Sodalite\n" + kCoords, {nothing});
  refused("SOD\nCrystal data:", {"Error|a, b, c line not found in line 2",
                                 "Error|alpha, beta, gamma line not found in line 2", test::atline(kEof, 2), nothing});
  refused("X\nCrystal data:  space group  P9x\n" + orthorhombic + kCoords, {unknown});
  refused("X\nCrystal data:  space group  P9x   (# 0)\n" + orthorhombic + kCoords, {unknown});
}

TEST(VxImportIza, Fixture)
{
  const std::string data = std::string(VORIX_TEST_DATA) + "/import/";
  const test::ImportRun r = test::vximport(21, data + "sodalite.iza");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "status 0\ntitle SOD-Sodalite framework, written by hand \ncell 8.965 8.965 8.965 90 90 90\n"
                   "spacegroup 229 - -I 4 2 3\natoms 2\nforms 1\n");
  EXPECT_EQ(test::gemminame("Im-3m"), "229 -I 4 2 3\n");
}

}  // namespace
}  // namespace vx
