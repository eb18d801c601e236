// The WIEN2K reader: lattice codes, the space-group text, operator rows, the cell in
// bohr and on rhombohedral axes, the error code of each missing line group, hostile
// files that leave the crystal as it was, and the developer tool on a public file and a
// hand-written one with gemmi as the oracle of the groups.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/cell.h"
#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/state_block.h"
#include "devsupport/oracle.h"
#include "import/imp_wien2k.h"
#include "import/impback.h"
#include "import/import.h"
#include "support/importtest.h"

namespace vx {
namespace {

using test::image;
using test::Said;

// A file up to its atom blocks: title, lattice line with the given head, mode, cell.
std::string head(const std::string& lattice, const std::string& cell)
{
  return "title line\n" + lattice + "\nMODE OF CALC=RELA unit=bohr\n" + cell + "\n";
}
const std::string kCubic = "  8.000000  8.000000  8.000000 90.000000 90.000000 90.000000";
const std::string kAtomBlock =
    "ATOM  -1: X=0.00000000 Y=0.25000000 Z=0.50000000\n"
    "          MULT= 2          ISPLIT= 8\n"
    "          X=0.50000000 Y=0.75000000 Z=0.00000000\n"
    "Na1        NPT=  781  R0=0.00010000 RMT=    2.5000   Z: 11.0\n"
    "LOCAL ROT MATRIX:    1.0000000 0.0000000 0.0000000\n"
    "                     0.0000000 1.0000000 0.0000000\n"
    "                     0.0000000 0.0000000 1.0000000\n";
// One site in P1 on a triclinic cell, whose operations the files below list: the
// identity.
const std::string kOneSite = "P   LATTICE,NONEQUIV.ATOMS:  1   1_P1";
const std::string kTriclinic = "  8.000000  9.000000 10.000000 80.000000 85.000000 95.000000";

// gemmi's space group of the file's operations (the rotation of columns 1-6, the
// translation after it) as "number hall"; "none" when the file has none.
std::string gemmigroup(const std::string& file)
{
  static const char* kScript = R"PY(
import sys, gemmi
lines = [l.rstrip('\n') for l in open(sys.argv[1])]
k = next(i for i, l in enumerate(lines) if 'NUMBER OF SYMMETRY' in l)
n = int(lines[k][:4])
ops = []
for j in range(n):
    rows = lines[k + 1 + 4 * j: k + 4 + 4 * j]
    rot = [[int(r[2 * c:2 * c + 2]) for c in range(3)] for r in rows]
    tran = [float(r[6:]) for r in rows]
    op = gemmi.Op()
    op.rot = [[v * gemmi.Op.DEN for v in row] for row in rot]
    op.tran = [round(t * gemmi.Op.DEN) for t in tran]
    ops.append(op)
sg = gemmi.find_spacegroup_by_ops(gemmi.GroupOps(ops))
print(sg.number, sg.hall.strip())
)PY";
  return test::gemmi(kScript, "'" + file + "'");
}

class Wien2kTest : public test::ImportTest {
protected:
  Wien2kTest() : ImportTest(21, nullptr, "case.struct") {}
  // Reads the text as the reader does after its dialogs: the error code.
  double body(const std::string& text, ImportHeader& h)
  {
    double code = 0;
    readbody(text, [&] {
      begindataset(0);
      resetatomcount();
      code = readwien2kbody(&h);
    });
    return code;
  }
};

TEST(Wien2kLines, LatticeCodeOfTheFirstThreeColumns)
{
  struct Case {
    const char* line;
    int code;
  } cases[] = {
      {"P   LATTICE", 1}, {"H   LATTICE", 1}, {"F   LATTICE", 5}, {" F  LATTICE", 5}, {"  F LATTICE", 5},
      {"B   LATTICE", 6}, {"R   LATTICE", 7}, {"  R", 7},         {"CYZ LATTICE", 2}, {"CXZ LATTICE", 3},
      {"CXY LATTICE", 4}, {"cxy LATTICE", 1}, {"FF  LATTICE", 1},  {"f   LATTICE", 1}, {"F", 5},
      {"", 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(wien2klattice(c.line, static_cast<int>(std::string(c.line).size())), c.code) << c.line;
}

// The rotation of a row, then its translation, read as the twelfths it is written as
// (exactly, or cut or rounded to two decimals or more; TranslationsReadAsTwelfths
// holds every such text against Python's decimals); the coefficients are -1, 0 or 1,
// blank ones 0, whatever blanks stand in their two columns.
TEST(Wien2kLines, OperatorRow)
{
  struct Case {
    const char* line;
    const char* text;
  } cases[] = {
      {"-1 0 0 0.5000", "1/2-x"},
      {" 0 1 0 0.0000", "+y"},
      {" 0 0-1 0.5000", "1/2-z"},
      {" 0 0 1 0.58333333", "7/12+z"},  // not 1/2, its first characters
      {" 0 0 1 0.41666667", "5/12+z"},
      {"-1 0 0 0.91666667", "11/12-x"},
      {" 0 0 1 0.08333333", "1/12+z"},
      {" 0 0 1 0.4167", "5/12+z"},
      {" 0 0 1 0.4166", "5/12+z"},  // cut: it was refused
      {" 0 1 0 0.6666", "2/3+y"},
      {" 0 1 0 0.666", "2/3+y"},
      {" 0 1 0 0.33", "1/3+y"},  // two decimals tell every twelfth apart
      {" 0 1 0 0.41", "5/12+y"},
      {" 0 1 0-0.1666", "-1/6+y"},
      {" 0 0 1 1.00000000", "1+z"},
      {" 0 0 1 0.00000000", "+z"},
      {" 1 0 0 0.25000000", "1/4+x"},
      {" 1 0 0 0.75", "3/4+x"},
      {" 1 0 0 0.5", "1/2+x"},
      {" 0 1 0 0.33333333", "1/3+y"},
      {" 0 1 0 0.16666667", "1/6+y"},
      {" 0 1 0 0.83333333", "5/6+y"},
      {" 0 1 0-0.50000000", "-1/2+y"},
      {" 0 1 0-0.91666667", "-11/12+y"},
      {" 1-1 0 0.00000000", "+x-y"},
      {"1 0 0 0.5", "1/2+x"},  // left in its columns
      {"+1-0 0", "+x"},
      {" 1", "+x"},
      {"", ""},
  };
  for (const Case& c : cases) {
    std::string fault = "stale";
    EXPECT_EQ(wien2krow(c.line, static_cast<int>(std::string(c.line).size()), &fault), c.text) << c.line;
    EXPECT_EQ(fault, "") << c.line;
  }
  // A translation that is no number, no multiple of 1/12 to its decimals, or too short
  // to tell one twelfth from another, is left out and named (it was taken by its first
  // characters, "0.5x" as 1/2, or left out without a word); so is a coefficient other
  // than -1, 0 and 1 (it was read as 0 without a word).
  const std::string few = "the translation %s has too few decimals to be read as a multiple of 1/12";
  const struct Fault {
    const char* line;
    const char* text;
    std::string fault;
  } faults[] = {
      {" 1 0 0 0.3", "+x", strformat(few.c_str(), "0.3")},
      {" 1 0 0 0.1", "+x", strformat(few.c_str(), "0.1")},
      {" 1 0 0 0.12500000", "+x", "the translation 0.12500000 is not a multiple of 1/12"},
      {" 1 0 0 0.87500000", "+x", "the translation 0.87500000 is not a multiple of 1/12"},
      {" 1 0 0 0.4200", "+x", "the translation 0.4200 is not a multiple of 1/12"},
      {" 1 0 0 0.6668", "+x", "the translation 0.6668 is not a multiple of 1/12"},
      {"-1 0 0-0.09000000", "-x", "the translation -0.09000000 is not a multiple of 1/12"},
      {" 1 0 0 0.5x", "+x", "the translation 0.5x is not a number"},
      {" 1 0 0 1e300", "+x", "the translation 1e300 is not a multiple of 1/12"},
      {" 1 0 0 1234567.5", "+x", "the translation 1234567.5 is not a multiple of 1/12"},
      {" 2 0 0 0.5", "1/2", "the coefficient 2 of x is not -1, 0 or 1"},
      {" 1-2 0 0.0", "+x", "the coefficient -2 of y is not -1, 0 or 1"},
      {" 0 0 a 0.0", "", "the coefficient a of z is not -1, 0 or 1"},
      {" 2 0 0 0.3", "", strformat(few.c_str(), "0.3") + " and the coefficient 2 of x is not -1, 0 or 1"},
  };
  for (const Fault& f : faults) {
    std::string fault;
    EXPECT_EQ(wien2krow(f.line, static_cast<int>(std::string(f.line).size()), &fault), f.text) << f.line;
    EXPECT_EQ(fault, f.fault) << f.line;
  }
}

// Every twelfth from -13/12 to 13/12 written with 0 to 11 decimals, cut and rounded,
// and decimals that are no twelfth, against Python's decimal arithmetic: a text that is
// a twelfth exactly reads as it at any decimals, one cut or rounded from a twelfth at
// two decimals or more reads as that twelfth (no two twelfths share such a text), one
// so cut or rounded at fewer has too few decimals, any other is no multiple of 1/12. P 31 2 1 written with 0.6666 and
// 0.3333 was refused, and so was 1/6 as 0.1666, 5/12 as 0.4166, 11/12 as 0.9166.
TEST(Wien2kLines, TranslationsReadAsTwelfths)
{
  static const char* kScript = R"PY(
from fractions import Fraction
from decimal import Decimal, ROUND_DOWN, ROUND_HALF_UP, getcontext
getcontext().prec = 60
twelfths = [Fraction(k, 12) for k in range(-13, 14)]
def written(f, n, mode):
    d = (Decimal(f.numerator) / Decimal(f.denominator)).quantize(Decimal(1).scaleb(-n), rounding=mode)
    return format(d, 'f')
texts = set()
for f in twelfths:
    for n in range(12):
        texts.add(written(f, n, ROUND_DOWN))
        texts.add(written(f, n, ROUND_HALF_UP))
texts |= {'0.4200', '0.1234', '0.3334', '0.6668', '0.125', '0.58', '-0.09', '0.0834', '0.9', '0.099', '2.0001'}
for t in sorted(texts):
    n = len(t.split('.')[1]) if '.' in t else 0
    exact = [f for f in twelfths if Fraction(Decimal(t)) == f]
    near = [f for f in twelfths if t in (written(f, n, ROUND_DOWN), written(f, n, ROUND_HALF_UP))]
    if exact:
        print(t, 'read', exact[0] if exact[0] else '')
    elif near and n >= 2:
        assert len(set(near)) == 1, t
        print(t, 'read', near[0])
    elif near:
        print(t, 'few')
    else:
        print(t, 'not')
)PY";
  const dev::Run r = dev::runpython(kScript);
  std::istringstream lines(r.out);
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string text, verdict, twelfth;
    words >> text >> verdict >> twelfth;
    const std::string row = " 0 0 1" + std::string(text[0] == '-' ? "" : " ") + text;
    std::string fault;
    const std::string got = wien2krow(row.c_str(), static_cast<int>(row.size()), &fault);
    if (verdict == "read") {
      EXPECT_EQ(got, twelfth + "+z") << text;
      EXPECT_EQ(fault, "") << text;
    } else {
      EXPECT_EQ(got, "+z") << text;
      EXPECT_EQ(fault, "the translation " + text +
                           (verdict == "few" ? " has too few decimals to be read as a multiple of 1/12"
                                             : " is not a multiple of 1/12"))
          << text;
    }
    count++;
  }
  EXPECT_GT(count, 300) << r.out;
}

// Title, lattice, number and symbol, cell in bohr, and operators after the atom blocks.
TEST_F(Wien2kTest, HeaderAndOperators)
{
  const std::string ops = "   2      NUMBER OF SYMMETRY OPERATIONS\n"
                          "-1 0 0 0.5000\n 0 1 0 0.0000\n 0 0-1 0.5000\n       1\n"
                          " 1 0 0 0.0000\n 0 1 0 0.0000\n 0 0 1 0.0000\n       2\n";
  ImportHeader h;
  EXPECT_EQ(body(head("F   LATTICE,NONEQUIV.ATOMS:  2225_Fm-3m", kCubic) + kAtomBlock +
                     "ATOM   2: X=0.5\n          MULT= 1\nCl1 \n1\n2\n3\n" + ops,
                 h),
            0.0);
  EXPECT_EQ(ui.events.size(), 0u);
  EXPECT_STREQ(h.title, "title line");
  EXPECT_EQ(h.lattype, 5);
  EXPECT_STREQ(h.numbertext, "225");
  EXPECT_EQ(h.sgnumber, 225);
  EXPECT_STREQ(h.hmsymbol, "Fm-3m");
  EXPECT_EQ(h.nocentre, 1);
  ASSERT_TRUE(h.havecell);
  // 8 bohr = 8 x 0.529177208 Angstrom.
  for (int k = 0; k < 3; k++) EXPECT_DOUBLE_EQ(h.cell[k], 4.233417664);
  for (int k = 3; k < 6; k++) EXPECT_DOUBLE_EQ(h.cell[k], 90.0);
  EXPECT_EQ(atomcount(), 2);
  EXPECT_TRUE(h.haveops);
  ASSERT_EQ(cb.nsymxyz, 2);
  EXPECT_STREQ(cb.symxyz(1).c_str(), "1/2-x,+y,1/2-z");
  EXPECT_STREQ(cb.symxyz(2).c_str(), "+x,+y,+z");

  // The space-group text from column 31 and the count of sites in 28-30. A number
  // text or symbol longer than the header holds is not taken cut (a number of 41
  // characters gave its first 31, a symbol of 40 its first 24): the group is ignored
  // with a warning.
  const std::string longer = "Warning|Space-group %s longer than %d bytes - space group ignored in line 2";
  struct Case {
    std::string lattice;
    const char* number;
    int sgnumber;
    const char* symbol;
    Said said = {};
  } cases[] = {
      {"B   LATTICE,NONEQUIV.ATOMS:  0 229 Im-3m", "229", 229, "Im-3m"},
      {"H   LATTICE,NONEQUIV.ATOMS:  0194_P63/mmc   ", "194", 194, "P63/mmc"},
      {"H   LATTICE,NONEQUIV.ATOMS:  0194_  P 63/m m c  ", "194", 194, "P 63/m m c"},
      {"P   LATTICE,NONEQUIV.ATOMS:  0", "", 0, ""},
      {"P   LATTICE,NONEQUIV.ATOMS:  0   221", "", 0, ""},  // no separator
      // The text runs to the end of the line: a group past column 80 is read, and a
      // symbol's blanks, however many, are one.
      {"P   LATTICE,NONEQUIV.ATOMS:  0" + std::string(60, ' ') + "1_P1", "1", 1, "P1"},
      {"P   LATTICE,NONEQUIV.ATOMS:  0 136_P 42/m" + std::string(45, ' ') + "n m", "136", 136, "P 42/m n m"},
      {"P   LATTICE,NONEQUIV.ATOMS:  0 " + std::string(40, '7') + "_P1",
       "",
       0,
       "",
       {strformat(longer.c_str(), "number", 31)}},
      {"P   LATTICE,NONEQUIV.ATOMS:  0 12_" + std::string(30, 'x'), "12", 12, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
      {"P   LATTICE,NONEQUIV.ATOMS:  0 12_" + std::string(39, 'x') + "y",
       "",
       0,
       "",
       {strformat(longer.c_str(), "symbol", 39)}},
      {"P   LATTICE,NONEQUIV.ATOMS:  0 abc_P1", "abc", 0, "P1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(body(head(c.lattice, kCubic) + "   0\n", h), 0.0) << c.lattice;
    EXPECT_EQ(said(), c.said) << c.lattice;
    EXPECT_STREQ(h.numbertext, c.number) << c.lattice;
    EXPECT_EQ(h.sgnumber, c.sgnumber) << c.lattice;
    EXPECT_STREQ(h.hmsymbol, c.symbol) << c.lattice;
    EXPECT_FALSE(h.haveops) << c.lattice;
  }
}

// An R lattice comes on hexagonal axes: a = 9.0, c = 30.0 bohr. By hand:
//   edge  = sqrt(3 * 9^2 + 30^2) / 3 = sqrt(1143) / 3 = 11.26943 bohr = 5.96352 Angstrom
//   angle = 2 asin(3 / (2 sqrt(3 + (30/9)^2))) = 2 asin(0.399297) = 47.0702 degrees
TEST_F(Wien2kTest, RhombohedralCell)
{
  ImportHeader h;
  EXPECT_EQ(body(head("R   LATTICE,NONEQUIV.ATOMS:  0 166_R-3m",
                      "  9.000000  9.000000 30.000000 90.000000 90.000000120.000000") +
                     "   0\n",
                 h),
            0.0);
  EXPECT_EQ(h.lattype, 7);
  ASSERT_TRUE(h.havecell);
  for (int k = 0; k < 3; k++) EXPECT_NEAR(h.cell[k], 5.96352, 1e-5) << k;
  for (int k = 3; k < 6; k++) EXPECT_NEAR(h.cell[k], 47.0702, 1e-4) << k;

  // An a of 0 or below on an R lattice (a field that is no number reads as 0, as on
  // every lattice): nothing divided by 0 and no turn; the back end checks the cell.
  for (const char* cell : {"  0.000000  9.000000 30.000000", "  nan       9.000000 30.000000",
                           " -9.000000  9.000000 30.000000"}) {
    EXPECT_EQ(body(head("R   LATTICE,NONEQUIV.ATOMS:  0", cell) + "   0\n", h), 0.0) << cell;
    EXPECT_TRUE(h.havecell) << cell;
    EXPECT_FALSE(h.cell[0] > 0.0) << cell;
  }
  // Through the driver: an a of 0 is none given, a negative a is named (in Angstrom).
  const std::string kAxes = "Message|Warning: space group does not match axis type";
  EXPECT_EQ(import(head("R   LATTICE,NONEQUIV.ATOMS:  0 166_R-3m", "  0.000000  0.000000 30.000000") + "   0\n"),
            (Said{"Message|Unit-cell not found - Cartesian axes will be used", kAxes}));
  EXPECT_TRUE(ok);
  EXPECT_DOUBLE_EQ(cb.cella(cb.ixtl), 1.0);
  EXPECT_EQ(import(head("R   LATTICE,NONEQUIV.ATOMS:  0 166_R-3m",
                        " -9.000000  9.000000 30.000000 90.000000 90.000000120.000000") +
                   "   0\n"),
            (Said{strformat("Message|Impossible unit cell: a = %.15g (an edge must be finite and above 0) - Cartesian "
                            "axes will be used",
                            -9.0 * 0.529177208),
                  kAxes}));
  EXPECT_TRUE(ok);
  EXPECT_DOUBLE_EQ(cb.cella(cb.ixtl), 1.0);
}

// The lattice type fixes the angles of H (hexagonal axes: 90, 90, 120) and of F, B,
// CXY and CYZ (right angles), whatever the cell line writes there, often 0 or nothing;
// P and CXZ (monoclinic) keep the angles written.
TEST_F(Wien2kTest, AnglesOfTheLatticeType)
{
  const std::string lengths = "  6.026337  6.026337  9.798230";
  struct Case {
    const char* lattice;
    std::string angles;
    double alpha, beta, gamma;
  } cases[] = {
      {"H  ", "  0.000000  0.000000  0.000000", 90, 90, 120},
      {"H  ", " 90.000000 90.000000120.000000", 90, 90, 120},
      {"H  ", "", 90, 90, 120},
      {" H ", " 90.000000 90.000000 90.000000", 90, 90, 120},
      {"F  ", "  0.000000  0.000000  0.000000", 90, 90, 90},
      {"B  ", "", 90, 90, 90},
      {"CXY", "  0.000000  0.000000  0.000000", 90, 90, 90},
      {"CYZ", "  0.000000  0.000000  0.000000", 90, 90, 90},
      {"CXZ", " 90.000000 90.000000 75.000000", 90, 90, 75},
      {"P  ", " 80.000000 85.000000 95.000000", 80, 85, 95},
  };
  for (const Case& c : cases) {
    ImportHeader h;
    const std::string lattice = std::string(c.lattice) + " LATTICE,NONEQUIV.ATOMS:  0";
    EXPECT_EQ(body(head(lattice, lengths + c.angles) + "   0\n", h), 0.0) << lattice << c.angles;
    ASSERT_TRUE(h.havecell) << lattice << c.angles;
    EXPECT_DOUBLE_EQ(h.cell[3], c.alpha) << lattice << c.angles;
    EXPECT_DOUBLE_EQ(h.cell[4], c.beta) << lattice << c.angles;
    EXPECT_DOUBLE_EQ(h.cell[5], c.gamma) << lattice << c.angles;
  }
  // Through the driver the hexagonal cell is drawn: no message about a missing cell.
  EXPECT_EQ(import(head("H   LATTICE,NONEQUIV.ATOMS:  0 194_P63/mmc", lengths + "  0.000000  0.000000  0.000000") +
                   "   0\n"),
            Said{});
  EXPECT_TRUE(ok);
  EXPECT_EQ(cb.xtlsys(cb.ixtl), 6);
  EXPECT_DOUBLE_EQ(cb.cellga(cb.ixtl), 120.0);
  EXPECT_EQ(cb.sgnum, 194);
}

// A missing line ends the reading with the code of its group; nothing is imported.
TEST_F(Wien2kTest, MissingLines)
{
  const std::string lattice = kOneSite;
  const std::string full =
      head(lattice, kTriclinic) + kAtomBlock + "   1\n 1 0 0 0.0\n 0 1 0 0.0\n 0 0 1 0.0\n       1\n";
  // Cut after this many lines of the full file (comment lines count nothing).
  struct Case {
    int lines;
    const char* code;
  } cases[] = {
      {0, "1.000000"},  {1, "2.000000"},  {2, "3.000000"},  {3, "4.000000"}, {4, "5.000000"},
      {5, "5.100000"},  {6, "5.100000"},  {7, "5.100000"},  {8, "5.000000"}, {10, "5.000000"},
      {11, "6.000000"}, {12, "6.000000"}, {14, "6.000000"}, {15, "6.000000"},
  };
  cb.cella(cb.ixtl) = 4.2;
  cb.xtltitle(cb.ixtl) = "kept";
  for (const Case& c : cases) {
    std::string text;
    std::size_t p = 0;
    for (int k = 0; k < c.lines; k++) p = full.find('\n', p) + 1;
    text = full.substr(0, p);
    const std::string before = image();
    // The reader stands in the last line of the cut file.
    const std::string said = std::string("Error|Error reading file - line: ") + c.code;
    EXPECT_EQ(import(text), Said{c.lines == 0 ? said : test::atline(said, c.lines)}) << c.lines;
    EXPECT_FALSE(ok) << c.lines;
    EXPECT_TRUE(image() == before) << c.lines;
  }
  // The whole file imports; comment lines and blank lines are passed over.
  std::string commented = full;
  commented.insert(commented.find("ATOM  -1"), "! a comment\n   \n\n");
  EXPECT_EQ(import(commented), Said{});
  EXPECT_TRUE(ok);
  EXPECT_STREQ(cb.xtltitle(cb.ixtl).c_str(), "title line");
}

// A line longer than 127 characters is never read in pieces. After the title, such a
// line refuses the file, naming it: a lattice line whose space group stands past column
// 128 (read in pieces, its tail became the mode line and every line after it moved one
// step), and an operator row line. A title line of any length gives its first
// characters, and the lines after it are read as they stand.
TEST_F(Wien2kTest, LongLinesAreRefusedNotCut)
{
  const std::string ops = "   1\n 1 0 0 0.0\n 0 1 0 0.0\n 0 0 1 0.0\n       1\n";
  const std::string full = head(kOneSite, kTriclinic) + kAtomBlock + ops;
  const std::string before = image();
  const std::string lattice = "P   LATTICE,NONEQUIV.ATOMS:  1" + std::string(100, ' ') + "221_Pm-3m";
  refused(head(lattice, kTriclinic) + kAtomBlock + ops,
          {"Error|Line 2 is longer than 127 bytes - the file is not read"});
  std::string row = full;
  row.replace(row.find(" 0 1 0 0.0"), 10, " 0 1 0 0.0" + std::string(120, ' ') + "1");
  refused(row, {"Error|Line 14 is longer than 127 bytes - the file is not read"});
  EXPECT_TRUE(image() == before);

  const std::string title = "a title of " + std::string(200, 't');
  std::string longtitle = full;
  longtitle.replace(0, std::string("title line").size(), title);
  EXPECT_EQ(import(longtitle), Said{});
  ASSERT_TRUE(ok);
  EXPECT_EQ(std::string(cb.xtltitle(cb.ixtl).c_str()), title.substr(0, 63));
  EXPECT_DOUBLE_EQ(cb.cella(cb.ixtl), 8.0 * 0.529177208);  // 8 bohr, by hand
  EXPECT_EQ(cb.sgnum, 1);
}

// A position line without "ATOM" is reported and read all the same; an operation
// count beyond the table keeps reading in step with one message; a count larger than
// the file ends with the operations code.
TEST_F(Wien2kTest, HostileBlocksAndCounts)
{
  std::string block = kAtomBlock;
  block.replace(0, 4, "ATMO");
  EXPECT_EQ(import(head(kOneSite, kTriclinic) + block + "   0\n"), Said{"Message|ATOM line not found"});
  EXPECT_TRUE(ok);
  EXPECT_EQ(atomcount(), 1);

  std::string many = head(kOneSite, kTriclinic) + kAtomBlock + " 250\n";
  for (int k = 0; k < 250; k++) many += " 1 0 0 0.0\n 0 1 0 0.0\n 0 0 1 0.0\n       1\n";
  // The operations give the group whatever the options ask: 192 copies of the identity
  // are no listing of P 1, which is said.
  EXPECT_EQ(import(many), (Said{"Message|More than 192 symmetry operators (as xyz)",
                                "Message|Space-group symmetry operations apparently invalid"}));
  EXPECT_TRUE(ok);

  // "1000000" in the four columns of the count is 1000 operations; the file ends first.
  const std::string before = image();
  EXPECT_EQ(import(head(kOneSite, kTriclinic) + kAtomBlock + "1000000\n 1 0 0 0.0\n 0 1 0 0.0\n 0 0 1 0.0\n       1\n"),
            Said{"Error|Error reading file - line: 6.000000 in line 16"});
  EXPECT_FALSE(ok);
  EXPECT_TRUE(image() == before);

  // A multiplicity of a million passes over lines up to the end of the file.
  std::string mult = kAtomBlock;
  mult.replace(mult.find("MULT= 2"), 7, "MULT=999999");
  EXPECT_EQ(import(head(kOneSite, kTriclinic) + mult + "   0\n"),
            Said{"Error|Error reading file - line: 5.100000 in line 12"});
  EXPECT_FALSE(ok);
}

// The operator texts stored from the file against gemmi's matrices of its rows (the
// rotation of columns 1-6, the translation after it): "same" when the two sets agree.
TEST_F(Wien2kTest, OperatorTextsHaveTheMatricesOfTheRows)
{
  static const char* kScript = R"PY(
import sys, gemmi
lines = [l.rstrip('\n') for l in open(sys.argv[1])]
k = next(i for i, l in enumerate(lines) if 'NUMBER OF SYMMETRY' in l)
rows = []
for j in range(int(lines[k][:4])):
    r = lines[k + 1 + 4 * j: k + 4 + 4 * j]
    rows.append((tuple(tuple(int(l[2 * c:2 * c + 2]) * gemmi.Op.DEN for c in range(3)) for l in r),
                 tuple(round(float(l[6:]) * gemmi.Op.DEN) for l in r)))
texts = []
for t in open(sys.argv[2]).read().split('\n'):
    if t:
        op = gemmi.Op(t)
        texts.append((tuple(tuple(v) for v in op.rot), tuple(op.tran)))
print('same' if sorted(rows) == sorted(texts) else 'differ', len(texts))
)PY";
  path = std::string(VORIX_TEST_DATA) + "/import/rutile.struct";
  ui.clear();
  ASSERT_TRUE(readimport(21));
  EXPECT_EQ(ui.count("message"), 0);
  std::string texts;
  for (int k = 1; k <= cb.nsymxyz; k++) texts += std::string(cb.symxyz(k).c_str()) + "\n";
  const std::string list = test::tempDir("wien2k-ops") + "/texts";
  std::ofstream(list, std::ios::binary) << texts;
  dev::Run r = dev::runpython(kScript, "'" + path + "' '" + list + "'");
  EXPECT_EQ(r.out, "same 16\n") << texts;
}

// The file's number and symbol are held against its operators: where they disagree the
// file says so and the group is the operators' (gemmi's group of the file's rows),
// whatever the import options ask; where they agree nothing is said. Rutile's lattice
// line written otherwise: a symbol of another group (P42/m is 84) beside the number,
// a number of another group beside the symbol, and the symbol padded past column 80
// (cut at column 80 it was P 42/m, group 84, without a word).
TEST_F(Wien2kTest, NumberSymbolAndOperatorsAreHeldTogether)
{
  const std::string rutile = test::importtext("rutile.struct");
  const std::string group = "136_P42/mnm";
  ASSERT_NE(rutile.find(group), std::string::npos);
  EXPECT_EQ(gemmigroup(test::importdata("rutile.struct")), "136 -P 4n 2n\n");
  EXPECT_EQ(test::gemminame("P42/m"), "84 -P 4c\n");
  EXPECT_EQ(test::gemminame("P42/mnm"), "136 -P 4n 2n\n");
  const std::string disagree =
      " of the file %s with its symmetry operators (group 136) - group taken from the "
      "symmetry operators";
  const std::string symbol = "Message|The space-group symbol %s (group %d)" + disagree;
  const std::string number = "Message|The space-group number %s" + disagree;
  const std::string both = "Message|The space-group number %s and symbol %s (group %d)" + disagree;
  struct Case {
    std::string lattice;
    Said said;
  } cases[] = {
      // Only what names another group is named: the symbol, the number, or both.
      {"136_P42/m", {strformat(symbol.c_str(), "P42/m", 84, "disagrees")}},
      {"84_P42/mnm", {strformat(number.c_str(), "84", "disagrees")}},
      {"84_P42/m", {strformat(both.c_str(), "84", "P42/m", 84, "disagree")}},
      {"136_P 42/m" + std::string(45, ' ') + "n m", {}},
      {group, {}},
  };
  for (int impsym : {0, 1}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.lattice + " impsym " + std::to_string(impsym));
      std::string text = rutile;
      text.replace(text.find(group), group.size(), c.lattice);
      sb.impsym = impsym;
      EXPECT_EQ(import(text), c.said);
      ASSERT_TRUE(ok);
      EXPECT_EQ(std::to_string(cb.sgnum) + " " + cb.sghall.c_str() + "\n", "136 -P 4n 2n\n");
    }
  }
}

