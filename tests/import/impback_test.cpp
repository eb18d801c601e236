// The import back end: crystal system from the cell, cells completed from their
// system, centring codes, operators built from matrices (checked against gemmi),
// the once-per-import limits, and importfinish from header to crystal and forms.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/freshstart.h"
#include "core/state_block.h"
#include "devsupport/oracle.h"
#include "files/datafile.h"
#include "import/impback.h"
#include "import/import.h"
#include "import/impsetting.h"
#include "support/fixture.h"
#include "support/importtest.h"

namespace vx {
namespace {

constexpr const char* kNoCell = "Unit-cell not found - Cartesian axes will be used";
constexpr const char* kMono =
    "This appears to be a monoclinic crystal with unique (symmetry) axis other than b - VORIX requires the unique "
    "axis to be b";

class ImportBackTest : public test::ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    resetnewmodel();
    SetImportType(3);
    begindataset(0);
  }
  static void setcell(double a, double b, double c, double al, double be, double ga)
  {
    cb.cella(1) = a;
    cb.cellb(1) = b;
    cb.cellc(1) = c;
    cb.cellal(1) = al;
    cb.cellbe(1) = be;
    cb.cellga(1) = ga;
  }
  static ImportHeader header(const char* hm, std::vector<double> cell)
  {
    ImportHeader h{};
    std::snprintf(h.hmsymbol, sizeof h.hmsymbol, "%s", hm);
    std::snprintf(h.title, sizeof h.title, "%s", "test crystal");
    if (cell.size() == 6) {
      for (int k = 0; k < 6; k++) h.cell[k] = cell[static_cast<std::size_t>(k)];
      h.havecell = true;
    }
    return h;
  }
  std::vector<std::string> messages() const { return ui.said(); }
  static std::vector<std::array<int, 3>> forms()
  {
    std::vector<std::array<int, 3>> out;
    for (int f = cb.formfirst(1); f <= cb.formlast(1); f++)
      out.push_back({cb.formhkl(f, 1), cb.formhkl(f, 2), cb.formhkl(f, 3)});
    return out;
  }
};

TEST_F(ImportBackTest, CellSystemFromCell)
{
  struct Case {
    double cell[6];
    int sys, rhomb, uniq;
  } cases[] = {
      {{4, 4, 7, 90, 90, 120}, 6, 0, -1},   {{4, 4, 7, 90, 90, 119.995}, 6, 0, -1},   // within the angle tolerance
      {{4, 4, 7, 90, 90, 119.99}, 2, 0, 2},                                           // just outside it
      {{5, 5, 5, 60, 60, 60}, 4, 1, -1},    {{5, 5, 6, 60, 60, 60}, 1, 0, -1},        // equal angles, edges apart
      {{1, 1, 1, 90, 90, 90}, 8, 0, -1},    {{1.00005, 1, 1, 90, 90, 90}, 8, 0, -1},  // lengths within 0.0001
      {{2, 2, 2, 90, 90, 90}, 7, 0, -1},    {{2, 2, 3, 90, 90, 90}, 5, 0, -1},       {{2, 3, 4, 90, 90, 90}, 3, 0, -1},
      {{2, 3, 4, 90, 100, 90}, 2, 0, 0},    {{2, 3, 4, 100, 90, 90}, 2, 0, 1},       {{2, 3, 4, 90, 90, 100}, 2, 0, 2},
      {{2, 3, 4, 80, 85, 95}, 1, 0, -1},    {{2, 3, 4, 90, 90, 120}, 2, 0, 2},  // a != b: not hexagonal
  };
  for (const Case& c : cases) {
    setcell(c.cell[0], c.cell[1], c.cell[2], c.cell[3], c.cell[4], c.cell[5]);
    cb.uniqaxis = -1;
    cellsystem();
    SCOPED_TRACE(testing::Message() << c.cell[0] << " " << c.cell[3] << " " << c.cell[4] << " " << c.cell[5]);
    EXPECT_EQ(cb.xtlsys(1), c.sys);
    EXPECT_EQ(cb.rhombax(1), c.rhomb);
    EXPECT_EQ(cb.uniqaxis, c.uniq);
  }
}

