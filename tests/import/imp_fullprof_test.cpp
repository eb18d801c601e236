// The FULLPROF control-file reader: the walk over the global lines and each phase's
// lines as the control and phase numbers decide, the title and symbol columns, the
// operator block, the codes of missing and short lines, the bounded phase list, and
// the developer tool on a real file and a hand-written nine-phase file with gemmi as
// the oracle of their space groups.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/cell.h"
#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "devsupport/oracle.h"
#include "import/imp_fullprof.h"
#include "import/impback.h"
#include "import/import.h"
#include "support/importtest.h"

namespace vx {
namespace {

using test::image;
using test::Said;

std::string missing(const char* code) { return std::string("Error|Error reading file - line: ") + code; }
const std::string kNinePhases = "Error| Number of phases larger than 8 - excess ignored";

std::string lines(const std::vector<std::string>& l)
{
  std::string s;
  for (const std::string& x : l) s += x + "\n";
  return s;
}

// A phase of the given phase line whose cell is a, a, a + 1, 90, 90, 90; every line
// that the reader passes over without reading numbers from it is a word, so a line
// taken one too early or too late stops the import or gives another cell.
std::string phase(const std::string& numbers, double a, const std::vector<std::string>& before = {},
                  const std::vector<std::string>& profile = {"1 0 0 0 0 0 0", "x", "0 0 0 0 0 0 0 0", "x"},
                  const std::vector<std::string>& after = {"x", "x", "x"})
{
  char cell[96];
  std::snprintf(cell, sizeof cell, "%g %g %g 90 90 90", a, a, a + 1);
  return lines({"name of phase", numbers}) + lines(before) + lines({"P 4/m m m", "Na NA 0 0 0 1 1 0 0 0", "x"}) +
         lines(profile) + lines({cell}) + lines(after);
}

// A file of the control line and the global lines after it, then the phases.
std::string pcr(const std::string& control, const std::vector<std::string>& globals, const std::string& phases)
{
  return "COMM test\n! comment\n" + control + "\n" + lines(globals) + phases;
}

const std::string kControl = "0 5 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0";
const std::vector<std::string> kGlobals = {"x", "1 1 0.5", "x", "x", "0 0 0 0 0 0 0 0 0", "x", "x"};
const std::string kPhase = "1 0 0 0 0 1 0 0 0 0 0 0 0 0 0";

class FullprofTest : public test::ImportTest {
protected:
  FullprofTest() : ImportTest(14, readfullprof, "x.pcr") {}
};

double cella() { return cb.cella(cb.ixtl); }

// The global lines that each control number makes the reader pass over.
TEST_F(FullprofTest, GlobalLines)
{
  const std::string one = phase(kPhase, 5);
  struct Case {
    const char* what;
    std::string control;
    std::vector<std::string> globals;
    std::string phases;
  } cases[] = {
      {"background 0: two lines after G10", kControl, kGlobals, one},
      {"background -2: one line after G10", "0 5 1 -2 0 0 0 0 0 0 0 0 0 0 0 0 0",
       {"x", "1 1 0.5", "x", "x", "0 0 0 0 0 0 0 0 0", "x"}, one},
      {"background 3: three point lines", "0 5 1 3 0 0 0 0 0 0 0 0 0 0 0 0 0",
       {"x", "1 1 0.5", "x", "x", "x", "x", "x", "0 0 0 0 0 0 0 0 0"}, one},
      {"background -1: two and four", "0 5 1 -1 0 0 0 0 0 0 0 0 0 0 0 0 0",
       {"x", "1 1 0.5", "x", "x", "0 0 0 0 0 0 0 0 0", "x", "x", "x", "x", "x", "x"}, one},
      {"background -3: two and two", "0 5 1 -3 0 0 0 0 0 0 0 0 0 0 0 0 0",
       {"x", "1 1 0.5", "x", "x", "0 0 0 0 0 0 0 0 0", "x", "x", "x", "x"}, one},
      {"two excluded regions", "0 5 1 0 2 0 0 0 0 0 0 0 0 0 0 0 0",
       {"x", "1 1 0.5", "x", "x", "x", "x", "0 0 0 0 0 0 0 0 0", "x", "x"}, one},
      {"scattering sets up to -100", "0 5 1 0 0 -2 0 0 0 0 0 0 0 0 0 0 0",
       {"x", "1 1 0.5", "x", "x", "1.5", "2", "-100", "x", "-100.0", "x", "0 0 0 0 0 0 0 0 0", "x", "x"}, one},
      {"G10 ninth number: one more line", kControl,
       {"x", "1 1 0.5", "x", "x", "0 0 0 0 0 0 0 0 1", "x", "x", "x"}, one},
      {"no pattern lines", "0 5 1 0 3 0 0 0 0 0 0 0 0 0 1 0 0", {"x", "x", "x"}, one},
      {"negative ratio: two lines at the end of the phase", kControl,
       {"x", "1 1 -0.5", "x", "x", "0 0 0 0 0 0 0 0 0", "x", "x"},
       phase(kPhase, 5, {}, {"1 0 0 0 0 0 0", "x", "0 0 0 0 0 0 0 0", "x"}, {"x", "x", "x", "x", "x"})},
      {"negative job: nothing parsed, six profile lines and four", "-1 5 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
       {"x", "x", "x", "x", "x", "x", "x"},
       phase(kPhase, 5, {}, {"x", "x", "x", "x", "x", "x"}, {"x", "x", "x", "x"})},
      {"phase count 0 is one phase", "0 5 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", kGlobals, one},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(import(pcr(c.control, c.globals, c.phases)), Said{}) << c.what;
    EXPECT_TRUE(ok) << c.what;
    EXPECT_EQ(cella(), 5) << c.what;
    EXPECT_EQ(cb.cellc(cb.ixtl), 6) << c.what;
    EXPECT_EQ(cb.sgnum, 123) << c.what;
    EXPECT_EQ(asked, 0) << c.what;
  }
}

// The lines of a phase that its numbers add; each phase is read and the last one taken.
TEST_F(FullprofTest, PhaseLines)
{
  const std::string profile7 = "1 0 0 0 0 0 7";
  // clang-format off
  struct Case {
    const char* what;
    std::string phase;
    Said said;
    int atoms;
  } cases[] = {
      {"plain", phase(kPhase, 5), {}, 1},
      {"more: one line after the phase line", phase("1 0 0 0 0 1 0 0 0 0 0 0 0 0 1", 5, {"0 0 0 0"}), {}, 1},
      // Jdi (the second number after the phase line) 3 or 4: the distance line, and after
      // one whose third word is BVS the ion counts and a line of names of each kind.
      {"Jdi 3 with bond valences: distance line, counts and both name lines",
       phase("1 0 0 0 0 1 0 0 0 0 0 0 0 0 1", 5, {"0 3 0 0", "3.2 2.5 BVS", "1 1 0.0", "Ti+4", "O-2"}), {}, 1},
      {"Jdi 4, bvs in lower case, two cations and no anion",
       phase("1 0 0 0 0 1 0 0 0 0 0 0 0 0 1", 5, {"0 4 0 0 0 0 0 0 0 0 0", "3.2 0.0 bvs", "2 0 5.0", "Ti+4 Na+1"}),
       {}, 1},
      {"Jdi 3 with bond valences and no ions", phase("1 0 0 0 0 1 0 0 0 0 0 0 0 0 1", 5, {"0 3 0 0", "3 2 BVS", "0 0 0"}),
       {}, 1},
      {"Jdi 3 without bond valences: the distance line alone",
       phase("1 0 0 0 0 1 0 0 0 0 0 0 0 0 1", 5, {"0 3 0 0", "3.2 2.5"}), {}, 1},
      {"Jdi 3, a third word other than BVS", phase("1 0 0 0 0 1 0 0 0 0 0 0 0 0 1", 5, {"0 3 0 0", "3.2 2.5 NONE"}),
       {}, 1},
      {"Jdi 1: no distance line", phase("1 0 0 0 0 1 0 0 0 0 0 0 0 0 1", 5, {"0 1 0 0"}), {}, 1},
      {"more with 1: trailing line, its fifth number one more",
       phase("1 0 0 0 0 1 0 0 0 0 0 0 0 0 1", 5, {"0 0 0 1"}, {"1 0 0 0 0 0 0", "x", "0 0 0 0 0 0 0 0", "x"},
             {"x", "x", "x", "0 0 0 0 -1", "x", "x"}),
       {}, 1},
      {"strain 7, size 1, prf 11: two profile lines, one after the cell, one for each model",
       phase("1 0 0 0 0 1 0 0 0 0 0 0 0 11 0", 5, {}, {profile7, "x", "0 0 0 0 0 0 0 -1", "x", "x", "x"},
             {"x", "x", "x", "x", "x", "x"}),
       {}, 1},
      {"strain 9: two lines", phase(kPhase, 5, {}, {"1 0 0 0 0 0 9", "x", "0 0 0 0 0 0 0 0", "x"}, {"x", "x", "x", "x", "x"}),
       {}, 1},
      {"prf 4: one line after the cell", phase("1 0 0 0 0 1 0 0 0 0 0 0 0 4 0", 5, {}, {"1 0 0 0 0 0 0", "x", "0 0 0 0 0 0 0 0", "x"},
                                                {"x", "x", "x", "x"}),
       {}, 1},
      {"irf 4: first profile line not parsed", phase("1 0 0 0 0 1 0 -4 0 0 0 0 0 0 0", 5, {}, {"x", "x", "0 0 0 0 0 0 0 0", "x"}),
       {}, 1},
      {"vectors, extra, str 3, distance and angle lines",
       phase("1 2 1 0 0 1 0 0 0 3 1 0 2 0 0", 5, {}, {"1 0 0 0 0 0 0", "x", "0 0 0 0 0 0 0 0", "x"},
             {"x", "x", "x", "k", "k", "k", "k", "e", "s", "s", "d", "d", "a"}),
       {}, 1},
      {"phase type 2: no atom lines",
       lines({"n", "5 0 0 0 0 1 2 0 0 0 0 0 0 0 0", "P 4/m m m", "1 0 0 0 0 0 0", "x", "0 0 0 0 0 0 0 0", "x",
              "5 5 6 90 90 90", "x", "x", "x"}),
       {}, 0},
      {"phase type 4: three lines per atom",
       lines({"n", "1 0 0 0 0 1 4 0 0 0 0 0 0 0 0", "P 4/m m m", "Na NA 0 0 0 1 1 0 0 0", "x", "x", "x",
              "1 0 0 0 0 0 0", "x", "0 0 0 0 0 0 0 0", "x", "5 5 6 90 90 90", "x", "x", "x"}),
       {"Warning|User supplied non-magnetic format used - atom parameters may be incorrect"}, 1},
      {"phase type 5: three lines per atom",
       lines({"n", "1 0 0 0 0 1 5 0 0 0 0 0 0 0 0", "P 4/m m m", "Na NA 0 0 0 0 0 1 1 0 0 0", "x", "x", "x",
              "1 0 0 0 0 0 0", "x", "0 0 0 0 0 0 0 0", "x", "5 5 6 90 90 90", "x", "x", "x"}),
       {"Warning|User supplied magnetic format used - atom parameters may be incorrect"}, 1},
      {"atom kinds of phase type 0: 2 and 4",
       lines({"n", "2 0 0 0 0 1 0 0 0 0 0 0 0 0 0", "P 4/m m m", "Na NA 0 0 0 1 1 0 0 2", "x", "0 0 0 0 0 0", "x",
              "Cl CL .5 .5 .5 1 1 0 0 4", "x", "x", "x", "x", "x", "1 0 0 0 0 0 0", "x", "0 0 0 0 0 0 0 0", "x",
              "5 5 6 90 90 90", "x", "x", "x"}),
       {}, 2},
      {"magnetic phase type 10: Mag on the symbol line, kinds 3, 2, 4 and 0",
       lines({"n", "4 0 0 0 0 1 -10 0 0 0 0 0 0 0 0", "P 4/m m m               Mag", "x",
              "Fe FE 0 0 0 0 0 1 1 3", "x", "0 0 1", "x", "0 0 0 0 0 0", "x",
              "Mn MN 0 0 0 0 0 1 1 2", "x", "0 0 0 0 0 0", "x",
              "Co CO 0 0 0 0 0 1 1 4", "x", "x", "x", "x", "x",
              "Ni NI 0 0 0 0 0 1 1 0", "x",
              "1 0 0 0 0 0 0", "x", "0 0 0 0 0 0 0 0", "x", "5 5 6 90 90 90", "x", "x", "x"}),
       {}, 4},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(import(pcr(kControl, kGlobals, c.phase)), c.said) << c.what;
    EXPECT_TRUE(ok) << c.what;
    EXPECT_EQ(cella(), 5) << c.what;
    EXPECT_EQ(cb.cellc(cb.ixtl), 6) << c.what;
    EXPECT_EQ(atomcount(), c.atoms) << c.what;
    // Two phases alike: the second is taken after walking the first.
    choice = 2;
    EXPECT_EQ(import(pcr("0 5 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0", kGlobals, c.phase + c.phase)), c.said) << c.what;
    EXPECT_TRUE(ok) << c.what;
    EXPECT_EQ(cella(), 5) << c.what;
    EXPECT_EQ(asked, 1) << c.what;
  }
}

// The title and the symbol columns.
TEST_F(FullprofTest, TitleAndSymbol)
{
  const std::string rest = "\n" + kControl + "\n" + lines(kGlobals);
  const std::string t69(69, 't');
  struct Case {
    std::string first, symbol;
    std::string title, hm;
    int sgnum;
  } cases[] = {
      {"COMM  two blanks", "R -3 c <--Space group symbol", "two blanks", "R -3 c", 167},
      {"COMM one blank", "R -3 c       <--Space group symbol", "one blank", "R -3 c", 167},
      {"COMMnone", "F d -3 m ! comment", "none", "F d -3 m", 227},
      {"FREE   three", "P 63/m m c", " three", "P 63/m m c", 194},
      {"comm lower", "P 4/m m m!", "comm lower", "P 4/m m m", 123},
      {"! a comment first", "  I a -3 d", "! a comment first", "I a -3 d", 230},
      {"COMM" + t69 + "cut", "P 1 21/c 1", t69.substr(0, 63), "P 1 21/c 1", 14},
  };
  // A cube, and for an R symbol hexagonal axes: a cube is a rhombohedral lattice too,
  // on which the R group would be carried to the symbol of the tables' setting.
  const auto phase = [](const std::string& symbol) {
    return lines({"n", kPhase, symbol, "Na NA 0 0 0 1 1 0 0 0", "x", "1 0 0 0 0 0 0", "x", "0 0 0 0 0 0 0 0", "x",
                  symbol[0] == 'R' ? "5 5 6 90 90 120" : "5 5 5 90 90 90", "x", "x", "x"});
  };
  for (const Case& c : cases) {
    import(c.first + rest + phase(c.symbol));
    EXPECT_TRUE(ok) << c.first;
    EXPECT_EQ(cb.xtltitle(cb.ixtl).c_str(), c.title) << c.first;
    EXPECT_EQ(cb.sghm.c_str(), c.hm) << c.first;
    EXPECT_EQ(cb.sgnum, c.sgnum) << c.first;
  }
  // The symbol column ends at its 19th character; what is left here is no symbol of
  // the tables, and with nothing else to take the group from the file is refused.
  refused("COMM x" + rest + phase("P 1 21/c 1 extra text"),
          {"Error|Space group symbol P 1 21/c 1 extra te not in the tables and the file gives no symmetry "
           "operators - nothing imported"});
}

// gemmi's group number of the operator texts (x,y,z form), with the centre added.
int gemmigroup(const std::vector<std::string>& ops, bool centre)
{
  std::string args;
  for (const std::string& op : ops) args += " '" + op + "'";
  dev::Run r = dev::runpython(R"PY(
import sys, gemmi
ops = [gemmi.Op(t.replace('; ', '').lower()) for t in sys.argv[2:]]
g = gemmi.GroupOps(ops)
if sys.argv[1] == '1':
    g.sym_ops = g.sym_ops + [gemmi.Op('-x,-y,-z') * op for op in g.sym_ops]
g.add_missing_elements()
print(gemmi.find_spacegroup_by_ops(g).number)
)PY",
                              std::string(centre ? "1" : "0") + args);
  return r.ok ? std::atoi(r.out.c_str()) : -1;
}

// The operator block: texts with their blanks removed, read to the line end, matrices
// as their texts, the centre code; only the taken phase hands its operators over, and the group found
// from them is gemmi's.
TEST_F(FullprofTest, Operators)
{
  sb.impsym = 1;
  struct Case {
    const char* what;
    std::vector<std::string> block;
    int symmode;
    std::vector<std::string> ops;
    bool centre;
  } cases[] = {
      {"text", {"2 2 1 0", "SYMM x, y, z", "SYMM x, 1/2+y, -z"}, -1, {"x,y,z", "x,1/2+y,-z"}, true},
      {"text with an extra line each",
       {"2 1 1 1", "SYMM x,y,z", "x", "SYMM -x,-y,z", "x"},
       2,
       {"x,y,z", "-x,-y,z"},
       false},
      {"matrices",
       {"2 1 1 0", "1 0 0 0 0 1 0 0 0 0 1 0", "-1 0 0 0 0 1 0 0.5 0 0 -1 0"},
       1,
       {"+X,+Y,+Z; ", "-X,1/2+Y,-Z; "},
       false},
      {"negative count", {"-2 0 1 0", "SYMM x,y,z", "SYMM -x,-y,z"}, -1, {"x,y,z", "-x,-y,z"}, true},
      // An operator is read to the line end, however far blanks carry it.
      {"text padded past column 80",
       {"2 2 1 0", "SYMM x, y, z", "SYMM x, 1/2+y," + std::string(70, ' ') + "-z"},
       -1,
       {"x,y,z", "x,1/2+y,-z"},
       true},
  };
  for (const Case& c : cases) {
    const std::string numbers = "1 0 0 0 0 1 0 0 " + std::to_string(c.symmode) + " 0 0 0 0 0 0";
    const std::string block = lines({"n", numbers, "P 1"}) + lines(c.block) +
                              lines({"Na NA 0 0 0 1 1 0 0 0", "x", "1 0 0 0 0 0 0", "x", "0 0 0 0 0 0 0 0", "x",
                                     "5 6 7 90 95 90", "x", "x", "x"});
    // The operators of the first phase are walked over, not handed over.
    choice = 2;
    import(pcr("0 5 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0", kGlobals, block + block));
    ASSERT_TRUE(ok) << c.what;
    std::vector<std::string> ops;
    for (int k = 1; k <= cb.nsymxyz; k++) ops.push_back(cb.symxyz(k).c_str());
    EXPECT_EQ(ops, c.ops) << c.what;
    EXPECT_EQ(cb.sgnum, gemmigroup(c.ops, c.centre)) << c.what;
  }
}

// The non-comment lines of the real file cut after k of them: the code of the line that
// is missing, and nothing changes.
TEST_F(FullprofTest, TruncatedFile)
{
  std::ifstream in(std::string(VORIX_TEST_DATA) + "/import/corundum.pcr");
  std::vector<std::string> raw;
  for (std::string l; std::getline(in, l);) raw.push_back(l);
  const char* codes[] = {"1.000000",  "2.000000",  "3.000000",  "4.000000",  "5.000000",  "9.000000",
                         "10.100000", "10.200000", "10.200000", "11.100000", "11.200000", "11.300000",
                         "11.410000", "11.420000", "11.410000", "11.420000", "11.510000", "11.520000",
                         "11.610000", "11.620000", "11.710000", "11.720000", "11.810000", "11.820000"};
  int kept = 0;
  std::string text;
  for (std::size_t k = 0; k <= raw.size(); k++) {
    const bool data = k < raw.size() && raw[k][0] != '!';
    if (k == raw.size() || data) {
      const std::string before = image();
      // The reader stands in the last line of the cut file.
      const std::string said = k == 0 ? missing(codes[kept]) : test::atline(missing(codes[kept]), static_cast<int>(k));
      EXPECT_EQ(import(text), Said{said}) << kept;
      EXPECT_FALSE(ok);
      EXPECT_TRUE(image() == before) << kept;
      EXPECT_EQ(impfile, nullptr);
      if (k == raw.size()) break;
      kept++;
    }
    text += raw[k] + "\n";
    if (kept == static_cast<int>(std::size(codes))) break;
  }
  EXPECT_EQ(kept, static_cast<int>(std::size(codes)));
  EXPECT_EQ(import(text), Said{});
  EXPECT_TRUE(ok);
}

// The multi-pattern layout: the line after the title begins NPATT with the number of
// patterns; the lines of each pattern (job line, wavelengths, range, excluded regions,
// zero and background; a phase's profile code line and its profile and cell lines)
// stand once per pattern. In the two-pattern file below every line the reader passes
// over is a word, and the patterns differ in their excluded regions and background,
// so a line taken for the wrong pattern stops the import or gives another cell.
TEST_F(FullprofTest, MultiPatternLayout)
{
  const std::string profile = lines({"1 0 0 0 0 0 0", "x", "0 0 0 0 0 0 0 0", "x"});
  const std::string two =
      lines({"COMM two patterns", "! comment", "NPATT 2 1 1 <- Flags for patterns", "W_PAT 0.5 0.5",
             "1 0 0 0 0 0 1",                  // Nph Dum Ias Nre Cry Opt Aut
             "0 5 0 2 0 0 0 0 0 0 0 0 0 0",    // pattern 1: polynomial background, two excluded regions
             "0 5 -2 0 0 0 0 0 0 0 0 0 0 0",   // pattern 2: background of one line, none excluded
             "first.dat", "second.dat", "x", "x", "x", "1.54 1.54 0.5", "1.54 1.54 0.5", "x", "x", "x", "x",
             "x", "x",                          // NCY, ranges, excluded regions, refined parameters
             "0 0 0 0 0 0 0 0 0", "x", "x",    // pattern 1: zero, background
             "0 0 0 0 0 0 0 0 0", "x",         // pattern 2: zero, background
             "two pattern phase", "1 0 0 0 0 0 0 100.0 0 0", "x", "0 5 0 0 0", "x", "0 5 0 0 0", "x",
             "P 4/m m m", "Na NA 0 0 0 1 1 0 0 0", "x"}) +
      profile + lines({"5 5 6 90 90 90", "x", "x", "x"}) + profile + lines({"5 5 6 90 90 90", "x", "x", "x"});
  EXPECT_EQ(import(two), Said{});
  ASSERT_TRUE(ok);
  EXPECT_EQ(sets(), std::vector<std::string>{"two pattern phase"});
  EXPECT_DOUBLE_EQ(cella(), 5);
  EXPECT_DOUBLE_EQ(cb.cellc(cb.ixtl), 6);
  EXPECT_EQ(cb.sgnum, 123);

  // Cut before the second pattern's profile and cell lines: the code of the profile line.
  const std::string cut = two.substr(0, two.rfind(profile));
  refused(cut, {test::atline(missing("11.510000"), static_cast<int>(std::count(cut.begin(), cut.end(), '\n')))});
  // A pattern count outside 1..80 is a short NPATT line.
  std::string many = two;
  many.replace(many.find("NPATT 2"), 7, "NPATT 0");
  refused(many, {test::atline(missing("2.000000"), 3)});

  // The round-robin file of lead sulphate in this layout: its title, phase, cell and group.
  EXPECT_EQ(import(test::importtext("pbso4-npatt.pcr")), Said{});
  ASSERT_TRUE(ok);
  EXPECT_STREQ(cb.xtltitle(cb.ixtl).c_str(), "PbSO4 D1A(ILL), Rietveld round robin, multi-pattern layout");
  EXPECT_EQ(sets(), std::vector<std::string>{"PbSO4 anglesite"});
  EXPECT_EQ(atomcount(), 5);
  const double cell[6] = {8.4804, 5.3988, 6.9589, 90, 90, 90};
  double got[6];
  getcell(cb.ixtl, got);
  for (int k = 0; k < 6; k++) EXPECT_DOUBLE_EQ(got[k], cell[k]) << k;
  EXPECT_STREQ(cb.sghm.c_str(), "P n m a");
}

// A comment line is a comment whatever its length: one longer than the line buffer
// (128 bytes) once gave its rest back as a line, read as the first atom line ("Error
// reading file - line: 11.410000") or as any other line after it. Each line end.
TEST_F(FullprofTest, LongCommentLines)
{
  const std::string file = test::importtext("corundum.pcr");
  const std::string symbol = "R -3 c <--Space group symbol\n";
  for (const char* end : {"\n", "\r\n", "\r", "\n\r"}) {
    for (std::size_t length : {126u, 127u, 128u, 300u}) {
      std::string text = file;
      text.insert(text.find(symbol) + symbol.size(), "!" + std::string(length, 'c') + end);
      EXPECT_EQ(import(text), Said{}) << length;
      EXPECT_TRUE(ok) << length;
      EXPECT_DOUBLE_EQ(cella(), 4.75758) << length;
      EXPECT_EQ(atomcount(), 2) << length;
    }
  }
  // The line numbers of the messages count a long comment as one line.
  const std::string cut = lines({"COMM t", "!" + std::string(300, 'c'), "!", kControl});
  refused(cut, {test::atline(missing("3.000000"), 4)});
}

// A line of text longer than 127 characters is never read in pieces. The fixture is the
// corundum file with its cell line padded to 132 characters, its gamma 120.000 from
// column 126: read in pieces it gave a cell with gamma 12 and no word of it; now the
// file is refused, naming its line 44 (counted by hand). A title line of any length
// gives its first 69 characters and the file reads as the corundum file does.
TEST_F(FullprofTest, LongLinesAreRefusedNotCut)
{
  refused(test::importtext("corundum-long-cell.pcr"),
          {"Error|Line 44 is longer than 127 bytes - the file is not read"});
  std::string text = test::importtext("corundum.pcr");
  const std::string title = "COMM Corindon Al2O3";
  const std::string longtitle = title + std::string(150, 'x') + " 1 2 3";
  text.replace(0, title.size(), longtitle);
  EXPECT_EQ(import(text), Said{});
  ASSERT_TRUE(ok);
  EXPECT_EQ(std::string(cb.xtltitle(cb.ixtl).c_str()), longtitle.substr(5, 63));
  const double corundum[6] = {4.75758, 4.75758, 12.9876, 90, 90, 120};
  double cell[6];
  getcell(cb.ixtl, cell);
  for (int k = 0; k < 6; k++) EXPECT_DOUBLE_EQ(cell[k], corundum[k]) << k;
}

// The atom, profile and cell lines of a phase of one atom.
const std::string kRest = lines({"Na NA 0 0 0 1 1 0 0 0", "x", "1 0 0 0 0 0 0", "x", "0 0 0 0 0 0 0 0", "x",
                                 "5 5 5 90 90 90", "x", "x", "x"});

// Lines with fewer numbers than their step reads, or words that are no numbers of
// their kind: that step's code, whatever an earlier phase or pass had read.
TEST_F(FullprofTest, ShortLines)
{
  const std::string good = phase(kPhase, 5);
  struct Case {
    std::string control;
    std::vector<std::string> globals;
    std::string phases;
    const char* code;
    int line;  // the short line
  } cases[] = {
      {"x", kGlobals, good, "2.000000", 3},
      {"0 5 1 0 0 0 0 0 0 0 0 0 0 0 0 0", kGlobals, good, "2.000000", 3},
      {"0 5 1 0 0 0 0 0 0 0 0 0 0 0 99999999999 0 0", kGlobals, good, "2.000000", 3},
      {"0 5 1.5 0 0 0 0 0 0 0 0 0 0 0 0 0 0", kGlobals, good, "2.000000", 3},
      {kControl, {"x", "1 1", "x", "x", "0 0 0 0 0 0 0 0 0", "x", "x"}, good, "4.000000", 5},
      {kControl, {"x", "1 1 nan", "x", "x", "0 0 0 0 0 0 0 0 0", "x", "x"}, good, "4.000000", 5},
      {kControl, {"x", "1 1 0.5", "x", "x", "0 0 0 0 0 0 0 0", "x", "x"}, good, "10.100000", 8},
      {"0 5 1 0 0 1 0 0 0 0 0 0 0 0 0 0 0", {"x", "1 1 0.5", "x", "x", "1", "x"}, good, "8.200000", 9},
      {"0 5 1 0 0 1 0 0 0 0 0 0 0 0 0 0 0", {"x", "1 1 0.5", "x", "x", "1", "2"}, "", "8.200000", 9},
      {kControl, kGlobals, phase("1 0 0 0 0 1 0 0 0 0 0 0 0 0", 5), "11.200000", 12},
      {kControl, kGlobals, phase("1 0 0 0 0 1 0 0 0 0 0 0 0 0 1", 5, {"0 0 0"}), "11.210000", 13},
      {kControl, kGlobals, phase(kPhase, 5, {}, {"1 0 0 0 0 0", "x", "0 0 0 0 0 0 0 0", "x"}), "11.510000", 16},
      {kControl, kGlobals, phase(kPhase, 5, {}, {"1 0 0 0 0 0 0", "x", "0 0 0 0 0 0 0 inf", "x"}), "11.610000", 18},
      {"0 5 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0", kGlobals, good + lines({"n", kPhase, "P 1", "Na NA 0 0 0 1 1 0 0 0", "x", "1 0 0 0 0 0 0", "x",
                                         "0 0 0 0 0 0 0 0", "x", "5 5 5 90 90", "x", "x", "x"}),
       "11.710000", 33},
      {kControl, kGlobals, lines({"n", "1 0 0 0 0 1 0 0 -1 0 0 0 0 0 0", "P 1", "2 0"}), "11.310000", 14},
      // Lines parsed only in the taken phase: complete files otherwise.
      {kControl, kGlobals,
       lines({"n", "1 0 0 0 0 1 0 0 1 0 0 0 0 0 0", "P 1", "1 0 0 0", "1 0 0 0 0 1 0 0 0 0 1"}) + kRest, "11.320000", 15},
      {kControl, kGlobals, lines({"n", "1 0 0 0 0 1 0 0 0 0 0 0 0 0 0", "P 1", "Na NA 0 0 0 1 1 0 0"}), "11.410000", 14},
      {kControl, kGlobals,
       lines({"n", "1 0 0 0 0 1 0 0 0 0 0 0 0 0 0", "P 1", "Na NA 0 0 0 1 1 0 0 2", "x", "0 0 0 0 0", "x"}) +
           kRest.substr(kRest.find("x\n") + 2),
       "11.430000", 16},
  };
  for (const Case& c : cases) {
    const std::string text = pcr(c.control, c.globals, c.phases);
    const std::string before = image();
    EXPECT_EQ(import(text), Said{test::atline(missing(c.code), c.line)}) << text;
    EXPECT_FALSE(ok) << text;
    EXPECT_TRUE(image() == before) << text;
  }
  // A second phase with a short count line takes nothing from the first.
  choice = 2;
  const std::string before = image();
  EXPECT_EQ(import(pcr("0 5 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0", kGlobals,
                       phase("1 0 0 0 0 1 0 0 0 0 0 0 0 0 1", 5, {"0 0 0 1"}, {"1 0 0 0 0 0 0", "x", "0 0 0 0 0 0 0 0", "x"},
                             {"x", "x", "x", "0 0 0 0 0", "x"}) +
                           phase("1 0 0 0 0 1 0 0 0 0 0 0 0 0 1", 6, {"x"}))),
            Said{test::atline(missing("11.210000"), 29)});
  EXPECT_FALSE(ok);
  EXPECT_TRUE(image() == before);
}

// The distance and bond-valence lines of a phase whose Jdi is 3 (once read as its symbol
// and atoms: "Error reading file - line: 11.410000"): their codes when short or
// missing, a following phase without them, and a file of the multi-pattern layout.
TEST_F(FullprofTest, BondValenceLines)
{
  const std::string more = "1 0 0 0 0 1 0 0 0 0 0 0 0 0 1";
  struct Case {
    std::vector<std::string> lines;  // after the phase line
    const char* code;
    int line;  // the short line, or the last one of the cut file
  } cases[] = {
      {{"0 3 0 0", "3.2"}, "11.250000", 14},
      {{"0 3 0 0", "x 2.5 BVS"}, "11.250000", 14},
      {{"0 4 0 0", "3.2 2.5 BVS", "1 1"}, "11.260000", 15},
      {{"0 3 0 0", "3.2 2.5 BVS", "one 1 0.0"}, "11.260000", 15},
      {{"0 3 0 0", "3.2 2.5 BVS", "1 1 0.0"}, "11.270000", 15},
      {{"0 3 0 0", "3.2 2.5 BVS", "0 1 0.0"}, "11.280000", 15},
      {{"0 3 0 0", "3.2 2.5 BVS", "1 1 0.0", "Ti+4"}, "11.280000", 16},
  };
  for (const Case& c : cases) {
    const std::string text = pcr(kControl, kGlobals, lines({"name of phase", more}) + lines(c.lines));
    refused(text, {test::atline(missing(c.code), c.line)});
  }
  // The second phase has no line after its phase line: it asks for no distances.
  choice = 2;
  EXPECT_EQ(import(pcr("0 5 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0", kGlobals,
                       phase(more, 5, {"0 3 0 0", "3.2 2.5 BVS", "1 1 0.0", "Ti+4", "O-2"}) + phase(kPhase, 7))),
            Said{});
  EXPECT_TRUE(ok);
  EXPECT_EQ(cella(), 7);

  // Rutile in the multi-pattern layout: the lines of Jdi 3 come after the profile code
  // and preferred orientation lines of the pattern.
  EXPECT_EQ(import(test::importtext("rutile-bvs-npatt.pcr")), Said{});
  ASSERT_TRUE(ok);
  EXPECT_STREQ(cb.xtltitle(cb.ixtl).c_str(), "TiO2 rutile: distances, angles and bond-valence sums");
  EXPECT_EQ(sets(), std::vector<std::string>{"TiO2 rutile"});
  EXPECT_EQ(atomcount(), 2);
  const double cell[6] = {4.5937, 4.5937, 2.9587, 90, 90, 90};
  double got[6];
  getcell(cb.ixtl, got);
  for (int k = 0; k < 6; k++) EXPECT_DOUBLE_EQ(got[k], cell[k]) << k;
  EXPECT_STREQ(cb.sghm.c_str(), "P 42/m n m");
  EXPECT_EQ(cb.sgnum, 136);
}

// Nine phases: eight are listed and the message comes once; Cancel, or a phase that is
// not listed, changes nothing.
TEST_F(FullprofTest, PhaseList)
{
  const std::string file = std::string(VORIX_TEST_DATA) + "/import/nine-phases.pcr";
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  choice = 8;
  EXPECT_EQ(import(text.str()), Said{kNinePhases});
  EXPECT_TRUE(ok);
  EXPECT_EQ(asked, 1);
  std::vector<std::string> names;
  for (int k = 1; k <= sb.nimpset; k++) names.push_back(datasetname(k));
  EXPECT_EQ(names, (std::vector<std::string>{"phase 1", "phase 2", "phase 3", "phase 4", "phase 5", "phase 6",
                                             "phase 7", "phase 8"}));
  struct Case {
    int choice;
    Said said;
  } cases[] = {
      {0, {kNinePhases}},
      {9, {kNinePhases, "Error|The file has no phase 9"}},
  };
  for (const Case& c : cases) {
    choice = c.choice;
    const std::string before = image();
    EXPECT_EQ(import(text.str()), c.said) << c.choice;
    EXPECT_FALSE(ok);
    EXPECT_TRUE(image() == before);
    EXPECT_EQ(impfile, nullptr);
  }
}

// gemmi's space group of a phase of a FULLPROF file, read without our reader: the
// symbol of the phase (up to a comment mark) by name, or, with ops, its operator block
// (texts or matrices, the centre added for a centre code 2) by its operators.
std::string gemmiphase(const std::string& file, int phase, bool ops)
{
  static const char* kScript = R"PY(
import sys, gemmi
lines = [l.rstrip('\n') for l in open(sys.argv[1]) if l.strip() and not l.startswith('!')]
want, byops = int(sys.argv[2]), sys.argv[3] == '1'
# the phase's name line is the one before its line of 15 numbers beginning the block
starts = [i for i, l in enumerate(lines) if l.startswith('phase ') or l == 'Al2O3']
i = starts[want - 1]
nums = lines[i + 1].split()
isy = int(nums[8])
if int(nums[14]):  # one more line after the phase line
    i += 1
sym = lines[i + 2].split('<--')[0].split('!')[0].strip()
if not byops or isy == 0:
    sg = gemmi.find_spacegroup_by_name(sym)
else:
    n, cen = [int(v) for v in lines[i + 3].split()[:2]]
    ops = []
    for l in lines[i + 4:i + 4 + n]:
        if isy == 1:
            v = [float(x) for x in l.split()]
            rows = [v[0:4], v[4:8], v[8:12]]
            ops.append(gemmi.seitz_to_op(rows + [[0, 0, 0, 1]]))
        else:
            ops.append(gemmi.Op(l[5:].replace(' ', '').lower()))
    g = gemmi.GroupOps(ops)
    if cen == 2:
        g.sym_ops = g.sym_ops + [gemmi.Op('-x,-y,-z') * op for op in g.sym_ops]
    g.add_missing_elements()
    sg = gemmi.find_spacegroup_by_ops(g)
print(sg.number, sg.hall.strip())
)PY";
  return test::gemmi(kScript, "'" + file + "' " + std::to_string(phase) + (ops ? " 1" : " 0"));
}