// How a test file writes a translation of twelfths: as WIEN2K does ("%11.8f"), or to
// some decimals, cut or rounded (half up), by integer arithmetic.
struct Written {
  enum class Way { Wien2k, Cut, Rounded } way = Way::Wien2k;
  int decimals = 8;
  std::string operator()(int twelfths) const
  {
    if (way == Way::Wien2k) return strformat("%11.8f", twelfths / 12.0);
    long long scale = 1;
    for (int k = 0; k < decimals; k++) scale *= 10;
    const long long whole = std::abs(twelfths) * scale;
    const long long units = way == Way::Cut ? whole / 12 : (2 * whole + 12) / 24;
    std::string digits = std::to_string(units % scale);
    digits.insert(0, static_cast<std::size_t>(decimals) - digits.size(), '0');
    return (twelfths < 0 ? "-" : " ") + std::to_string(units / scale) + (decimals ? "." + digits : "");
  }
};

// The rows of one operation written "x,y,z" with fractions ("-x,y+1/2,-z+5/12"), as
// WIEN2K writes them: the coefficients of x, y and z in two columns each, then the
// translation (by default "%11.8f"); then the index line.
std::string wienrows(const std::string& op, int index, const Written& written = {})
{
  std::string out;
  std::size_t from = 0;
  for (int row = 0; row < 3; row++) {
    const std::size_t to = row < 2 ? op.find(',', from) : op.size();
    const std::string part = op.substr(from, to - from);
    from = to + 1;
    int coef[3] = {0, 0, 0};
    int twelfths = 0;
    int sign = 1;
    for (std::size_t k = 0; k < part.size(); k++) {
      const char ch = part[k];
      if (ch == '+' || ch == '-') {
        sign = ch == '-' ? -1 : 1;
      } else if (ch >= 'x' && ch <= 'z') {
        coef[ch - 'x'] = sign;
        sign = 1;
      } else {
        const std::size_t bar = part.find('/', k);
        const std::size_t end = part.find_first_of("+-xyz", bar);
        twelfths += sign * std::stoi(part.substr(k, bar - k)) * 12 / std::stoi(part.substr(bar + 1, end - bar - 1));
        sign = 1;
        k = (end == std::string::npos ? part.size() : end) - 1;
      }
    }
    out += strformat("%2d%2d%2d", coef[0], coef[1], coef[2]) + written(twelfths) + "\n";
  }
  return out + strformat("%8d\n", index);
}