TEST_F(ImportBackTest, CompleteCellBySystem)
{
  struct Case {
    int system, rhomb;
    double in[6], out[6];
    int uniq;
  } cases[] = {
      {2, 0, {3, 4, 5, 90, 100, 90}, {3, 4, 5, 90, 100, 90}, 0},
      {2, 0, {3, 4, 5, 90.004, 100, 90}, {3, 4, 5, 90.004, 100, 90}, 0},  // "90" within 0.01
      {2, 0, {3, 4, 5, 105, 90, 90}, {3, 4, 5, 90, 105, 90}, 1},
      {2, 0, {3, 4, 5, 90, 90, 110}, {3, 4, 5, 90, 110, 90}, 2},
      {4, 1, {5, 0, 0, 70, 0, 0}, {5, 5, 5, 70, 70, 70}, 7},
      {4, 0, {5, 0, 9, 90, 90, 0}, {5, 5, 9, 90, 90, 120}, 7},
      {5, 0, {5, 0, 9, 90, 90, 90}, {5, 5, 9, 90, 90, 90}, 7},
      {6, 0, {5, 0, 9, 90, 90, 0}, {5, 5, 9, 90, 90, 120}, 7},
      {7, 0, {5, 0, 0, 90, 90, 90}, {5, 5, 5, 90, 90, 90}, 7},
      {1, 0, {3, 4, 5, 80, 85, 95}, {3, 4, 5, 80, 85, 95}, 7},
  };
  for (const Case& c : cases) {
    ImportHeader h{};
    h.system = c.system;
    h.rhombaxes = c.rhomb;
    h.uniqueaxis = 7;
    std::memcpy(h.cell, c.in, sizeof h.cell);
    completecell(&h);
    SCOPED_TRACE(testing::Message() << "system " << c.system << " alpha " << c.in[3]);
    const double crystal[6] = {cb.cella(1), cb.cellb(1), cb.cellc(1), cb.cellal(1), cb.cellbe(1), cb.cellga(1)};
    for (int k = 0; k < 6; k++) {
      EXPECT_DOUBLE_EQ(h.cell[k], c.out[k]) << k;
      EXPECT_DOUBLE_EQ(crystal[k], c.out[k]) << k;
    }
    EXPECT_EQ(h.uniqueaxis, c.uniq);
  }
}

TEST_F(ImportBackTest, LatticeCodes)
{
  const std::pair<char, int> cases[] = {{'P', 1}, {'A', 2}, {'B', 3}, {'C', 4}, {'F', 5}, {'I', 6},
                                        {'R', 7}, {'r', 1}, {'c', 1}, {'S', 1}, {0, 1}};
  for (auto [letter, code] : cases) EXPECT_EQ(latcodeorprimitive(letter), code) << letter;
}

// Every text equals the gemmi operator of the same matrix, and the example of the
// rule gives its text.
TEST_F(ImportBackTest, SymopMatrixTextsAgreeWithGemmi)
{
  const std::vector<std::array<double, 12>> mats = {
      {-1, 0, 0, 0.5, 0, 1, 0, 0, 0, 0, 1, 0.5},
      {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0},
      {0, -1, 0, 0.33333, 1, -1, 0, 0.66667, 0, 0, 1, 0.16667},
      {0, 0, 1, 0.25, 1, 0, 0, 0.75, 0, 1, 0, 0.83333},
      {-1, 0, 0, 0.505, 0, -1, 0, 0.245, 0, 0, -1, 0.1625},
  };
  char text[32];
  symopmatrixtext(mats[0].data(), text);
  EXPECT_STREQ(text, "1/2-X,+Y,1/2+Z; ");

  std::string args;
  for (const auto& m : mats) {
    symopmatrixtext(m.data(), text);
    std::string t = text;
    ASSERT_EQ(t.substr(t.size() - 2), "; ");
    args += " '" + t.substr(0, t.size() - 2) + "'";
  }
  dev::Run r = dev::runpython(
      "import sys, gemmi\n"
      "for t in sys.argv[1:]:\n"
      "    op = gemmi.Op(t)\n"
      "    print(' '.join(str(v) for row, tr in zip(op.rot, op.tran) for v in (*row, tr)))\n",
      args);
  ASSERT_TRUE(r.ok) << r.out;
  std::vector<double> got = dev::numbers(r.out);
  ASSERT_EQ(got.size(), mats.size() * 12);
  for (std::size_t i = 0; i < mats.size(); i++)
    for (int k = 0; k < 12; k++) {
      double want = mats[i][static_cast<std::size_t>(k)];
      if (k % 4 == 3) want = std::round(want * 12) / 12;  // the fractions the text keeps
      EXPECT_NEAR(got[i * 12 + static_cast<std::size_t>(k)] / 24.0, want, 1e-12) << i << " " << k;
    }
}

TEST_F(ImportBackTest, OperatorLimitOncePerImport)
{
  for (int k = 0; k < 200; k++) addsymop("x,y,z");
  EXPECT_EQ(cb.nsymxyz, 192);
  EXPECT_EQ(messages(), std::vector<std::string>{"Message|More than 192 symmetry operators (as xyz)"});
  const double rows[12] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
  addsymopmatrix(rows);
  EXPECT_EQ(ui.count("message"), 1);
  // The next import warns again.
  SetImportType(3);
  begindataset(2);
  EXPECT_EQ(cb.nsymxyz, 1);
  EXPECT_STREQ(cb.symxyz(1).c_str(), "X,Y,Z; ");
  for (int k = 0; k < 192; k++) addsymop("-x,-y,-z");
  EXPECT_EQ(cb.nsymxyz, 192);
  EXPECT_EQ(ui.count("message"), 2);
}

