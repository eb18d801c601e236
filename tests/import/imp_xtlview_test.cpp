// The XTLVIEW reader: the header of each symmetry mode (operators and centring
// vectors, axis transpositions, no block), the symbol and cell lines, the data sets
// chosen by their ordinal, hostile and truncated files, and the developer tool on the
// fixture with gemmi as the oracle of the groups.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "import/imp_xtlview.h"
#include "import/impback.h"
#include "import/import.h"
#include "support/importtest.h"

namespace vx {
namespace {

using test::image;
using test::Said;

const std::string kCellError = "Error|Error reading cell line";
const std::string kUnknownAxes = "Error|Unknown axis transposition - try using symbol";
const std::string kNothing =
    "Error|No unit cell and no space group or symmetry operators found in the file - nothing imported";

class XtlviewTest : public test::ImportTest {
protected:
  XtlviewTest() : ImportTest(10, readxtlview, "in.xtl") {}
  // Data set `set` of the text read into h as the reader reads it after its choice.
  Said body(const std::string& text, ImportHeader& h, int set = 1)
  {
    return readbody(text, [&] {
      h = ImportHeader{};
      h.nocentre = 1;
      SetImportType(10);
      begindataset(0);
      readxtlviewset(&h, set);
    });
  }
};

const std::string kHead = "Title of the set\nsecond line\nSPACE GROUP: C2/c\n";
// Operators of C 2/c as matrix rows: identity, 2-fold with c/2, inversion, c-glide.
const std::string kOps = "4\n 1 0 0 0\n 0 1 0 0\n 0 0 1 0\n"
                         "-1 0 0 0\n 0 1 0 0\n 0 0 -1 0.5\n"
                         "-1 0 0 0\n 0 -1 0 0\n 0 0 -1 0\n"
                         " 1 0 0 0\n 0 -1 0 0\n 0 0 1 0.5\n";
const std::string kCell0 = " 9.7 8.9 5.3 90 105.6 90 0\n";

// The symmetry block of mode 0: the inversion marks the centre and is not stored; the
// number of centring vectors (and a single vector's value) gives the lattice.
TEST_F(XtlviewTest, OperatorsAndCentringVectors)
{
  struct Case {
    std::string vectors;
    const char* letter;
    int lattype;
    Said said;
  } cases[] = {
      {" 0.5 0.5 0\n 0 0 0\n", "C", 4, {}},
      {"0 0 0\n", "P", 1, {}},
      {"", "P", 1, {}},
      {" 0.5 0.5 0.5\n0 0 0\n", "I", 6, {}},
      {" 0 0.5 0.5\n0 0 0\n", "A", 2, {}},
      {" 0.5 0 0.5\n0 0 0\n", "B", 3, {}},
      {" 0.25 0 0\n0 0 0\n", "", 0, {}},
      {" 0.6666667 0.3333333 0.3333333\n 0.3333333 0.6666667 0.6666667\n0 0 0\n", "R", 7, {}},
      {" 0 0.5 0.5\n 0.5 0 0.5\n 0.5 0.5 0\n0 0 0\n", "F", 5, {}},
      {" 0 0.5 0.5\n 0.5 0 0.5\n 0.5 0.5 0\n 0.5 0.5 0.5\n0 0 0\n", "", 0, {}},
      // More vectors than the store holds: one warning, the lattice left unset, and
      // the lines after them still read in step (the atom below is found).
      {" 0.5 0.5 0\n 0.5 0.5 0\n 0.5 0.5 0\n 0.5 0.5 0\n 0.5 0.5 0\n 0.5 0.5 0\n0 0 0\n",
       "",
       0,
       {"Warning|Limit reached for centring vectors: 4"}},
  };
  for (const Case& c : cases) {
    ImportHeader h;
    resetatomcount();
    EXPECT_EQ(body(kHead + kCell0 + kOps + c.vectors + "ISO\nCA1\n 0 0.3 0.25\nEND\n", h), c.said) << c.vectors;
    EXPECT_STREQ(h.latletter, c.letter) << c.vectors;
    EXPECT_EQ(h.lattype, c.lattype) << c.vectors;
    EXPECT_EQ(h.nocentre, 0) << c.vectors;
    EXPECT_TRUE(h.haveops) << c.vectors;
    EXPECT_EQ(atomcount(), 1) << c.vectors;
  }
  // Identity, the 2-fold and the glide are stored after "X,Y,Z;"; the inversion is not.
  ImportHeader h;
  body(kHead + kCell0 + kOps + "0 0 0\nEND\n", h);
  ASSERT_EQ(cb.nsymxyz, 4);
  EXPECT_STREQ(cb.symxyz(1).c_str(), "X,Y,Z;");
  EXPECT_STREQ(cb.symxyz(2).c_str(), "+X,+Y,+Z; ");
  EXPECT_STREQ(cb.symxyz(3).c_str(), "-X,+Y,1/2-Z; ");
  EXPECT_STREQ(cb.symxyz(4).c_str(), "+X,-Y,1/2+Z; ");
  // Without the inversion the group stays acentric.
  body(kHead + kCell0 + "1\n 1 0 0 0\n 0 -1 0 0\n 0 0 1 0.5\n0 0 0\nEND\n", h);
  EXPECT_EQ(h.nocentre, 1);
}

// Operator lines that do not read: a count that is no number reads no operators; a
// row with fewer than four finite numbers drops its operator (one message), the rest
// are stored.
TEST_F(XtlviewTest, OperatorLinesThatDoNotRead)
{
  struct Case {
    std::string block;
    int stored;  // operators after "X,Y,Z;"
    bool haveops;
    Said said;
  } cases[] = {
      {"four\n 1 0 0 0\n 0 1 0 0\n 0 0 1 0\n0 0 0\n", 0, false,
       {"Error|Error reading number of symmetry operators in line 5"}},
      {"2\n 1 0 0 0\n 0 1\n 0 0 1 0\n-1 0 0 0\n 0 1 0 0\n 0 0 -1 0.5\n0 0 0\n", 1, true,
       {"Error|Error reading symmetry operator line in line 8"}},
      {"2\n 1 0 0 0\n 0 1 0 nan\n 0 0 1 0\n-1 0 0 0\n 0 1 0 0\n 0 0 -1 0.5\n0 0 0\n", 1, true,
       {"Error|Error reading symmetry operator line in line 8"}},
      // A count beyond the lines there are: the end of the file ends the list.
      {"1000000\n 1 0 0 0\n 0 1 0 0\n 0 0 1 0\n", 1, true, {}},
  };
  for (const Case& c : cases) {
    ImportHeader h;
    EXPECT_EQ(body(kHead + kCell0 + c.block + "END\n", h), c.said) << c.block;
    EXPECT_EQ(cb.nsymxyz, 1 + c.stored) << c.block;
    EXPECT_EQ(h.haveops, c.haveops) << c.block;
  }
}

// The symbol and cell lines, the axis transpositions and the other modes.
TEST_F(XtlviewTest, SymbolCellAndModes)
{
  const std::string t = "Title\nsecond\n";
  // clang-format off
  struct Case {
    std::string text;
    const char* title;
    const char* hm;
    bool havecell;
    const char* numbertext;
    Said said;
  } cases[] = {
      {t + "SPACE GROUP: P21/c\n 5 6 7 90 100 90 1\nEND\n", "Title", "P21/C", true, "", {}},
      {t + "space group = (p n m a) and more\n 5 6 7 90 90 90 2\nEND\n", "Title", "P", true, "", {}},
      {t + "Space Group PNMA1234567890\n 5 6 7 90 90 90 1\nEND\n", "Title", "PNMA123456", true, "", {}},
      {t + "no group here\n 5 6 7 90 90 90 1\nEND\n", "Title", "not found", true, "", {}},
      {t + "SPACE GROUP PNMA\n 5 6 7 90 90 -1\n0 0 0\n0 1 0\n0 0 1\n1 0 0\nEND\n", "Title", "PNMA", false, "",
       {test::atline(kCellError, 4)}},
      {t + "SPACE GROUP PNMA\n 5 6 7 90 90 90 -1\n0 0 0\n0 1 0\n0 0 1\n1 0 0\nEND\n", "Title", "PNMA", true, ":cab",
       {}},
      {t + "SPACE GROUP PNMA\n 5 6 7 90 90 90 -2\n0 0 0\n0 0 1\n1 0 0\n0 1 0\nEND\n", "Title", "PNMA", true, ":bca",
       {}},
      {t + "SPACE GROUP PNMA\n 5 6 7 90 90 90 -1\n0 0 0\n1 0 0\n0 0 1\n0 1 0\nEND\n", "Title", "PNMA", true, ":a-cb",
       {}},
      {t + "SPACE GROUP PNMA\n 5 6 7 90 90 90 -1\n0 0 0\n0 1 0\n1 0 0\n0 0 1\nEND\n", "Title", "PNMA", true, ":ba-c",
       {}},
      {t + "SPACE GROUP PNMA\n 5 6 7 90 90 90 -1\n0 0 0\n0 0 1\n0 1 0\n1 0 0\nEND\n", "Title", "PNMA", true, ":-cba",
       {}},
      {t + "SPACE GROUP PNMA\n 5 6 7 90 90 90 -1\n0 0 0\n1 0 0\n0 1 0\n0 0 1\nEND\n", "Title", "PNMA", true, "",
       {test::atline(kUnknownAxes, 8)}},
      // With an origin shift the matrix is not used.
      {t + "SPACE GROUP PNMA\n 5 6 7 90 90 90 -1\n0.5 0 0\n1 0 0\n0 1 0\n0 0 1\nEND\n", "Title", "PNMA", true, "", {}},
      {t + "SPACE GROUP P1\n 5 6 nan 90 90 90 1\nEND\n", "Title", "P1", false, "", {test::atline(kCellError, 4)}},
      {t + "SPACE GROUP P1\n 5 6 1e999 90 90 90 1\nEND\n", "Title", "P1", false, "", {test::atline(kCellError, 4)}},
      // No SPACE GROUP line, no cell and no operators: no symbol either, for the back end
      // to name what is missing.
      {"", "", "", false, "", {kCellError}},
      {t + "no group\n 5 6 nan 90 90 90 1\nEND\n", "Title", "", false, "", {test::atline(kCellError, 4)}},
      {t + "no group\n 5 6 7 90 90 90 1\nEND\n", "Title", "not found", true, "", {}},
  };
  // clang-format on
  for (const Case& c : cases) {
    ImportHeader h;
    EXPECT_EQ(body(c.text, h), c.said) << c.text;
    EXPECT_STREQ(h.title, c.title) << c.text;
    EXPECT_STREQ(h.hmsymbol, c.hm) << c.text;
    EXPECT_EQ(h.havecell, c.havecell) << c.text;
    EXPECT_STREQ(h.numbertext, c.numbertext) << c.text;
    EXPECT_FALSE(h.haveops) << c.text;
  }
  ImportHeader h;
  body(t + "SPACE GROUP P21/c\n 5.5 6.5 7.5 90 100 90 1\nEND\n", h);
  EXPECT_EQ(std::vector<double>(h.cell, h.cell + 6), (std::vector<double>{5.5, 6.5, 7.5, 90, 100, 90}));
}

// The atom list: thermal keywords, blank labels passed over, END ends it; an
// anisotropic line needs its nine numbers.
TEST_F(XtlviewTest, AtomList)
{
  const std::string head = "T\n2\nSPACE GROUP P1\n 5 6 7 90 90 90 1\n";
  struct Case {
    std::string atoms;
    int count;
    Said said;
  } cases[] = {
      {"ISO\nNA1\n 0 0 0\nANIONS\nO1\n 0.1 0.2 0.3\nEND\nCL1\n 0 0 0\n", 2, {}},
      {"      \nNA1\n 0 0 0\nEND\n", 1, {}},
      {"ANISOB\nNA1\n 0 0 0 1 1 1 0 0 0\nANISOU\nO1\n 0 0 0 1 1\nEND\n", 1,
       {"Error|Error reading coordinates of atom O1 in line 10"}},
      {"NA1\n 0 0\nO1\n nan 0 0\nEND\n", 0, {"Error|Error reading coordinates of atom NA1 in line 6"}},
      {"NA1\n", 0, {}},
  };
  for (const Case& c : cases) {
    ImportHeader h;
    resetatomcount();
    EXPECT_EQ(body(head + c.atoms, h), c.said) << c.atoms;
    EXPECT_EQ(atomcount(), c.count) << c.atoms;
  }
}

// Data sets are chosen by their ordinal, from two on; titles that agree in their
// first characters (or are longer than a name) do not mix them up.
TEST_F(XtlviewTest, DataSetsByOrdinal)
{
  const std::string longname = "A very long title that goes on well past thirty-two characters";
  auto set = [](const std::string& title, const char* a) {
    return title + "\nx\nSPACE GROUP P1\n " + a + " 6 7 80 85 95 1\nEND\n";
  };
  struct Case {
    std::string text;
    int choice;
    int asked;
    double a;
    std::string name2;
  } cases[] = {
      {set("Same", "5.1"), 1, 0, 5.1, ""},
      {set("Same", "5.1") + set("Same", "5.2"), 2, 1, 5.2, "Same"},
      {set("Same", "5.1") + set("Same", "5.2"), 1, 1, 5.1, "Same"},
      {set(longname, "5.1") + set(longname, "5.2") + set(longname, "5.3"), 3, 1, 5.3, longname.substr(0, 31)},
      {set(longname, "5.1") + set(longname, "5.2") + set(longname, "5.3"), 2, 1, 5.2, longname.substr(0, 31)},
      // A blank line between sets and a STOP line open no data set.
      {set("One", "5.1") + "\n" + set("Two", "5.2") + "STOP\n", 2, 1, 5.2, "Two"},
  };
  for (const Case& c : cases) {
    choice = c.choice;
    EXPECT_EQ(import(c.text), Said{}) << c.text;
    ASSERT_TRUE(ok) << c.text;
    EXPECT_EQ(asked, c.asked) << c.text;
    EXPECT_DOUBLE_EQ(cb.cella(cb.ixtl), c.a) << c.text;
    EXPECT_STREQ(datasetname(2), c.name2.c_str()) << c.text;
  }

  // Cancel in the choice and a set the file does not have import nothing.
  const std::string before = image();
  choice = 0;
  EXPECT_EQ(import(set("One", "5.1") + set("Two", "5.2")), Said{});
  EXPECT_FALSE(ok);
  EXPECT_EQ(image(), before);
  choice = 3;
  EXPECT_EQ(import(set("One", "5.1") + set("Two", "5.2")), Said{"Error|The file has no data set 3"});
  EXPECT_FALSE(ok);
  EXPECT_EQ(image(), before);
}

// More data sets than the list holds: the list ends with one message, the file
// stays readable.
TEST_F(XtlviewTest, TooManyDataSets)
{
  std::string text;
  for (int k = 1; k <= 120; k++) text += "Set " + std::to_string(k) + "\nx\nSPACE GROUP P1\n 5 6 7 80 85 95 1\nEND\n";
  choice = 99;
  EXPECT_EQ(import(text), Said{"Message|More than 100 data sets: remainder ignored"});
  EXPECT_TRUE(ok);
  EXPECT_STREQ(cb.xtltitle(cb.ixtl).c_str(), "Set 99");
}

// Every prefix of the fixture (cut at a line end and in mid-line) imports without a
// crash. From the end of its symbol line on it ends with a crystal; a prefix whose
// symbol is cut short is no group of the tables, and is refused with a message naming
// the symbol, one without a symbol for want of a cell and a group, the model as it was.
TEST_F(XtlviewTest, TruncatedFiles)
{
  std::ifstream in(std::string(VORIX_TEST_DATA) + "/import/xtlview-two-sets.xtl", std::ios::binary);
  const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(whole.empty());
  const std::string symbol = "SPACE GROUP: C2/c\n";
  const std::size_t symbolline = whole.find(symbol) + symbol.size();
  choice = 1;
  for (std::size_t n = 0; n < whole.size(); n += 7) {
    const Said shown = import(whole.substr(0, n));
    if (n >= symbolline) {
      EXPECT_TRUE(ok) << n;
    } else if (!ok) {
      EXPECT_TRUE(image() == before) << n;
      ASSERT_FALSE(shown.empty()) << n;
      if (whole.substr(0, n).find("SPACE GROUP: C") != std::string::npos) {
        EXPECT_EQ(shown.back().rfind("Error|Space group symbol "), 0u) << shown.back();
        EXPECT_NE(shown.back().find("not in the tables"), std::string::npos) << shown.back();
      } else {
        EXPECT_EQ(shown.back(), kNothing) << n;
      }
    }
  }
}

// The group of the operators and centring vectors of the fixture's first data set
// as gemmi finds it ("number hall").
std::string gemmigroup(const std::string& file)
{
  static const char* kScript = R"PY(
import sys, gemmi
from fractions import Fraction as F
lines = open(sys.argv[1]).read().split('\n')
n = int(lines[4])
def term(row):
    s = ''
    for c, ax in zip(row[:3], 'xyz'):
        if c: s += ('+' if c > 0 else '-') + ax
    t = F(row[3]).limit_denominator(12)
    if t: s += ('+' if t > 0 else '-') + str(abs(t))
    return s
ops = []
for k in range(n):
    rows = [[float(t) for t in lines[5 + 3 * k + r].split()] for r in range(3)]
    ops.append(gemmi.Op(','.join(term(r) for r in rows)))
cen = []
for line in lines[5 + 3 * n:]:
    v = [float(t) for t in line.split()]
    if v == [0, 0, 0]: break
    cen.append([int(round(x * 24)) for x in v])
g = gemmi.GroupOps(ops)
g.cen_ops = [[0, 0, 0]] + cen
g.add_missing_elements()
sg = gemmi.find_spacegroup_by_ops(g)
print(sg.number, sg.hall.strip())
)PY";
  return test::gemmi(kScript, "'" + file + "'");
}

// The developer tool on the fixture: whole outputs of both data sets, by the symbol
// and by the operators; the groups checked with gemmi.
TEST(VxImportXtlview, Fixture)
{
  const std::string file = std::string(VORIX_TEST_DATA) + "/import/xtlview-two-sets.xtl";
  // gemmi's groups: of the first set's operators and vectors, of the second's symbol.
  const std::string byops = gemmigroup(file), byname = test::gemminame("PNMA");
  EXPECT_EQ(byops, "15 -C 2yc\n");
  EXPECT_EQ(test::gemminame("C2/c"), byops);
  struct Case {
    const char* args;
    const char* out;
    std::string group;
  } cases[] = {
      {" --dataset 1",
       "status 0\ntitle Diopside-like cell in C2/c\ncell 9.746 8.899 5.251 90 105.63 90\n"
       "spacegroup 15 b1 -C 2yc\natoms 3\nforms 3\n",
       byops},
      {" --dataset 1 --impsym 1",
       "status 0\ntitle Diopside-like cell in C2/c\ncell 9.746 8.899 5.251 90 105.63 90\n"
       "spacegroup 15 b1 -C 2yc\natoms 3\nforms 3\n",
       byops},
      {" --dataset 2",
       "status 0\ntitle Forsterite-like cell, axes transposed\ncell 10.207 5.98 4.756 90 90 90\n"
       "spacegroup 62 - -P 2ac 2n\natoms 1\nforms 3\n",
       byname},
  };
  for (const Case& c : cases) {
    const test::ImportRun r = test::vximport(12, file, c.args);
    EXPECT_EQ(r.code, 0) << c.args;
    EXPECT_EQ(r.out, c.out) << c.args;
    EXPECT_EQ(test::groupof(r.out), c.group) << c.args;
  }
  EXPECT_EQ(test::vximport(12, file, " --dataset 1").err, "");
}

}  // namespace
}  // namespace vx