// A WIEN2K file of one site on the lattice type (its first three columns), the group
// field from column 31, the cell line in bohr and the operations.
std::string structfile(const std::string& lattice, const std::string& field, const std::string& cell,
                       const std::vector<std::string>& ops, const Written& written = {})
{
  std::string text =
      head(lattice + std::string(4 - lattice.size(), ' ') + "LATTICE,NONEQUIV.ATOMS:  1 " + field, cell) + kAtomBlock +
      strformat("%4d      NUMBER OF SYMMETRY OPERATIONS\n", static_cast<int>(ops.size()));
  for (std::size_t k = 0; k < ops.size(); k++) text += wienrows(ops[k], static_cast<int>(k) + 1, written);
  return text;
}

// spglib's verdict on a crystal against the file it was imported from: each of them as
// the orbits of three general points under its group (one orbit alone may lie in a
// plane, which adds a mirror), symmetrised by spglib. The file's
// group: its rows (translations read here as fractions) with the centring of its
// lattice type, closed; the crystal's: its Hall symbol read by gemmi, or without one the
// operators it keeps with its centring and centre, closed, on the crystal's cell. One
// line each, "file" and "crystal": the space-group number and the cell of spglib's
// standard setting, which are the same when the crystal has the group of the file's
// operations in their setting on the file's lattice, whichever cell it is drawn on.
// Then "symbol same" when the Hermann-Mauguin symbol gives (by gemmi) the operations of
// the Hall symbol, "symbol none" when there is none, "symbol other" otherwise.
const std::string kSettingOracle = std::string(R"PY(
import sys, gemmi, spglib, numpy as np
from fractions import Fraction
)PY") + dev::kPyGroupClosure + R"PY(
path, cell, hall, hm, letter, centric = sys.argv[1], [float(v) for v in sys.argv[2:8]], *sys.argv[8:12]
texts = [t for t in sys.argv[12].split('|') if t]
shifts = {'P': [], 'A': ['0,1/2,1/2'], 'B': ['1/2,0,1/2'], 'C': ['1/2,1/2,0'], 'I': ['1/2,1/2,1/2'],
          'F': ['0,1/2,1/2', '1/2,0,1/2', '1/2,1/2,0']}
def centred(ops, letter):
    return ops + [gemmi.Op('x+%s,y+%s,z+%s' % tuple(s.split(','))) for s in shifts[letter]]
lines = [l.rstrip('\n') for l in open(path)]
kind = lines[1][:3].strip()
fletter = {'CXY': 'C', 'CYZ': 'A', 'CXZ': 'B', 'B': 'I', 'F': 'F'}.get(kind, 'P')
fcell = [float(lines[3][10 * k:10 * k + 10]) for k in range(6)]
fcell = [v * 0.529177208 for v in fcell[:3]] + fcell[3:]
if kind in ('CXY', 'CYZ', 'F', 'B'):
    fcell[3:] = [90.0, 90.0, 90.0]
k = next(i for i, l in enumerate(lines) if 'NUMBER OF SYMMETRY' in l)
fops = []
for j in range(int(lines[k][:4])):
    rows = lines[k + 1 + 4 * j: k + 4 + 4 * j]
    op = gemmi.Op()
    op.rot = [[int(r[2 * c:2 * c + 2]) * 24 for c in range(3)] for r in rows]
    op.tran = [int(Fraction(r[6:].strip()).limit_denominator(12) * 24) for r in rows]
    fops.append(op)
fgroup = list(close(centred(fops, fletter)).values())
if hall:
    cgroup = list(gemmi.symops_from_hall(hall))
else:
    cops = centred([gemmi.Op(t) for t in texts], letter)
    cgroup = list(close(cops + ([gemmi.Op('-x,-y,-z')] if centric == '1' else [])).values())
points = [np.array(p) for p in ([0.1372, 0.2469, 0.3581], [0.6113, 0.0871, 0.7429], [0.3356, 0.8123, 0.0517])]
def standard(group, cellpar):
    pos = []
    for point in points:
        for o in group:
            p = (np.array(o.rot).dot(point) / 24.0 + np.array(o.tran) / 24.0) % 1.0
            if not any(np.allclose((p - q + 0.5) % 1.0 - 0.5, 0, atol=1e-6) for q in pos):
                pos.append(p)
    lattice = np.array(gemmi.UnitCell(*cellpar).orth.mat.tolist()).T
    d = spglib.get_symmetry_dataset((lattice, pos, [1] * len(pos)), symprec=1e-3)
    m = np.array(d['std_lattice'])
    a, b, c = (np.linalg.norm(v) for v in m)
    ang = lambda u, v: np.degrees(np.arccos(u.dot(v) / np.linalg.norm(u) / np.linalg.norm(v)))
    return '%d %.4f %.4f %.4f %.3f %.3f %.3f' % (d['number'], a, b, c, ang(m[1], m[2]), ang(m[0], m[2]), ang(m[0], m[1]))
print('file', standard(fgroup, fcell))
print('crystal', standard(cgroup, cell))
if not hm:
    print('symbol none')
else:
    sg = gemmi.find_spacegroup_by_name(hm)
    same = sg is not None and hall and sorted(o.triplet() for o in sg.operations()) == sorted(
        o.triplet() for o in gemmi.symops_from_hall(hall))
    print('symbol', 'same' if same else 'other')
)PY";

