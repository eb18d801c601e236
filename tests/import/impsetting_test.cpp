// The setting an imported crystal is drawn in: every table setting, given by spglib's
// operators or by its Hall symbol in a cell that fits it, and every type in other cells
// and at another origin, imports with its number, its default forms close it, and it
// draws with the file's symmetry; a cell that fits no setting lowers the class. (The
// cases the users met, C m and C 2/m in a primitive cell and P 1 1 21/m, are checked
// cell by cell in imp_cif_test.cpp.)
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/cell.h"
#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/engine.h"
#include "core/freshstart.h"
#include "core/state_block.h"
#include "import/impback.h"
#include "import/import.h"
#include "spacegroup/sg_lib.h"
#include "spacegroup/sg_oracle.h"
#include "spacegroup/spacegroup.h"
#include "support/fixture.h"

namespace vx {
namespace {

using test::OpKey;

class ImportSetting : public test::ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    fresh();
  }
  void fresh()
  {
    resetnewmodel();
    SetImportType(3);
    begindataset(0);
    ui.clear();
  }
  std::vector<std::string> messages() const
  {
    std::vector<std::string> out;
    for (const auto& e : ui.events)
      if (e.kind == "message" || e.kind == "question") out.push_back(e.text);
    return out;
  }
  static ImportHeader header(const double cell[6])
  {
    ImportHeader h{};
    std::snprintf(h.title, sizeof h.title, "%s", "setting");
    std::copy(cell, cell + 6, h.cell);
    h.havecell = true;
    h.lattype = 1;
    h.nocentre = 1;  // the centre comes with the operators or the symbol
    return h;
  }
  // Whether the forms the import gave close the crystal by themselves: calculated
  // without the question for imaginary edges, without bounding faces.
  bool defaultsclose()
  {
    ui.clear();
    ui.answers.push_back(ui::Answer::Ok);  // to see the bounding faces should it ask
    calcxtl();
    return !sb.iabort && ui.count("question") == 0 && cb.imagedges == 0 && cb.nface == cb.nrealface;
  }
  // Replaces the crystal's forms by (1 2 3), which no operation but the identity keeps,
  // and the six pinacoid faces, which close a crystal of any class.
  static void testforms()
  {
    const int hkl[7][3] = {{1, 2, 3}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    cb.nform = 0;
    for (const auto& h : hkl) {
      const int f = ++cb.nform;
      for (int k = 0; k < 3; k++) cb.formhkl(f, k + 1) = h[k];
      cb.formdist(f) = 1.0 + 0.1 * f;
    }
    cb.formfirst(1) = 1;
    cb.formlast(1) = cb.nform;
  }
};

// A cell the operations fit: a triclinic metric averaged over their rotations (a point
// x' = R x keeps its length), so that every rotation keeps lengths and angles.
void fittingcell(const std::vector<OpKey>& ops, double cell[6])
{
  const double a = 5.1, b = 6.3, c = 7.7, cal = std::cos(1.40), cbe = std::cos(1.68), cga = std::cos(1.81);
  const double g0[3][3] = {
      {a * a, a * b * cga, a * c * cbe}, {a * b * cga, b * b, b * c * cal}, {a * c * cbe, b * c * cal, c * c}};
  double g[3][3] = {};
  std::set<std::array<int, 9>> rots;
  for (const OpKey& k : ops) rots.insert({k[0], k[1], k[2], k[3], k[4], k[5], k[6], k[7], k[8]});
  for (const auto& r : rots)
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++)
        for (int p = 0; p < 3; p++)
          for (int q = 0; q < 3; q++) g[i][j] += r[3 * p + i] * g0[p][q] * r[3 * q + j] / double(rots.size());
  for (int i = 0; i < 3; i++) cell[i] = std::sqrt(g[i][i]);
  cell[3] = std::acos(g[1][2] / (cell[1] * cell[2])) * 180.0 / M_PI;
  cell[4] = std::acos(g[0][2] / (cell[0] * cell[2])) * 180.0 / M_PI;
  cell[5] = std::acos(g[0][1] / (cell[0] * cell[1])) * 180.0 / M_PI;
}

