#include "core/cartswitch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/cell.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/engine_classes.h"
#include "core/engine_faces.h"
#include "core/individual.h"
#include "core/lastface.h"
#include "core/matrix.h"
#include "core/messages.h"
#include "core/state_block.h"
#include "core/tolerances.h"
#include "core/vec3.h"

namespace vx {

namespace {

using Vec = std::array<double, 3>;
using Hkl = std::array<int, 3>;

// Forms of a general position in every class and orientation: no index is 0, none
// equals another or the sum of two in size, so no operation of a group leaves them where
// they are. Linearly independent, so the images of the three fix each operation.
constexpr int kGeneral[3][3] = {{1, 3, 8}, {3, 8, 1}, {8, 1, 3}};

// Largest index searched when a vector is taken back to whole indices.
constexpr int kMaxBackIndex = 48;
// How close a scaled component must come to a whole number.
constexpr double kWholeTol = 1e-4;

// Crystal axes in model coordinates before any view turn: direct axes and reciprocal
// axes, [axis][component].
struct Axes {
  double dir[3][3];
  double rec[3][3];
};

// The crystals whose forms have a run of the form table: the main crystal, and the
// epitaxial crystals when there are some (a calculated twin counts its individuals in
// nxtl, all of them copies of the main crystal).
int formcrystals()
{
  if (!cb.epion) return 1;
  return std::max(lastxtl(), 1);
}

int crystalofform(int f)
{
  for (int x = 1; x <= formcrystals(); x++)
    if (f >= cb.formfirst(x) && f <= cb.formlast(x)) return x;
  return 1;
}

// Vector of indices through axes: v = sum of idx(i) ax[i].
Vec through(const double ax[3][3], const int* idx)
{
  Vec v{0, 0, 0};
  for (int i = 0; i < 3; i++)
    for (int k = 0; k < 3; k++) v[k] += idx[i] * ax[i][k];
  return v;
}

Vec unit(Vec v)
{
  normalise3(v.data());
  return v;
}

// The operations of the point group of crystal x as matrices on face normals (column by
// column, as symmat): the engine expands the three general forms, and image i of each is
// the same operation R_i on indices, so R_i = [images] [forms]^-1 and on normals
// M_i = A* R_i A*^-1. Works on the model and leaves the caller to put it back.
// Returns the number of operations; 0 when the three forms did not give as many faces.
int groupmatrices(int x, const Axes& ax, std::vector<std::array<double, 9>>& out)
{
  std::vector<Hkl> images[3];
  for (int p = 0; p < 3; p++) {
    cb.ixtl = x;
    cb.nface = 0;
    cb.keeprep = 0;
    sb.iabort = 0;
    cb.formfirst(x) = cb.formlast(x) = 1;
    for (int k = 1; k <= 3; k++) cb.formhkl(1, k) = kGeneral[p][k - 1];
    cb.formdist(1) = 1.0;
    expandforms();
    if (sb.iabort) return 0;
    for (int f = cb.facefirst(x); f <= cb.facelast(x); f++)
      images[p].push_back({cb.facehkl(f, 1), cb.facehkl(f, 2), cb.facehkl(f, 3)});
  }
  size_t n = images[0].size();
  if (n == 0 || n > static_cast<size_t>(kMaxSymMat) || images[1].size() != n || images[2].size() != n) return 0;

  double forminv[9], d;
  int l[3], m[3];
  for (int c = 0; c < 3; c++)
    for (int r = 0; r < 3; r++) forminv[r + 3 * c] = kGeneral[c][r];
  matinv(forminv, 3, d, l, m);
  double astar[9], astarinv[9];
  for (int c = 0; c < 3; c++)
    for (int r = 0; r < 3; r++) astar[r + 3 * c] = ax.rec[c][r];
  det3(astar, d);
  if (d == 0.0) return 0;
  inv3(astar, astarinv, d);

  out.clear();
  for (size_t i = 0; i < n; i++) {
    double op[9], r[9], mm[9];
    for (int c = 0; c < 3; c++)
      for (int row = 0; row < 3; row++) op[row + 3 * c] = images[c][i][row];
    std::copy(forminv, forminv + 9, r);
    matmul3(op, r);  // R_i
    std::copy(astarinv, astarinv + 9, mm);
    matmul3(r, mm);
    matmul3(astar, mm);  // A* R_i A*^-1
    std::array<double, 9> a;
    std::copy(mm, mm + 9, a.begin());
    out.push_back(a);
  }
  return static_cast<int>(n);
}

// Unrotated axes of crystal x from its cell; false when the cell gives none (the
// message has been shown).
bool cellaxes(int x, Axes& ax)
{
  cb.ixtl = x;
  sb.iabort = 0;
  if (!setaxes()) return false;
  for (int i = 1; i <= 3; i++)
    for (int k = 1; k <= 3; k++) {
      ax.dir[i - 1][k - 1] = cb.axismat(i, k, x);
      ax.rec[i - 1][k - 1] = cb.axisinv(i, k, x);
    }
  return true;
}

// Whole indices of vector v in the axes of crystal: a plane normal n = sum h_i a*_i
// has h_i = n . a_i, a direction v = sum u_i a_i has u_i = v . a*_i; scaled to the
// smallest whole numbers. False when none up to kMaxBackIndex fit.
bool backindices(const Vec& v, const Axes& ax, bool direction, Hkl& out)
{
  double c[3];
  double big = 0.0;
  for (int i = 0; i < 3; i++) {
    c[i] = dot3(v.data(), direction ? ax.rec[i] : ax.dir[i]);
    big = std::max(big, std::fabs(c[i]));
  }
  if (!(big > 0.0) || !std::isfinite(big)) return false;
  for (int i = 0; i < 3; i++) c[i] /= big;
  for (int s = 1; s <= kMaxBackIndex; s++) {
    bool whole = true;
    for (int i = 0; i < 3 && whole; i++) whole = std::fabs(s * c[i] - std::round(s * c[i])) <= kWholeTol * s;
    if (!whole) continue;
    for (int i = 0; i < 3; i++) out[i] = static_cast<int>(std::lround(s * c[i]));
    return true;
  }
  return false;
}

bool samevec(const Vec& a, const double* b)
{
  for (int k = 0; k < 3; k++)
    if (std::fabs(a[k] - b[k]) > 1e-9 * std::max(1.0, std::fabs(a[k]))) return false;
  return true;
}

// What tocartesian wrote and what the Cartesian mode may overwrite of the standard
// crystal, for the way back.
struct Kept {
  bool valid = false;
  int nform = 0, ntwin = 0, ncp = 0, nfill = 0, epion = 0;
  std::vector<std::array<double, 6>> cells;  // crystal 1..formcrystals()
  std::vector<int> rhombax, xtlsys, xtlclass;
  std::vector<std::string> pgsym;
  int nsymmat = 0;
  std::vector<std::array<double, 9>> symmat;  // the main crystal's, as written
  std::vector<std::array<int, 2>> runs;      // formfirst, formlast
  std::vector<Vec> formcart, twincart, cpcart, fillcart;
  std::vector<std::array<Vec, 4>> epicart;   // host face, host direction, guest face, guest direction
};
Kept kept;

Vec tabvec(const double* p) { return {p[0], p[1], p[2]}; }

// What tocartesian works out of the standard crystals on the model: each crystal's
// axes, its group's matrices on face normals and whether it has a centre, and the
// generating operations of the main crystal's point group. [crystal] from 1.
struct Crystals {
  std::vector<Axes> axes;
  std::vector<std::vector<std::array<double, 9>>> groups;
  std::vector<int> centric;
  PgOp ops[6];
  int nops = 0;
};

// The crystals 1..nx of the standard model worked out on the model, which is then put
// back, so that only the Cartesian fields change. False (message shown) when a cell
// gives no axes.
bool readcrystals(int nx, Crystals& c)
{
  static CrystalBlock model;
  model = cb;
  const int iabort = sb.iabort;
  c.axes.assign(nx + 1, Axes{});
  c.groups.assign(nx + 1, {});
  c.centric.assign(nx + 1, 0);
  bool ok = true;
  for (int x = 1; x <= nx && ok; x++) {
    double cell[6];
    getcell(x, cell);
    if (!cellok(cell, kMinCellVolume2)) {
      msgbox((impossiblecell(x) + " - the crystal stays in the standard mode").c_str());
      ok = false;
      break;
    }
    ok = cellaxes(x, c.axes[x]);
    if (!ok) break;
    setpgnum();
    c.centric[x] = cb.ipg >= 1 && cb.ipg <= kNumClasses && pgcentric(cb.ipg) ? 1 : 0;
    if (x == 1 && cb.ipg >= 1 && cb.ipg <= kNumClasses)
      c.nops = pgoperations(cb.ipg, cb.rhombax(1) != 0, cb.altorient != 0, c.ops);
    if (x <= kSymMatXtl) groupmatrices(x, c.axes[x], c.groups[x]);
    cb = model;
  }
  cb = model;
  sb.iabort = iabort;
  return ok;
}

// The counts, cells, systems, classes and form runs of crystals 1..nx, for the way back.
void keepcrystals(int nx)
{
  kept.valid = true;
  kept.nform = cb.nform;
  kept.ntwin = cb.ntwin;
  kept.ncp = cb.ncp;
  kept.nfill = cb.nfill;
  kept.epion = cb.epion;
  for (int x = 1; x <= nx; x++) {
    std::array<double, 6> c;
    getcell(x, c.data());
    kept.cells.push_back(c);
    kept.rhombax.push_back(cb.rhombax(x));
    kept.xtlsys.push_back(cb.xtlsys(x));
    kept.xtlclass.push_back(cb.xtlclass(x));
    kept.pgsym.push_back(cb.xtlpgsym(x).c_str());
    kept.runs.push_back({cb.formfirst(x), cb.formlast(x)});
  }
}

// Forms: the unit normal of each face (h k l) in its crystal's reciprocal axes.
void formnormals(const Crystals& c)
{
  for (int f = 1; f <= cb.nform; f++) {
    const int hkl[3] = {cb.formhkl(f, 1), cb.formhkl(f, 2), cb.formhkl(f, 3)};
    Vec n = unit(through(c.axes[crystalofform(f)].rec, hkl));
    for (int k = 1; k <= 3; k++) cb.formcart(f, k) = n[k - 1];
    kept.formcart.push_back(n);
  }
}

// Symmetry: each crystal's group matrices and centre flag, and the generating symmetry
// elements of the main crystal, as the Cartesian mode draws them. The matrices are the
// point group's, read from no file: a symmetry file named before is not theirs.
void symmetrymatrices(int nx, const Crystals& c)
{
  for (int x = 1; x <= nx && x <= kSymMatXtl; x++) {
    cb.symfile(x) = "";
    const auto& g = c.groups[x];
    cb.nsymmat(x) = static_cast<int>(g.size());
    for (size_t m = 0; m < g.size(); m++)
      for (int e = 1; e <= 9; e++) cb.symmat(e, static_cast<int>(m) + 1, x) = g[m][e - 1];
    cb.acentric(x) = c.centric[x] ? 0 : 1;
  }
  kept.nsymmat = cb.nsymmat(1);
  kept.symmat = c.groups[1];
  cb.nsymop = 0;
  for (int k = 1; k <= c.nops && k <= kMaxSymOp; k++) {
    Vec d{0, 0, 0};
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) d[j] += c.ops[k - 1].dir[i] * c.axes[1].dir[i][j];
    if (!normalise3(d.data())) continue;
    cb.nsymop++;
    for (int j = 1; j <= 3; j++) cb.symopdir(j, cb.nsymop) = d[j - 1];
    cb.symopcode(cb.nsymop) = c.ops[k - 1].code;
  }
}

// Twin laws: a mirror normal (h k l) through the reciprocal axes, a rotation axis
// [u v w] through the direct axes of the main crystal, as the engine takes them; as
// unit vectors, as the Cartesian twin operator dialog stores them (the engine takes
// the direction alone).
void twinvectors(const Crystals& c)
{
  for (int t = 1; t <= std::min(cb.ntwin, kMaxCp); t++) {
    Vec v = unit(through(cb.twinkind(t) == 2 ? c.axes[1].dir : c.axes[1].rec, cb.twinhkl.ptr(1, t)));
    for (int k = 1; k <= 3; k++) cb.twincart(k, t) = v[k - 1];
    kept.twincart.push_back(v);
  }
}

// Composition planes: the unit normal of (h k l) in the main crystal's reciprocal axes.
void planevectors(const Crystals& c)
{
  for (int p = 1; p <= std::min(cb.ncp, kMaxCp); p++) {
    Vec v = unit(through(c.axes[1].rec, cb.cphkl.ptr(1, p)));
    for (int k = 1; k <= 3; k++) cb.cpcart(k, p) = v[k - 1];
    kept.cpcart.push_back(v);
  }
}

// Fills: the unit normal of (h k l) in the fill's crystal (the main one when it names none
// of 1..nx).
void fillvectors(int nx, const Crystals& c)
{
  for (int i = 1; i <= std::min(cb.nfill, kMaxFill); i++) {
    int x = cb.fillxtl(i) >= 1 && cb.fillxtl(i) <= nx ? cb.fillxtl(i) : 1;
    Vec v = unit(through(c.axes[x].rec, cb.fillhkl.ptr(1, i)));
    for (int k = 1; k <= 3; k++) cb.fillcart(k, i) = v[k - 1];
    kept.fillcart.push_back(v);
  }
}

// Epitaxial relations: the host side in the main crystal's axes, the guest side in the
// guest's; a face as its unit normal (the host face is looked up among the face
// normals), a direction as a unit vector along it.
void epitaxyvectors(int nx, const Crystals& c)
{
  for (int n = 2; n <= nx; n++) {
    std::array<Vec, 4> e;
    for (int side = 1; side <= 2; side++) {
      const Axes& a = c.axes[side == 1 ? 1 : n];
      int faceidx[3], diridx[3];
      for (int k = 0; k < 3; k++) {
        faceidx[k] = cb.epirel(k + 1, 1, side, n);
        diridx[k] = cb.epirel(k + 1, 2, side, n);
      }
      e[2 * (side - 1)] = unit(through(a.rec, faceidx));
      e[2 * (side - 1) + 1] = unit(through(a.dir, diridx));
      for (int k = 1; k <= 3; k++) {
        cb.epicart(k, 1, side, n) = e[2 * (side - 1)][k - 1];
        cb.epicart(k, 2, side, n) = e[2 * (side - 1) + 1][k - 1];
      }
    }
    kept.epicart.push_back(e);
  }
}

// Whether the crystals are those tocartesian carried (a file read in the Cartesian mode
// since brings matrices of its own); their cells and groups come back when they are.
bool restorecrystals(int nx)
{
  bool crystals = kept.valid && kept.epion == cb.epion && static_cast<int>(kept.cells.size()) == nx &&
                  kept.nsymmat == cb.nsymmat(1);
  for (int m = 1; crystals && m <= std::min(kept.nsymmat, kMaxSymMat); m++)
    for (int e = 1; e <= 9 && crystals; e++) crystals = kept.symmat[m - 1][e - 1] == cb.symmat(e, m, 1);
  if (crystals) {
    for (int x = 1; x <= nx; x++) {
      setcell(x, kept.cells[x - 1].data());
      cb.rhombax(x) = kept.rhombax[x - 1];
      cb.xtlsys(x) = kept.xtlsys[x - 1];
      cb.xtlclass(x) = kept.xtlclass[x - 1];
      cb.xtlpgsym(x) = kept.pgsym[x - 1].c_str();
    }
  }
  return crystals;
}

// The way back to indices in the standard cells: the cells' axes, and the vectors that
// have no whole indices in them.
class Back {
public:
  // The axes of crystals 1..nx from the cells as they are now, worked out on the model,
  // which is then put back.
  explicit Back(int nx) : nx_(nx), axes_(nx + 1), hasaxes_(nx + 1, false)
  {
    static CrystalBlock model;
    model = cb;
    const int iabort = sb.iabort;
    for (int x = 1; x <= nx; x++) {
      double cell[6];
      getcell(x, cell);
      hasaxes_[x] = cellok(cell, kMinCellVolume2) && cellaxes(x, axes_[x]);
      cb = model;
    }
    sb.iabort = iabort;
  }
  // Indices back from vector v in the axes of crystal x into idx (component stride
  // `stride`), unless unchanged; a vector without whole indices is named in lost().
  void take(const char* what, int num, int x, bool direction, const Vec& v, bool unchanged, int* idx, int stride)
  {
    if (unchanged) return;
    Hkl h;
    if (x >= 1 && x <= nx_ && hasaxes_[x] && backindices(v, axes_[x], direction, h)) {
      for (int k = 0; k < 3; k++) idx[k * stride] = h[k];
      return;
    }
    char text[120];
    std::snprintf(text, sizeof text, "%s %d (%.4f %.4f %.4f)\n", what, num, v[0], v[1], v[2]);
    lost_ += text;
  }
  const std::string& lost() const { return lost_; }

private:
  int nx_;
  std::vector<Axes> axes_;
  std::vector<bool> hasaxes_;
  std::string lost_;
};

// Forms, when the crystals and their form runs are those carried (same).
void formindices(Back& back, bool same)
{
  // (form, component) tables step by the form capacity from one component to the next.
  constexpr int formstride = kMaxForm;
  for (int f = 1; f <= cb.nform; f++) {
    Vec v{cb.formcart(f, 1), cb.formcart(f, 2), cb.formcart(f, 3)};
    bool unchanged = same && samevec(kept.formcart[f - 1], v.data());
    back.take("Form", f, crystalofform(f), false, v, unchanged, cb.formhkl.ptr(f, 1), formstride);
  }
}

void twinindices(Back& back, bool crystals)
{
  for (int t = 1; t <= std::min(cb.ntwin, kMaxCp); t++) {
    Vec v = tabvec(cb.twincart.ptr(1, t));
    bool unchanged = crystals && kept.ntwin == cb.ntwin && samevec(kept.twincart[t - 1], v.data());
    back.take("Twin law", t, 1, cb.twinkind(t) == 2, v, unchanged, cb.twinhkl.ptr(1, t), 1);
  }
}

// Composition planes; a plane of kind 2 keeps its indices.
void planeindices(Back& back, bool crystals)
{
  for (int p = 1; p <= std::min(cb.ncp, kMaxCp); p++) {
    Vec v = tabvec(cb.cpcart.ptr(1, p));
    bool unchanged = (crystals && kept.ncp == cb.ncp && samevec(kept.cpcart[p - 1], v.data())) || cb.cpkind(p) == 2;
    back.take("Composition plane", p, 1, false, v, unchanged, cb.cphkl.ptr(1, p), 1);
  }
}

void fillindices(int nx, Back& back, bool crystals)
{
  for (int i = 1; i <= std::min(cb.nfill, kMaxFill); i++) {
    int x = cb.fillxtl(i) >= 1 && cb.fillxtl(i) <= nx ? cb.fillxtl(i) : 1;
    Vec v = tabvec(cb.fillcart.ptr(1, i));
    bool unchanged = crystals && kept.nfill == cb.nfill && samevec(kept.fillcart[i - 1], v.data());
    back.take("Fill", i, x, false, v, unchanged, cb.fillhkl.ptr(1, i), 1);
  }
}

void epitaxyindices(int nx, Back& back, bool crystals)
{
  for (int n = 2; n <= nx; n++)
    for (int side = 1; side <= 2; side++)
      for (int which = 1; which <= 2; which++) {
        Vec v = tabvec(cb.epicart.ptr(1, which, side, n));
        bool unchanged = crystals && samevec(kept.epicart[n - 2][2 * (side - 1) + which - 1], v.data());
        back.take(which == 1 ? "Epitaxial face of crystal" : "Epitaxial direction of crystal", n, side == 1 ? 1 : n,
                  which == 2, v, unchanged, cb.epirel.ptr(1, which, side, n), 1);
      }
}

}  // namespace