// The oracle's lines on the current crystal imported from the file.
std::vector<std::string> settingverdict(const std::string& file)
{
  double c[6];
  getcell(cb.ixtl, c);
  std::string args = "'" + file + "'";
  for (double v : c) args += strformat(" %.10g", v);
  std::string texts;
  for (int k = 1; k <= cb.nsymxyz; k++) texts += std::string(cb.symxyz(k).c_str()) + "|";
  args += " '" + std::string(cb.sghall.c_str()) + "' '" + std::string(cb.sghm.c_str()) + "' " +
          std::string(1, cb.latcode >= 1 && cb.latcode <= 6 ? "PABCFI"[cb.latcode - 1] : '?') + " " +
          (cb.acentric(cb.ixtl) ? "0" : "1") + " '" + texts + "'";
  const std::string out = test::gemmi(kSettingOracle, args);
  std::vector<std::string> lines;
  for (std::size_t p = 0, q; (q = out.find('\n', p)) != std::string::npos; p = q + 1)
    lines.push_back(out.substr(p, q - p));
  if (lines.size() != 3) lines = {out};
  return lines;
}

// Whether two oracle lines ("file N a b c alpha beta gamma") give one group and cell.
void expectsamestandard(const std::string& file, const std::string& crystal)
{
  const std::vector<double> f = dev::numbers(file.substr(file.find(' ') + 1));
  const std::vector<double> x = dev::numbers(crystal.substr(crystal.find(' ') + 1));
  ASSERT_EQ(f.size(), 7u) << file;
  ASSERT_EQ(x.size(), 7u) << crystal;
  EXPECT_EQ(f[0], x[0]) << file << " | " << crystal;
  for (int k = 1; k < 7; k++) EXPECT_NEAR(f[k], x[k], k < 4 ? 2e-3 * f[k] : 0.05) << file << " | " << crystal;
}