TEST_F(ImportBackTest, DataSetsLimitOncePerImportAndClearedAtStart)
{
  EXPECT_TRUE(adddataset("first", 0));
  EXPECT_TRUE(adddataset("last", 99));
  EXPECT_EQ(sb.nimpset, 99);
  EXPECT_STREQ(datasetname(99), "last");
  EXPECT_FALSE(adddataset("extra", 100));
  EXPECT_FALSE(adddataset("extra", 101));
  EXPECT_EQ(sb.nimpset, 99);
  EXPECT_EQ(messages(), std::vector<std::string>{"Message|More than 100 data sets: remainder ignored"});
  SetImportType(6);
  EXPECT_EQ(sb.nimpset, 0);
  EXPECT_STREQ(datasetname(0), "");
  EXPECT_STREQ(datasetname(99), "");
}

TEST_F(ImportBackTest, ShelxKeywords)
{
  sb.nkeyword = 0;
  for (const char* w : {"TITL", "REM", "$H"}) addshelxkey(w);
  EXPECT_TRUE(isshelxkey("titl"));
  EXPECT_TRUE(isshelxkey("TITLE"));
  EXPECT_TRUE(isshelxkey("REM "));
  EXPECT_TRUE(isshelxkey("rem"));
  EXPECT_TRUE(isshelxkey("$H  "));
  EXPECT_FALSE(isshelxkey("REMX"));
  EXPECT_FALSE(isshelxkey("CELL"));
  EXPECT_FALSE(isshelxkey(""));
}

TEST_F(ImportBackTest, ImportFormRoundsHalvesAwayFromZero)
{
  EXPECT_TRUE(importform(1.5, -0.5, 2.4, 3.0));
  EXPECT_EQ(cb.nform, 1);
  EXPECT_EQ(cb.formlast(1), 1);
  EXPECT_EQ(cb.formhkl(1, 1), 2);
  EXPECT_EQ(cb.formhkl(1, 2), -1);
  EXPECT_EQ(cb.formhkl(1, 3), 2);
  EXPECT_DOUBLE_EQ(cb.formdist(1), 3.0);
  // A full table refuses the form with the limit warning.
  cb.nform = cb.formlast(1) = cb.maxform;
  EXPECT_FALSE(importform(1, 0, 0, 1.0));
  EXPECT_EQ(cb.nform, cb.maxform);
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].title, "Warning");
}

// An operator text is read whole and never cut or overrun: a slot keeps the text, or,
// when it is longer than a slot, the operator's short form; one that is longer than a
// slot and cannot be read is refused for the reason the grammar names, which the group
// choice says (ignored when the symbol gives the group).
TEST_F(ImportBackTest, OperatorTextMustFitItsSlot)
{
  const int width = decltype(cb.symxyz)::value_type::capacity() - 1;
  const std::string fits(static_cast<std::size_t>(width), 'x'), toolong(static_cast<std::size_t>(width) + 1, 'x');
  const struct {
    std::string text, said, kept;  // kept: what the slot holds, when it holds the operator
  } cases[] = {
      {toolong, "Symmetry operator " + toolong + " cannot be read: it has 1 part, not 3", ""},
      // x+0, -y+0, z+0 by hand.
      {"x+0.00000, -y+0.00000, z+0.00000+0.00000+0.0000", "", "x,-y,z"},
      {"-x+y+11/12,-2*x+2*y+z+1/3,2*x-y-z+1/4+0+0+0+0+0+0",
       "Symmetry operator -x+y+11/12,-2*x+2*y+z+1/3,2*x-y-z+1/4+0+0+0+0+0+0 cannot be read: the coefficient -2 of x "
       "is not 1 or -1",
       ""},
      {"-x+1/24+1/24+1/24+1/24+1/24,y,z",  // fits: stored, read (and refused) later
       "Symmetry operator -x+1/24+1/24+1/24+1/24+1/24,y,z cannot be read: the translation 5/24 is not a multiple of "
       "1/12",
       "-x+1/24+1/24+1/24+1/24+1/24,y,z"},
  };
  for (const auto& c : cases) {
    resetnewmodel();
    begindataset(0);
    ui.clear();
    addsymop(fits.c_str());
    addsymop(c.text.c_str());
    EXPECT_EQ(cb.nsymxyz, c.kept.empty() ? 1 : 2) << c.text;
    EXPECT_EQ(std::string(cb.symxyz(1).c_str()), fits);
    if (!c.kept.empty()) {
      EXPECT_EQ(std::string(cb.symxyz(2).c_str()), c.kept) << c.text;
    }
    EXPECT_EQ(messages(), std::vector<std::string>{}) << c.text;
    ImportHeader h = header("P 1 21/c 1", {5, 6, 7, 90, 100, 90});
    h.haveops = true;
    EXPECT_TRUE(importfinish(false, h)) << c.text;
    EXPECT_EQ(cb.sgnum, 14) << c.text;
    // The symbol road says the operators refused when they were stored.
    EXPECT_EQ(messages(), c.kept.empty() ? std::vector<std::string>{"Message|" + c.said + " - ignored"}
                                         : std::vector<std::string>{})
        << c.text;
  }
}