using Rot = std::array<int, 9>;  // rows
using Hkl = std::array<int, 3>;

// The faces the calculation made for the crystal's forms, by their indices: all of
// them, and those of its first form alone.
void madefaces(std::set<Hkl>& all, std::set<Hkl>& first)
{
  for (int g = cb.facefirst(1); g >= 1 && g <= cb.facelast(1); g++) {
    if (cb.faceform(g) == 0) continue;
    const Hkl h = {cb.facehkl(g, 1), cb.facehkl(g, 2), cb.facehkl(g, 3)};
    all.insert(h);
    if (cb.faceform(g) == cb.formfirst(1)) first.insert(h);
  }
}

// The faces of the forms under the rotations t on the crystal's axes: (h k l) goes to
// (h k l) T (over a group, the T^-1 of the points' x' = T x are the T themselves).
std::set<Hkl> images(const std::vector<Hkl>& forms, const std::set<Rot>& t)
{
  std::set<Hkl> out;
  for (const Hkl& h : forms)
    for (const Rot& r : t) {
      Hkl img{};
      for (int j = 0; j < 3; j++)
        for (int i = 0; i < 3; i++) img[j] += h[i] * r[3 * i + j];
      out.insert(img);
    }
  return out;
}

using Metric = std::array<double, 9>;

Metric metric(const double c[6])
{
  const double d = M_PI / 180.0;
  const double ca = std::cos(c[3] * d), cbe = std::cos(c[4] * d), cg = std::cos(c[5] * d);
  return {c[0] * c[0],      c[0] * c[1] * cg,  c[0] * c[2] * cbe, c[0] * c[1] * cg, c[1] * c[1],
          c[1] * c[2] * ca, c[0] * c[2] * cbe, c[1] * c[2] * ca,  c[2] * c[2]};
}

double dotg(const Metric& g, const double* u, const double* v)
{
  double s = 0.0;
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) s += u[i] * g[3 * i + j] * v[j];
  return s;
}

// Whether the crystal's class, on its axes, is the file's point group on the file's
// axes carried over to them: some change of basis (each new axis a vector of the file's
// axes with components in wholes, halves or thirds from -3 to 3) gives the crystal's cell from
// the file's, and carries the file's rotations R (spglib's) onto matrices T = P^-1 R P
// on the crystal's axes whose images of the crystal's forms are the faces the
// calculation made: the whole orbit of the first form, (1 2 3) with no operation but
// the identity keeping it, and every face of all forms.
bool samesymmetry(const double filecell[6], const std::set<Rot>& filerots)
{
  const Metric g = metric(filecell);
  double cell[6];
  getcell(1, cell);
  const Metric want = metric(cell);
  std::set<Hkl> made, first;
  madefaces(made, first);
  if (first.size() != filerots.size()) return false;
  std::vector<Hkl> forms;
  for (int f = cb.formfirst(1); f >= 1 && f <= cb.formlast(1); f++)
    forms.push_back({cb.formhkl(f, 1), cb.formhkl(f, 2), cb.formhkl(f, 3)});
  if (forms.empty()) return false;
  std::vector<std::array<double, 3>> axes[3];
  for (int den = 1; den <= 3; den++)
    for (int i = -3 * den; i <= 3 * den; i++)
      for (int j = -3 * den; j <= 3 * den; j++)
        for (int k = -3 * den; k <= 3 * den; k++) {
          const double v[3] = {double(i) / den, double(j) / den, double(k) / den};
          const double vv = dotg(g, v, v);
          for (int a = 0; a < 3; a++)
            if (std::fabs(vv - want[4 * a]) <= 1e-6 * want[4 * a]) axes[a].push_back({v[0], v[1], v[2]});
        }
  const double tol = 1e-6 * std::max({want[0], want[4], want[8]});
  for (const auto& a : axes[0])
    for (const auto& b : axes[1]) {
      if (std::fabs(dotg(g, a.data(), b.data()) - want[1]) > tol) continue;
      for (const auto& c : axes[2]) {
        if (std::fabs(dotg(g, a.data(), c.data()) - want[2]) > tol ||
            std::fabs(dotg(g, b.data(), c.data()) - want[5]) > tol)
          continue;
        const double p[9] = {a[0], b[0], c[0], a[1], b[1], c[1], a[2], b[2], c[2]};
        const double det = p[0] * (p[4] * p[8] - p[5] * p[7]) - p[1] * (p[3] * p[8] - p[5] * p[6]) +
                           p[2] * (p[3] * p[7] - p[4] * p[6]);
        if (std::fabs(det) < 1e-9) continue;
        double inv[9];
        for (int i = 0; i < 3; i++)
          for (int j = 0; j < 3; j++) {
            const int r0 = (j + 1) % 3, r1 = (j + 2) % 3, c0 = (i + 1) % 3, c1 = (i + 2) % 3;
            inv[3 * i + j] = (p[3 * r0 + c0] * p[3 * r1 + c1] - p[3 * r0 + c1] * p[3 * r1 + c0]) / det;
          }
        std::set<Rot> got;
        bool whole = true;
        for (const Rot& r : filerots) {
          Rot t{};
          for (int i = 0; i < 3 && whole; i++)
            for (int j = 0; j < 3 && whole; j++) {
              double e = 0.0;
              for (int k = 0; k < 3; k++)
                for (int l = 0; l < 3; l++) e += inv[3 * i + k] * r[3 * k + l] * p[3 * l + j];
              t[3 * i + j] = static_cast<int>(std::lround(e));
              whole = std::fabs(e - t[3 * i + j]) < 1e-6;
            }
          got.insert(t);
        }
        if (whole && images({forms[0]}, got) == first && images(forms, got) == made) return true;
      }
    }
  return false;
}