// Files whose operations hold translations of twelfths outside the halves, thirds,
// quarters and sixths (P 1 21/c 1 at other origins: 5/12 and 11/12, 1/12 and 7/12, a
// negative -11/12), and files whose group field names its type by the symbol of
// another setting (A 2 2 2 named C222 on an A lattice, P 2 m m named Pmm2, B 1 1 2/b
// named C2/c and P 1 1 21/b named P21/c on WIEN2K's monoclinic cells with gamma 103,
// P 1 on a C lattice named P1, P c on a B lattice named Pc), whichever road the import
// options ask for. Each crystal
// has the group of the file's operations in their setting (spglib: the same type and
// standard cell from the file's rows and from the crystal's Hall symbol on its cell),
// keeps a Hermann-Mauguin symbol only when it names that setting (gemmi), and the file's
// number and symbol, of the operations' type, are not called wrong. The translations
// were misread (5/12 and 11/12 as none, 7/12 as 1/2) and the group became P 21/m or
// another, said to disagree with the file's; the symbol's table setting was put on the
// cell; the field's P1 was kept beside the Hall symbol C 1.
TEST_F(Wien2kTest, CrystalHasTheGroupAndSettingOfTheOperations)
{
  const std::string mono = " 10.000000 12.000000 14.000000 90.000000100.000000 90.000000";
  const std::string ortho = "  8.000000 10.000000 12.000000 90.000000 90.000000 90.000000";
  const std::string gamma = "  9.000000 11.000000 13.000000 90.000000 90.000000103.000000";
  const std::string kept =
      "Message|Unable to assign a Hermann-Mauguin symbol: the group is %s (No. %d) in a "
      "non-standard cell or origin, with the Hall symbol %s, and is used as given";
  struct Case {
    const char* name;
    std::string lattice, field, cell;
    std::vector<std::string> ops;
    Said said;
  } cases[] = {
      {"P21/c, origin 0 0 1/24",
       "P",
       "14_P21/c",
       mono,
       {"x,y,z", "-x,y+1/2,-z+5/12", "-x,-y,-z+11/12", "x,-y+1/2,z+1/2"},
       {strformat(kept.c_str(), "P 21/c", 14, "P 2ybw -1cw (0 0 1)")}},
      {"P21/c, origin -1/24 0 -1/24",
       "P",
       "14_P21/c",
       mono,
       {"x,y,z", "-x+1/12,y+1/2,-z+7/12", "-x-11/12,-y,-z+1/12", "x,-y+1/2,z+1/2"},
       {strformat(kept.c_str(), "P 21/c", 14, "P 2ybcuw -1uw (-1 0 -1)")}},
      {"A222 named C222", "CYZ", "21_C222", ortho, {"x,y,z", "-x,-y,z", "x,-y,-z", "-x,y,-z"}, {}},
      {"P2mm named Pmm2", "P", "25_Pmm2", ortho, {"x,y,z", "x,y,-z", "x,-y,-z", "x,-y,z"}, {}},
      {"B112/b named C2/c", "CXZ", "15_C2/c", gamma, {"x,y,z", "-x,-y+1/2,z", "-x,-y,-z", "x,y+1/2,-z"}, {}},
      {"P1121/b named P21/c", "P", "14_P21/c", gamma, {"x,y,z", "-x,-y+1/2,z+1/2", "-x,-y,-z", "x,y+1/2,-z+1/2"}, {}},
      {"P1 on a C lattice", "CXY", "1_P1", ortho, {"x,y,z"}, {strformat(kept.c_str(), "P 1", 1, "C 1")}},
      {"Pc on a B lattice",
       "CXZ",
       "7_Pc",
       mono,
       {"x,y,z", "x+1/4,-y,z+3/4"},
       {strformat(kept.c_str(), "P c", 7, "B -2ycuw")}},
  };
  for (int impsym : {0, 1}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", impsym " + std::to_string(impsym));
      sb.impsym = impsym;
      const std::string text = structfile(c.lattice, c.field, c.cell, c.ops);
      const Said said = import(text);
      ASSERT_TRUE(ok);
      // Messages on the monoclinic axes and a carry to the table's setting may come;
      // none calls the file's number or symbol wrong, and the notice on the symbols
      // names those kept.
      Said notices;
      for (const std::string& m : said)
        if (m.find("disagree") != std::string::npos || m.find("symbol") != std::string::npos) notices.push_back(m);
      EXPECT_EQ(notices, c.said);
      const std::vector<std::string> v = settingverdict(path);
      ASSERT_EQ(v.size(), 3u) << (v.empty() ? "" : v[0]);
      expectsamestandard(v[0], v[1]);
      EXPECT_EQ(cb.sgnum, dev::numbers(v[0].substr(5)).at(0));
      EXPECT_NE(v[2], "symbol other") << cb.sghm.c_str() << " beside " << cb.sghall.c_str();
    }
  }
}

