// An R symbol that does not choose its setting, on a cell whose axes are rhombohedral
// within the rounding of a file but not within the crystal-system tolerances, in each
// reader's file that names one: the rhombohedral setting and the group's metric, the
// same crystal as the file with ":R" gives. Both roads: the program's Import and the
// developer tool, whose group is checked against gemmi's.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/engine.h"
#include "core/freshstart.h"
#include "core/state_block.h"
#include "devsupport/textfile.h"
#include "import/import.h"
#include "support/importtest.h"
#include "support/model.h"

namespace vx {
namespace {

using test::Said;

class RSymbolTest : public test::ImportTest {
protected:
  RSymbolTest() : ImportTest(0, nullptr, "file") {}
  // Imports the text as the format at that position of the import choice, on a new
  // model as the program's Import does.
  Said importas(int position, const std::string& text)
  {
    resetnewmodel();
    type = importtypeoflabel(position - 1);
    return import(text);
  }
};

// The crystal an import gave, as far as the file's symbol leaves it alone (the symbol
// is kept as the file writes it), and the solid it calculates.
struct Imported {
  Said said;
  std::array<double, 6> cell{};
  std::string hall, number;
  int sgnum = 0, rhombax = 0, xtlsys = 0, xtlclass = 0, nface = 0;
  std::vector<std::array<int, 3>> forms;
  std::vector<double> corners;
};

Imported imported(const Said& said)
{
  Imported r;
  const int x = cb.ixtl;
  r.said = said;
  r.cell = {cb.cella(x), cb.cellb(x), cb.cellc(x), cb.cellal(x), cb.cellbe(x), cb.cellga(x)};
  r.hall = cb.sghall.c_str();
  r.number = cb.sgnumstr.c_str();
  r.sgnum = cb.sgnum;
  r.rhombax = cb.rhombax(x);
  r.xtlsys = cb.xtlsys(x);
  r.xtlclass = cb.xtlclass(x);
  for (int f = cb.formfirst(x); f >= 1 && f <= cb.formlast(x); f++)
    r.forms.push_back({cb.formhkl(f, 1), cb.formhkl(f, 2), cb.formhkl(f, 3)});
  calcxtl();
  r.nface = sb.iabort ? -1 : cb.nface;
  r.corners = test::cornercoords();
  return r;
}

bool operator==(const Imported& a, const Imported& b)
{
  return a.said == b.said && a.cell == b.cell && a.hall == b.hall && a.number == b.number && a.sgnum == b.sgnum &&
         a.rhombax == b.rhombax && a.xtlsys == b.xtlsys && a.xtlclass == b.xtlclass && a.forms == b.forms &&
         a.nface == b.nface && a.corners == b.corners;
}

// The file's text with ":R" after the symbol.
std::string rsetting(const std::string& text, const std::string& symbol)
{
  std::string named = text;
  const std::size_t at = named.find(symbol);
  if (at != std::string::npos) named.insert(at + symbol.size(), ":R");
  return named;
}

TEST_F(RSymbolTest, EveryReaderTakesTheRhombohedralSetting)
{
  // The INP reader's word for its file of three keyword records.
  const std::string noatoms = "Warning|No atom lines found - the file ends in line 3, after its keyword records";
  const struct Case {
    int position;  // in the import choice
    const char* format;
    const char* file;
    const char* symbol;  // as the file writes it
    int number;
    double edge;  // of the group's metric
    Said said;
  } cases[] = {
      {4, "cif", "corundum-rhomb-noR.cif", "R -3 c", 167, 5.128, {}},
      {1, "inp", "rhomb-off.inp", "R -3 m", 166, 5, {noatoms}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string text = test::importtext(c.file);
    // The same file with the setting named.
    const std::string named = rsetting(text, c.symbol);
    ASSERT_NE(named, text);

    EXPECT_EQ(importas(c.position, named), c.said);
    ASSERT_TRUE(ok);
    const int x = cb.ixtl;
    const double r[6] = {cb.cella(x), cb.cellb(x), cb.cellc(x), cb.cellal(x), cb.cellbe(x), cb.cellga(x)};
    const std::string rhall = cb.sghall.c_str();

    EXPECT_EQ(importas(c.position, text), c.said);
    ASSERT_TRUE(ok);
    EXPECT_EQ(cb.sgnum, c.number);
    EXPECT_EQ(std::string(cb.sghall.c_str()), rhall);
    EXPECT_NE(rhall.find("3*"), std::string::npos) << rhall;
    EXPECT_EQ(cb.rhombax(x), 1);
    EXPECT_EQ(cb.xtlsys(x), 4);
    const double got[6] = {cb.cella(x), cb.cellb(x), cb.cellc(x), cb.cellal(x), cb.cellbe(x), cb.cellga(x)};
    for (int i = 0; i < 6; i++) EXPECT_EQ(got[i], r[i]) << i;
    EXPECT_NEAR(got[0], c.edge, 1e-9);
    EXPECT_NEAR(got[3], got[4], 1e-9);
    EXPECT_NEAR(got[4], got[5], 1e-9);
    ui.clear();
    calcxtl();
    EXPECT_EQ(sb.iabort, 0);
    EXPECT_EQ(ui.count("message") + ui.count("question"), 0);
    EXPECT_EQ(cb.nface, cb.nrealface);

    // The developer tool: the group gemmi names for the rhombohedral setting, and
    // everything else as for the file with ":R".
    const test::ImportRun run = test::vximport(c.format, test::importdata(c.file));
    write(named);
    const test::ImportRun runr = test::vximport(c.format, path);
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(test::groupof(run.out), test::gemminame(std::string(c.symbol) + ":R"));
    EXPECT_EQ(run.out, runr.out);
  }
}

// A cell the file gives with three edges of one length and three angles of one size
// within rounding, right angles among them (the rhombohedral phase of a ferroelectric
// perovskite is a cube a tenth of a degree off, and a cube is a rhombohedral lattice
// too), and an R symbol that does not choose its setting: the crystal, the messages and
// the solid of the same file with ":R", through the program's Import and the developer
// tool. A cell off the cube stands on its rhombohedral axes, with gemmi's group of the
// symbol with ":R", and its default forms make a rhombohedron (six faces, eight
// corners), not a trigonal prism; the cube is carried to the hexagonal axes of its
// lattice, a = 5 sqrt 2 and c = 5 sqrt 3.
TEST_F(RSymbolTest, ACellNearRightAnglesTakesWhatItsSuffixGives)
{
  const struct Case {
    int position;  // in the import choice
    const char* format;
    const char* file;
    const char* symbol;  // as the file writes it
    bool rhombohedron;   // on its own axes; else carried to hexagonal axes
  } cases[] = {
      {4, "cif", "batio3-r3m.cif", "R 3 m", true},
      {1, "inp", "batio3-r3m.inp", "R 3 m", true},
      {1, "inp", "rhomb-near-cube.inp", "R -3 m", true},
      {4, "cif", "rhomb-cube.cif", "R -3 m", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string text = test::importtext(c.file);
    const std::string named = rsetting(text, c.symbol);
    ASSERT_NE(named, text);

    const Imported r = imported(importas(c.position, named));
    ASSERT_TRUE(ok);
    const Imported got = imported(importas(c.position, text));
    ASSERT_TRUE(ok);
    EXPECT_TRUE(got == r);
    EXPECT_EQ(got.said, r.said);
    EXPECT_EQ(got.cell, r.cell);
    EXPECT_EQ(got.hall, r.hall);
    if (c.rhombohedron) {
      EXPECT_EQ(got.rhombax, 1);
      EXPECT_EQ(got.xtlsys, 4);
      EXPECT_NEAR(got.cell[1], got.cell[0], 1e-9);
      EXPECT_NEAR(got.cell[4], got.cell[3], 1e-9);
      EXPECT_NEAR(got.cell[5], got.cell[3], 1e-9);
      EXPECT_EQ(got.nface, 6);
      EXPECT_EQ(got.corners.size(), 8u * 3u);
    } else {
      const double a = 5.0 * std::sqrt(2.0), cc = 5.0 * std::sqrt(3.0);
      const std::array<double, 6> hexagonal = {a, a, cc, 90, 90, 120};
      for (std::size_t i = 0; i < 6; i++) EXPECT_NEAR(got.cell[i], hexagonal[i], 1e-9) << i;
      EXPECT_EQ(got.rhombax, 0);
      EXPECT_EQ(got.xtlsys, 6);
    }

    const test::ImportRun run = test::vximport(c.format, test::importdata(c.file));
    write(named);
    const test::ImportRun runr = test::vximport(c.format, path);
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out, runr.out);
    EXPECT_EQ(run.err, runr.err);
    if (c.rhombohedron) {
      EXPECT_EQ(test::groupof(run.out), test::gemminame(std::string(c.symbol) + ":R"));
    }
  }
}

// The group of R -3 m named on hexagonal axes by its number or its Hall symbol, on
// the cube: the crystal the symbol with ":R" gives, carried to hexagonal axes with the
// same message, not a class lowered to -1 nor a hexagonal setting on the cube.
TEST_F(RSymbolTest, ACubeWithAnRGroupByNumberOrHallSymbolIsCarriedAsItsRhombohedralSetting)
{
  const std::string text = test::importtext("rhomb-cube.cif");
  const std::string symbol = "_symmetry_space_group_name_H-M 'R -3 m'";
  const std::size_t at = text.find(symbol);
  ASSERT_NE(at, std::string::npos);
  std::string named = text;
  named.replace(at, symbol.size(), "_symmetry_space_group_name_H-M 'R -3 m :R'");
  const Imported r = imported(importas(4, named));
  ASSERT_TRUE(ok);
  ASSERT_EQ(r.said.size(), 1u);
  EXPECT_EQ(r.said[0].rfind("Message|Space group 166 needs its standard setting: ", 0), 0u) << r.said[0];
  for (const char* given : {"_space_group_IT_number 166", "_symmetry_space_group_name_Hall '-R 3 2\"'"}) {
    SCOPED_TRACE(given);
    std::string file = text;
    file.replace(at, symbol.size(), given);
    const Imported got = imported(importas(4, file));
    ASSERT_TRUE(ok);
    EXPECT_TRUE(got == r);
    EXPECT_EQ(got.said, r.said);
    EXPECT_EQ(got.cell, r.cell);
    EXPECT_EQ(got.xtlclass, r.xtlclass);
    write(file);
    const test::ImportRun run = test::vximport("cif", path);
    write(named);
    const test::ImportRun runr = test::vximport("cif", path);
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out, runr.out);
  }
}

// A CIF of the cell, the symbol and the operators.
std::string ciftext(const std::array<double, 6>& cell, const std::string& symbol, const std::vector<std::string>& ops)
{
  std::string text = strformat(
      "data_ops\n_cell_length_a %g\n_cell_length_b %g\n_cell_length_c %g\n_cell_angle_alpha %g\n"
      "_cell_angle_beta %g\n_cell_angle_gamma %g\n_symmetry_space_group_name_H-M '%s'\n"
      "loop_\n_symmetry_equiv_pos_as_xyz\n",
      cell[0], cell[1], cell[2], cell[3], cell[4], cell[5], symbol.c_str());
  for (const std::string& op : ops) text += op + "\n";
  return text;
}

// The operators of an R group on rhombohedral axes, taken before the symbol (the
// import setting), with an R symbol that does not choose its setting, on a cell off
// rhombohedral axes by rounding: the group of those axes with its symbols, as the
// same file with ":R" gives it (gemmi's group of the symbol with ":R") and as the cell
// with three equal angles does, not a type without symbols; the saved data file is
// that of the file with ":R". On the cube, the carry of that setting to hexagonal axes.
TEST_F(RSymbolTest, OperatorsOnRhombohedralAxesWithinRoundingKeepTheirSymbols)
{
  const std::vector<std::string> r3 = {"x,y,z", "z,x,y", "y,z,x", "-x,-y,-z", "-z,-x,-y", "-y,-z,-x"};
  const struct Case {
    std::array<double, 6> cell;
    const char* symbol;
    std::vector<std::string> ops;
    bool rhombohedron;  // on its own axes; else carried to hexagonal axes
  } cases[] = {
      {{7, 7, 7, 80, 80, 80.01}, "R -3", r3, true},
      {{4.004, 4.004, 4.004, 89.87, 89.87, 89.88},
       "R 3 m",
       {"x,y,z", "z,x,y", "y,z,x", "y,x,z", "x,z,y", "z,y,x"},
       true},
      {{5, 5, 5, 90, 90, 90}, "R -3", r3, false},
  };
  sb.impsym = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.symbol << " " << c.cell[3]);
    const std::string named = ciftext(c.cell, std::string(c.symbol) + " :R", c.ops);
    const Imported r = imported(importas(4, named));
    ASSERT_TRUE(ok);
    const std::string text = ciftext(c.cell, c.symbol, c.ops);
    const Imported got = imported(importas(4, text));
    ASSERT_TRUE(ok);
    EXPECT_TRUE(got == r);
    EXPECT_EQ(got.said, r.said);
    EXPECT_EQ(got.hall, r.hall);
    EXPECT_EQ(got.rhombax, c.rhombohedron ? 1 : 0);
    if (c.rhombohedron) {
      EXPECT_EQ(got.said, Said{});
      std::array<double, 6> equal = c.cell;
      equal[5] = equal[3];
      const Imported e = imported(importas(4, ciftext(equal, c.symbol, c.ops)));
      EXPECT_EQ(e.said, got.said);
      EXPECT_EQ(e.hall, got.hall);
      EXPECT_EQ(e.number, got.number);
      EXPECT_EQ(e.xtlclass, got.xtlclass);
      EXPECT_EQ(e.nface, got.nface);
    }

    const std::string saved = dir + "/saved.vxm", savedr = dir + "/savedr.vxm";
    write(text);
    const test::ImportRun run = test::vximport("cif", path, " --impsym 1 --save " + saved);
    write(named);
    const test::ImportRun runr = test::vximport("cif", path, " --impsym 1 --save " + savedr);
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.err, runr.err);
    EXPECT_EQ(run.out, runr.out);
    if (c.rhombohedron) {
      EXPECT_EQ(test::groupof(run.out), test::gemminame(std::string(c.symbol) + ":R"));
    }
    EXPECT_EQ(dev::slurp(saved), dev::slurp(savedr));
  }
}

}  // namespace
}  // namespace vx