std::set<Rot> rotations(const std::vector<OpKey>& ops)
{
  std::set<Rot> rots;
  for (const OpKey& k : ops) rots.insert({k[0], k[1], k[2], k[3], k[4], k[5], k[6], k[7], k[8]});
  return rots;
}

// Every table setting, from spglib's operators on the operators road and from its Hall
// symbol on the symbol road, in a cell that fits it: the number is the setting's, the
// default forms of its class close the crystal, and with the forms (1 2 3) and the six
// pinacoid faces it calculates without a question and makes the faces of the file's
// point group (samesymmetry).
TEST_F(ImportSetting, EveryTableSettingDrawsWithItsOwnSymmetry)
{
  std::vector<std::string> faults;
  int carried = 0;
  for (const SgNameRow& row : TabSgName) {
    const std::vector<OpKey> ops = test::spglibops(row.SgNumber, row.Extension);
    ASSERT_FALSE(ops.empty()) << row.HallSymbol;
    const std::set<Rot> rots = rotations(ops);
    double cell[6];
    fittingcell(ops, cell);
    for (int impsym : {1, 0}) {
      const std::string what = std::string(row.HallSymbol) + (impsym ? " (operators)" : " (Hall symbol)");
      fresh();
      sb.impsym = impsym;
      ImportHeader h = header(cell);
      if (impsym) {
        for (const OpKey& k : ops) addsymop(test::xyztext(k).c_str());
        h.haveops = true;
      } else {
        std::snprintf(h.hallsymbol, sizeof h.hallsymbol, "%s", row.HallSymbol);
      }
      if (!importfinish(false, h)) {
        faults.push_back(what + ": not imported");
        continue;
      }
      const std::vector<std::string> said = messages();
      carried += !said.empty() && said.back().rfind("Space group", 0) == 0;
      if (cb.sgnum != row.SgNumber) faults.push_back(what + ": number " + std::to_string(cb.sgnum));
      if (!defaultsclose()) faults.push_back(what + ": its default forms do not close");
      testforms();
      ui.clear();
      calcxtl();
      if (sb.iabort || ui.count("question") > 0) {
        faults.push_back(what + ": not calculated");
        continue;
      }
      if (!samesymmetry(cell, rots)) faults.push_back(what + ": not the file's symmetry");
    }
  }
  EXPECT_EQ(faults, std::vector<std::string>{});
  EXPECT_GT(carried, 0);
}