// A symbol the tables do not hold beside operations of another setting is not kept as
// the crystal's (it was, and saved with the crystal): I -1 beside the operations of
// C 1, C 1 1 2 beside those of P 2ycw, P 21212(a) (gemmi's P 2ab 2a) beside those of
// P 2nu 2; whichever road the import options ask for, the notice says that the crystal
// keeps its Hall symbol alone. One that names the setting of the operations (A -1
// beside those of -A 1) is kept, as it was. The oracle, gemmi: the operations of the
// crystal's Hall symbol and of its Hermann-Mauguin symbol against the group of the
// file's operations with the centring of its lattice type, closed.
TEST_F(Wien2kTest, SymbolOutsideTheTablesNamesTheSettingOrNone)
{
  static const std::string kScript = std::string("import sys, gemmi\n") + dev::kPyGroupClosure + R"PY(
shifts = {'P': [], 'C': ['1/2,1/2,0'], 'A': ['0,1/2,1/2'], 'B': ['1/2,0,1/2']}
def named(ops, group):
    return 'same' if sorted(close(ops)) == sorted(group) else 'other'
for line in open(sys.argv[1]).read().split('\n'):
    if not line:
        continue
    letter, texts, hall, hm = line.split('|')
    ops = [gemmi.Op(t) for t in texts.split(';')]
    ops += [gemmi.Op('x+%s,y+%s,z+%s' % tuple(s.split(','))) for s in shifts[letter]]
    group = close(ops)
    verdict = ['hall', named(list(gemmi.symops_from_hall(hall)), group) if hall.strip() else 'none']
    sg = gemmi.find_spacegroup_by_name(hm) if hm else None
    verdict += ['symbol', 'none' if not hm else named(list(sg.operations()), group) if sg else 'unknown']
    print(' '.join(verdict))
)PY";
  const std::string mono = " 10.000000 12.000000 14.000000 90.000000100.000000 90.000000";
  const std::string ortho = "  8.000000 10.000000 12.000000 90.000000 90.000000 90.000000";
  const std::string fromops =
      "Message|Space group symbol %s not in the tables - group taken from the symmetry operators";
  const std::string hallonly =
      "Message|Unable to assign a Hermann-Mauguin symbol: the group is %s (No. %d) in a "
      "non-standard cell or origin, with the Hall symbol %s, and is used as given";
  struct Case {
    const char* lattice;  // WIEN2K's, and its centring letter
    char letter;
    const char* field;
    std::string cell;
    std::vector<std::string> ops;
    Said notices;
    const char* verdict;
  } cases[] = {
      {"CXY",
       'C',
       "1_I -1",
       ortho,
       {"x,y,z"},
       {strformat(fromops.c_str(), "I -1"), strformat(hallonly.c_str(), "P 1", 1, "C 1")},
       "hall same symbol none"},
      {"P",
       'P',
       "3_C 1 1 2",
       mono,
       {"x,y,z", "-x,y,-z+3/4"},
       {strformat(fromops.c_str(), "C 1 1 2"), strformat(hallonly.c_str(), "P 2", 3, "P 2ycw")},
       "hall same symbol none"},
      {"P",
       'P',
       "18_P 21212(a)",
       ortho,
       {"x,y,z", "-x+3/4,-y+1/2,z+1/2", "x,-y,-z", "-x+3/4,y+1/2,-z+1/2"},
       {strformat(fromops.c_str(), "P 21212(a)"), strformat(hallonly.c_str(), "P 21 21 2", 18, "P 2nu 2")},
       "hall same symbol none"},
      {"CYZ",
       'A',
       "2_A -1",
       ortho,
       {"x,y,z", "-x,-y,-z"},
       {strformat(fromops.c_str(), "A -1")},
       "hall same symbol same"},
  };
  std::string lines, expected;
  for (int impsym : {0, 1}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.field) + ", impsym " + std::to_string(impsym));
      sb.impsym = impsym;
      const Said said = import(structfile(c.lattice, c.field, c.cell, c.ops));
      ASSERT_TRUE(ok);
      // Notices on the axes may come; those on the symbols say which the crystal keeps.
      Said notices;
      for (const std::string& m : said)
        if (m.find("symbol") != std::string::npos || m.find("disagree") != std::string::npos) notices.push_back(m);
      EXPECT_EQ(notices, c.notices);
      std::string texts;
      for (const std::string& op : c.ops) texts += (texts.empty() ? "" : ";") + op;
      lines += std::string(1, c.letter) + "|" + texts + "|" + cb.sghall.c_str() + "|" + cb.sghm.c_str() + "\n";
      expected += std::string(c.verdict) + "\n";
    }
  }
  const std::string list = test::tempDir("wien2k-symbols") + "/crystals";
  std::ofstream(list, std::ios::binary) << lines;
  EXPECT_EQ(dev::runpython(kScript, "'" + list + "'").out, expected) << lines;
}

