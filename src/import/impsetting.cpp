// Carrying an imported crystal to the table setting of its space group where the
// program's class needs it.
#include "import/impsetting.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/addform.h"
#include "core/cell.h"
#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/engine.h"
#include "core/engine_classes.h"
#include "core/engine_faces.h"
#include "core/messages.h"
#include "core/tolerances.h"
#include "spacegroup/spacegroup.h"

namespace vx {

namespace {

constexpr const char* kCarried =
    "Space group %d needs its standard setting: cell transformed to a = %g, b = %g, c = %g, alpha = %g, beta = %g, "
    "gamma = %g";
constexpr const char* kLowered = "The cell does not fit the symmetry operators - point group %s used";

// A structure file rounds its cell: a cell fits a group when averaging its metric over
// the group moves no edge by more than this fraction and no angle by more than this
// many degrees.
constexpr double kEdgeFit = 0.005;
constexpr double kAngleFit = 0.5;

using Mat = std::array<int, 9>;  // rows

// The rotations of the group, once each, on the crystal's axes: an R-centred group
// read on hexagonal axes is taken to the rhombohedral axes of a crystal that has them
// (primitive coordinates q x). A face (h k l) of a crystal whose points move as
// x' = R x goes to (h k l) R^-1; over the group that is the set of the R.
std::vector<Mat> grouprots(const SgRecord& sg, bool rhomb)
{
  std::vector<SeitzMx> all(kSeitzCapacity);
  const int n = FullGroupOps(sg, all.data(), kSeitzCapacity);
  const int* q = rhomb && sg.Centring && sg.Centring->Code == 'R' ? sg.ToPrimitiveMx : nullptr;
  int adj[9];
  int det = 1;
  if (q) {
    RotMxCofactors(q, adj);
    det = RotMxDeterminant(q);
  }
  std::vector<Mat> out;
  for (int i = 0; i < n; i++) {
    Mat r;
    std::copy(all[static_cast<std::size_t>(i)].R, all[static_cast<std::size_t>(i)].R + 9, r.begin());
    if (q && det != 0) {
      int p[9];
      RotMxProduct(p, q, r.data());
      RotMxProduct(p, p, adj);
      for (int k = 0; k < 9; k++) r[static_cast<std::size_t>(k)] = p[k] / det;
    }
    if (std::find(out.begin(), out.end(), r) == out.end()) out.push_back(r);
  }
  std::sort(out.begin(), out.end());
  return out;
}

bool fits(const double a[6], const double b[6])
{
  for (int i = 0; i < 3; i++)
    if (std::fabs(a[i] - b[i]) > kEdgeFit * b[i]) return false;
  for (int i = 3; i < 6; i++)
    if (std::fabs(a[i] - b[i]) > kAngleFit) return false;
  return true;
}

// The setting to prefer among those that carry the group: the shortest edges, then
// the fewest acute angles (a monoclinic beta above 90).
bool better(const double a[6], const double b[6])
{
  const double la = a[0] + a[1] + a[2], lb = b[0] + b[1] + b[2];
  if (std::fabs(la - lb) > 1e-9 * (la + lb)) return la < lb;
  auto acute = [](const double c[6]) { return (c[3] < 90.0 - 1e-9) + (c[4] < 90.0 - 1e-9) + (c[5] < 90.0 - 1e-9); };
  return acute(a) < acute(b);
}

const SgNameRow* firstrow(int number)
{
  for (const SgNameRow& row : TabSgName)
    if (row.SgNumber == number) return &row;
  return nullptr;
}

// The changes of basis that carry the rhombohedral setting of number (the table's
// row on rhombohedral axes) onto its first table setting; none without such a row.
std::vector<SgBasis> rhombbases(int number)
{
  std::vector<SgBasis> bases;
  for (const SgNameRow& row : TabSgName) {
    if (row.SgNumber != number || row.Extension[0] != 'R') continue;
    SgGroup g;
    const bool read = SgGroupAside(g, row.HallSymbol, 1, 0);
    ClearSgError();
    if (read) SgStandardBases(g.rec, bases);
    break;
  }
  return bases;
}

// The forms of the current crystal on the new axes: the indices of a plane go as the
// axes, (h k l) P, reduced.
void carryforms(const SgBasis& b)
{
  const int x = cb.ixtl;
  for (int f = cb.formfirst(x); f >= 1 && f <= cb.formlast(x) && f <= cb.nform; f++) {
    int h[3];
    for (int j = 0; j < 3; j++)
      h[j] = cb.formhkl(f, 1) * b.P[j] + cb.formhkl(f, 2) * b.P[3 + j] + cb.formhkl(f, 3) * b.P[6 + j];
    reducehkl(h[0], h[1], h[2]);
    for (int j = 0; j < 3; j++) cb.formhkl(f, j + 1) = h[j];
  }
}

// The current crystal's cell (into cell) and the cell of its metric averaged over the
// rotations (into ideal): whether the one fits the other (fits).
bool fitsmetric(const std::vector<Mat>& rots, double cell[6], double ideal[6])
{
  getcell(cb.ixtl, cell);
  metriccell(averagedmetric(cellmetric(cell), rots), ideal);
  return fits(cell, ideal);
}

// A cell that fits the group on its own axes takes the group's metric (a file rounds
// its cell: a right angle may come as 89.99996), and the crystal system of that
// metric. A value the average leaves within rounding keeps the file's digits; a cell
// that does not fit is left as it is (false).
bool keepgroupmetric(const std::vector<Mat>& rots)
{
  const int x = cb.ixtl;
  double cell[6], ideal[6];
  if (!fitsmetric(rots, cell, ideal)) return false;
  for (int i = 0; i < 6; i++)
    if (std::fabs(ideal[i] - cell[i]) <= 1e-12 * std::fabs(cell[i])) ideal[i] = cell[i];
  if (std::equal(ideal, ideal + 6, cell)) return true;
  setcell(x, ideal);
  cellsystem();
  return true;
}

// Whether the class's operators are the group's rotations (on the file's axes) on the
// crystal's axes, the cell then taking the group's metric. A cell a little off
// rhombohedral axes, which cellsystem's tolerances (those of rounding) do not call
// rhombohedral, is taken onto them when its group's rotations are its class's there
// and the cell fits the group, as a cell as far off any other system's is.
bool classfits(const std::vector<Mat>& rots)
{
  const int x = cb.ixtl;
  const bool rhomb = cb.rhombax(x) != 0;
  if (classops(cb.ipg, rhomb, cb.altorient != 0) == rots) {
    keepgroupmetric(rots);
    return true;
  }
  if (rhomb || classops(cb.ipg, true, cb.altorient != 0) != rots) return false;
  double cell[6];
  getcell(x, cell);
  if (keepgroupmetric(rots) && cb.rhombax(x)) return true;
  setcell(x, cell);
  cellsystem();
  return false;
}

SettingFit lower()
{
  const int x = cb.ixtl;
  setpgclass(cb.acentric(x) ? 1 : 2);
  msgbox(strformat(kLowered, classdisplay(pgsymbol(cb.xtlclass(x))).c_str()).c_str());
  return SettingFit::Lowered;
}

}  // namespace

void cellsystem()
{
  const int x = cb.ixtl;
  double cell[6];
  getcell(x, cell);
  // A structure file gives its cell rounded (angles to a few decimals), so its right
  // angles and equal edges are found within the import's tolerances.
  const CellSystem s = crystalsystem(cell, kImportAngleTol, kImportLengthTol);
  cb.xtlsys(x) = s.system;
  cb.rhombax(x) = s.system == 4 ? 1 : 0;
  if (s.system == 2) cb.uniqaxis = s.uniqueaxis;
}

bool nearrhombaxes()
{
  // The 3-fold axis along the body diagonal: the axes taken round.
  static const std::vector<Mat> kTurns = {Mat{0, 0, 1, 1, 0, 0, 0, 1, 0}, Mat{0, 1, 0, 0, 0, 1, 1, 0, 0},
                                          Mat{1, 0, 0, 0, 1, 0, 0, 0, 1}};
  double cell[6], ideal[6];
  // Axes at right angles are rhombohedral ones too (a ferroelectric perovskite's R cell
  // is a cube a tenth of a degree off), but the unit cube stands for no cell at all: a
  // file without one gets it, and an R group on it keeps the tables' setting.
  return fitsmetric(kTurns, cell, ideal) && !std::equal(cell, cell + 6, kUnitCell);
}

bool onrhombaxes(bool rlattice) { return cb.rhombax(cb.ixtl) != 0 || (rlattice && nearrhombaxes()); }

bool namesrhombsetting(const char* hm)
{
  const char* at = hm + std::strspn(hm, " ");
  if (*at != 'R') return false;
  const char* choice = std::strrchr(at, ':');
  if (choice) return std::toupper(static_cast<unsigned char>(choice[1 + std::strspn(choice + 1, " ")])) == 'R';
  return onrhombaxes(true);
}

SettingFit fitsetting(const SgRecord& sg)
{
  setpgnum();
  // An R-centred group stands on a cell whose axes are rhombohedral within the rounding
  // a cell fits its group by as on one exactly on them: its rotations are taken to those
  // axes, and the cell takes the group's metric there.
  const bool rcentred = sg.Centring && sg.Centring->Code == 'R';
  const bool rhomb = onrhombaxes(rcentred && trigonalgroup(sg.CrystalSystem));
  if (classfits(grouprots(sg, rhomb))) return SettingFit::Fits;

  // 1. The settings of the group's number. An R-centred group read on hexagonal axes
  // stands for its rhombohedral setting on these axes, and is carried as that setting
  // is (axes at right angles are rhombohedral ones the class is not drawn on).
  std::vector<SgBasis> bases;
  const int number = SgStandardBases(sg, bases);
  return carrytotable(number, rhomb && rcentred ? rhombbases(number) : bases);
}

SettingFit fittype(const SgOpsType& t)
{
  const SgNameRow* row = firstrow(t.number);
  if (!row) return lower();
  {
    SgGroup target;
    const bool read = SgGroupAside(target, row->HallSymbol, 1, 0);
    ClearSgError();
    if (!read) return lower();
    // The class of the type on the file's axes, as for operators the table has no
    // symbols for.
    cb.altorient = 0;
    setpgclass(PointGroupIndex(target.rec.PointGroupCode));
  }
  const std::vector<Mat> rots(t.rotations.begin(), t.rotations.end());
  if (classfits(rots)) return SettingFit::Fits;
  return carrytotable(t.number, t.bases);
}

SettingFit carrytotable(int number, const std::vector<SgBasis>& bases)
{
  const int x = cb.ixtl;
  // The table's group of that setting, looked up aside: the crystal takes its centring
  // only when it takes the setting.
  const SgNameRow* row = firstrow(number);
  if (!row || bases.empty()) return lower();
  SgGroup target;
  const bool read = SgGroupAside(target, row->HallSymbol, 1, 0);
  ClearSgError();
  if (!read) return lower();

  // 2. The shortest cell among them, which must fit the group.
  double cell[6];
  getcell(x, cell);
  const CellMetric g = cellmetric(cell);
  const SgBasis* best = nullptr;
  double bestcell[6] = {};
  for (const SgBasis& b : bases) {
    double c[6];
    metriccell(carriedmetric(g, b.P, b.den), c);
    if (!best || better(c, bestcell)) {
      best = &b;
      std::copy(c, c + 6, bestcell);
    }
  }
  double ideal[6];
  metriccell(averagedmetric(carriedmetric(g, best->P, best->den), grouprots(target.rec, false)), ideal);
  if (!fits(bestcell, ideal)) return lower();

  // 3. Cell, forms, symbols, centring and class of that setting, as the operators of
  // a table setting give them.
  cb.lattice = target.rec.Centring->Code;
  cb.latcode = LatticeCode(cb.lattice);
  setcell(x, ideal);
  cellsystem();
  carryforms(*best);
  cb.acentric(x) = target.rec.CentricKind == 0 ? 1 : 0;
  takerow(*row, target.rec);
  setpgnum();
  msgbox(strformat(kCarried, number, ideal[0], ideal[1], ideal[2], ideal[3], ideal[4], ideal[5]).c_str());
  return SettingFit::Carried;
}

}  // namespace vx
