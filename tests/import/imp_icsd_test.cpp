// The ICSD readers: layout detection and the data-set list of the entry, the header
// each layout gives (title, symbol, rhombohedral mark, cell, operators), the shared
// number rules, hostile files that leave the crystal as it was, and the developer
// tool on the fixtures with gemmi as the oracle of their groups and operators.
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/cell.h"
#include "core/crystal_block.h"
#include "core/freshstart.h"
#include "core/state_block.h"
#include "import/imp_icsd.h"
#include "import/impback.h"
#include "import/import.h"
#include "support/importtest.h"

namespace vx {
namespace {

using test::image;
using test::Said;

const std::string kNoCell = "Message|Unit-cell not found - Cartesian axes will be used";
const std::string kCellParam = "Error|Error reading cell parameter";
const std::string kCoord = "Error|Error reading fractional coordinate line";
const std::string kNotIdentified = "Error|ICSD file type not identified";
const std::string kNoSymmetry = "Message|Insufficient information to assign symmetry - default P-1 will be used";
const std::string kNothing =
    "Error|No unit cell and no space group or symmetry operators found in the file - nothing imported";
const std::string kAxes = "Message|Warning: space group does not match axis type";
const std::string kTooMany = "Message|More than 100 data sets: remainder ignored";

class IcsdTest : public test::ImportTest {
protected:
  IcsdTest() : ImportTest(6, nullptr, "file.ret") {}
  // The header the layout reader makes of the text, read from its start.
  ImportHeader header(int layout, const std::string& text, bool select = false, int code = 0)
  {
    ImportHeader h;
    readbody(text, [&] {
      begindataset(0);
      h = icsd::readheader(layout, select, code);
    });
    return h;
  }
  // The whole import through the driver, as the import type.
  Said import(const std::string& text, int as = 6)
  {
    type = as;
    return ImportTest::import(text);
  }
};

// A layout 1 data set with its code, a MINR name and a cubic cell of edge a.
std::string set1(int code, const std::string& name, double a)
{
  char cell[96];
  std::snprintf(cell, sizeof cell, " CELL a=%g b=%g c=%g A=90 B=90 G=90\n", a, a, a);
  return " COL  ICSD Collection Code " + std::to_string(code) + "\n MINR " + name + "\n SGR  P m -3 m (221)\n" + cell;
}

// Which layout the header lines give, seen through the data-set names the scan lists
// and the layout reader that reads the file.
TEST_F(IcsdTest, LayoutsAndDataSetNames)
{
  // clang-format off
  struct Case {
    std::string text;
    std::vector<std::string> names;
    double a;  // the cell edge the chosen data set gives
    Said said;
    int choice = 1;
  } cases[] = {
      // Layout 1 by its first 20 characters; a NAME line then a MINR line: the MINR text.
      {" COL  Collection Code 1234\n NAME Sodium chloride\n MINR Halite\n SGR  F m -3 m\n"
       " CELL a=5.64 b=5.64 c=5.64 x=90 x=90 x=90\n",
       {"1234 Halite"}, 5.64, {}},
      // The same line with "DATE=" is layout 4; without it layout 1; both by "Code".
      {" COL  ICSD Collection Code 77 DATE=2001\n NAME Silicon\n SGR  F d -3 m\n"
       " CELL a=5.43 b=5.43 c=5.43 x=90 x=90 x=90\n",
       {"77 Silicon"}, 5.43, {}},
      // Layout 2 by "*** COLL" anywhere: code from the fifth word; "=" cell words.
      {" **** COLL CODE = 18189\n NAME Periclase\n CELL a=4.21 b=4.21 c=4.21 alpha=90 beta=90 gamma=90\n"
       " SGR  F m -3 m\n",
       {"18189 Periclase"}, 4.21, {}},
      // Layout 3: the name from the second line when it is an MN: line; a TV: line
      // in its place is passed by.
      {"ID: 64929\nNA: Silicon element\nTV: 1\nMN: Silicon\nCE: A=5.4309 SYS=CUBIC SPGR=Fd-3m\n\n",
       {"64929 Silicon"}, 5.4309, {}},
      {"ID: 12\nNA: Sodium chloride\nXX: other\nCE: A=5.64 SYS=CUBIC SPGR=Fm-3m\n",
       {"12 Sodium chloride"}, 5.64, {}},
      // Layout 5: "Chem" ends the search, a "Min " line before it gives way to it.
      {"*data for ICSD #31050\nColl Code 31050\nMin Name    Zincite\nChem Name   Zinc Oxide\n"
       "Space Group P 63 m c\nUnit Cell   3.25 3.25 5.21 90. 90. 120.\n",
       {"31050 Zinc Oxide"}, 3.25, {}},
      // A header within the six lines read for the previous name is not counted.
      {" COL  ICSD Collection Code 5\n COL  ICSD Collection Code 6\n MINR Galena\n SGR  F m -3 m\n"
       " CELL a=5.94 b=5.94 c=5.94 x=90 x=90 x=90\n",
       {"5 Galena"}, 5.94, {}},
      // No name line after the header: the code names the data set.
      {" COL  ICSD Collection Code 4321\n SGR  F m -3 m\n CELL a=5.1 b=5.1 c=5.1 x=90 x=90 x=90\n",
       {"4321"}, 5.1, {}},
      // A layout 2 header after a layout 1 header: one message, and the file is read
      // as layout 2 (the "=" rule takes the angle words).
      {set1(1, "First", 4.0) + " **** COLL CODE = 2\n NAME Second\n\n\n\n\n\n"
       " CELL a=6.0 b=6.0 c=6.0 alpha=90 beta=90 gamma=90\n",
       {"1 First", "2 Second"}, 6.0, {"Error|Conflicting file types in line 5", kNoSymmetry, kAxes}, 2},
  };
  // clang-format on
  for (const Case& c : cases) {
    choice = c.choice;
    EXPECT_EQ(import(c.text), c.said) << c.text;
    EXPECT_TRUE(ok) << c.text;
    EXPECT_EQ(sets(), c.names) << c.text;
    EXPECT_DOUBLE_EQ(cb.cella(cb.ixtl), c.a) << c.text;
    EXPECT_EQ(asked, c.names.size() > 1 ? 1 : 0) << c.text;
  }
  // The end of the file while the name is looked for: no cell and no symbol, refused.
  refused("ID: 99\n", {kNothing});
}

// No header line: nothing is imported and the model is as it was; so after Cancel in
// the chooser and after a choice the file does not have.
TEST_F(IcsdTest, NothingImported)
{
  const std::string before = image();
  struct Case {
    std::string text;
    int choice;
    Said said;
  } cases[] = {
      {"", 1, {kNotIdentified}},
      {"COL  ICSD Collection Code 1\n  NAME x\n", 1, {kNotIdentified}},
      {"data for ICSD #1\n", 1, {kNotIdentified}},
      {set1(1, "A", 4) + set1(2, "B", 5), 0, {}},
      {set1(1, "A", 4) + set1(2, "B", 5), 3, {"Error|The file has no data set 3"}},
      {set1(1, "A", 4) + set1(2, "B", 5), -1, {"Error|The file has no data set -1"}},
  };
  for (const Case& c : cases) {
    choice = c.choice;
    for (int type : {6, 7, 8, 19}) {
      EXPECT_EQ(import(c.text, type), c.said) << c.text << type;
      EXPECT_FALSE(ok) << c.text;
      EXPECT_TRUE(image() == before) << c.text << type;
    }
  }
}

// The second of three data sets read alone, in every layout that has several; its
// cell is the one between the second and the third header.
TEST_F(IcsdTest, ChosenDataSet)
{
  const std::string three = set1(10, "One", 4.0) + set1(20, "Two", 5.0) + set1(30, "Three", 6.0);
  const std::string blocks =
      "*data for ICSD #10\nColl Code 10\nChem Name   One\nSpace Group P m -3 m\nUnit Cell 4 4 4 90 90 90\n"
      "*data for ICSD #20\nColl Code 20\nChem Name   Two\nSpace Group P m -3 m\nUnit Cell 5 5 5 90 90 90\n"
      "*data for ICSD #30\nColl Code 30\nChem Name   Three\nSpace Group P m -3 m\nUnit Cell 6 6 6 90 90 90\n";
  const std::string tagged = "ID: 10\nNA: One\n\nCE: A=4 SYS=CUBIC SPGR=Pm-3m\n\n---\n"
                             "ID: 20\nNA: Two\n\nCE: A=5 SYS=CUBIC SPGR=Pm-3m\n\n---\n"
                             "ID: 30\nNA: Three\n\nCE: A=6 SYS=CUBIC SPGR=Pm-3m\n\n---\n";
  struct Case {
    std::string text;
    std::vector<std::string> names;
  } cases[] = {
      {three, {"10 One", "20 Two", "30 Three"}},
      {blocks, {"10 One", "20 Two", "30 Three"}},
      {tagged, {"10 One", "20 Two", "30 Three"}},
  };
  for (const Case& c : cases) {
    choice = 2;
    EXPECT_EQ(import(c.text), Said{}) << c.text;
    EXPECT_TRUE(ok);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(sets(), c.names);
    EXPECT_DOUBLE_EQ(cb.cella(cb.ixtl), 5.0) << c.text;
    EXPECT_DOUBLE_EQ(cb.cellc(cb.ixtl), 5.0) << c.text;
  }
}

// 150 headers: 99 names are listed (one message), the code list stops at its room,
// and every listed data set can still be chosen and read.
TEST_F(IcsdTest, ManyDataSets)
{
  std::string text;
  for (int k = 1; k <= 150; k++) text += set1(1000 + k, "Set", 1.0 + k / 100.0);
  for (int chosen : {1, 99, 100}) {
    choice = chosen;
    EXPECT_EQ(import(text), Said{kTooMany}) << chosen;
    EXPECT_TRUE(ok);
    EXPECT_EQ(sb.nimpset, 99);
    EXPECT_EQ(std::string(datasetname(99)), "1099 Set");
    EXPECT_DOUBLE_EQ(cb.cella(cb.ixtl), 1.0 + chosen / 100.0) << chosen;
  }
  choice = 101;
  EXPECT_EQ(import(text), (Said{kTooMany, "Error|The file has no data set 101"}));
  EXPECT_FALSE(ok);
}

// The header lines of layouts 1, 2 and 4: symbol, rhombohedral mark, title and cell.
TEST_F(IcsdTest, CodeLayoutHeader)
{
  struct Case {
    int layout;
    std::string text;
    const char* symbol;
    int rhomb;
    const char* title;
    std::array<double, 6> cell;
    bool havecell;
    Said said;
  } cases[] = {
      {1, " SGR  R -3 m R (166)\n", "R -3 m R ", 2, "", {}, false, {}},
      {1, " SGR  R -3 m (166)\n", "R -3 m ", 0, "", {}, false, {}},
      {4, " SGR  P 63/m m c (194) - hexagonal\n", "P 63/m m c ", 0, "", {}, false, {}},
      // A symbol with its number in brackets would name no group: cut there too.
      {2, " SGR  P 1 (1)\n", "P 1 ", 0, "", {}, false, {}},
      {2, " sgr  R 3 R\n", "R 3 R", 2, "", {}, false, {}},
      // The symbol is 13 characters from position 6.
      {1, " SGR  P 21 21 21 (19) orthorhombic\n", "P 21 21 21 ", 0, "", {}, false, {}},
      // MINR first, a second MINR and a later NAME passed over.
      {1, " MINR Halite\n NAME Sodium chloride\n MINR Other\n", "", 0, "Halite", {}, false, {}},
      {4, " NAME Sodium chloride\n NAME Other\n", "", 0, "Sodium chloride", {}, false, {}},
      {1, " CELL a=5.4309(2) b=5.4309(2) c=5.43 x=90. B=90 G=120\n", "", 0, "", {5.4309, 5.4309, 5.43, 90, 90, 120},
       true, {}},
      {2, " CELL a=5.4309(2) b=5.4309(2) c=5.4309(2) alpha=90.0 beta=90.0 gamma=90.0\n", "", 0, "",
       {5.4309, 5.4309, 5.4309, 90, 90, 90}, true, {}},
      // 'alpha=90.0' loses two characters and does not convert: the values read so far stay.
      {1, " CELL a=5 b=6 c=7 alpha=90.0 beta=90.0 gamma=90.0\n", "", 0, "", {5, 6, 7, 0, 0, 0}, false, {test::atline(kCellParam, 1)}},
      {1, " CELL a=5 b=6 c=7 x=90 x=90\n", "", 0, "", {}, false, {"Error|Error reading CELL line in line 1"}},
      {4, " CELL a=5 b=nan c=7 x=90 x=90 x=90\n", "", 0, "", {5, 0, 0, 0, 0, 0}, false, {test::atline(kCellParam, 1)}},
      {2, " CELL a=5.0 b=1e999 c=7.0 x=90.0 x=90.0 x=90.0\n", "", 0, "", {5, 0, 0, 0, 0, 0}, false, {test::atline(kCellParam, 1)}},
      // Layout 2 looks for "=" before the last two characters only.
      {2, " CELL a=5 b=6.0 c=7.0 x=90.0 x=90.0 x=90.0\n", "", 0, "", {}, false, {test::atline(kCellParam, 1)}},
  };
  for (const Case& c : cases) {
    const ImportHeader h = header(c.layout, c.text);
    EXPECT_EQ(said(), c.said) << c.text;
    EXPECT_STREQ(h.hmsymbol, c.symbol) << c.text;
    EXPECT_EQ(h.rhombaxes, c.rhomb) << c.text;
    EXPECT_STREQ(h.title, c.title) << c.text;
    for (int k = 0; k < 6; k++) EXPECT_DOUBLE_EQ(h.cell[k], c.cell[static_cast<std::size_t>(k)]) << c.text << k;
    EXPECT_EQ(h.havecell, c.havecell) << c.text;
    EXPECT_EQ(h.nocentre, 1);
  }
}

// The operators the import stores, as gemmi reads them, against gemmi's reading of the
// operator texts of the file.
std::string gemmiops(const std::vector<std::string>& texts)
{
  static const char* kScript = R"PY(
import sys, gemmi
for t in sys.argv[1:]:
    print(gemmi.Op(t.lower()).triplet())
)PY";
  std::string args;
  for (const std::string& t : texts) args += " '" + t + "'";
  return test::gemmi(kScript, args);
}

TEST_F(IcsdTest, OperatorTexts)
{
  struct Case {
    int layout;
    std::string text;
    std::vector<std::string> given;  // the operators as the file writes them
  } cases[] = {
      {1, " SYM  -x+1/2, y, -z\n SYM  x,  y,z+1/2   \n", {"-x+1/2, y, -z", "x,  y,z+1/2"}},
      {4, " SYM  -y, x-y, z+2/3\n", {"-y, x-y, z+2/3"}},
      {2, " sym  y, x, -z\n", {"y, x, -z"}},
      {5,
       "Symmetry                 x, y, z\n            ROW  1       -x, -y, z+1/2\n"
       "                         y, x, -z\nUnit Cell 1 1 1 90 90 90\n",
       {"x, y, z", "-x, -y, z+1/2", "y, x, -z"}},
  };
  for (const Case& c : cases) {
    const ImportHeader h = header(c.layout, c.text);
    EXPECT_TRUE(h.haveops);
    std::vector<std::string> stored;
    for (int k = 1; k <= cb.nsymxyz; k++) stored.push_back(cb.symxyz(k).c_str());
    ASSERT_EQ(stored.size(), c.given.size()) << c.text;
    for (const std::string& s : stored) EXPECT_EQ(s.find(' '), std::string::npos) << s;
    EXPECT_EQ(gemmiops(stored), gemmiops(c.given)) << c.text;
    EXPECT_FALSE(h.havecell) << "a Unit Cell line right after the operators is used up";
  }
  // 'SYM  -x+1/2, y, -z' is stored as '-x+1/2,y,-z'.
  header(1, " SYM  -x+1/2, y, -z\n");
  ASSERT_EQ(cb.nsymxyz, 1);
  EXPECT_STREQ(cb.symxyz(1).c_str(), "-x+1/2,y,-z");
}

// Layout 3: the "CE:" words, with the system and the cell completed from it.
TEST_F(IcsdTest, TaggedHeader)
{
  struct Case {
    std::string text;
    const char* symbol;
    int system, rhomb;
    std::array<double, 6> cell;
    const char* title;
    Said said;
  } cases[] = {
      {"CE: A=5.4309(2) SYS=CUBIC SPGR=Fd-3m\n\n", "Fd-3m", 7, 1, {5.4309, 5.4309, 5.4309, 90, 90, 90}, "", {}},
      {"CE: A=4.76 C=12.99 SYS=HEXAGONAL SPGR=R-3cH\n\n", "R-3c", 6, 0, {4.76, 4.76, 12.99, 90, 90, 120}, "", {}},
      {"CE: A=5.06 ALPHA=55.3 SYS=RHOMBOHEDRAL SPGR=R-3mR\n\n", "R-3m", 4, 1, {5.06, 5.06, 5.06, 55.3, 55.3, 55.3},
       "", {}},
      {"CE: A=4.99 C=17.06 SYS=RHOMBOHEDRAL\n\n", "", 4, 0, {4.99, 4.99, 17.06, 90, 90, 120}, "", {}},
      // TRIGONAL and TRICLINIC are not TETRAGONAL for their first letter.
      {"CE: A=4.9134 C=5.4052 SYS=TRIGONAL SPGR=P3221\n\n", "P3221", 4, 0, {4.9134, 4.9134, 5.4052, 90, 90, 120},
       "", {}},
      {"CE: A=5.1 B=6.2 C=7.3 ALPHA=80 BETA=85 GAMMA=95 SYS=TRICLINIC SPGR=P-1\n\n", "P-1", 1, 1,
       {5.1, 6.2, 7.3, 80, 85, 95}, "", {}},
      {"CE: A=4.0 C=6.0 SYS=TETRAGONAL SPGR=P4/mmm\n\n", "P4/mmm", 5, 1, {4.0, 4.0, 6.0, 90, 90, 90}, "", {}},
      // A "CE:" line that ends the file still gives its words.
      {"CE: A=5.4 SYS=CUBIC", "", 7, 1, {5.4, 5.4, 5.4, 90, 90, 90}, "", {}},
      // A value that does not convert stays unset: "B=?" does not become a.
      {"CE: A=4.2 B=? C=5.6 SYS=ORTHORHOMBIC SPGR=Pnma\n\n", "Pnma", 3, 1, {4.2, 0, 5.6, 90, 90, 90}, "", {}},
      // The continuation line is read with the CE: line; another line is lost.
      {"CE: A=3.25\n   C=5.21 SYS=HEXAGONAL SPGR=P63mc\n", "P63mc", 6, 1, {3.25, 3.25, 5.21, 90, 90, 120}, "", {}},
      {"CE: A=3.25 SYS=HEXAGONAL\nNA: lost\nMN: kept\n", "", 6, 1, {3.25, 3.25, 0, 90, 90, 120}, "kept", {}},
      {"NA: Silicon element\nMN: Silicon\nCE: A=5.4 SYS=CUBIC\n", "", 7, 1, {5.4, 5.4, 5.4, 90, 90, 90}, "Silicon",
       {}},
      // Coordinates follow the number rule: an uncertainty is cut, a word that is no
      // number is an error.
      {"AT COORDS:\n     1     Si1   0.1234(5) 0.1 0.1\n     2     O1    0.1 0.2 0.3\n", "", 0, 0, {}, "", {}},
      {"AT COORDS:\n     1     Si1   0.1234x 0.1 0.1\n     2     O1    0.1 0.2 0.3\n", "", 0, 0, {}, "",
       {test::atline(kCoord, 2)}},
      {"ANISOTROPIC TEMPERATURE FACTORS  B \nSi1 0.46        x\nNA: after\n", "", 0, 0, {}, "after",
       {"Error|Error reading temp factor in line 2"}},
      {"NA: first\n---\nNA: second\n", "", 0, 0, {}, "first", {}},
  };
  for (const Case& c : cases) {
    resetatomcount();
    const ImportHeader h = header(3, c.text);
    EXPECT_EQ(said(), c.said) << c.text;
    EXPECT_STREQ(h.hmsymbol, c.symbol) << c.text;
    EXPECT_EQ(h.system, c.system) << c.text;
    EXPECT_EQ(h.rhombaxes, c.rhomb) << c.text;
    for (int k = 0; k < 6; k++) EXPECT_DOUBLE_EQ(h.cell[k], c.cell[static_cast<std::size_t>(k)]) << c.text << k;
    EXPECT_STREQ(h.title, c.title) << c.text;
  }
  // The orthorhombic cell without b is refused at the end of the import.
  EXPECT_EQ(import("ID: 1\nNA: x\n\nCE: A=4.2 B=? C=5.6 SYS=ORTHORHOMBIC SPGR=Pnma\n\n"), (Said{kNoCell, kAxes}));
  EXPECT_TRUE(ok);
  EXPECT_DOUBLE_EQ(cb.cella(cb.ixtl), 1.0);
}

// Layout 5: symbol, anisotropic kinds, atom lines with and without the OX column,
// title and cell lines.
TEST_F(IcsdTest, DataBlockLines)
{
  struct Case {
    std::string text;
    const char* symbol;
    int rhomb;
    const char* title;
    int atoms;
    Said said;
  } cases[] = {
      {"Space Group P 63/m m c\n", "P 63/m m c", 0, "", 0, {}},
      {"Space Group R -3 m R   \n", "R -3 m R", 2, "", 0, {}},
      {"Chem Name   Sodium chloride\nMin Name    Halite\nMin Name    Other\n", "", 0, "Halite", 0, {}},
      {"Chem Name   Sodium chloride\nChem Name   Other\n", "", 0, "Sodium chloride", 0, {}},
      {"Min Name    Halite\nChem Name   Sodium chloride\n", "", 0, "Halite", 0, {}},
      {"Lbl  Type  U11\n*end\n", "", 0, "", 0, {}},
      {"Lbl  Type  Beta11\n*end\n", "", 0, "", 0, {}},
      {"Lbl  Type  X11\n*end\n", "", 0, "", 0, {"Error|Unknown anisotropic temperature factor type in line 1"}},
      {"Atom  #  OX  SITE  x  y  z  SOF  H  ITF(B)\n Na 1 1.0 4 a 0 0 0 1. 0 1.5\n Cl 1 -1 4 b 1/2 1/2 1/2\n",
       "", 0, "", 2, {}},
      // Once an OX head was seen every atom line needs the oxidation state.
      {"Atom  #  OX  SITE\n*end\nAtom  #  SITE\n Na 1 4 a 0 0 0\n", "", 0, "", 0,
       {"Error|Error reading PARM line in line 4"}},
      {"Atom  #  SITE\n Na 1 4 a 0 0 0\n Na 1 4 a 0 0\n Na 1 4 a x 0 0\n", "", 0, "", 1,
       {"Error|Error reading PARM line in line 3", test::atline(kCoord, 4)}},
      {"Atom  #  SITE\n Atoms not located\nSpace Group P 1\n Na 1 4 a 0 0 0\n", "P 1", 0, "", 0, {}},
      {"Unit Cell 1 2 3 90 90\n", "", 0, "", 0, {"Error|Error reading Unit Cell line in line 1"}},
      {"Unit Cell 1 2 3 90 x 90\n", "", 0, "", 0, {test::atline(kCellParam, 1)}},
  };
  for (const Case& c : cases) {
    resetatomcount();
    const ImportHeader h = header(5, c.text);
    EXPECT_EQ(said(), c.said) << c.text;
    EXPECT_STREQ(h.hmsymbol, c.symbol) << c.text;
    EXPECT_EQ(h.rhombaxes, c.rhomb) << c.text;
    EXPECT_STREQ(h.title, c.title) << c.text;
    EXPECT_EQ(atomcount(), c.atoms) << c.text;
  }
}

// Atom lines of layouts 1, 2 and 4 and their messages.
TEST_F(IcsdTest, CodeLayoutAtoms)
{
  struct Case {
    int layout;
    std::string text;
    int atoms;
    Said said;
  } cases[] = {
      {1, " PARM\n      Na   1  1.000 4a   0.  0.  0.\n      Cl   1 -1.000 4b   1/2 1/2 1/2 1.\n", 2, {}},
      {1, " PARM\n      Na   1  1.000 4a   0.  0.\n      Cl   1 -1.000 4b   x 1/2 1/2\n", 0, {test::atline(kCoord, 3)}},
      {1, " PARM\n      Atoms not located\n      Na   1  1.000 4a   0.  0.  0.\n", 1, {}},
      {1, " ITF  Na   1\n ITF  Na 1 B=1.2\n", 0, {"Error|Error reading ITF line in line 1"}},
      {2, " At  No\n Mg   1  2.000 4a   0.  0.  0.\n     ignored\n O    1 -2.000 4b\n rem\n", 1,
       {"Error|Error reading PARM line in line 4", "Error|Error reading PARM line in line 5"}},
      {2, " At  No\n Mg   1  2.000 4a   0.  0.  0.\n REM\n Mg   1  2.000 4a   0.  0.  0.\n", 1, {}},
      {2, " Atom No U11\n Mg   1   .0054     x\n", 0, {"Error|Error reading aniso tf line in line 2"}},
      {2, " Mg  1 B=\n", 0, {"Error|Error reading isotropic tf line in line 1"}},
      {4, " PARM\n      Zn    1  2.000 2b  1/3 2/3 0.\n SGR  P 63 m c\n      Zn    1  2.000 2b  1/3 2/3 0.\n", 1, {}},
      {4, " RVAL 0.02\n Zn 1 U= 0.0078\n\n TEST x\n", 0, {"Error|Error reading iso tf line in line 3"}},
      // The head of the anisotropic table ends the atom table: its lines are no atoms.
      {1, " PARM\n      Na   1  1.000 4a   0.  0.  0.\n TF   Atom B11\n      Na   1 0.66 0.50 0.54 0.25 0.00 0.00\n",
       1, {}},
      {2,
       " At  No\n Mg   1  2.000 4a   0.  0.  0.\n Atom No U11\n"
       " Mg   1   .0054     .0054     .0054     0.        0.        0.\n",
       1, {}},
  };
  for (const Case& c : cases) {
    resetatomcount();
    header(c.layout, c.text);
    EXPECT_EQ(said(), c.said) << c.text;
    EXPECT_EQ(atomcount(), c.atoms) << c.text;
  }
  // After PARM, a line without four blanks ends the block and is tested again.
  EXPECT_STREQ(header(4, " PARM\n SGR  P 63 m c\n").hmsymbol, "P 63 m c");
  // After RVAL every other line is an isotropic line, an SGR line too.
  EXPECT_STREQ(header(4, " RVAL 1\n SGR  P 63 m c\n").hmsymbol, "");
}

// Selection by collection code: a code that no code line carries reads nothing.
TEST_F(IcsdTest, SelectByCode)
{
  const std::string text = set1(10, "One", 4.0) + set1(20, "Two", 5.0);
  EXPECT_DOUBLE_EQ(header(1, text, true, 20).cell[0], 5.0);
  EXPECT_DOUBLE_EQ(header(1, text, true, 10).cell[0], 4.0);
  const ImportHeader none = header(1, text, true, 30);
  EXPECT_FALSE(none.havecell);
  EXPECT_STREQ(none.title, "");
  // Without selection the whole file is one data set: the last cell counts, the
  // first MINR title.
  const ImportHeader all = header(1, text);
  EXPECT_DOUBLE_EQ(all.cell[0], 5.0);
  EXPECT_STREQ(all.title, "One");
}

// The shared rules: fractions by their first three characters, uncertainties cut,
// words bounded and in step.
TEST_F(IcsdTest, SharedRules)
{
  struct Coord {
    const char* word;
    double value;
  } coords[] = {{"1/3", 0.333333333333}, {"2/3", 0.666666666667}, {"1/23", 0.5},
                {"5/6", 0.833333333333}, {"0.2345(12)", 0.2345},  {"7/8(1)", 0.875}, {"1/6", 0.166666666667}};
  for (const Coord& c : coords) {
    double v = -9;
    EXPECT_TRUE(icsd::coordinate(c.word, v)) << c.word;
    EXPECT_DOUBLE_EQ(v, c.value) << c.word;
  }
  ui.clear();
  double v = -9;
  EXPECT_FALSE(icsd::coordinate("(1)", v));
  EXPECT_FALSE(icsd::coordinate("inf", v));
  EXPECT_FALSE(icsd::coordinate("-1/2", v));  // no fraction of the table, and no number
  EXPECT_EQ(v, -9);
  EXPECT_EQ(said(), (Said{kCoord, kCoord, kCoord}));

  std::string w[4];
  const std::string longword(30, 'q');
  ASSERT_EQ(icsd::words("A " + longword + " 5.4 B", w, 4), 4);
  EXPECT_EQ(w[1], longword);
  EXPECT_EQ(w[2], "5.4");
  EXPECT_EQ(w[3], "B");
}

// Hostile files: 30-character words, code lines without numbers, long lines, and every
// fixture cut short at many places; each is read to its end without harm.
TEST_F(IcsdTest, HostileFiles)
{
  const std::string word30(30, 'W');
  const std::string symbol = "Error|Space group symbol W";
  // clang-format off
  struct Case {
    std::string text;
    std::vector<std::string> names;  // of an import, or those the chooser showed
    std::string refusal = {};        // the beginning of the last message of a refused file
  } cases[] = {
      {" COL  ICSD Collection Code " + word30 + "\n NAME " + word30 + word30 + "\n SGR  P 1\n CELL a=" + word30 +
           " b=1 c=1 x=90 x=90 x=90\n",
       {"0 " + word30.substr(0, 24)}},
      // A long word for the symbol is no symbol of the tables: nothing imported.
      {" COL  ICSD Collection Code " + word30 + "\n NAME " + word30 + word30 + "\n SGR  " + word30 +
           "\n CELL a=" + word30 + " b=1 c=1 x=90 x=90 x=90\n",
       {}, symbol},
      {"*data for\n\nColl Code\nUnit Cell " + word30 + " 1 1 1 90 90 90\nSpace Group P 1\n", {"0"}},
      {"ID:\n\n\nCE: " + word30 + "=1 A=" + word30 + " SPGR=P1 " + word30 + "\n", {"0"}},
      // A symbol longer than the header holds is not taken (with its warning): no cell
      // and no symbol, nothing imported.
      {"ID:\n\n\nCE: " + word30 + "=1 A=" + word30 + " SPGR=" + word30 + word30 + "\n", {}, kNothing},
      // Neither a cell nor a symbol: no crystal, nothing imported.
      {" COL  ICSD Collection Code\n COL  Collection Code\n\n\n\n\n\n COL  ICSD Collection Code x\n", {"0", "0"}, kNothing},
      {"*data for\n\nColl Code\nUnit Cell " + word30 + " 1 1 1 90 90 90\n", {}, kNothing},
      {" **** COLL CODE\n NAME x\n", {}, kNothing},
      // A long line is read whole: its words hold the header.
      {std::string(400, '*') + " COLL 1 2 3\n" + std::string(300, 'x') + "\n", {}, kNothing},
      {std::string(400, '*') + " COLL 1 2 3\n" + std::string(300, 'x') + "\n SGR  P 1\n", {"3"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    choice = 2;
    const Said shown = import(c.text);
    EXPECT_EQ(ok, c.refusal.empty()) << c.text;
    if (c.refusal.empty()) {
      EXPECT_EQ(sets(), c.names) << c.text;
    } else {
      EXPECT_TRUE(image() == before) << c.text;
      if (!c.names.empty()) {
        EXPECT_EQ(listed, c.names) << c.text;
      }
      ASSERT_FALSE(shown.empty()) << c.text;
      EXPECT_EQ(shown.back().rfind(c.refusal), 0u) << shown.back();
      if (c.refusal == symbol) {
        EXPECT_NE(shown.back().find("not in the tables"), std::string::npos) << shown.back();
      }
    }
  }
  // Truncated fixtures: any prefix reads without harm, and when nothing is imported
  // the model is as it was.
  for (const char* name :
       {"icsd-layout1.ret", "icsd-layout2.cry", "icsd-layout3.ret", "icsd-layout4.ret", "icsd-layout5.fnd"}) {
    const std::string whole = test::importtext(name);
    ASSERT_FALSE(whole.empty()) << name;
    for (std::size_t n = 0; n < whole.size(); n += 13) {
      resetnewmodel();
      const std::string before = image();
      choice = 2;
      import(whole.substr(0, n));
      if (!ok) {
        EXPECT_TRUE(image() == before) << name << " cut at " << n;
      }
    }
  }
}

// Words, lines and operators are read whole, whatever their length. The fixture is the
// zincite data set of layout 5 with its cell written 0.32498000000000000E1 and so on
// (21 characters a word): cut to 19 characters, the words read as 0.32498 and 0.52066
// without a word said; whole, they are 3.2498 and 5.2066, by hand. An atom line whose
// coordinates stand past the 127th character, an operator whose last part stands past
// 80 characters of blanks, and a symbol line with blanks inside are read as the file
// writes them; a symbol longer than the header holds is refused with its line.
TEST_F(IcsdTest, LongWordsLinesAndOperatorsAreReadWhole)
{
  EXPECT_EQ(import(test::importtext("icsd-long-words.fnd"), 19), Said{});
  ASSERT_TRUE(ok);
  const double want[6] = {3.2498, 3.2498, 5.2066, 90, 90, 120};
  double cell[6];
  getcell(cb.ixtl, cell);
  for (int k = 0; k < 6; k++) EXPECT_DOUBLE_EQ(cell[k], want[k]) << k;

  resetatomcount();
  header(1, " PARM\n      Na   1  1.000 4a" + std::string(110, ' ') + "0.  0.  0.\n");
  EXPECT_EQ(said(), Said{});
  EXPECT_EQ(atomcount(), 1);

  // -x, y+1/2, -z+1/2 with 90 blanks before its last part: gemmi's reading of it whole.
  const std::string padded = "-x, y+1/2," + std::string(90, ' ') + "-z+1/2";
  for (const std::string& text : {" SYM  " + padded + "\n", "Symmetry                 " + padded + "\n"}) {
    header(text[0] == ' ' ? 1 : 5, text);
    ASSERT_EQ(cb.nsymxyz, 1) << text;
    EXPECT_EQ(gemmiops({cb.symxyz(1).c_str()}), gemmiops({"-x,y+1/2,-z+1/2"})) << text;
  }

  const std::string symbol40 = "P 1 21/c 1" + std::string(29, ' ') + "X";
  EXPECT_STREQ(header(5, "Space Group " + symbol40 + "\n").hmsymbol, "");
  EXPECT_EQ(said(), Said{"Warning|Space-group symbol longer than 39 bytes - line will be ignored in line 1"});
  ui.clear();
  EXPECT_STREQ(header(3, "CE: A=5 SPGR=" + std::string(40, 'P') + "R\n\n").hmsymbol, "");
  EXPECT_EQ(said(), Said{"Warning|Space-group symbol longer than 39 bytes - line will be ignored in line 2"});
}

// gemmi's group of a symbol ("number hall") or of operator texts.
std::string gemmigroup(const std::string& how, const std::vector<std::string>& given)
{
  static const char* kScript = R"PY(
import sys, gemmi
if sys.argv[1] == 'name':
    sg = gemmi.find_spacegroup_by_name(sys.argv[2])
else:
    sg = gemmi.find_spacegroup_by_ops(gemmi.GroupOps([gemmi.Op(t.lower()) for t in sys.argv[2:]]))
print(sg.number, sg.hall.strip())
)PY";
  std::string args = " " + how;
  for (const std::string& t : given) args += " '" + t + "'";
  return test::gemmi(kScript, args);
}

// The developer tool on each fixture: the whole output; the group of the symbol, or
// of the file's operators with --impsym 1, checked with gemmi. (The program takes
// origin choice 2 for a symbol without one, as its settings ask.)
TEST(VxImportIcsd, Fixtures)
{
  const std::vector<std::string> quartz = {"x, y, z",    "-y, x-y, z+2/3",  "-x+y, -x, z+1/3",
                                           "y, x, -z",   "x-y, -y, -z+1/3", "-x, -x+y, -z+2/3"};
  const std::vector<std::string> p63mc = {"x, y, z",        "-y, x-y, z",     "-x+y, -x, z",     "-x, -y, z+1/2",
                                          "y, -x+y, z+1/2", "x-y, x, z+1/2",  "-y, -x, z",       "-x+y, y, z",
                                          "x, x-y, z",      "y, x, z+1/2",    "x-y, -y, z+1/2",  "-x, -x+y, z+1/2"};
  struct Case {
    int format;
    const char* file;
    const char* args;
    const char* title;
    const char* cell;  // as written in the file
    std::string group;
    const char* rest;  // the lines after the cell
  } cases[] = {
      {7, "icsd-layout1.ret", "", "Halite", "5.6402 5.6402 5.6402 90 90 90",
       gemmigroup("name", {"F m -3 m"}), "spacegroup 225 - -F 4 2 3\natoms 2\nforms 1\n"},
      {7, "icsd-layout1.ret", " --dataset 2", "Quartz low", "4.9134 4.9134 5.4052 90 90 120",
       gemmigroup("name", {"P 32 2 1"}), "spacegroup 154 - P 32 2\"\natoms 2\nforms 2\n"},
      {8, "icsd-layout1.ret", " --dataset 2 --impsym 1", "Quartz low", "4.9134 4.9134 5.4052 90 90 120",
       gemmigroup("ops", quartz), "spacegroup 154 - P 32 2\"\natoms 2\nforms 2\n"},
      {9, "icsd-layout1.ret", " --dataset 3", "Titanium oxide", "4.5937 4.5937 2.9587 90 90 90",
       gemmigroup("name", {"P 42/m n m"}), "spacegroup 136 - -P 4n 2n\natoms 2\nforms 2\n"},
      {8, "icsd-layout2.cry", "", "Periclase", "4.2112 4.2112 4.2112 90 90 90",
       gemmigroup("name", {"F m -3 m"}), "spacegroup 225 - -F 4 2 3\natoms 2\nforms 1\n"},
      {9, "icsd-layout3.ret", "", "Silicon", "5.4309 5.4309 5.4309 90 90 90",
       gemmigroup("name", {"F d -3 m:2"}), "spacegroup 227 2 -F 4vw 2vw 3\natoms 1\nforms 1\n"},
      {10, "icsd-layout4.ret", "", "Zincite", "3.2498 3.2498 5.2066 90 90 120",
       gemmigroup("name", {"P 63 m c"}), "spacegroup 186 - P 6c -2c\natoms 2\nforms 3\n"},
      {10, "icsd-layout5.fnd", " --impsym 1", "Zincite", "3.2498 3.2498 5.2066 90 90 120",
       gemmigroup("ops", p63mc), "spacegroup 186 - P 6c -2c\natoms 2\nforms 3\n"},
      {10, "icsd-layout5.fnd", " --dataset 2 --impsym 1", "Quartz low", "4.9134 4.9134 5.4052 90 90 120",
       gemmigroup("ops", quartz), "spacegroup 154 - P 32 2\"\natoms 1\nforms 2\n"},
  };
  for (const Case& c : cases) {
    const std::string cmd = std::to_string(c.format) + " " + c.file + c.args;
    const test::ImportRun r = test::vximport(c.format, test::importdata(c.file), c.args);
    EXPECT_EQ(r.code, 0) << cmd;
    EXPECT_EQ(test::groupof(r.out), c.group) << cmd;
    // The whole output: title and cell as the file gives them, the group as gemmi has it.
    EXPECT_EQ(r.out, std::string("status 0\ntitle ") + c.title + "\ncell " + c.cell + "\n" + c.rest) << cmd;
    EXPECT_EQ(r.err, "") << cmd;
  }
}

}  // namespace
}  // namespace vx