// An operation the reader cannot read is named with its line and the file's number and
// symbol give the group on both roads: P 1 21/c 1 (gemmi's), one row of its second
// operation (line 19) written with a translation that is no number, no multiple of
// 1/12 to its decimals or too short to tell, a coefficient other than -1, 0 and 1, or
// a rotation of no operation of a crystal. A translation was read without it and the
// group the rest gave overrode the file's, or the symbol was taken without a word; a
// coefficient was read as 0 and the operation named by its text alone.
TEST_F(Wien2kTest, UnreadableOperationIsNamedAndOverridesNothing)
{
  const std::string mono = " 10.000000 12.000000 14.000000 90.000000100.000000 90.000000";
  const std::string file =
      structfile("P", "14_P21/c", mono, {"x,y,z", "-x,y+1/2,-z+1/2", "-x,-y,-z", "x,-y+1/2,z+1/2"});
  const std::string row = " 0 0-1 0.50000000\n       2";  // the third row of the second operation, line 19
  ASSERT_NE(file.find(row), std::string::npos);
  ASSERT_EQ(test::gemminame("P21/c"), "14 -P 2ybc\n");
  const std::string said =
      "Message|Symmetry operation 2 of the file cannot be read: %s - group taken from the space-group symbol";
  const std::string line19 = "the %s in line 19";
  struct Case {
    const char* row;
    std::string why;
  } cases[] = {
      {" 0 0-1 0.12340000", strformat(line19.c_str(), "translation 0.12340000 is not a multiple of 1/12")},
      {" 0 0-1 0.30000000", strformat(line19.c_str(), "translation 0.30000000 is not a multiple of 1/12")},
      {" 0 0-1 0.3",
       strformat(line19.c_str(), "translation 0.3 has too few decimals to be read as a multiple of 1/12")},
      {" 0 0-1 0.12500000", strformat(line19.c_str(), "translation 0.12500000 is not a multiple of 1/12")},
      {" 0 0-1 0.5x", strformat(line19.c_str(), "translation 0.5x is not a number")},
      {" 0 0-2 0.50000000", strformat(line19.c_str(), "coefficient -2 of z is not -1, 0 or 1")},
      {" 0 0-1 0.4", "the translation 0.4 has too few decimals to be read as a multiple of 1/12 in line 19"},
      {" 0 0 0 0.50000000", "its rotation is not that of a symmetry operation of a crystal in lines 17 to 19"},
      {" 0 1 0 0.50000000", "its rotation is not that of a symmetry operation of a crystal in lines 17 to 19"},
  };
  for (int impsym : {0, 1}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.row) + ", impsym " + std::to_string(impsym));
      sb.impsym = impsym;
      std::string text = file;
      text.replace(text.find(row), 6 + 11, c.row);
      EXPECT_EQ(import(text), Said{strformat(said.c_str(), c.why.c_str())});
      ASSERT_TRUE(ok);
      EXPECT_EQ(std::to_string(cb.sgnum) + " " + cb.sghall.c_str() + "\n", "14 -P 2ybc\n");
    }
  }
}

// A stray coefficient: B 1 1 2 on its B lattice (gemmi's 5), its 2-fold -x,-y,z
// listed with its centring copy, a "2" in the x column of the z row of the first
// (" 2 0 1 0.5"). The 2 was read as nothing without a word, the row as 1/2+z, and the
// operations then did not fit the B lattice, which the message blamed. Now the
// operation is named with its line and the file's group is kept. Pmmm (gemmi's 47)
// named beside the number 14, one of its operations unreadable: the symbol gives the
// group and the number is said to disagree with it (it went unmentioned).
TEST_F(Wien2kTest, StrayCoefficientOverridesNothing)
{
  const std::string gamma = "  9.000000 11.000000 13.000000 90.000000 90.000000103.000000";
  const std::string ortho = "  8.000000 10.000000 12.000000 90.000000 90.000000 90.000000";
  ASSERT_EQ(test::gemminame("B 1 1 2"), "5 B 2\n");
  ASSERT_EQ(test::gemminame("Pmmm"), "47 -P 2 2\n");
  std::string b112 = structfile("CXZ", "5_B 1 1 2", gamma, {"x,y,z", "-x,-y,z", "-x+1/2,-y,z+1/2"});
  const std::string zrow = " 0 0 1 0.00000000\n       2";  // line 19
  ASSERT_NE(b112.find(zrow), std::string::npos);
  b112.replace(b112.find(zrow), 17, " 2 0 1 0.50000000");
  std::string pmmm =
      structfile("P", "14_Pmmm", ortho, {"x,y,z", "-x,-y,z", "x,-y,-z", "-x,y,-z", "-x,-y,-z", "x,y,-z", "-x,y,z"});
  const std::string yrow = "-1 0 0 0.00000000\n 0-1 0 0.00000000\n 0 0 1 0.00000000\n       2";  // lines 17-20
  ASSERT_NE(pmmm.find(yrow), std::string::npos);
  pmmm.replace(pmmm.find(yrow), yrow.size(), "-1 0 0 0.00000000\n 0-1 0 0.3\n 0 0 1 0.00000000\n       2");
  const std::string unread =
      "Message|Symmetry operation 2 of the file cannot be read: %s in line %d - group taken "
      "from the space-group symbol";
  for (int impsym : {0, 1}) {
    SCOPED_TRACE(impsym);
    sb.impsym = impsym;
    const Said said = import(b112);
    ASSERT_TRUE(ok);
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said[0], strformat(unread.c_str(), "the coefficient 2 of x is not -1, 0 or 1", 19));
    for (const std::string& m : said) EXPECT_EQ(m.find("disagree"), std::string::npos) << m;
    EXPECT_EQ(cb.sgnum, 5);

    EXPECT_EQ(import(pmmm),
              (Said{strformat(unread.c_str(),
                              "the translation 0.3 has too few decimals to be read as a multiple of 1/12", 18),
                    "Message|The space-group number 14 of the file disagrees with its symbol Pmmm (group 47) - group "
                    "taken from the space-group symbol"}));
    ASSERT_TRUE(ok);
    EXPECT_EQ(std::to_string(cb.sgnum) + " " + cb.sghall.c_str() + "\n", "47 -P 2 2\n");
  }
}

