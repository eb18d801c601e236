// The GSAS experiment-file reader: the phase list and the choice, the records of the
// chosen phase only, the key columns, the bounded phase table, files without phases or
// with broken records, and the developer tool on a real two-phase file with gemmi as
// the oracle of its space groups.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "import/imp_gsas.h"
#include "import/impback.h"
#include "import/import.h"
#include "support/importtest.h"

namespace vx {
namespace {

using test::image;
using test::Said;

const std::string kNoCell = "Message|Unit-cell not found - Cartesian axes will be used";
const std::string kNothing =
    "Error|No unit cell and no space group or symmetry operators found in the file - nothing imported";
const std::string kAxes = "Message|Warning: space group does not match axis type";

// One record as GSAS writes it: the key in columns 1 to 12, the value from column 13.
std::string rec(const std::string& key, const std::string& value)
{
  std::string k = key;
  k.resize(12, ' ');
  return k + value + "\n";
}

// A phase n: name, cell, symbol and one atom.
std::string phase(char n, const std::string& name, double a, const std::string& symbol)
{
  const std::string crs = std::string("CRS") + n;
  char abc[64];
  std::snprintf(abc, sizeof abc, "  %9.6f %9.6f %9.6f    Y    0", a, a, a + 1);
  return rec(crs + "    PNAM", "  " + name) + rec(crs + "   NATOM", "    1") + rec(crs + "  ABC", abc) +
         rec(crs + "  ANGLES", "   90.0000   90.0000   90.0000") +
         rec(crs + "  AT  1A", "  NA        0.000000  0.000000  0.000000  1.000000NA1        1 000") +
         rec(crs + "  AT  1B", "  0.010000") + rec(crs + "  SG SYM", "  " + symbol);
}

class GsasTest : public test::ImportTest {
protected:
  GsasTest() : ImportTest(12, readgsas, "x.exp") {}
};

std::string cell()
{
  const int x = cb.ixtl;
  char s[128];
  std::snprintf(s, sizeof s, "%g %g %g %g %g %g", cb.cella(x), cb.cellb(x), cb.cellc(x), cb.cellal(x), cb.cellbe(x),
                cb.cellga(x));
  return s;
}

// The phase list, the choice and what the chosen phase gives.
TEST_F(GsasTest, PhasesAndChoice)
{
  const std::string two = rec("     VERSION", "  6") + phase('1', "first", 4, "P 4/m m m") +
                          phase('2', "second", 6, "I 4/m m m") + rec("HST  1  HNAM", "  pattern");
  // clang-format off
  struct Case {
    std::string text;
    int choice;
    bool ok;
    int chooser;
    std::vector<std::string> sets;
    std::string title, cell, hm;
    int atoms;
    Said said;
  } cases[] = {
      {two, 2, true, 1, {"first", "second"}, "  second", "6 6 7 90 90 90", "I 4/m m m", 1, {}},
      {two, 1, true, 1, {"first", "second"}, "  first", "4 4 5 90 90 90", "P 4/m m m", 1, {}},
      // One phase: no choice, every record looked at.
      {phase('3', "only", 5, "P 4/m m m"), 9, true, 0, {"only"}, "  only", "5 5 6 90 90 90", "P 4/m m m", 1, {}},
      // Case of the record names does not matter; only "SG" of the symbol record is compared.
      {"crs1    pnam  low\ncrs1  abc     3 3 4\ncrs1  angles  90 90 120\ncrs1  sgxyz   P 63/m m c\n", 1, true, 0,
       {"low"}, "  low", "3 3 4 90 90 120", "P 63/m m c", 0, {}},
      // No phase at all: every record is read, the phase records included.
      {rec("CRS1  ABC", "  5 5 5") + rec("CRS1  ANGLES", "  90 90 90") + rec("CRS1  SG SYM", "  F m -3 m"), 1, true, 0,
       {}, "", "5 5 5 90 90 90", "F m -3 m", 0, {}},
      // A cell record with fewer than three numbers, or one that is not a finite number,
      // is passed over.
      {rec("CRS1    PNAM", "  p") + rec("CRS1  ABC", "  5 5") + rec("CRS1  ANGLES", "  90 90 nan") +
           rec("CRS1  ABC", "  5 5 1e999") + rec("CRS1  SG SYM", "  P 1"),
       1, true, 0, {"p"}, "  p", "1 1 1 90 90 90", "P 1", 0, {kNoCell, kAxes}},
      // ABC alone sets the cell with angles of 0, which the back end refuses.
      {rec("CRS1  ABC", "  5 5 5") + rec("CRS1  SG SYM", "  P 1"), 1, true, 0, {}, "", "1 1 1 90 90 90", "P 1", 0,
       {kNoCell, kAxes}},
  };
  // clang-format on
  for (const Case& c : cases) {
    choice = c.choice;
    EXPECT_EQ(import(c.text), c.said) << c.text;
    EXPECT_EQ(ok, c.ok) << c.text;
    EXPECT_EQ(asked, c.chooser) << c.text;
    EXPECT_EQ(sets(), c.sets) << c.text;
    EXPECT_EQ(cb.xtltitle(cb.ixtl).c_str(), c.title) << c.text;
    EXPECT_EQ(cell(), c.cell) << c.text;
    EXPECT_EQ(cb.sghm.c_str(), c.hm) << c.text;
    EXPECT_EQ(atomcount(), c.atoms) << c.text;
  }
  // A file with no cell and no symbol holds no crystal: refused, the crystal as it was.
  refused("", {kNothing});
  refused(rec("CRS1    PNAM", "  p") + rec("CRS1  ABC", "  5 5"), {kNothing});
}

// Cancel, or a phase the file does not have: nothing changes.
TEST_F(GsasTest, ChoiceRefused)
{
  const std::string two = phase('1', "first", 4, "P 4/m m m") + phase('2', "second", 6, "I 4/m m m");
  struct Case {
    int choice;
    Said said;
  } cases[] = {
      {0, {}},
      {3, {"Error|The file has no phase 3"}},
      {-1, {"Error|The file has no phase -1"}},
  };
  for (const Case& c : cases) {
    const std::string before = image();
    choice = c.choice;
    EXPECT_EQ(import(two), c.said) << c.choice;
    EXPECT_FALSE(ok) << c.choice;
    EXPECT_EQ(image(), before) << c.choice;
    EXPECT_EQ(impfile, nullptr);
  }
}

// Twelve phases: the table keeps ten, says so once, and the tenth is read by its own
// digit.
TEST_F(GsasTest, PhaseTableBounded)
{
  const std::string digits = "1234567890AB";
  std::string text;
  for (std::size_t k = 0; k < digits.size(); k++)
    text += phase(digits[k], "phase " + std::to_string(k + 1), 3.0 + static_cast<double>(k), "P 4/m m m");
  for (int pick : {10, 2}) {
    choice = pick;
    EXPECT_EQ(import(text), (Said{"Warning|Limit reached for GSAS phases: 10"})) << pick;
    EXPECT_TRUE(ok);
    std::vector<std::string> names;
    for (int k = 1; k <= 10; k++) names.push_back("phase " + std::to_string(k));
    EXPECT_EQ(sets(), names);
    EXPECT_EQ(cb.xtltitle(cb.ixtl).c_str(), "  phase " + std::to_string(pick)) << pick;
    EXPECT_DOUBLE_EQ(cb.cella(cb.ixtl), 2.0 + pick) << pick;
  }
  // A choice beyond the ten listed is refused.
  choice = 11;
  EXPECT_EQ(import(text), (Said{"Warning|Limit reached for GSAS phases: 10", "Error|The file has no phase 11"}));
  EXPECT_FALSE(ok);
}

// Long names: the data set keeps 31 characters of columns 15 to 45, the title 66
// from column 13; the symbol is columns 13 to 26.
TEST_F(GsasTest, ColumnWidths)
{
  const std::string name = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  import(rec("CRS1    PNAM", "  " + name) + rec("CRS1  ABC", "  5 5 5") + rec("CRS1  ANGLES", "  90 90 90") +
         rec("CRS1  SG SYM", "  P 4/n b m    extra text"));
  EXPECT_TRUE(ok);
  EXPECT_EQ(sets(), std::vector<std::string>{name.substr(0, 31)});
  // The title as the crystal keeps it: 63 of the 66 characters.
  EXPECT_EQ(cb.xtltitle(cb.ixtl).c_str(), ("  " + name).substr(0, 63));
  EXPECT_EQ(cb.sghm.c_str(), std::string("P 4/n b m"));
}

// The records of the chosen phase only: a record of another phase between them changes
// nothing, and a short record is no record.
TEST_F(GsasTest, OnlyTheChosenPhase)
{
  choice = 1;
  import(rec("CRS1    PNAM", "  one") + rec("CRS2    PNAM", "  two") + rec("CRS1  ABC", "  4 4 4") +
         rec("CRS2  ABC", "  9 9 9") + rec("CRS1  ANGLES", "  90 90 90") + rec("CRS2  ANGLES", "  60 60 60") +
         "CRS\nCRS1\nCRS1  AB\n" + rec("CRS2  SG SYM", "  P 1") + rec("CRS1  SG SYM", "  P m -3 m"));
  EXPECT_TRUE(ok);
  EXPECT_EQ(cell(), "4 4 4 90 90 90");
  EXPECT_EQ(cb.sghm.c_str(), std::string("P m -3 m"));
  EXPECT_EQ(cb.sgnum, 221);
}

// The lines of the real file that the space group and the cell come from, read by
// gemmi: "number hall" of the SG SYM symbol of the phase, then its cell as the tool
// prints one.
std::string gemmiphase(const std::string& file, int phase)
{
  static const char* kScript = R"PY(
import sys, gemmi
key = 'CRS%s' % sys.argv[2]
rec = {}
for line in open(sys.argv[1]):
    if line.startswith(key):
        rec[line[6:12].strip()] = line[12:].split()
abc = [float(v) for v in rec['ABC'][:3]]
ang = [float(v) for v in rec['ANGLES'][:3]]
sg = gemmi.find_spacegroup_by_name(' '.join(rec['SG SYM']))
print(sg.number, sg.hall.strip())
print('cell ' + ' '.join('%.6g' % v for v in abc + ang))
)PY";
  return test::gemmi(kScript, "'" + file + "' " + std::to_string(phase));
}

// The developer tool on the real two-phase file, each phase chosen.
TEST(VxImportGsas, Fixtures)
{
  const std::string file = std::string(VORIX_TEST_DATA) + "/import/si3n4-two-phases.exp";
  const std::string pad(54, ' ');
  struct Case {
    int phase;
    std::string out;
    std::string group;
  } cases[] = {
      {1, "status 0\ntitle   a-Si3N4" + pad + "\ncell 7.75389 7.75389 5.62042 90 90 120\nspacegroup 159 - P 3 -2c\n"
          "atoms 6\nforms 3\n", "159 P 3 -2c\n"},
      {2, "status 0\ntitle   b-Si3N4 contaminant" + pad.substr(12) + "\ncell 7.60173 7.60173 2.9063 90 90 120\n"
          "spacegroup 176 - -P 6c\natoms 3\nforms 2\n", "176 -P 6c\n"},
  };
  for (const Case& c : cases) {
    const test::ImportRun r = test::vximport(14, file, " --dataset " + std::to_string(c.phase));
    EXPECT_EQ(r.code, 0) << c.phase;
    EXPECT_EQ(r.out, c.out) << c.phase;
    EXPECT_EQ(gemmiphase(file, c.phase), c.group + test::outputline(r.out, "cell")) << c.phase;
    EXPECT_EQ(r.err, "") << c.phase;
  }
}

}  // namespace
}  // namespace vx