// Each point group gets its default forms (through the symbol road of importfinish).
TEST_F(ImportBackTest, DefaultFormsOfEveryPointGroup)
{
  using F = std::vector<std::array<int, 3>>;
  const F xyz = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  struct Case {
    int ipg;
    const char* hm;
    std::vector<double> cell;
    F forms;
  };
  const std::vector<double> tric = {5, 6, 7, 80, 85, 95}, mono = {5, 6, 7, 90, 100, 90},
                            orth = {5, 6, 7, 90, 90, 90}, hexa = {5, 5, 7, 90, 90, 120},
                            tetr = {5, 5, 7, 90, 90, 90}, cubi = {5, 5, 5, 90, 90, 90};
  const Case cases[] = {
      {1, "P 1", tric, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}}},
      {2, "P -1", tric, xyz},
      {3, "P 1 2 1", mono, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, -1, 0}}},
      {4, "P 1 m 1", mono, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}}},
      {5, "P 1 2/m 1", mono, xyz},
      {6, "P m m 2", orth, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, -1}}},
      {7, "P 2 2 2", orth, xyz},
      {8, "P m m m", orth, xyz},
      {9, "P 3", hexa, {{1, 0, 0}, {0, 0, 1}, {0, 0, -1}}},
      {10, "P -3", hexa, {{1, 0, 0}, {0, 0, 1}}},
      {11, "P 3 2 1", hexa, {{1, 0, 0}, {0, 0, 1}}},
      {12, "P 3 m 1", hexa, {{1, 0, 0}, {0, 0, 1}, {0, 0, -1}}},
      {13, "P -3 m 1", hexa, {{1, 0, 0}, {0, 0, 1}}},
      {14, "P 4", tetr, {{1, 0, 0}, {0, 0, 1}, {0, 0, -1}}},
      {15, "P -4", tetr, {{1, 0, 0}, {0, 0, 1}}},
      {16, "P 4/m", tetr, {{1, 0, 0}, {0, 0, 1}}},
      {17, "P 4 2 2", tetr, {{1, 0, 0}, {0, 0, 1}}},
      {18, "P 4 m m", tetr, {{1, 0, 0}, {0, 0, 1}, {0, 0, -1}}},
      {19, "P -4 2 m", tetr, {{1, 0, 0}, {0, 0, 1}}},
      {20, "P 4/m m m", tetr, {{1, 0, 0}, {0, 0, 1}}},
      {21, "P 6", hexa, {{1, 0, 0}, {0, 0, 1}, {0, 0, -1}}},
      {22, "P -6", hexa, {{1, 0, 0}, {0, 0, 1}}},
      {23, "P 6/m", hexa, {{1, 0, 0}, {0, 0, 1}}},
      {24, "P 6 2 2", hexa, {{1, 0, 0}, {0, 0, 1}}},
      {25, "P 6 m m", hexa, {{1, 0, 0}, {0, 0, 1}, {0, 0, -1}}},
      {26, "P -6 m 2", hexa, {{1, 0, 0}, {0, 0, 1}}},
      {27, "P 6/m m m", hexa, {{1, 0, 0}, {0, 0, 1}}},
      {28, "P 2 3", cubi, {{1, 0, 0}}},
      {29, "P m -3", cubi, {{1, 0, 0}}},
      {30, "P -4 3 m", cubi, {{1, 0, 0}}},
      {31, "P 4 3 2", cubi, {{1, 0, 0}}},
      {32, "P m -3 m", cubi, {{1, 0, 0}}},
      // On rhombohedral axes: {1 0 0} is a rhombohedron in -3, 32 and -3m, three faces
      // open at one end in 3 and 3m, which {-1 0 0} closes.
      {9, "R 3", {5, 5, 5, 70, 70, 70}, {{1, 0, 0}, {-1, 0, 0}}},
      {12, "R 3 c", {5, 5, 5, 70, 70, 70}, {{1, 0, 0}, {-1, 0, 0}}},
      {13, "R -3 m", {5, 5, 5, 70, 70, 70}, {{1, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hm);
    resetnewmodel();
    SetImportType(3);
    begindataset(0);
    importfinish(false, header(c.hm, c.cell));
    EXPECT_EQ(cb.ipg, c.ipg);
    EXPECT_EQ(forms(), c.forms);
    EXPECT_EQ(cb.nform, static_cast<int>(c.forms.size()));
    for (int f = 1; f <= cb.nform; f++) EXPECT_DOUBLE_EQ(cb.formdist(f), 1.0);
  }
}