// Files of P 31 2 1 and P 61 2 2 (their operations gemmi's) and of P 1 21/c 1 at an
// origin of its own (translations 1/12, 5/12, 7/12, 11/12), without a group field or
// with the right one, their translations cut or rounded to 3, 4 or 6 decimals: the
// crystal keeps the file's operations (gemmi's reading of the exact fractions) and has
// their group (spglib's type of them, closed), and nothing is said of them. Without the
// field nothing was imported; with it the operations were refused ("the translation
// 0.6666 is not a multiple of 1/12") and the symbol gave the group.
TEST_F(Wien2kTest, CutOrRoundedTranslationsGiveTheOperations)
{
  static const std::string kScript = std::string("import sys, gemmi, spglib, numpy\n") + dev::kPyGroupClosure + R"PY(
for line in open(sys.argv[1]).read().split('\n'):
    if not line:
        continue
    exact, stored = ([gemmi.Op(t).wrap() for t in part.split(';') if t] for part in line.split('|'))
    group = list(close(exact).values())
    rot = numpy.array([o.rot for o in group]) // gemmi.Op.DEN
    tran = numpy.array([o.tran for o in group]) / gemmi.Op.DEN
    number = spglib.get_spacegroup_type_from_symmetry(rot, tran)['number']
    same = sorted(o.triplet() for o in exact) == sorted(o.triplet() for o in stored)
    print('same' if same else 'differ', number)
)PY";
  const std::string hexagonal = "  9.000000  9.000000 10.000000 90.000000 90.000000120.000000";
  const std::string mono = " 10.000000 12.000000 14.000000 90.000000100.000000 90.000000";
  const std::string kept =
      "Message|Unable to assign a Hermann-Mauguin symbol: the group is P 21/c (No. 14) in a non-standard cell or "
      "origin, with the Hall symbol P 2ybcuw -1uw (-1 0 -1), and is used as given";
  struct Case {
    const char* lattice;
    const char* field;
    std::string cell;
    std::vector<std::string> ops;
    Said said;
  } cases[] = {
      {"H",
       "152_P3121",
       hexagonal,
       {"x,y,z", "-y,x-y,z+1/3", "-x+y,-x,z+2/3", "y,x,-z", "x-y,-y,-z+2/3", "-x,-x+y,-z+1/3"},
       {}},
      {"H",
       "178_P6122",
       hexagonal,
       {"x,y,z", "x-y,x,z+1/6", "-y,x-y,z+1/3", "-x,-y,z+1/2", "-x+y,-x,z+2/3", "y,-x+y,z+5/6", "-y,-x,-z+5/6",
        "-x,-x+y,-z+2/3", "-x+y,y,-z+1/2", "y,x,-z+1/3", "x,x-y,-z+1/6", "x-y,-y,-z"},
       {}},
      {"P",
       "14_P21/c",
       mono,
       {"x,y,z", "-x+1/12,y+1/2,-z+7/12", "-x-11/12,-y,-z+1/12", "x,-y+1/2,z+1/2"},
       {"Message|Off-origin inversion detected", kept}},
  };
  using Way = Written::Way;
  const Written writings[] = {{Way::Cut, 3}, {Way::Cut, 4}, {Way::Cut, 6}, {Way::Rounded, 3}, {Way::Rounded, 4}};
  std::string lines;
  std::vector<int> numbers;
  for (const Case& c : cases) {
    for (const Written& w : writings) {
      for (const std::string& field : {std::string(), std::string(c.field)}) {
        SCOPED_TRACE(std::string(c.field) + (w.way == Way::Cut ? " cut to " : " rounded to ") +
                     std::to_string(w.decimals) + (field.empty() ? ", no field" : ", with its field"));
        const std::string text = structfile(c.lattice, field, c.cell, c.ops, w);
        EXPECT_EQ(import(text), c.said);
        ASSERT_TRUE(ok);
        for (const std::string& op : c.ops) lines += op + ";";
        lines += "|";
        for (int k = 1; k <= cb.nsymxyz; k++) lines += std::string(cb.symxyz(k).c_str()) + ";";
        lines += "\n";
        numbers.push_back(cb.sgnum);
      }
    }
  }
  const std::string list = test::tempDir("wien2k-cut") + "/ops";
  std::ofstream(list, std::ios::binary) << lines;
  const dev::Run r = dev::runpython(kScript, "'" + list + "'");
  std::string expected;
  for (int n : numbers) expected += "same " + std::to_string(n) + "\n";
  EXPECT_EQ(r.out, expected);
}

// The developer tool on the fixtures. The cells by hand:
//   7.754003 bohr x 0.529177208 = 4.10324 Angstrom;
//   8.6808 bohr = 4.59368 Angstrom, 5.5911 bohr = 2.95868 Angstrom;
//   6.026337 bohr = 3.18900 Angstrom, 9.798230 bohr = 5.18500 Angstrom (GaN, its angles
//   written 0 on the H lattice); 9 bohr = 4.76259 Angstrom, 10 bohr = 5.29177 Angstrom.
TEST(VxImportWien2k, Fixtures)
{
  const std::string data = std::string(VORIX_TEST_DATA) + "/import/";
  struct Case {
    const char* file;
    const char* impsym;
    const char* out;
  } cases[] = {
      {"aiida-iodine-im3m.struct", "0",
       "status 0\ntitle ASE generated\ncell 4.10324 4.10324 4.10324 90 90 90\nspacegroup 229 - -I 4 2 3\n"
       "atoms 1\nforms 1\n"},
      {"rutile.struct", "0",
       "status 0\ntitle rutile TiO2, hand-written layout\ncell 4.59368 4.59368 2.95868 90 90 90\n"
       "spacegroup 136 - -P 4n 2n\natoms 2\nforms 2\n"},
      {"rutile.struct", "1",
       "status 0\ntitle rutile TiO2, hand-written layout\ncell 4.59368 4.59368 2.95868 90 90 90\n"
       "spacegroup 136 - -P 4n 2n\natoms 2\nforms 2\n"},
      {"gan-hexagonal.struct", "0",
       "status 0\ntitle GaN wurtzite, hand-written layout\ncell 3.189 3.189 5.185 90 90 120\n"
       "spacegroup 186 - P 6c -2c\natoms 2\nforms 3\n"},
      // Translations cut to four decimals and no group field: nothing was imported.
      {"p3121-cut.struct", "1",
       "status 0\ntitle P 31 2 1 quartz-like, translations cut to 4 decimals, no group \n"
       "cell 4.76259 4.76259 5.29177 90 90 120\nspacegroup 152 - P 31 2\"\natoms 1\nforms 2\n"},
  };
  for (const Case& c : cases) {
    const test::ImportRun r = test::vximport(19, data + c.file, std::string(" --impsym ") + c.impsym);
    EXPECT_EQ(r.code, 0) << c.file;
    EXPECT_EQ(r.out, c.out) << c.file << " impsym " << c.impsym;
    EXPECT_EQ(r.err, "") << c.file << " impsym " << c.impsym;
  }
  EXPECT_EQ(test::gemminame("Im-3m"), "229 -I 4 2 3\n");
  EXPECT_EQ(test::gemminame("P42/mnm"), "136 -P 4n 2n\n");
  EXPECT_EQ(test::gemminame("P63mc"), "186 P 6c -2c\n");
  EXPECT_EQ(gemmigroup(data + "rutile.struct"), "136 -P 4n 2n\n");
  EXPECT_EQ(gemmigroup(data + "p3121-cut.struct"), "152 P 31 2\"\n");
}

}  // namespace
}  // namespace vx
