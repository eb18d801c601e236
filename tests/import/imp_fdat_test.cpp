// The CCDC FDAT reader: the entry scan and choice, the cell with its decimal counts,
// operators from digit codes checked with gemmi, records that fail with their codes, counts beyond one record refused, and
// the developer tool on the fixture with gemmi's groups of its symbols and operators.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "import/imp_fdat.h"
#include "import/impback.h"
#include "import/import.h"
#include "support/importtest.h"

namespace vx {
namespace {

using test::Said;

// An identification record: code, system, text counts, operators, radii, atoms,
// further atoms, cell flag and centre digit.
std::string ident(const char* code, int system, int text, int ops, int radii, int atoms, int further, int cell = 1,
                  int centre = 1)
{
  char s[96];
  std::snprintf(s, sizeof s, "#%-8.8s%1d1123456      %3d%3d%3d%3d%3d%3d%3d%3d%3d%3d%3d%1d00%1d\n", code, system, 0,
                text, 0, 0, 0, ops, radii, atoms, further, 0, 0, cell, centre);
  return s;
}
// A cell record: six integers, six decimal counts, number and symbol.
std::string cellrec(const int v[6], const int d[6], int number, const char* symbol)
{
  char s[96];
  std::snprintf(s, sizeof s, "%6d%6d%6d%6d%6d%6d%1d%1d%1d%1d%1d%1d%12s%6s%3d%-8.8s\n", v[0], v[1], v[2], v[3], v[4], v[5],
                d[0], d[1], d[2], d[3], d[4], d[5], "", "", number, symbol);
  return s;
}
const int kOrtho[6] = {5000, 6000, 7000, 90, 90, 90};
const int kOrthoDec[6] = {3, 3, 3, 0, 0, 0};
const std::string kAtom = "C1     12345  23456  34567\n";

class FdatTest : public test::ImportTest {
protected:
  FdatTest() : ImportTest(1, readfdat, "input.fdt") {}
};

// The entries are listed by their codes; the chosen one is read, also when codes
// differ only in their last character; lines before the first entry are passed over.
TEST_F(FdatTest, EntriesAndChoice)
{
  const std::string one = ident("ABCDEF01", 3, 0, 0, 0, 1, 0) + cellrec(kOrtho, kOrthoDec, 47, "Pmmm") + "\n" + kAtom;
  const int other[6] = {12345, 12345, 12345, 90, 90, 90};
  const int otherdec[6] = {3, 0, 2, 0, 0, 0};
  const std::string two = ident("ABCDEF02", 3, 0, 0, 0, 1, 0) + cellrec(other, otherdec, 47, "Pmmm") + "\n" + kAtom;
  struct Case {
    std::string text;
    int choice;
    std::vector<std::string> listed;
    const char* title;
    double a, b, c;
  } cases[] = {
      {one, 1, {}, "ABCDEF01", 5, 6, 7},
      {"a line before the entry\n" + one, 1, {}, "ABCDEF01", 5, 6, 7},
      {one + two, 2, {" ABCDEF01", " ABCDEF02"}, "ABCDEF02", 12.345, 12345, 123.45},
      {one + two, 1, {" ABCDEF01", " ABCDEF02"}, "ABCDEF01", 5, 6, 7},
  };
  for (const Case& c : cases) {
    choice = c.choice;
    EXPECT_EQ(import(c.text), Said{}) << c.text;
    ASSERT_TRUE(ok) << c.text;
    EXPECT_EQ(listed, c.listed) << c.text;
    EXPECT_STREQ(cb.xtltitle(cb.ixtl).c_str(), c.title);
    EXPECT_DOUBLE_EQ(cb.cella(cb.ixtl), c.a) << c.text;
    EXPECT_DOUBLE_EQ(cb.cellb(cb.ixtl), c.b) << c.text;
    EXPECT_DOUBLE_EQ(cb.cellc(cb.ixtl), c.c) << c.text;
    EXPECT_EQ(atomcount(), 1);
  }
  // Cancel in the chooser: nothing read, nothing said.
  choice = 0;
  const std::string image = test::image();
  EXPECT_EQ(import(one + two), Said{});
  EXPECT_FALSE(ok);
  EXPECT_TRUE(test::image() == image);
}

// Digit codes 0, 1, 2 are -1, 0, +1 and the translation counts twelfths: gemmi reads
// the stored texts as the operators meant.
TEST_F(FdatTest, OperatorsFromDigitCodes)
{
  const std::string text = ident("OPS", 3, 0, 3, 0, 1, 0, 1, 2) + cellrec(kOrtho, kOrthoDec, 1, "P1") +
                           "211 6121 0112 6"
                           "010 6212 0110 4"
                           "121 3211 9110 8\n" +
                           kAtom;
  import(text);
  ASSERT_TRUE(ok);
  ASSERT_EQ(cb.nsymxyz, 3);
  EXPECT_EQ(test::sameops({{cb.symxyz(1).c_str(), "x+1/2,y,z+1/2"},
                           {cb.symxyz(2).c_str(), "-x-z+1/2,x+z,-z+1/3"},
                           {cb.symxyz(3).c_str(), "y+1/4,x+3/4,-z+2/3"}}),
            "111\n");

  // No operators counted but a space-group number: one record is still the operator
  // record, so the coordinates that follow are read.
  EXPECT_EQ(import(ident("NOOPS", 3, 0, 0, 0, 1, 0) + cellrec(kOrtho, kOrthoDec, 19, "") + "\n" + kAtom), Said{});
  EXPECT_TRUE(ok);
  EXPECT_EQ(cb.sgnum, 19);
  EXPECT_EQ(atomcount(), 1);
}

// Records that cannot be read end the import with their code; counts beyond the one
// record of operators (5), radii (16) or text (80) are refused; the crystal stays.
TEST_F(FdatTest, RefusedEntries)
{
  const int tric[6] = {5000, 6000, 7000, 80, 85, 95};
  const std::string cell = cellrec(tric, kOrthoDec, 2, "P-1");
  const std::string op = "211 0121 0112 0";
  std::string seven;
  for (int k = 0; k < 7; k++) seven += op;
  std::string radii20;
  for (int k = 0; k < 20; k++) radii20 += "C 077";
  struct Case {
    std::string text;
    std::string said;
  } cases[] = {
      {"no entry here\n", "Error|Error reading file - data set not found"},
      {"", "Error|Error reading file - data set not found"},
      {"#ABC     31123456      xx\n", "Error|Read failed for FDAT file (1) in line 1"},
      {ident("CUT", 3, 0, 1, 0, 1, 0), "Error|Read failed for FDAT file (2) in line 1"},
      {ident("TEXT", 3, 81, 1, 0, 1, 0) + cell + std::string(80, 't') + "\n" + op + "\n" + kAtom,
       "Error|Read failed for FDAT file (3) in line 2"},  // refused before the record is read
      {ident("CUT", 3, 0, 1, 0, 1, 0) + cell, "Error|Read failed for FDAT file (4) in line 2"},
      {ident("SEVEN", 3, 0, 7, 0, 1, 0) + cell + seven + "\n" + kAtom,
       "Error|Read failed for FDAT file (4) in line 2"},  // refused before the record is read
      {ident("DIGIT", 3, 0, 1, 0, 1, 0) + cell + "711 0121 0112 0\n" + kAtom,
       "Error|Read failed for FDAT file (4) in line 3"},
      {ident("RADII", 3, 0, 1, 20, 1, 0) + cell + op + "\n" + radii20 + "\n" + kAtom,
       "Error|Read failed for FDAT file (5) in line 3"},
      {ident("CUT", 3, 0, 1, 2, 1, 0) + cell + op + "\n", "Error|Read failed for FDAT file (5) in line 3"},
      {ident("CUT", 3, 0, 1, 0, 3, 2) + cell + op + "\n" + kAtom,
       "Message|Read failed for FDAT file (6) in line 4"},
      {ident("BAD", 3, 0, 1, 0, 1, 0) + cell + op + "\nC1       abcd  23456  34567\n",
       "Message|Read failed for FDAT file (6) in line 4"},
  };
  cb.cella(cb.ixtl) = 4.2;
  cb.xtltitle(cb.ixtl) = "kept";
  for (const Case& c : cases) refused(c.text, Said{c.said});
  // Five operators and 16 radius pairs fill their records exactly.
  std::string five, radii16;
  for (int k = 0; k < 5; k++) five += op;
  for (int k = 0; k < 16; k++) radii16 += "C 077";
  EXPECT_EQ(import(ident("FULL", 3, 0, 5, 16, 1, 0, 1, 2) + cell + five + "\n" + radii16 + "\n" + kAtom), Said{});
  EXPECT_TRUE(ok);
  EXPECT_EQ(cb.nsymxyz, 5);
}

// gemmi's groups of an entry of the fixture: by its symbol, and by its operators
// (with the centre when the entry is centrosymmetric), each as "number hall".
std::string gemmigroups(const std::string& file, int entry)
{
  return test::gemmi(R"PY(
import sys, gemmi
lines = open(sys.argv[1]).read().split('\n')
starts = [k for k, l in enumerate(lines) if l.startswith('#')]
k = starts[int(sys.argv[2]) - 1]
ident, cell = lines[k], lines[k + 1]
nops = int(ident[38:41])
nrad = int(ident[41:44])
text = sum(int(ident[c:c + 3]) for c in (26, 29, 32, 35))
symbol = cell[63:71].strip()
sg = gemmi.find_spacegroup_by_name(symbol)
print(sg.number, sg.hall.strip())
oprec = lines[k + 2 + (1 if text else 0)]
ops = []
for o in range(nops):
    f = oprec[15 * o:15 * o + 15]
    rows = []
    for r in range(3):
        g = f[5 * r:5 * r + 5]
        rows.append(''.join('%+d%s' % (int(g[i]) - 1, 'xyz'[i]) for i in range(3) if int(g[i]) != 1) + '%+d/12' % int(g[3:5]))
    ops.append(gemmi.Op(','.join(rows).replace('1x', 'x').replace('1y', 'y').replace('1z', 'z')))
if ops:
    g = gemmi.GroupOps(ops)
    if ident[59] == '1':
        g.sym_ops = g.sym_ops + [gemmi.Op('-x,-y,-z') * op for op in g.sym_ops]
    g.add_missing_elements()
    sg = gemmi.find_spacegroup_by_ops(g)
    print(sg.number, sg.hall.strip())
)PY",
                    "'" + file + "' " + std::to_string(entry));
}

TEST(VxImportFdat, Fixture)
{
  const std::string file = test::importdata("two-entries.fdt");
  // The cells by hand: 72310 with 4 decimals is 7.231, 10542 with 2 is 105.42, and so on.
  struct Case {
    const char* args;
    const char* out;
  } cases[] = {
      {" --dataset 1",
       "status 0\ntitle ABCDEF01\ncell 7.231 9.8765 11.2345 90 105.42 90\nspacegroup 14 b1 -P 2ybc\natoms 2\nforms 3\n"},
      {" --dataset 1 --impsym 1",
       "status 0\ntitle ABCDEF01\ncell 7.231 9.8765 11.2345 90 105.42 90\nspacegroup 14 b1 -P 2ybc\natoms 2\nforms 3\n"},
      {" --dataset 2",
       "status 0\ntitle ABCDEF02\ncell 3.2094 3.2094 5.2103 90 90 120\nspacegroup 194 - -P 6c 2c\natoms 1\nforms 2\n"},
  };
  for (const Case& c : cases) {
    const test::ImportRun r = test::vximport(2, file, c.args);
    EXPECT_EQ(r.code, 0) << c.args;
    EXPECT_EQ(r.out, c.out) << c.args;
    EXPECT_EQ(r.err, "") << c.args;
  }
  EXPECT_EQ(gemmigroups(file, 1), "14 -P 2ybc\n14 -P 2ybc\n");
  EXPECT_EQ(gemmigroups(file, 2), "194 -P 6c 2c\n");
}

}  // namespace
}  // namespace vx