// A crystal with one form keeps it, in its range, and the defaults follow it; the
// default that equals it keeps the crystal's distance.
TEST_F(ImportBackTest, OneFormStaysAndDefaultsFollow)
{
  importform(1, 1, 1, 2.5);
  importfinish(false, header("F m -3 m", {5, 5, 5, 90, 90, 90}));
  EXPECT_EQ(cb.formfirst(1), 1);
  EXPECT_EQ(cb.formlast(1), 2);
  EXPECT_EQ(forms(), (std::vector<std::array<int, 3>>{{1, 1, 1}, {1, 0, 0}}));
  EXPECT_DOUBLE_EQ(cb.formdist(1), 2.5);

  resetnewmodel();
  begindataset(0);
  importform(1, 0, 0, 2.5);
  importfinish(false, header("P m -3 m", {5, 5, 5, 90, 90, 90}));
  EXPECT_EQ(cb.nform, 1);
  EXPECT_EQ(cb.formlast(1), 1);
  EXPECT_DOUBLE_EQ(cb.formdist(1), 2.5);
  EXPECT_EQ(ui.count("message"), 0);

  // Two forms or more: nothing is added.
  resetnewmodel();
  begindataset(0);
  importform(1, 1, 1, 2.0);
  importform(1, 1, 0, 2.0);
  importfinish(false, header("P m -3 m", {5, 5, 5, 90, 90, 90}));
  EXPECT_EQ(cb.nform, 2);
  EXPECT_EQ(cb.formfirst(1), 1);
  EXPECT_EQ(cb.formlast(1), 2);
}

// A cell that forms no lattice is named in its message, by the value at fault (or the
// angles that together form none), and the crystal takes the unit Cartesian axes. A
// value of 0 is one the file did not give (the readers leave those at 0): no cell.
TEST_F(ImportBackTest, CellsThatCannotBeDrawnAreNamedAndTakeCartesianAxes)
{
  const std::string edge = " (an edge must be finite and above 0)";
  const std::string angle = " (an angle must lie between 0 and 180 degrees)";
  const std::string angles = " (these angles form no cell)";
  const std::string range = " (an edge must lie between 0.01 and 100000)";
  const struct {
    std::vector<double> cell;
    std::string named;  // empty: no cell
  } bad[] = {
      {{0, 5, 5, 90, 90, 90}, ""},
      {{5, -1, 5, 90, 90, 90}, "b = -1" + edge},
      {{5, 5, 5, 0, 90, 90}, ""},
      {{-5, 6, 7, 90, 90, 90}, "a = -5" + edge},
      {{5, 6, 7, 90, -90, 90}, "beta = -90" + angle},
      {{5, 5, 5, 90, 180, 90}, "beta = 180" + angle},
      {{5, 6, 7, 90, 90, 200}, "gamma = 200" + angle},
      {{5, 5, 5, 60, 60, 120}, "alpha = 60, beta = 60, gamma = 120" + angles},
      {{NAN, 5, 5, 90, 90, 90}, "a = nan" + edge},
      {{5, 5, INFINITY, 90, 90, 90}, "c = inf" + edge},
      {{5, 5, 5, 120, 120, 120}, "alpha = 120, beta = 120, gamma = 120" + angles},
      {{1e200, 1e200, 1e200, 90, 90, 90}, "a = 1e+200, b = 1e+200, c = 1e+200 (the edges are too long)"},
      {{5, 5, 5, 90, 90, 179.99}, "alpha = 90, beta = 90, gamma = 179.99" + angles},
      // Edges no crystal has, though their product is a number.
      {{1e300, 5, 5, 90, 90, 90}, "a = 1e+300" + range},
      {{5, 5e-300, 5, 90, 90, 90}, "b = 5e-300" + range},
      {{5, 5, 100001, 90, 90, 90}, "c = 100001" + range},
      {{0.0099, 5, 5, 90, 100, 90}, "a = 0.0099" + range},
      // A value just beyond a limit is named as read, not rounded onto the limit.
      {{100000.0001, 5, 5, 90, 90, 90}, "a = 100000.0001" + range},
      {{5, 0.00999999, 5, 90, 90, 90}, "b = 0.00999999" + range},
      {{5, 5, 5, 90, 90, 180.0000001}, "gamma = 180.0000001" + angle},
      {{5, 5, 5, 90, 90, 179.9999999}, "alpha = 90, beta = 90, gamma = 179.9999999" + angles},
  };
  for (const auto& c : bad) {
    const std::vector<double>& cell = c.cell;
    SCOPED_TRACE(testing::Message() << cell[0] << " " << cell[1] << " " << cell[2] << " " << cell[3] << " "
                                    << cell[4] << " " << cell[5]);
    resetnewmodel();
    begindataset(0);
    ui.clear();
    importfinish(false, header("P 1", cell));
    ASSERT_FALSE(messages().empty());
    EXPECT_EQ(messages()[0], c.named.empty()
                                 ? std::string("Message|") + kNoCell
                                 : "Message|Impossible unit cell: " + c.named + " - Cartesian axes will be used");
    EXPECT_EQ(cb.xtlsys(1), 8);
    const double got[6] = {cb.cella(1), cb.cellb(1), cb.cellc(1), cb.cellal(1), cb.cellbe(1), cb.cellga(1)};
    const double want[6] = {1, 1, 1, 90, 90, 90};
    for (int k = 0; k < 6; k++) EXPECT_EQ(got[k], want[k]);
  }
  // No cell at all is still reported as none.
  resetnewmodel();
  begindataset(0);
  ui.clear();
  importfinish(false, header("P 1", {}));
  ASSERT_FALSE(messages().empty());
  EXPECT_EQ(messages()[0], std::string("Message|") + kNoCell);
  // A sound oblique cell is taken.
  resetnewmodel();
  begindataset(0);
  ui.clear();
  importfinish(false, header("P 1", {5, 6, 7, 100, 110, 120}));
  EXPECT_EQ(ui.count("message"), 0);
  EXPECT_DOUBLE_EQ(cb.cellga(1), 120);
  // So are the longest and the shortest edges in range.
  resetnewmodel();
  begindataset(0);
  ui.clear();
  importfinish(false, header("P 1", {0.01, 1e5, 3, 100, 110, 120}));
  EXPECT_EQ(ui.count("message"), 0);
  EXPECT_DOUBLE_EQ(cb.cella(1), 0.01);
  EXPECT_DOUBLE_EQ(cb.cellb(1), 1e5);
}