// The notices of an import that do not hold for the crystal it gave, which draws with
// the file's symmetry in a cell that fits its group (so that its axes are its group's):
// every notice on the axes, and the notice on a setting without symbols of the tables
// unless the crystal's Hall symbol is no table setting's (and always that one when it
// is none), which names the symbols the crystal keeps and no other: "Unable to assign
// space-group symbols" only for a crystal that keeps none.
std::vector<std::string> untrue(const std::vector<std::string>& said)
{
  static const std::set<std::string> axes = {
      "Warning: space group does not match axis type",
      "Error - crystal axes are rhombohedral and space group is non-rhombohedral",
      "Error - space group is rhombohedral and crystal axes are non-rhombohedral"};
  const std::string nosymbols = "in a non-standard cell or origin";
  const std::string hall = trimmed(cb.sghall.c_str()), hm = trimmed(cb.sghm.c_str());
  bool named = false;
  for (const SgNameRow& row : TabSgName) named = named || std::string(row.HallSymbol) == cb.sghall.c_str();
  std::vector<std::string> out;
  auto unnamed = [&](const std::string& m) { return m.find(nosymbols) != std::string::npos; };
  // What the notice must say of the symbols kept: each of them, and "Unable to assign
  // space-group symbols" only when there is none.
  auto keeps = [&](const std::string& m) {
    const bool none = m.rfind("Unable to assign space-group symbols", 0) == 0;
    const bool namesall = (hall.empty() || m.find("the Hall symbol " + hall + ", and is used") != std::string::npos) &&
                          (hm.empty() || m.find("the symbol " + hm) != std::string::npos);
    return none == (hall.empty() && hm.empty()) && namesall;
  };
  for (const std::string& m : said)
    if (axes.count(m) || (unnamed(m) && (named || !keeps(m)))) out.push_back(m);
  if (!named && std::none_of(said.begin(), said.end(), unnamed)) out.push_back("(no " + nosymbols + ")");
  return out;
}