std::string cartnote()
{
  std::string note;
  if (formcrystals() > kSymMatXtl) {
    char text[200];
    std::snprintf(text, sizeof text,
                  "Symmetry matrices are kept for crystals 1 to %d only - crystals %d to %d are carried "
                  "without symmetry.\n",
                  kSymMatXtl, kSymMatXtl + 1, formcrystals());
    note += text;
  }
  return note;
}

bool tocartesian()
{
  kept = Kept{};
  if (cb.nform <= 0) {  // no crystal yet: nothing to carry
    forgetlastface();
    cb.cartmode = 1;
    return true;
  }
  const int nx = formcrystals();
  Crystals crystals;
  if (!readcrystals(nx, crystals)) return false;
  keepcrystals(nx);
  formnormals(crystals);
  symmetrymatrices(nx, crystals);
  twinvectors(crystals);
  planevectors(crystals);
  fillvectors(nx, crystals);
  epitaxyvectors(nx, crystals);
  // The last face's normal was taken along the axes of the other mode.
  forgetlastface();
  cb.cartmode = 1;
  return true;
}

void tostandard()
{
  const int nx = formcrystals();
  const bool crystals = restorecrystals(nx);
  // The forms are those tocartesian carried: each one is compared with what it was given.
  bool same = crystals && kept.nform == cb.nform;
  for (int x = 1; same && x <= nx; x++)
    same = kept.runs[x - 1][0] == cb.formfirst(x) && kept.runs[x - 1][1] == cb.formlast(x);

  // The cells are the standard ones now; vectors that are not what tocartesian made
  // go back to indices in them.
  Back back(nx);
  formindices(back, same);
  twinindices(back, crystals);
  planeindices(back, crystals);
  fillindices(nx, back, crystals);
  epitaxyindices(nx, back, crystals);

  forgetlastface();
  cb.cartmode = 0;
  kept = Kept{};
  if (!back.lost().empty()) {
    const std::string lost =
        "These vectors have no whole indices in the crystal's cell and keep the indices they had:\n" + back.lost();
    msgbox(lost.c_str());
  }
}

}  // namespace vx