// A header that gives neither a cell nor any symmetry is refused with one message and
// nothing written into the crystal; any one of the symbol, the Hall symbol, the number,
// the operators or the cell is enough to import.
TEST_F(ImportBackTest, NeitherCellNorSymmetryIsRefused)
{
  const std::string before = test::image();
  EXPECT_FALSE(importfinish(false, header("", {})));
  EXPECT_EQ(messages(), std::vector<std::string>{"Error|No unit cell and no space group or symmetry operators "
                                                 "found in the file - nothing imported"});
  EXPECT_TRUE(test::image() == before);
  // A cell with a value not given (0) is no cell.
  ui.clear();
  EXPECT_FALSE(importfinish(false, header("", {5, 6, 0, 90, 90, 90})));
  EXPECT_EQ(ui.count("message"), 1);
  ImportHeader number = header("", {});
  number.sgnumber = 231;  // no group's number
  ui.clear();
  EXPECT_FALSE(importfinish(false, number));
  EXPECT_EQ(ui.count("message"), 1);

  struct Case {
    const char* what;
    ImportHeader h;
    int sgnum;
  } cases[] = {
      {"symbol", header("P m -3 m", {}), 221},
      {"Hall symbol", header("", {}), 14},
      {"number", header("", {}), 62},
      {"operators", header("", {}), 2},
      {"cell", header("", {5, 6, 7, 80, 85, 95}), 2},
  };
  std::snprintf(cases[1].h.hallsymbol, sizeof cases[1].h.hallsymbol, "-P 2ybc");
  cases[2].h.sgnumber = 62;
  cases[3].h.haveops = true;
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    resetnewmodel();
    begindataset(0);
    if (c.h.haveops) {
      addsymop("x,y,z");
      addsymop("-x,-y,-z");
    }
    EXPECT_TRUE(importfinish(false, c.h));
    EXPECT_EQ(cb.sgnum, c.sgnum);
  }
}

TEST_F(ImportBackTest, FinishCopiesTheHeader)
{
  ImportHeader h = header("P 1 21/c 1", {5, 6, 7, 90, 100, 90});
  std::memset(h.title, 'T', sizeof h.title);  // unterminated, longer than the crystal's title
  importfinish(false, h);
  EXPECT_EQ(std::string(cb.xtltitle(1).c_str()), std::string(63, 'T'));
  EXPECT_EQ(cb.sgnum, 14);
  EXPECT_EQ(cb.xtlsys(1), 2);
  EXPECT_EQ(cb.lattice, 'P');
  EXPECT_EQ(cb.latcode, 1);
  EXPECT_EQ(cb.sgentry, 1);  // setspgrp has stored the Hall symbol of the group
  EXPECT_STREQ(cb.sgnumstr.c_str(), "14:b1");  // the number with the setting of the symbol
  EXPECT_EQ(ui.count("message"), 0);
}

// The messages of importfinish in their order: the missing cell / monoclinic axis, and
// the symbol road that finds nothing. The unique-axis message waits for the group: P-1
// is no monoclinic group, so a cell with gamma 100 gets none.
TEST_F(ImportBackTest, FinishMessagesInOrder)
{
  ImportHeader h = header("", {5, 6, 7, 90, 90, 100});
  h.uniqueaxis = 2;
  importfinish(false, h);
  // No symbol, no Hall symbol, no number: the group is P-1, as the message says, and
  // the space-group layer notes that it is lower than the monoclinic cell.
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            "Message|Insufficient information to assign symmetry - default P-1 will be used",
                            "Message|Warning: space group does not match axis type",
                        }));
  EXPECT_EQ(cb.uniqaxis, 0);
  EXPECT_DOUBLE_EQ(cb.cellga(1), 100);  // the cell is not rearranged
  EXPECT_EQ(cb.sgnum, 2);
  EXPECT_EQ(cb.ipg, 2);
  EXPECT_EQ(cb.nform, 3);

  // A monoclinic group on that cell: the unique-axis message, before the carry to the
  // table setting.
  resetnewmodel();
  begindataset(0);
  ui.clear();
  std::snprintf(h.hmsymbol, sizeof h.hmsymbol, "%s", "P 1 1 2");
  importfinish(false, h);
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_EQ(messages()[0], std::string("Message|") + kMono);
  EXPECT_EQ(messages()[1].rfind("Message|Space group 3 needs its standard setting", 0), 0u) << messages()[1];

  // A missing cell: the unit Cartesian axes then do not suit the cubic group, which the
  // space-group layer says after the missing cell.
  resetnewmodel();
  begindataset(0);
  ui.clear();
  importfinish(false, header("P m -3 m", {}));
  EXPECT_EQ(messages(), (std::vector<std::string>{std::string("Message|") + kNoCell,
                                                  "Message|Warning: space group does not match axis type"}));
}