// The developer tool on the real file and on each phase of the nine-phase file.
TEST(VxImportFullprof, Fixtures)
{
  const std::string data = std::string(VORIX_TEST_DATA) + "/import/";
  struct Case {
    const char* file;
    int phase;
    int impsym;
    const char* out;
  } cases[] = {
      {"corundum.pcr", 1, 0,
       "status 0\ntitle Corindon Al2O3\ncell 4.75758 4.75758 12.9876 90 90 120\nspacegroup 167 H -R 3 2\"c\n"
       "atoms 2\nforms 2\n"},
      {"nine-phases.pcr", 1, 0, "cell 5.64 5.64 5.64 90 90 90\nspacegroup 221 - -P 4 2 3\natoms 1\nforms 1\n"},
      {"nine-phases.pcr", 2, 0, "cell 6 6.5 7 90 100 90\nspacegroup 14 b1 -P 2ybc\natoms 1\nforms 3\n"},
      {"nine-phases.pcr", 2, 1, "cell 6 6.5 7 90 100 90\nspacegroup 14 b1 -P 2ybc\natoms 1\nforms 3\n"},
      {"nine-phases.pcr", 3, 0, "cell 7 7.5 8 90 100 90\nspacegroup 4 b P 2yb\natoms 1\nforms 4\n"},
      {"nine-phases.pcr", 3, 1, "cell 7 7.5 8 90 100 90\nspacegroup 4 b P 2yb\natoms 1\nforms 4\n"},
      {"nine-phases.pcr", 4, 0, "cell 3.2 3.2 5.2 90 90 120\nspacegroup 194 - -P 6c 2c\natoms 0\nforms 2\n"},
      {"nine-phases.pcr", 5, 0, "cell 5.463 5.463 5.463 90 90 90\nspacegroup 225 - -F 4 2 3\natoms 2\nforms 1\n"},
      {"nine-phases.pcr", 6, 0, "cell 4.1 4.1 9.3 90 90 90\nspacegroup 139 - -I 4 2\natoms 1\nforms 2\n"},
      {"nine-phases.pcr", 7, 0, "cell 4.9 4.9 13.9 90 90 120\nspacegroup 166 H -R 3 2\"\natoms 1\nforms 2\n"},
      {"nine-phases.pcr", 8, 0, "cell 3.1 10.3 4.8 90 90 90\nspacegroup 63 - -C 2c 2\natoms 1\nforms 3\n"},
  };
  const std::string nine = "status 0\ntitle nine phases, one line layout each\n";
  // The multi-pattern layout: lead sulphate, Pnma (No. 62 by gemmi below).
  const test::ImportRun pbso4 = test::vximport(16, data + "pbso4-npatt.pcr");
  EXPECT_EQ(pbso4.code, 0);
  EXPECT_EQ(pbso4.out, "status 0\ntitle PbSO4 D1A(ILL), Rietveld round robin, multi-pattern layout\n"
                       "cell 8.4804 5.3988 6.9589 90 90 90\nspacegroup 62 - -P 2ac 2n\natoms 5\nforms 3\n");
  EXPECT_EQ(pbso4.err, "");
  EXPECT_EQ(test::gemminame("P n m a"), "62 -P 2ac 2n\n");
  // A phase with distance and bond-valence lines: rutile, P 42/m n m (No. 136 by gemmi).
  const test::ImportRun rutile = test::vximport(16, data + "rutile-bvs-npatt.pcr");
  EXPECT_EQ(rutile.code, 0);
  EXPECT_EQ(rutile.out,
            "status 0\ntitle TiO2 rutile: distances, angles and bond-valence sums\n"
            "cell 4.5937 4.5937 2.9587 90 90 90\nspacegroup 136 - -P 4n 2n\natoms 2\nforms 2\n");
  EXPECT_EQ(rutile.err, "");
  EXPECT_EQ(test::gemminame("P 42/m n m"), "136 -P 4n 2n\n");
  for (const Case& c : cases) {
    const std::string args = " --dataset " + std::to_string(c.phase) + " --impsym " + std::to_string(c.impsym);
    const test::ImportRun r = test::vximport(16, data + c.file, args);
    EXPECT_EQ(r.code, 0) << args;
    const bool many = std::string(c.file) == "nine-phases.pcr";
    EXPECT_EQ(r.out, (many ? nine : std::string()) + c.out) << args;
    EXPECT_EQ(r.err, many ? "Error:  Number of phases larger than 8 - excess ignored\n" : "") << args;
    EXPECT_EQ(gemmiphase(data + c.file, c.phase, c.impsym == 1), test::groupof(r.out)) << args;
  }
}

}  // namespace
}  // namespace vx
