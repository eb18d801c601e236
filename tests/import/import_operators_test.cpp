// Operators of structure files read whole and the lattice a file gives kept: a SYMM line
// padded with blanks, operators longer than an operator slot, ';' between an operator's
// parts, an F lattice on rhombohedral axes, and one spelling of an R group whichever
// road gave it. Each group is checked against spglib's type of the file's operators,
// read by gemmi, in the import and the developer tool alike.
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/state_block.h"
#include "devsupport/oracle.h"
#include "devsupport/textfile.h"
#include "import/import.h"
#include "spacegroup/sg_lib.h"
#include "support/importtest.h"

namespace vx {
namespace {

using test::Said;

// spglib's type of the group a file's operators describe, and the number of its lattice
// translations in the cell, as "number translations": the operators read by gemmi (a
// ';' between parts taken as ',', decimals as fractions of twelfths), with the identity,
// the centring and the centre a LATT line gives (INP, SHELX), closed into the group.
std::string oraclegroup(const std::string& format, const std::string& file)
{
  static const std::string kScript = std::string(R"PY(
import sys, re, gemmi, spglib, numpy as np
from fractions import Fraction
)PY") + dev::kPyGroupClosure + R"PY(
fmt, path = sys.argv[1], sys.argv[2]
texts, letter, centric, cell = [], 'P', False, {}
for line in open(path):
    w = line.split()
    if not w:
        continue
    key = w[0].upper()
    if fmt == 'cif':
        if w[0].startswith('_cell_'):
            cell[w[0]] = float(w[1])
        elif line.strip().startswith("'"):
            texts.append(line.strip().strip("'"))
    elif key.startswith('SYMM'):
        texts.append(line.split(None, 1)[1])
    elif key.startswith('CELL'):
        cell = [float(v) for v in w[1:]][-6:]
    elif key.startswith('LATT') and fmt == 'inp':
        letter, centric = w[1].upper(), int(w[2]) == 0
    elif key.startswith('LATT'):
        n = int(w[1])
        letter, centric = 'PIRFABC'[abs(n) - 1], n > 0
if fmt == 'cif':
    cell = [cell['_cell_length_' + k] for k in 'abc'] + [cell['_cell_angle_' + k] for k in ('alpha', 'beta', 'gamma')]
else:
    texts.insert(0, 'x,y,z')
def norm(t):
    t = re.sub(r'\s', '', t).replace(';', ',').lower()
    return re.sub(r'\d*\.\d+', lambda m: str(Fraction(m.group(0)).limit_denominator(12)), t)
ops = [gemmi.Op(norm(t)) for t in texts]
shifts = {'P': [], 'I': ['1/2,1/2,1/2'], 'R': ['2/3,1/3,1/3', '1/3,2/3,2/3'], 'A': ['0,1/2,1/2'],
          'B': ['1/2,0,1/2'], 'C': ['1/2,1/2,0'], 'F': ['0,1/2,1/2', '1/2,0,1/2', '1/2,1/2,0']}[letter]
ops += [gemmi.Op('x+%s,y+%s,z+%s' % tuple(s.split(','))) for s in shifts]
if centric:
    ops.append(gemmi.Op('-x,-y,-z'))
group = list(close(ops).values())
rot = np.array([o.rot for o in group], dtype='intc') // 24
tra = np.array([[t / 24.0 for t in o.tran] for o in group])
lattice = np.array(gemmi.UnitCell(*cell).orth.mat.tolist()).T
t = spglib.get_spacegroup_type_from_symmetry(rot, tra, lattice=lattice, symprec=1e-5)
print(t["number"], sum(1 for o in group if o.rot == [[24, 0, 0], [0, 24, 0], [0, 0, 24]]))
)PY";
  return test::gemmi(kScript, format + " '" + file + "'");
}

// The lattice translations in the cell of a centring letter, the zero one counted.
int translations(char letter)
{
  const CentringInfo* c = FindCentring(letter);
  return c ? c->nTrVector : 0;
}

// The messages as the developer tool writes them on standard error, "TITLE: TEXT".
std::string toolmessages(const Said& said)
{
  std::string err;
  for (const std::string& m : said) err += m.substr(0, m.find('|')) + ": " + m.substr(m.find('|') + 1) + "\n";
  return err;
}

class OperatorFiles : public test::ImportTest {
protected:
  OperatorFiles() : ImportTest(0, nullptr, "structure.txt") {}
  // Imports the fixture as the import type; the messages shown.
  Said importfile(int as, const std::string& file)
  {
    type = as;
    return import(test::importtext(file));
  }
};

// Each fixture imports as the group of its operators: a padded SYMM line whole, the
// centred operators of I 2 2 2 written with six decimals (longer than an operator
// slot), ';' between the parts of every operator, an operator of 65 characters whose
// first 63 read as another (z+1 for z+1/2), and R 3 in an F-centred cell on
// rhombohedral axes, whose lattice the SHELX and INP files give by their LATT line and
// the CIF by its operators: the crystal keeps the F lattice, and all three give the
// group the CIF of the same operations gives.
TEST_F(OperatorFiles, FixturesImportAsTheGroupOfTheirOperators)
{
  const struct Case {
    int type;
    std::string format, file;
    char lattice;  // the lattice the crystal keeps; 0: not checked (listed by the operators)
  } cases[] = {
      {0, "inp", "p21c-padded-symm.inp", 'P'},     {3, "cif", "i222-six-decimal-ops.cif", 0},
      {3, "cif", "p21c-semicolon-parts.cif", 'P'}, {3, "cif", "p1121-long-operator.cif", 'P'},
      {2, "shelx", "r3-f-centred-rhomb.ins", 'F'}, {0, "inp", "r3-f-centred-rhomb.inp", 'F'},
      {3, "cif", "r3-f-centred-rhomb.cif", 0},
  };
  std::string rhombfcif;
  std::vector<std::string> rhombf;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string want = oraclegroup(c.format, test::importdata(c.file));
    int number = 0, count = 0;
    ASSERT_EQ(std::sscanf(want.c_str(), "%d %d", &number, &count), 2) << want;
    const Said said = importfile(c.type, c.file);
    ASSERT_TRUE(ok) << toolmessages(said);
    EXPECT_EQ(cb.sgnum, number);
    for (const std::string& m : said) EXPECT_EQ(m.rfind("Error|", 0), std::string::npos) << m;
    if (c.lattice) {
      EXPECT_EQ(cb.latcode, LatticeCode(c.lattice));
      if (c.lattice != 'P') {
        EXPECT_EQ(cb.lattice, c.lattice);
      }
      EXPECT_EQ(translations(c.lattice), count);
    }
    const test::ImportRun r = test::vximport(c.format, test::importdata(c.file));
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(test::groupof(r.out), std::to_string(number) + " " + trimmed(cb.sghall.c_str()) + "\n");
    EXPECT_EQ(r.err, toolmessages(said));
    if (c.file.rfind("r3-f-centred-rhomb", 0) == 0) {
      // The tables list no setting of R 3 in an F-centred cell: the notice names the
      // group that is used, so that it does not read as a failure, and the Hall symbol
      // kept.
      EXPECT_NE(std::find(said.begin(), said.end(),
                          "Message|Unable to assign a Hermann-Mauguin symbol: the group is R 3 (No. 146) in a "
                          "non-standard cell or origin, with the Hall symbol F 3*, and is used as given"),
                said.end())
          << toolmessages(said);
      const std::string line = test::outputline(r.out, "spacegroup");
      if (c.format == "cif")
        rhombfcif = line;
      else
        rhombf.push_back(line);
    }
  }
  EXPECT_EQ(rhombfcif, "spacegroup 146 - F 3*\n");
  for (const std::string& line : rhombf) EXPECT_EQ(line, rhombfcif);
}

// An operator that cannot be read is named as the file wrote it, whatever its
// separators: whole up to 512 bytes, a longer one by its first 80 and its length in
// characters (it was named whole, as long as the line that held it; then its length
// was counted in bytes); the import is refused when the operators give the group.
TEST_F(OperatorFiles, UnreadableOperatorsAreNamedWhole)
{
  std::string longop = "-x";
  for (int k = 0; k < 950; k++) longop += "+0";
  longop += ",y,-z+1/24";
  ASSERT_EQ(longop.size(), 1912u);
  // 5 characters of one byte and 509 of two (e acute): 514 characters in 1023 bytes,
  // named by its first 79 bytes (80 would split a character) and its characters (it
  // was named as of 1023).
  std::string accented = "x,y,z";
  for (int k = 0; k < 509; k++) accented += "\xC3\xA9";
  ASSERT_EQ(accented.size(), 1023u);
  type = 3;
  const std::string head =
      "data_x\n_cell_length_a 5\n_cell_length_b 6\n_cell_length_c 7\n_cell_angle_alpha 90\n_cell_angle_beta 100\n"
      "_cell_angle_gamma 90\nloop_\n_symmetry_equiv_pos_as_xyz\n'x,y,z'\n";
  const struct Case {
    std::string op, why, named = op;
  } cases[] = {
      {"-x;y+1/2;-z+1/24", "the translation 1/24 is not a multiple of 1/12"},
      {longop, "the translation 1/24 is not a multiple of 1/12", longop.substr(0, 80) + "... (1912 characters)"},
      {"-x;y+1/2;-z+1/2;1", "it has 4 parts, not 3"},
      {accented, "unexpected byte 0xC3 in its third part", accented.substr(0, 79) + "... (514 characters)"},
      {"-x+0.000000,y+0.500000,-z+0.041667", "the translation 0.041667 is not a multiple of 1/12"},
      {"-x+0.000000,y+0.500000,-z+0.500000,", "it has 4 parts, not 3"},
  };
  for (const Case& c : cases) {
    refused(head + "'" + c.op + "'\n", Said{"Message|Symmetry operator " + c.named + " cannot be read: " + c.why,
                                            "Error|Symmetry operators give no space group - nothing imported"});
  }
}

// The same R -3 file on a cell near 90 degrees, its group taken from its operators or
// from its symbol, saves one spelling, the one that names the setting on rhombohedral
// axes: the group is gemmi's R -3:R, and the operators' type spglib's.
TEST_F(OperatorFiles, RhombohedralGroupSavesOneSpelling)
{
  const std::string file = test::importdata("r-3-near-cube.cif");
  EXPECT_EQ(oraclegroup("cif", file), "148 1\n");
  const std::string rsetting = test::gemminame("R -3:R");
  std::vector<std::string> saved, symbols;
  for (int impsym : {1, 0}) {
    SCOPED_TRACE(impsym);
    sb.impsym = impsym;
    importfile(3, "r-3-near-cube.cif");
    ASSERT_TRUE(ok);
    EXPECT_EQ(std::to_string(cb.sgnum) + " " + trimmed(cb.sghall.c_str()) + "\n", rsetting);
    symbols.push_back(cb.sghm.c_str());
    const std::string out = dir + "/saved" + std::to_string(impsym) + ".vxm";
    const test::ImportRun r = test::vximport("cif", file, " --impsym " + std::to_string(impsym) + " --save " + out);
    ASSERT_EQ(r.code, 0);
    const std::string text = dev::slurp(out);
    const std::size_t at = text.find("148:R");
    ASSERT_NE(at, std::string::npos);
    saved.push_back(text.substr(at, text.find('\n', at) - at));
  }
  EXPECT_EQ(symbols[0], symbols[1]);
  EXPECT_EQ(symbols[0].substr(symbols[0].size() - 2), ":R");
  EXPECT_EQ(saved[0], saved[1]);
  EXPECT_NE(saved[0].find("R_-3:R"), std::string::npos) << saved[0];
}

}  // namespace
}  // namespace vx