TEST_F(ImportBackTest, RhombohedralAxesGiveLatticeP)
{
  ImportHeader h = header("R 3", {5, 5, 5, 60, 60, 60});
  h.latletter[0] = 'R';
  h.lattype = 7;
  importfinish(false, h);
  EXPECT_EQ(cb.xtlsys(1), 4);
  EXPECT_EQ(cb.rhombax(1), 1);
}

// Without a Hermann-Mauguin symbol the symbol road takes the Hall symbol, then the
// number; a trigonal group on hexagonal axes is no mismatch.
TEST_F(ImportBackTest, SymbolRoadWithoutHermannMauguin)
{
  struct Case {
    const char* hall;
    int number;
    std::vector<double> cell;
    int sgnum;
    std::vector<std::string> said;
  } cases[] = {
      {"-P 2ybc", 0, {5, 6, 7, 90, 100, 90}, 14, {}},
      {"-P 2ybc", 62, {5, 6, 7, 90, 100, 90}, 14, {}},
      {"", 225, {5, 5, 5, 90, 90, 90}, 225, {}},
      {"P 32 2\"", 0, {4.9, 4.9, 5.4, 90, 90, 120}, 154, {}},
      {"", 154, {4.9, 4.9, 5.4, 90, 90, 120}, 154, {}},
      {"", 99, {4.9, 4.9, 5.4, 90, 90, 120}, 99, {"Message|Warning: space group does not match axis type"}},
  };
  for (const Case& c : cases) {
    resetnewmodel();
    begindataset(0);
    ui.clear();
    ImportHeader h = header("", c.cell);
    std::snprintf(h.hallsymbol, sizeof h.hallsymbol, "%s", c.hall);
    h.sgnumber = c.number;
    importfinish(false, h);
    EXPECT_EQ(cb.sgnum, c.sgnum) << c.hall << c.number;
    EXPECT_EQ(messages(), c.said) << c.hall << c.number;
    EXPECT_GT(cb.ipg, 0) << c.hall << c.number;
  }
}

// A lattice letter the file gives apart from its symbol (a SHELX LATT, a TREMLOX
// field) must be the lattice of the operators: a symbol the tables do not hold with
// the obverse R letter and operators of the reverse centring is refused, naming both;
// given as P, the operators' own lattice gives the group.
TEST_F(ImportBackTest, CentringGivenApartMustFitTheOperators)
{
  for (const bool lettered : {true, false}) {
    resetnewmodel();
    begindataset(0);
    ui.clear();
    for (const char* op : {"x,y,z", "x+1/3,y+2/3,z+1/3", "x+2/3,y+1/3,z+2/3"}) addsymop(op);
    ImportHeader h = header("R 1 (reverse)", {5, 5, 12, 90, 90, 120});
    h.haveops = true;
    h.nocentre = 1;
    h.lattype = lettered ? 7 : 1;
    h.latletter[0] = lettered ? 'R' : 'P';
    if (lettered) {
      EXPECT_FALSE(importfinish(false, h));
      EXPECT_EQ(messages(), std::vector<std::string>{"Error|Space group symbol R 1 (reverse) not in the tables and the "
                                                     "lattice centring R does not fit the symmetry operators - nothing "
                                                     "imported"});
    } else {
      EXPECT_TRUE(importfinish(false, h));
      EXPECT_EQ(cb.sgnum, 1);
    }
  }
}

TEST_F(ImportBackTest, OperatorsRoad)
{
  // With impsym the operators decide.
  sb.impsym = 1;
  for (const char* op : {"x,y,z", "-x,-y,-z"}) addsymop(op);
  ImportHeader h = header("P 1", {5, 6, 7, 80, 85, 95});
  h.haveops = true;
  importfinish(false, h);
  EXPECT_EQ(cb.sgnum, 2);

  // Operators that give no group: the reason, naming the operator, the question, and
  // the symbol on OK.
  resetnewmodel();
  begindataset(0);
  ui.clear();
  for (const char* op : {"x,y,z", "x+y,y,z"}) addsymop(op);
  h = header("P 1 21/c 1", {5, 6, 7, 90, 100, 90});
  h.haveops = true;
  ui.answers.push_back(ui::Answer::Ok);
  importfinish(false, h);
  ASSERT_EQ(ui.count("question"), 1);
  EXPECT_EQ(ui.events.front().text, "Symmetry operator x+y,y,z is not a symmetry operation of a crystal");
  EXPECT_EQ(ui.of("question")[0].title, "");
  EXPECT_EQ(ui.of("question")[0].text,
            "Conversion of operators as XYZ failed - do you want to try using the symbol?");
  EXPECT_EQ(cb.sgnum, 14);

  // forceops without haveops takes the symbol road.
  resetnewmodel();
  begindataset(0);
  ui.clear();
  sb.impsym = 0;
  importfinish(true, header("P m -3 m", {5, 5, 5, 90, 90, 90}));
  EXPECT_EQ(cb.sgnum, 221);
  EXPECT_EQ(ui.count("question"), 0);
}