// Every type in other cells and at another origin, as files give them, each with its
// own operators: primitive cells of centred lattices (C m in the cell b, (a-b)/2, -c),
// permuted and sheared axes, a hexagonal cell with gamma 60 (a, -b, -c), the unique
// axis along a or b, and cells twice or four times as large with a centring not the
// type's own (P 4 as C 4, I 4/m m m as F 4/m m m, C 2 as I 2, any lattice as C, I and
// F). The operators road, and the symbol road with the Hall symbol of the operators
// beside them (as files give both), give the type's number, default forms that close,
// and draw with the file's symmetry; none is refused, and the notices are those of the
// crystal given, none left from the setting it was carried from.
TEST_F(ImportSetting, EveryTypeInOtherCellsDrawsWithItsOwnSymmetry)
{
  struct Basis {
    int m[9];
    int den;
    const char* kind;
  };
  static const Basis bases[] = {
      {{1, 0, 0, 0, 1, 0, 0, 0, 1}, 1, "primitive cell"},
      {{1, 0, 0, 1, 1, 0, 0, 0, 1}, 1, "sheared"},
      {{0, 0, 1, 1, 0, 0, 0, 1, 0}, 1, "axes permuted"},
      {{0, 1, 0, 0, 0, 1, 1, 0, 0}, 1, "axes permuted the other way"},
      {{1, 1, 1, 0, 1, 1, 0, 0, 1}, 1, "sheared twice"},
      {{1, 0, 0, 0, -1, 0, 0, 0, -1}, 1, "a, -b, -c"},
      {{1, -1, 0, 1, 1, 0, 0, 0, 2}, 2, "C-centred"},
      {{-1, 1, 1, 1, -1, 1, 1, 1, -1}, 2, "I-centred"},
      {{0, 1, 1, 1, 0, 1, 1, 1, 0}, 2, "F-centred"},
  };
  static const int shift[3] = {1, 2, 3};
  std::vector<std::string> faults;
  std::set<std::string> kinds;
  int number = 0, tried = 0, byhall = 0, carried = 0;
  for (const SgNameRow& row : TabSgName) {
    if (row.SgNumber == number) continue;
    number = row.SgNumber;
    const std::vector<OpKey> standard = test::spglibops(row.SgNumber, row.Extension);
    for (const Basis& b : bases) {
      int a[9];
      test::mul3(a, b.m, test::primitivecell(row.HallSymbol[1]));
      if (test::det3(a) < 0)
        for (int& e : a) e = -e;
      const std::vector<OpKey> ops = test::carried(standard, a, shift, b.den);
      if (ops.empty() || !test::writable(ops)) continue;  // no file gives these
      tried++;
      kinds.insert(b.kind);
      double cell[6];
      fittingcell(ops, cell);
      // The Hall symbol of the operators, as the program writes it (none when no
      // symbol reads back as them).
      fresh();
      for (const OpKey& k : ops) addsymop(test::xyztext(k).c_str());
      cb.acentric(1) = 1;
      const std::string hall = spgfromops(nullptr, true) ? cb.sghall.c_str() : "";
      for (const int impsym : {1, 0}) {
        if (impsym == 0 && hall.empty()) continue;
        byhall += impsym == 0;
        std::string what = std::to_string(number) + " (" + b.kind + ") as";
        if (impsym == 0) what += " Hall symbol '" + hall + "' with";
        for (const OpKey& k : ops) (what += " ") += test::xyztext(k);
        fresh();
        sb.impsym = impsym;
        for (const OpKey& k : ops) addsymop(test::xyztext(k).c_str());
        ImportHeader h = header(cell);
        h.haveops = true;
        if (impsym == 0) std::snprintf(h.hallsymbol, sizeof h.hallsymbol, "%s", hall.c_str());
        if (!importfinish(false, h)) {
          faults.push_back(what + ": refused");
          continue;
        }
        const std::vector<std::string> said = messages();
        carried += !said.empty() && said.back().rfind("Space group", 0) == 0;
        for (const std::string& m : untrue(said)) faults.push_back(what + ": said \"" + m + "\"");
        if (cb.sgnum != number) faults.push_back(what + ": number " + std::to_string(cb.sgnum));
        if (!defaultsclose()) faults.push_back(what + ": its default forms do not close");
        testforms();
        ui.clear();
        calcxtl();
        if (sb.iabort || ui.count("question") > 0)
          faults.push_back(what + ": not calculated");
        else if (!samesymmetry(cell, rotations(ops)))
          faults.push_back(what + ": not the file's symmetry");
      }
    }
  }
  EXPECT_EQ(kinds.size(), std::size(bases));
  EXPECT_GE(tried, 1000);
  EXPECT_GE(byhall, 600);
  EXPECT_GT(carried, 0);
  EXPECT_EQ(faults, std::vector<std::string>{});
}

// Operators whose cell fits no setting of their group (a 2-fold about c in a cell whose
// alpha is 80): the class becomes 1, said once, the number stays the group's and the
// cell the file's, and the crystal gets the six default forms of class 1, which
// calculate to a parallelepiped (8 corners).
TEST_F(ImportSetting, ACellThatFitsNoSettingLowersTheClass)
{
  const double cell[6] = {5.1, 6.2, 7.3, 80.0, 90.0, 105.0};
  sb.impsym = 1;
  for (const char* op : {"x,y,z", "-x,-y,z"}) addsymop(op);
  ImportHeader h = header(cell);
  h.haveops = true;
  ASSERT_TRUE(importfinish(false, h));
  EXPECT_EQ(messages(), std::vector<std::string>{"The cell does not fit the symmetry operators - point group 1 used"});
  EXPECT_EQ(cb.sgnum, 3);
  EXPECT_EQ(cb.ipg, 1);
  EXPECT_DOUBLE_EQ(cb.cellal(1), 80.0);
  EXPECT_EQ(cb.formlast(1) - cb.formfirst(1) + 1, 6);
  ui.clear();
  calcxtl();
  EXPECT_EQ(sb.iabort, 0);
  EXPECT_EQ(cb.ncorn, 8);
}

}  // namespace
}  // namespace vx
