// The Pellor KELBO input reader: keyword lines into the header (title, symbol and the
// hexagonal gamma, the cell lines and their names), the atom list and its bounded
// words, the end of the file before the atom list, and the developer tool on a
// hand-written file with gemmi as the oracle of its group.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "import/imp_pellor.h"
#include "import/impback.h"
#include "import/import.h"
#include "support/importtest.h"

namespace vx {
namespace {

using test::Said;
const std::string kEndOfFile = "Error|End of file or read error";

class PellorTest : public test::ImportTest {
protected:
  PellorTest() : ImportTest(20, readpellor, "file.inp") {}
  Said body(const std::string& text, ImportHeader& h)
  {
    return readbody(text, [&] {
      resetatomcount();
      h = pellorheader();
      readpellorbody(&h);
    });
  }
};

TEST_F(PellorTest, StartingHeader)
{
  const ImportHeader h = pellorheader();
  EXPECT_STREQ(h.numbertext, "0");
  EXPECT_STREQ(h.hmsymbol, "");
  EXPECT_STREQ(h.latletter, "");
  EXPECT_EQ(h.nocentre, 0);
  EXPECT_EQ(h.lattype, 0);
  EXPECT_EQ(h.uniqueaxis, 1);
  EXPECT_TRUE(h.havecell);
  EXPECT_FALSE(h.haveops);
  const double cell[6] = {1, 1, 1, 90, 90, 90};
  for (int k = 0; k < 6; k++) EXPECT_EQ(h.cell[k], cell[k]) << k;
}

// Keyword lines: title, symbol, cell lines. None of these files has an atom list, so
// each ends with the end-of-file message and keeps what it read.
TEST_F(PellorTest, KeywordLines)
{
  struct Case {
    std::string text;
    std::string title, hm;
    std::vector<double> cell;
    Said extra;  // messages before the end-of-file one
  } cases[] = {
      {"Title Quartz\ntitle second\n", " Quartz", "", {1, 1, 1, 90, 90, 90}, {}},
      {"TITLE cut here ! not this\n", " cut here ", "", {1, 1, 1, 90, 90, 90}, {}},
      {"title " + std::string(100, 'x') + "\n", " " + std::string(74, 'x'), "", {1, 1, 1, 90, 90, 90}, {}},
      {"  title leading blanks\n#title comment\n", "", "", {1, 1, 1, 90, 90, 90}, {}},
      {"space = P 63/m m c\n", "", "P 63/m m c", {1, 1, 1, 90, 90, 120}, {}},
      {"space F d -3 m\n", "", "F d -3 m", {1, 1, 1, 90, 90, 90}, {}},
      {"SPACE P -6 m 2\n", "", "P -6 m 2", {1, 1, 1, 90, 90, 120}, {}},
      {"space P 4 3 2\n", "", "P 4 3 2", {1, 1, 1, 90, 90, 90}, {}},
      {"space R -3 m\nalpha = 85\n", "", "R -3 m:R", {1, 1, 1, 85, 85, 85}, {}},
      {"space r 3\nspace P 6\n", "", "P 6", {1, 1, 1, 90, 90, 90}, {}},  // rhombohedral stays set
      {"gamma = 100\nspace P 6\n", "", "P 6", {1, 1, 1, 90, 90, 120}, {}},
      {"space P 6\ngamma = 100\n", "", "P 6", {1, 1, 1, 90, 90, 100}, {}},
      {"a = 4.2\nc = 6.1\n", "", "", {4.2, 4.2, 6.1, 90, 90, 90}, {}},
      {"a = 4.2\nb= 5\n", "", "", {4.2, 5, 4.2, 90, 90, 90}, {}},
      {"a = 3.82 b = 3.88 c = 11.68\n", "", "", {3.82, 3.88, 11.68, 90, 90, 90}, {}},
      {"a     = 3 c = 4\n", "", "", {3, 3, 4, 90, 90, 90}, {}},
      {"a      = 3\n", "", "", {1, 1, 1, 90, 90, 90}, {}},            // six blanks
      {"a=4.2\n", "", "", {1, 1, 1, 90, 90, 90}, {}},                 // the a line needs a blank
      {"A = 4.2\n", "", "", {1, 1, 1, 90, 90, 90}, {}},               // an a line; the name is "a"
      {"a = 3.82(2)\n", "", "", {3.82, 3.82, 3.82, 90, 90, 90}, {}},  // the uncertainty is cut
      {"a = 3.82(2) 4\n", "", "", {3.82, 3.82, 3.82, 90, 90, 90}, {}},
      {"a = 3.82(x) 4\n", "", "", {4, 4, 4, 90, 90, 90}, {}},
      {"a = nan\nb = inf\nc = 1e999\n", "", "", {1, 1, 1, 90, 90, 90}, {}},
      {"b = 5 c = 7\n", "", "", {1, 5, 1, 90, 90, 90}, {}},
      {"c=\t7\n", "", "", {1, 1, 7, 90, 90, 90}, {}},
      {"alpha = 80 gamma = 100\n", "", "", {1, 1, 1, 80, 90, 100}, {}},
      {"beta    = 95\ngamma     = 95\n", "", "", {1, 1, 1, 90, 95, 90}, {}},
      {"space = " + std::string(40, 'P') + "\n",
       "",
       "",
       {1, 1, 1, 90, 90, 90},
       {"Error|Space group symbol longer than 39 bytes - line will be ignored in line 1"}},
      {"space = R" + std::string(37, '3') + "\n",
       "",
       "",
       {1, 1, 1, 90, 90, 90},
       {"Error|Space group symbol longer than 39 bytes - line will be ignored in line 1"}},
      {"space = P" + std::string(38, '1') + "\n", "", "P" + std::string(38, '1'), {1, 1, 1, 90, 90, 90}, {}},
  };
  for (const Case& c : cases) {
    ImportHeader h;
    Said expected = c.extra;
    // The file ends after its last line.
    expected.push_back(test::atline(kEndOfFile, static_cast<int>(std::count(c.text.begin(), c.text.end(), '\n'))));
    EXPECT_EQ(body(c.text, h), expected) << c.text;
    EXPECT_STREQ(h.title, c.title.c_str()) << c.text;
    EXPECT_STREQ(h.hmsymbol, c.hm.c_str()) << c.text;
    for (int k = 0; k < 6; k++) EXPECT_DOUBLE_EQ(h.cell[k], c.cell[static_cast<std::size_t>(k)]) << c.text << k;
    EXPECT_EQ(atomcount(), 0) << c.text;
  }
}

// The atom list: to the end of the file or "-----", comments and empty lines skipped,
// keyword lines after it not read.
TEST_F(PellorTest, AtomList)
{
  struct Case {
    std::string text;
    int atoms;
    std::string title;
  } cases[] = {
      {"atom\nSi 0 0 0 Si1 x\nO 0.1 0.2 0.3 O1 y\n", 2, ""},
      {"atoms\n# comment\n\nSi 0 0 0 Si1 x\n-----\ntitle late\nO 0 0 0 O1 y\n", 1, ""},
      {"title early\nATOM\n-----\n", 0, " early"},
      {"atom\n", 0, ""},
  };
  for (const Case& c : cases) {
    ImportHeader h;
    EXPECT_EQ(body(c.text, h), Said{}) << c.text;
    EXPECT_EQ(atomcount(), c.atoms) << c.text;
    EXPECT_STREQ(h.title, c.title.c_str()) << c.text;
  }
}

// Each atom line: the words are copied bounded, the tag to its 6 characters.
TEST_F(PellorTest, AtomLine)
{
  struct Case {
    std::string line;
    std::string element, label;
    double x, y, z;
  } cases[] = {
      {"Si 0.4697 0.0 0.0 Si1 extra\n", "Si", "Si1", 0.4697, 0, 0},
      {std::string(30, 'E') + " 0.1 0.2 0.3 " + std::string(30, 'T') + " " + std::string(30, 'W') + "\n",
       std::string(7, 'E'), std::string(6, 'T'), 0.1, 0.2, 0.3},
      {"O 0.1 nan 0.3 O1 w\n", "O", "O1", 0.1, 0, 0},
      {"O 0.1\n", "O", "", 0.1, 0, 0},
  };
  for (const Case& c : cases) {
    const ImportAtom a = pelloratom(c.line.c_str());
    EXPECT_STREQ(a.element, c.element.c_str()) << c.line;
    EXPECT_STREQ(a.label, c.label.c_str()) << c.line;
    EXPECT_DOUBLE_EQ(a.x, c.x) << c.line;
    EXPECT_DOUBLE_EQ(a.y, c.y) << c.line;
    EXPECT_DOUBLE_EQ(a.z, c.z) << c.line;
    EXPECT_DOUBLE_EQ(a.occupancy, 1.0) << c.line;
  }
}

// The whole import: a file without an atom list is reported and still imported; the
// busy cursor is off again.
TEST_F(PellorTest, Imports)
{
  EXPECT_EQ(import("title cube\nspace = F m -3 m\na = 5.64\n"), Said{test::atline(kEndOfFile, 3)});
  ASSERT_TRUE(ok);
  EXPECT_EQ(cb.sgnum, 225);
  EXPECT_DOUBLE_EQ(cb.cellc(cb.ixtl), 5.64);
  EXPECT_STREQ(cb.xtltitle(cb.ixtl).c_str(), " cube");
  EXPECT_EQ(ui.busyDepth(), 0);
}

// The developer tool on the hand-written fixture; the group of its symbol from gemmi.
TEST(VxImportPellor, Fixture)
{
  const std::string file = test::importdata("pellor-quartz.inp");
  const test::ImportRun r = test::vximport(20, file);
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out,
            "status 0\n"
            "title  Quartz, Pellor KELBO input \n"
            "cell 4.9134 4.9134 5.4052 90 90 120\n"
            "spacegroup 154 - P 32 2\"\n"
            "atoms 2\n"
            "forms 2\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(test::gemmi(
      "import sys, gemmi\n"
      "l = next(l for l in open(sys.argv[1]) if l.lower().startswith('space'))\n"
      "sg = gemmi.find_spacegroup_by_name(l[5:].replace('=', ' ').strip())\n"
      "print(sg.number, sg.hall.strip())\n",
                        "'" + file + "'"),
            "154 P 32 2\"\n");
}

}  // namespace
}  // namespace vx