// Whether gemmi reads the Hall symbol as the group the operators generate.
bool hallgivesgroup(const std::string& hall, const std::vector<const char*>& ops)
{
  std::string args = "'" + hall + "'";
  for (const char* op : ops) args += std::string(" '") + op + "'";
  const dev::Run r = dev::runpython("import sys, gemmi\n" + std::string(dev::kPyGroupClosure) + R"PY(
ops = sorted(close([gemmi.Op(t) for t in sys.argv[2:]]))
hall = sorted(o.wrap().triplet() for o in gemmi.symops_from_hall(sys.argv[1]))
print('same' if hall == ops else 'other')
)PY",
                                    args);
  EXPECT_TRUE(r.ok) << r.out;
  return r.out == "same\n";
}

// The Hall symbol an import keeps goes into the data file. Reopened, it reads (by gemmi)
// as the group of the imported operators, and the space-group dialog starts from it. C m
// and C 2 given in the primitive cell b, (a-b)/2, -c are carried to their table
// setting (class m and 2 are about b) and keep its Hall symbol; A -1 keeps its own. On
// both roads: the symbol the tables do not hold giving way to the operators, and the
// operators as such.
TEST_F(ImportBackTest, KeptHallSymbolReadsBackAfterTheDataFile)
{
  const std::vector<double> primitive = {6.10, 5.94, 7.30, 78.0, 90.0, 120.9};
  const std::vector<double> triclinic = {7.2, 9.1, 10.3, 94.2, 101.5, 88.7};
  struct Case {
    const char* hm;
    std::vector<const char*> ops;
    std::vector<double> cell;
    int sgnum;
    const char* carried;  // the table setting's Hall symbol, as the data file keeps it
  } cases[] = {
      {"C m (cell b, (a-b)/2, -c)", {"x,y,z", "-x+y,y,z"}, primitive, 8, "_C_-2y"},
      {"C 2 (cell b, (a-b)/2, -c)", {"x,y,z", "x-y+3/4,-y+1/2,-z"}, primitive, 5, "_C_2y"},
      {"A -1", {"x,y,z", "-x,-y,-z", "x,y+1/2,z+1/2", "-x,-y+1/2,-z+1/2"}, triclinic, 2, nullptr},
  };
  const std::string path = test::tempDir("kepthall") + "/crystal.vxm";
  for (const Case& c : cases)
    for (int impsym : {0, 1}) {
      SCOPED_TRACE(std::string(c.hm) + (impsym ? ", operators road" : ", symbol road"));
      resetnewmodel();
      begindataset(0);
      ui.clear();
      sb.impsym = impsym;
      cb.sgentry = 0;  // the dialog last took a Hermann-Mauguin symbol
      for (const char* op : c.ops) addsymop(op);
      ImportHeader h = header(c.hm, c.cell);
      h.lattype = 1;   // the file's cell is primitive
      h.nocentre = 1;  // the centre comes with the operators
      h.haveops = true;
      ASSERT_TRUE(importfinish(false, h));
      int status = -1;
      writecryst(path.c_str(), status);
      ASSERT_EQ(status, 0);
      cb.sgnum = 0;
      cb.sgentry = -1;
      cb.sghall = "scrambled";
      readcryst(0, path.c_str(), status);
      ASSERT_EQ(status, 0);
      EXPECT_EQ(cb.sgnum, c.sgnum);
      EXPECT_EQ(cb.sgentry, 1);
      const std::string hall = cb.sghall.c_str();
      if (c.carried) {
        EXPECT_EQ(hall, c.carried);
        EXPECT_DOUBLE_EQ(cb.cellal(1), 90.0);
        EXPECT_DOUBLE_EQ(cb.cellga(1), 90.0);
      } else {
        EXPECT_TRUE(hallgivesgroup(hall, c.ops)) << hall;
      }
    }
}

TEST_F(ImportBackTest, HooksKeepNothingButCount)
{
  resetatomcount();
  EXPECT_TRUE(atomlistbegin(20));
  ImportAtom a{};
  EXPECT_TRUE(atomlistadd(a, nullptr, nullptr));
  EXPECT_TRUE(atomlistadd(a, nullptr, nullptr));
  EXPECT_EQ(atomcount(), 2);
  EXPECT_FALSE(atomquery());
  SetImportType(3);
  EXPECT_EQ(atomcount(), 0);
}

}  // namespace
}  // namespace vx
