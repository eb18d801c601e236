// Seitz matrices, Hall symbols and group completion.
#include <cstring>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "spacegroup/spacegroup.h"
#include "support/fixture.h"

namespace vx::test {
namespace {

SeitzMx op(std::initializer_list<int> r, std::initializer_list<int> t)
{
  SeitzMx s{};
  std::copy(r.begin(), r.end(), s.R);
  std::copy(t.begin(), t.end(), s.T);
  return s;
}

TEST(SgSeitz, RotationTypes)
{
  struct Case {
    int r[9];
    int type;
  } cases[] = {
      {{1, 0, 0, 0, 1, 0, 0, 0, 1}, 1},      {{-1, 0, 0, 0, -1, 0, 0, 0, -1}, -1},
      {{1, 0, 0, 0, 1, 0, 0, 0, -1}, -2},    {{1, 0, 0, 1, 0, 0, 0, 0, 1}, 0},  // determinant 0
      {{2, 0, 0, 0, 1, 0, 0, 0, 1}, 0},      // determinant 2
      {{0, -1, 0, 1, 0, 0, 0, 0, 1}, 4},     {{0, 1, 0, -1, 0, 0, 0, 0, -1}, -4},
      {{1, -1, 0, 1, 0, 0, 0, 0, 1}, 6},     {{-1, 1, 0, -1, 0, 0, 0, 0, -1}, -6},
      {{0, 0, 1, 1, 0, 0, 0, 1, 0}, 3},      {{0, 0, -1, -1, 0, 0, 0, -1, 0}, -3},
      {{1, 0, 0, 0, -1, 0, 0, 0, -1}, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(RotMxType(c.r), c.type) << c.r[0] << c.r[1] << c.r[2];
  EXPECT_EQ(ModPos(-3, 12), 9);
  EXPECT_EQ(ModPos(-12, 12), 0);
  EXPECT_EQ(ModPos(25, 12), 1);
}

TEST(SgSeitz, RotationInfo)
{
  RotMxInfo ri;
  const int p3[9] = {0, 0, 1, 1, 0, 0, 0, 1, 0};
  ASSERT_EQ(GetRotMxInfo(p3, &ri), 3);
  EXPECT_EQ(ri.Order, 3);
  EXPECT_EQ(ri.Inverse, 0);
  EXPECT_EQ(ri.ReferenceAxis, 'o');
  EXPECT_EQ(ri.DirCode, '*');
  EXPECT_EQ(ri.AxisDirection[0], 1);
  EXPECT_EQ(ri.AxisDirection[1], 1);
  EXPECT_EQ(ri.AxisDirection[2], 1);
  const int p3t[9] = {0, 1, 0, 0, 0, 1, 1, 0, 0};
  ASSERT_EQ(GetRotMxInfo(p3t, &ri), 3);
  EXPECT_EQ(ri.Inverse, 1);
  EXPECT_EQ(ri.DirCode, '*');

  const int twox[9] = {1, 0, 0, 0, -1, 0, 0, 0, -1};
  ASSERT_EQ(GetRotMxInfo(twox, &ri), 2);
  EXPECT_EQ(ri.ReferenceAxis, 'x');
  EXPECT_EQ(ri.DirCode, '=');
  EXPECT_EQ(ri.Inverse, 0);
  EXPECT_EQ(ri.AxisDirection[0], 1);
  EXPECT_EQ(ri.AxisDirection[1], 0);
  EXPECT_EQ(ri.AxisDirection[2], 0);

  const int mirrory[9] = {1, 0, 0, 0, -1, 0, 0, 0, 1};
  ASSERT_EQ(GetRotMxInfo(mirrory, &ri), -2);
  EXPECT_EQ(ri.ReferenceAxis, 'y');
  const int singular[9] = {1, 0, 0, 1, 0, 0, 0, 0, 1};
  EXPECT_EQ(GetRotMxInfo(singular, &ri), 0);
}

TEST(SgSeitz, MatchAndClassify)
{
  const CentringInfo& I = *FindCentring('I');
  SeitzMx a = op({1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0});
  SeitzMx b = op({1, 0, 0, 0, 1, 0, 0, 0, 1}, {6, 6, 6});
  SeitzMx c = op({1, 0, 0, 0, 1, 0, 0, 0, 1}, {6, 0, 0});
  SeitzMx d = op({-1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0});
  EXPECT_EQ(MatchSeitzMx(I, a, b), 0);
  EXPECT_EQ(MatchSeitzMx(I, b, a), 0);
  EXPECT_EQ(MatchSeitzMx(I, a, c), -1);
  EXPECT_EQ(MatchSeitzMx(I, a, d), 1);
  EXPECT_EQ(MatchSeitzMx(*FindCentring('P'), a, b), -1);

  SgGroup g;
  ASSERT_TRUE(g.allocate());
  EXPECT_EQ(g.rec.Centring->Code, 'P');
  EXPECT_EQ(ClassifySeitzMx(g.rec, op({1, 0, 0, 0, 1, 0, 0, 0, 1}, {6, 6, 0}), 0), 1);
  EXPECT_EQ(g.rec.Centring->Code, 'P');
  EXPECT_EQ(ClassifySeitzMx(g.rec, op({1, 0, 0, 0, 1, 0, 0, 0, 1}, {6, 6, 0}), 1), 5);
  EXPECT_EQ(g.rec.Centring->Code, 'C');
  EXPECT_EQ(g.rec.LatticeStatus, -1);
  EXPECT_EQ(ClassifySeitzMx(g.rec, op({1, 0, 0, 0, 1, 0, 0, 0, 1}, {6, 0, 6}), 1), 5);
  EXPECT_EQ(g.rec.Centring->Code, 'F');
  EXPECT_EQ(ClassifySeitzMx(g.rec, op({-1, 0, 0, 0, -1, 0, 0, 0, -1}, {0, 6, 6}), 1), 6);
  EXPECT_EQ(ClassifySeitzMx(g.rec, op({0, -1, 0, 1, 0, 0, 0, 0, 1}, {0, 0, 0}), 1), 0);
}

// The crystal's lattice codes of the centrings, both ways, in the order of TabCentring.
TEST(SgSeitz, LatticeCodesAndLetters)
{
  const std::pair<char, int> pairs[] = {{'P', 1}, {'A', 2}, {'B', 3}, {'C', 4}, {'F', 5},
                                        {'I', 6}, {'R', 7}, {'S', 8}, {'T', 9}};
  for (auto [letter, code] : pairs) {
    EXPECT_EQ(LatticeCode(letter), code) << letter;
    EXPECT_EQ(LatticeLetter(code), letter) << code;
    EXPECT_EQ(TabCentring[code - 1].Code, letter) << code;
  }
  for (char letter : {'p', 'r', 'Q', ' ', '\0'}) EXPECT_EQ(LatticeCode(letter), 0) << letter;
  for (int code : {-1, 0, 10}) EXPECT_EQ(LatticeLetter(code), 0) << code;
}

// A Hall symbol read and completed, or the error it gives.
std::string complete(SgGroup& g, const char* hall)
{
  ClearSgError();
  if (!g.allocate()) return "alloc";
  ReadHallSymbol(hall, g.rec);
  if (!SgErrorText()[0]) CompleteSgInfo(g.rec);
  return SgErrorText();
}

TEST(SgHall, ErrorTexts)
{
  struct Case {
    const char* hall;
    const char* error;
  } cases[] = {
      {"P 2 2 (0 0 7)", "Error: Illegal origin shift value"},
      {"P 2 2 (0 0)", "Error: Missing origin shift values"},
      {"P 2 2 (0 0 1 2)", "Error: Too much origin shift values"},
      {"P 2 2 (0 0 1) (1 0 0)", "Error: Too much origin shift values"},
      {"P 2 2 (0 --1 0)", "Error: Illegal origin shift value"},
      {"P 5", "Error: Illegal 5-fold rotation"},
      {"K 2", "Error: Illegal lattice code"},
      {"--P 2", "Error: Illegal lattice code"},
      {"P 3 21", "Error: Screw for non-principal direction"},
      {"P 4 4", "Error: Illegal generator or need explicit axis symbol"},
      {"2 2", "Error: Illegal lattice code"},
      {"", "Error: Lattice type not specified"},
      {"  -  ", "Error: Lattice type not specified"},
      {"P 2k", "Error: Illegal character in Hall symbol"},
      {"P 8", "Error: Illegal character in Hall symbol"},
  };
  for (const Case& c : cases) {
    SgGroup g;
    EXPECT_EQ(complete(g, c.hall), c.error) << "'" << c.hall << "'";
  }
}

TEST(SgHall, ReaderCases)
{
  clearmodel();
  SgGroup g;
  // A 3-fold screw (4 twelfths along z) and the origin shift.
  ClearSgError();
  ASSERT_TRUE(g.allocate());
  ReadHallSymbol(" P 31 2c (0 0 1)", g.rec);
  ASSERT_STREQ(SgErrorText(), "");
  EXPECT_EQ(g.rec.HallShift[0], 0);
  EXPECT_EQ(g.rec.HallShift[1], 0);
  EXPECT_EQ(g.rec.HallShift[2], 1);
  bool screw = false;
  for (int i = 0; i < g.rec.SeitzCount; i++) {
    const SeitzMx& s = g.rec.ListSeitzMx[i];
    if (RotMxType(s.R) == 3 && s.T[0] == 0 && s.T[1] == 0 && s.T[2] == 4) screw = true;
  }
  EXPECT_TRUE(screw);
  EXPECT_EQ(cb.lattice, 'P');
  EXPECT_EQ(cb.latcode, 1);

  // 'P 2x1': screw along x; 'P 21x': the x opens a second generator, the screw is along z.
  for (auto [hall, t] : {std::pair<const char*, int>{"P 2x1", 0}, {"P 21x", 2}}) {
    ASSERT_EQ(complete(g, hall), "") << hall;
    ASSERT_EQ(g.rec.SeitzCount, 2) << hall;
    EXPECT_EQ(g.rec.ListSeitzMx[1].T[t], 6) << hall;
  }
  ASSERT_EQ(complete(g, "-P 1"), "");
  EXPECT_EQ(g.rec.PointOrder, 2);
  EXPECT_EQ(g.rec.CentricKind, -1);
  ASSERT_EQ(complete(g, " P 1"), "");
  EXPECT_EQ(g.rec.PointOrder, 1);
  EXPECT_EQ(g.rec.CentricKind, 0);
  // Lattice letter in lower case, S centring from the letter.
  ASSERT_EQ(complete(g, "-f 4 2 3"), "");
  EXPECT_STREQ(g.rec.HallSymbol, "-F 4 2 3");
  EXPECT_EQ(cb.lattice, 'F');
  EXPECT_EQ(cb.latcode, 5);
  // A failed letter leaves lattice and latcode as they were.
  complete(g, "K 2");
  EXPECT_EQ(cb.lattice, 'F');
}

class SgHallCentring : public ModelTest {};

// The crystal's centring comes from a symbol that gives a group, never from one that
// fails, whether after its lattice letter or only when the group is completed.
TEST_F(SgHallCentring, OnlyAGroupSetsTheCentring)
{
  struct Case {
    const char* hall;
    int read;       // ReadHallSymbol's result
    char lattice;   // afterwards, from 'C' / 4
    int latcode;
  } cases[] = {
      {"-F 5", -1, 'C', 4},
      {"I 4 4", -1, 'C', 4},
      {"R 3 (0 0 7)", -1, 'C', 4},
      {"A 2k", -1, 'C', 4},
      {"S 3 21", -1, 'C', 4},
      {"-I 2x 2\"", 0, 'C', 4},  // reads, but no generator list can be built
      {"-I 4 2", 0, 'I', 6},
      {" P 1", 0, 'P', 1},
      {"r 3", 0, 'R', 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hall);
    // The reader on its own.
    cb.lattice = 'C';
    cb.latcode = 4;
    SgGroup g;
    ASSERT_TRUE(g.allocate());
    ClearSgError();
    EXPECT_EQ(ReadHallSymbol(c.hall, g.rec), c.read);
    EXPECT_EQ(SgErrorText()[0] != 0, c.read != 0);
    if (c.read != 0) {
      EXPECT_EQ(cb.lattice, 'C');
      EXPECT_EQ(cb.latcode, 4);
    }
    // The whole group from the symbol.
    cb.lattice = 'C';
    cb.latcode = 4;
    ClearSgError();
    SgGroup h;
    int r = SgFromSymbol(h, c.hall, 1, 0);
    EXPECT_EQ(r, c.lattice == 'C' ? -1 : 0) << SgErrorText();
    EXPECT_EQ(cb.lattice, c.lattice);
    EXPECT_EQ(cb.latcode, c.latcode);
  }
}

// Every table setting's group has the centring its Hall symbol gives the crystal, so a
// group looked up aside tells the centring the crystal takes with it.
TEST_F(SgHallCentring, EveryTableSettingSetsTheCentringOfItsGroup)
{
  for (const SgNameRow& row : TabSgName) {
    cb.lattice = 'Q';
    cb.latcode = 42;
    SgGroup g;
    ClearSgError();
    ASSERT_EQ(SgFromSymbol(g, row.HallSymbol, 1, 0), 0) << row.HallSymbol;
    EXPECT_EQ(cb.lattice, g.rec.Centring->Code) << row.HallSymbol;
    EXPECT_EQ(cb.latcode, LatticeCode(g.rec.Centring->Code)) << row.HallSymbol;
  }
}

TEST(SgHall, BuiltSymbols)
{
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {" P 61", " P 61"},     {" P 4w", " P 4w"},   {" P 4cw", " P 4cw"},
      {" P 6c", " P 6c"},     {" P 62", " P 62"},   {" P 2c", " P 2c"},
  };
  for (const Case& c : cases) {
    SgGroup g;
    ASSERT_EQ(complete(g, c.in), "") << c.in;
    EXPECT_STREQ(g.rec.HallSymbol, c.out) << c.in;
  }
}

TEST(SgComplete, MonoclinicP21c)
{
  SgGroup g;
  ASSERT_EQ(complete(g, "-P 2ybc"), "");
  const SgRecord& s = g.rec;
  ASSERT_EQ(s.SeitzCount, 2);
  const int id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  const int twoy[9] = {-1, 0, 0, 0, 1, 0, 0, 0, -1};
  EXPECT_EQ(std::memcmp(s.ListSeitzMx[0].R, id, sizeof id), 0);
  EXPECT_EQ(std::memcmp(s.ListSeitzMx[1].R, twoy, sizeof twoy), 0);
  EXPECT_EQ(s.ListSeitzMx[1].T[0], 0);
  EXPECT_EQ(s.ListSeitzMx[1].T[1], 6);
  EXPECT_EQ(s.ListSeitzMx[1].T[2], 6);
  EXPECT_EQ(s.CentricKind, -1);
  EXPECT_EQ(s.PointOrder, 4);
  EXPECT_EQ(s.CrystalSystem, 2);
  EXPECT_EQ(s.UniqueAxis, 'y');
  EXPECT_EQ(s.PointGroupCode, 2042);
  EXPECT_STREQ(PointGroupName(PointGroupIndex(s.PointGroupCode)), "2/m");
  EXPECT_EQ(PointGroupClass(s.PointGroupCode), 5);
  EXPECT_STREQ(s.HallSymbol, "-P 2ybc");
  ASSERT_NE(s.TableRow, nullptr);
  EXPECT_EQ(s.TableRow->SgNumber, 14);
  EXPECT_STREQ(s.TableRow->Extension, "b1");
}

// The point-group setting of a group and its class: the two settings of a trigonal
// class apart by index, one class; every table setting of a number in the class of
// the number's first setting; nothing for the code of no group.
TEST(SgComplete, PointGroupIndexAndClass)
{
  struct Case {
    const char* hall;
    const char* name;
    int pgclass;
  } cases[] = {{" P 3 2", "312", 18}, {" P 3 2\"", "321", 18}, {"-P 2ybc", "2/m", 5}, {"-F 4 2 3", "m-3m", 32}};
  for (const Case& c : cases) {
    SgGroup g;
    ClearSgError();
    ASSERT_EQ(SgFromSymbol(g, c.hall, 1, 0), 0) << c.hall;
    EXPECT_STREQ(PointGroupName(PointGroupIndex(g.rec.PointGroupCode)), c.name) << c.hall;
    EXPECT_EQ(PointGroupClass(g.rec.PointGroupCode), c.pgclass) << c.hall;
  }
  int firstclass[kLastSgNumber + 1] = {};
  for (const SgNameRow& row : TabSgName) {
    SgGroup g;
    ClearSgError();
    ASSERT_EQ(SgFromSymbol(g, row.HallSymbol, 1, 0), 0) << row.HallSymbol;
    const int pgclass = PointGroupClass(g.rec.PointGroupCode);
    EXPECT_GE(pgclass, 1) << row.HallSymbol;
    if (!firstclass[row.SgNumber]) firstclass[row.SgNumber] = pgclass;
    EXPECT_EQ(pgclass, firstclass[row.SgNumber]) << row.HallSymbol;
  }
  EXPECT_EQ(PointGroupIndex(0), 0);
  EXPECT_EQ(PointGroupClass(0), 0);
  EXPECT_STREQ(PointGroupName(PointGroupIndex(0)), "Unknown");
}

// Builds a group from operations, as the import does.
std::string fromops(SgGroup& g, std::initializer_list<SeitzMx> ops, char centring = 'P')
{
  ClearSgError();
  if (!g.allocate()) return "alloc";
  for (const SeitzMx& s : ops)
    if (Add2ListSeitzMx(g.rec, s) != 0) return SgErrorText();
  if (centring != 'P' && AddLatticeVectors(g.rec, *FindCentring(centring)) != 0) return SgErrorText();
  ClearSgError();
  CompleteSgInfo(g.rec);
  return SgErrorText();
}

TEST(SgComplete, FromOperations)
{
  const std::initializer_list<int> id = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  const std::initializer_list<int> inv = {-1, 0, 0, 0, -1, 0, 0, 0, -1};
  const std::initializer_list<int> twoy = {-1, 0, 0, 0, 1, 0, 0, 0, -1};
  const std::initializer_list<int> my = {1, 0, 0, 0, -1, 0, 0, 0, 1};
  SgGroup g;
  // Inversion at 1/4,1/4,1/4 alone.
  ASSERT_EQ(fromops(g, {op(id, {0, 0, 0}), op(inv, {6, 6, 6})}), "");
  EXPECT_EQ(g.rec.CentricKind, 0);
  EXPECT_EQ(g.rec.ShiftedInversion, 1);
  EXPECT_EQ(g.rec.PointGroupCode, 817);
  EXPECT_STREQ(g.rec.HallSymbol, " P -1n");
  EXPECT_EQ(g.rec.TableRow, nullptr);

  // C2/c with every centring copy, and by its four representatives with the C centring.
  SgGroup all, reps;
  ASSERT_EQ(fromops(all, {op(id, {0, 0, 0}), op(twoy, {0, 0, 6}), op(inv, {0, 0, 0}), op(my, {0, 0, 6}),
                          op(id, {6, 6, 0}), op(twoy, {6, 6, 6}), op(inv, {6, 6, 0}), op(my, {6, 6, 6})}),
            "");
  ASSERT_EQ(fromops(reps, {op(id, {0, 0, 0}), op(twoy, {0, 0, 6}), op(inv, {0, 0, 0}), op(my, {0, 0, 6})}, 'C'), "");
  for (const SgGroup* x : {&all, &reps}) {
    EXPECT_EQ(x->rec.SeitzCount, 2);
    EXPECT_EQ(x->rec.CentricKind, -1);
    EXPECT_EQ(x->rec.LatticeOrder, 8);
    EXPECT_STREQ(x->rec.HallSymbol, "-C 2yc");
  }

  EXPECT_EQ(fromops(g, {op(inv, {0, 0, 0}), op(inv, {3, 0, 0})}), "Error: Illegal lattice translation");
  EXPECT_EQ(fromops(g, {op(id, {3, 0, 0})}), "Error: Illegal lattice translation");
  ASSERT_EQ(fromops(g, {op(id, {6, 6, 6})}), "");
  EXPECT_EQ(g.rec.Centring->Code, 'I');
  EXPECT_EQ(fromops(g, {op({1, 0, 0, 1, 0, 0, 0, 0, 1}, {0, 0, 0})}),
            "Error: Generators produce non-crystallographic operation");
}

}  // namespace
}  // namespace vx::test
