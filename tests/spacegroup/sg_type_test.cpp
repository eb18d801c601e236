// The space-group type of a group in any setting: every table setting gives its own
// number (SgTypeNumber); completed groups of settings the table does not hold (other
// centrings, cells and origins) the number the literature gives them, which spglib
// finds for the same operations; and groups the completion cannot take, from their
// operations alone (SgTypeOfOps), their number, their operations and translations, and
// changes of basis that carry their rotations onto those of the number's first table
// setting.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "sg_oracle.h"
#include "spacegroup/spacegroup.h"
#include "support/fixture.h"

namespace vx::test {
namespace {

// Every table setting, read from its Hall symbol: the row's number, the enantiomorphic
// pairs (P 41 and P 43, P 31 and P 32, ...) apart. The type search leaves the crystal's
// centring as it was: checked first, where in a run of this suite alone it is the
// first search, which makes the table's groups by reading their Hall symbols.
TEST(SgType, EveryTableSettingGivesItsNumber)
{
  clearmodel();
  SgGroup a;
  ASSERT_EQ(SgFromSymbol(a, "-A 1", 1, 0), 0);  // sets the centring A
  cb.lattice = 'Q';
  cb.latcode = 42;
  EXPECT_EQ(SgTypeNumber(a.rec), 2);
  EXPECT_EQ(cb.lattice, 'Q');
  EXPECT_EQ(cb.latcode, 42);
  std::vector<std::string> wrong;
  for (const SgNameRow& row : TabSgName) {
    SgGroup g;
    ClearSgError();
    ASSERT_EQ(SgFromSymbol(g, row.HallSymbol, 1, 0), 0) << row.HallSymbol;
    const int n = SgTypeNumber(g.rec);
    if (n != row.SgNumber) wrong.push_back(std::string(row.HallSymbol) + " -> " + std::to_string(n));
  }
  EXPECT_EQ(wrong, std::vector<std::string>{});
}

// A group completed from operator texts with a centring (the letter of TabCentring).
bool complete(SgGroup& g, const std::vector<const char*>& ops, char centring)
{
  ClearSgError();
  if (!g.allocate()) return false;
  for (const char* t : ops) {
    SeitzMx s;
    if (ParseSymXYZ(t, s, STBF) != 0 || Add2ListSeitzMx(g.rec, s) != 0) return false;
  }
  if (centring != 'P' && AddLatticeVectors(g.rec, *FindCentring(centring)) != 0) return false;
  return CompleteSgInfo(g.rec) == 0;
}

// Settings outside the table: the number as the literature relates the setting to a
// standard one, and spglib's number of the completed operations in a cell that suits
// them.
TEST(SgType, SettingsOutsideTheTable)
{
  const double triclinic[6] = {7.2, 9.1, 10.3, 94.2, 101.5, 88.7};
  const double monoclinic[6] = {7.0, 6.0, 9.0, 90, 104.0, 90};
  const double orthorhombic[6] = {5.0, 6.0, 7.0, 90, 90, 90};
  const double tetragonal[6] = {5.0, 5.0, 7.0, 90, 90, 90};
  const double hexagonal[6] = {5.0, 5.0, 12.0, 90, 90, 120};
  struct Case {
    const char* what;
    std::vector<const char*> ops;
    char centring;
    const double* cell;
    int number;
  } cases[] = {
      {"A -1: P -1 in a doubled cell", {"-x,-y,-z"}, 'A', triclinic, 2},
      {"I -1", {"-x,-y,-z"}, 'I', triclinic, 2},
      {"F -1", {"-x,-y,-z"}, 'F', triclinic, 2},
      {"C 1: P 1", {"x,y,z"}, 'C', triclinic, 1},
      {"F 1 2/m 1: C 2/m", {"-x,y,-z", "-x,-y,-z"}, 'F', monoclinic, 12},
      // The c glide with the centring 0 1/2 1/2 is a mirror at y = 1/4.
      {"F 1 2/c 1: C 2/m as well", {"-x,y,-z+1/2", "-x,-y,-z"}, 'F', monoclinic, 12},
      {"B 1 2/m 1: P 2/m, the centring in the mirror plane", {"-x,y,-z", "-x,-y,-z"}, 'B', monoclinic, 10},
      {"B 1 21/m 1: P 21/m", {"-x,y+1/2,-z", "-x,-y,-z"}, 'B', monoclinic, 11},
      {"P m m m, origin at 1/4 0 0", {"-x+1/2,-y,z", "x,-y,-z", "-x+1/2,-y,-z"}, 'P', orthorhombic, 47},
      {"P 21 21 21, origin at 1/8 1/8 0", {"-x+1/4,-y+3/4,z+1/2", "-x+3/4,y+1/2,-z+1/2"}, 'P', orthorhombic, 19},
      {"C m c e, origin at 0 1/4 1/4", {"-x,-y,z+1/2", "-x,y+1/2,-z", "-x,-y+1/2,-z+1/2"}, 'C', orthorhombic, 64},
      {"C 4/m m m: P 4/m m m", {"-y,x,z", "x,-y,-z", "-x,-y,-z"}, 'C', tetragonal, 123},
      {"F 4/m m m: I 4/m m m", {"-y,x,z", "x,-y,-z", "-x,-y,-z"}, 'F', tetragonal, 139},
      {"C 41: P 41", {"-y,x,z+1/4"}, 'C', tetragonal, 76},
      {"C 43: P 43", {"-y,x,z+3/4"}, 'C', tetragonal, 78},
      {"R -3 reverse", {"-y,x-y,z", "-x,-y,-z"}, 'T', hexagonal, 148},
      {"R 32 reverse", {"-y,x-y,z", "y,x,-z"}, 'T', hexagonal, 155},
  };
  for (const Case& c : cases) {
    SgGroup g;
    ASSERT_TRUE(complete(g, c.ops, c.centring)) << c.what << ": " << SgErrorText();
    EXPECT_EQ(g.rec.TableRow, nullptr) << c.what << " " << g.rec.HallSymbol;
    EXPECT_EQ(SgTypeNumber(g.rec), c.number) << c.what << " " << g.rec.HallSymbol;
    EXPECT_EQ(spglibtype(ourops(g.rec), c.cell), c.number) << c.what;
  }
}

// The operations of operator texts, translations in twelfths.
std::vector<SeitzMx> parsed(const std::vector<const char*>& texts)
{
  std::vector<SeitzMx> out;
  for (const char* t : texts) {
    SeitzMx s;
    EXPECT_EQ(ParseSymXYZ(t, s, STBF), 0) << t;
    out.push_back(s);
  }
  return out;
}

using Rotation = std::array<int, 9>;

// The rotations of the first table setting of a number, each once, sorted.
std::vector<Rotation> tablerotations(int number)
{
  const SgNameRow* row = nullptr;
  for (const SgNameRow& r : TabSgName)
    if (!row && r.SgNumber == number) row = &r;
  SgGroup g;
  ClearSgError();
  if (!row || SgFromSymbol(g, row->HallSymbol, 1, 0) != 0) return {};
  std::vector<SeitzMx> all(kSeitzCapacity);
  const int n = FullGroupOps(g.rec, all.data(), kSeitzCapacity);
  std::vector<Rotation> out;
  for (int i = 0; i < n; i++) {
    Rotation r;
    std::copy(all[static_cast<std::size_t>(i)].R, all[static_cast<std::size_t>(i)].R + 9, r.begin());
    if (std::find(out.begin(), out.end(), r) == out.end()) out.push_back(r);
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Rotations on the new axes of a change of basis: with x = M y, M = P / den, the
// rotation R becomes M^-1 R M = adj(P) R P / det(P); each once, sorted; empty when one
// of them is no integer matrix there.
std::vector<Rotation> onnewaxes(const std::vector<Rotation>& rotations, const SgBasis& b)
{
  int adj[9];
  RotMxCofactors(b.P, adj);
  const int det = RotMxDeterminant(b.P);
  std::vector<Rotation> out;
  for (const Rotation& r : rotations) {
    int m[9];
    RotMxProduct(m, adj, r.data());
    RotMxProduct(m, m, b.P);
    Rotation c;
    for (int k = 0; k < 9; k++) {
      if (det == 0 || m[k] % det != 0) return {};
      c[static_cast<std::size_t>(k)] = m[k] / det;
    }
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Groups the completion cannot take, from their operations alone: C 2 in its usual
// primitive cell, P 32 in the hexagonal cell a, -b, -c (gamma 60), C 2 2 2 in a
// primitive cell, P 4 in a C-centred cell twice its size; every change of basis found
// carries their rotations onto those of the number's first table setting (the origin
// shift that goes with it is not kept).
TEST(SgType, GroupsFromTheirOperationsAlone)
{
  struct Case {
    const char* what;
    std::vector<const char*> ops;
    int number, operations, translations;
    bool centric;
  } cases[] = {
      {"C 2, primitive cell", {"y,x,-z", "x,y,z"}, 5, 2, 1, false},
      {"P 32, gamma 60", {"-x-y+1/2,x,z+2/3", "y,-x-y+1/2,z+1/3", "x,y,z"}, 145, 3, 1, false},
      {"C 2 2 2, primitive cell", {"-x,-y,-x+z", "-x,y,-z", "x,-y,x-z", "x,y,z"}, 21, 4, 1, false},
      {"P 4 as C 4", {"-y,x,z", "x+1/2,y+1/2,z"}, 75, 8, 2, false},
      {"P -1, inversion off the origin in a halved cell", {"-x+1/2,-y,-z", "-x,-y,-z"}, 2, 4, 2, true},
      {"P 1, a quarter of a", {"x+1/4,y,z"}, 1, 4, 4, false},
  };
  for (const Case& c : cases) {
    SgOpsType t;
    int culprit = 0;
    ASSERT_EQ(SgTypeOfOps(parsed(c.ops), t, &culprit), SgOpsFault::None) << c.what;
    EXPECT_EQ(culprit, -1) << c.what;
    EXPECT_EQ(t.number, c.number) << c.what;
    EXPECT_EQ(t.operations, c.operations) << c.what;
    EXPECT_EQ(t.translations, c.translations) << c.what;
    EXPECT_EQ(t.centric, c.centric) << c.what;
    EXPECT_FALSE(t.bases.empty()) << c.what;
    const std::vector<Rotation> table = tablerotations(c.number);
    ASSERT_FALSE(table.empty()) << c.what;
    for (const SgBasis& b : t.bases) EXPECT_EQ(onnewaxes(t.rotations, b), table) << c.what;
  }
  // Operations that form no group: the one that spoils it is named.
  struct Bad {
    std::vector<const char*> ops;
    SgOpsFault fault;
    int culprit;
  } bad[] = {
      {{"x,y,z", "x+y,y,z"}, SgOpsFault::Crystallographic, 1},             // a shear
      {{"x,y,z", "-y,x,z", "-y,x-y,z"}, SgOpsFault::Crystallographic, 2},  // 4-fold and 3-fold about one axis
      {{"-x,-y,z", "x+1/12,y,z", "x,y+1/12,z"}, SgOpsFault::TooMany, 2},   // 144 lattice points
  };
  for (const Bad& b : bad) {
    SgOpsType t;
    int culprit = -1;
    EXPECT_EQ(SgTypeOfOps(parsed(b.ops), t, &culprit), b.fault) << b.ops[1];
    EXPECT_EQ(culprit, b.culprit) << b.ops[1];
  }
}

// A group stands on rhombohedral axes when it is trigonal with its 3-fold axis along a
// body diagonal: spglib's operations of R 3 and R -3 m on rhombohedral axes are, on
// hexagonal axes they are not, and the cubic groups, whose 3-fold axes lie along the
// body diagonals too, are not. On a cubic crystal a cubic type gives no notice that
// the group were rhombohedral.
class SgRhombAxes : public ModelTest {};

TEST_F(SgRhombAxes, OnlyTrigonalGroupsStandOnRhombohedralAxes)
{
  const struct Case {
    int number;
    const char* ext;
    bool rhomb;
  } cases[] = {
      {146, "R", true}, {166, "R", true}, {148, "H", false}, {160, "H", false}, {195, "", false},
      {200, "", false}, {221, "", false}, {227, "1", false}, {150, "", false},  {168, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.number) + c.ext);
    const std::vector<OpKey> keys = spglibops(c.number, c.ext);
    ASSERT_FALSE(keys.empty());
    std::vector<SeitzMx> ops;
    for (const OpKey& k : keys) {
      SeitzMx s{};
      std::copy(k.begin(), k.begin() + 9, s.R);
      std::copy(k.begin() + 9, k.end(), s.T);
      ops.push_back(s);
    }
    SgOpsType t;
    ASSERT_EQ(SgTypeOfOps(ops, t), SgOpsFault::None);
    ASSERT_EQ(t.number, c.number);
    SgGroup g;
    ASSERT_TRUE(SgGroupAside(g, std::to_string(c.number).c_str(), 2, 0));
    EXPECT_EQ(rhombaxesgroup(g.rec.CrystalSystem, t.rotations), c.rhomb);
    if (c.number < 195) continue;
    // A cubic crystal: the group's system is its own, and its axes are no rhombohedral ones.
    cb.ixtl = 1;
    cb.xtlsys(1) = 7;
    cb.rhombax(1) = 0;
    ui.clear();
    axisnotes(t);
    EXPECT_EQ(ui.said(), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace vx::test
