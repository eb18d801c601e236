// The composition-plane cut (cutplanes): the planes become faces of the current crystal
// (steps 1 to 4) and cut off what lies beyond them (steps 5 to 9, cutcrystal), for a
// contact twin's main crystal and for the contact of an epitaxial guest; and the cut of
// the uncut main crystal on other sides of the planes for an individual (cutpiece).
//
// Steps 5 to 9 take one of two roads. A crystal that its faces close is cut by the clip
// of the corner search (engine_twins_cut_clip.cpp, its steps at its top). An open
// crystal, and a closed one whose planes leave the clip a sheet it cannot cut on, take
// the older road kept here, the triple search: its corners beyond a plane go (5), the
// planes cut its edges (6, 7), two planes meet on its faces (8) and three in a corner
// of their own, and the faces that only touch the cut solid come off its corners (9).
// What both roads share (engine_twins_cut.h): dropgrazing and dropflat.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/capacity.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/engine_search.h"
#include "core/engine_twins.h"
#include "core/engine_twins_cut.h"
#include "core/engine_twins_solve.h"
#include "core/keepcorners.h"
#include "core/messages.h"
#include "core/restore.h"
#include "core/slots.h"
#include "core/state_block.h"
#include "core/tolerances.h"
#include "core/vec3.h"

namespace vx {

static_assert(kMaxCpFace >= kMaxCp * kXtlSlots, "cpface must hold every composition plane of every crystal slot");

namespace {

// Normal of composition plane i of the current crystal (not normalised).
void planenormal(int i, double* n)
{
  int x = cb.ixtl;
  for (int k = 1; k <= 3; k++) {
    n[k - 1] = 0.0;
    if (cb.cartmode != 0) {
      n[k - 1] = cb.cpcart(k, i);
      continue;
    }
    for (int m = 1; m <= 3; m++) n[k - 1] += cb.cphkl(m, i) * cb.axisinv(m, k, x);
  }
  if (cb.cpkind(i) != 2 || cb.ntwin < 1) return;
  // Rhombic section: the plane through the twin axis t, normal t x (t x n). Plane i
  // belongs to law i (the data file writes one section per law); the law's vector is
  // computed here, since twinxtl has not run yet in this calculation.
  int law = std::min(i, std::min(cb.ntwin, kMaxCp));
  setlawvec(law);
  double t[3] = {cb.twinvec(1, law), cb.twinvec(2, law), cb.twinvec(3, law)};
  double tn[3];
  std::copy(t, t + 3, sb.rotaxis);
  std::copy(n, n + 3, cb.wvec1);
  crossvec();
  std::copy(cb.wvec2, cb.wvec2 + 3, tn);
  std::copy(tn, tn + 3, cb.wvec1);
  crossvec();
  std::copy(cb.wvec2, cb.wvec2 + 3, n);
}

// Removes the corners from the first on that the planes from face `first` on cut off
// by more than eps; the others move down in order.
void dropcutcorners(int first)
{
  const int c0 = std::max(cb.cornfirst(cb.ixtl), 1);
  if (c0 > cb.ncorn) return;
  keepcorners(c0, [first](int c) {
    for (int f = first; f <= cb.nface; f++)
      if (dot3(cb.facenorm.ptr(1, f), cb.cornxyz.ptr(1, c)) - cb.facedist(f) > sb.eps) return false;
    return true;
  });
}

// Whether the points x (3 doubles each) lie within tol of one line: the corners of a
// face that only touches the solid along an edge or at a corner.
bool online(const std::vector<const double*>& x, double tol)
{
  if (x.size() < 3) return true;
  // The line through the first point and the point farthest from it.
  auto apart = [](const double* a, const double* b, double* d) {
    for (int k = 0; k < 3; k++) d[k] = b[k] - a[k];
  };
  const double* far = x[0];
  double u[3], best = 0.0;
  for (const double* p : x) {
    double d[3];
    apart(x[0], p, d);
    if (dot3(d, d) > best) {
      best = dot3(d, d);
      far = p;
    }
  }
  if (!(std::sqrt(best) > tol)) return true;
  apart(x[0], far, u);
  for (const double* p : x) {
    double d[3], w[3];
    apart(x[0], p, d);
    cross3(u, d, w);
    if (std::sqrt(dot3(w, w) / best) > tol) return false;
  }
  return true;
}

// Whether the corners of crystal x span no volume: they lie within tol of one plane
// (a sheet), of one line (a needle) or of one point, or there are none. Planes whose
// wedge is narrower than the cut's touch distance leave a closed crystal so; it then
// has no surface and no edge to show.
bool novolume(int x, double tol)
{
  const int c0 = std::max(cb.cornfirst(x), 1);
  if (cb.ncorn - c0 + 1 < 4) return true;
  auto at = [](int c) { return cb.cornxyz.ptr(1, c); };
  auto apart = [&](int a, int c, double* d) {
    for (int k = 0; k < 3; k++) d[k] = at(c)[k] - at(a)[k];
  };
  // The corner farthest from the first, the one farthest from the line of the two, and
  // the farthest from the plane of the three.
  int a = c0;
  double best = 0.0, u[3], v[3], n[3];
  for (int c = c0; c <= cb.ncorn; c++) {
    double d[3];
    apart(c0, c, d);
    if (dot3(d, d) > best) {
      best = dot3(d, d);
      a = c;
    }
  }
  if (!(std::sqrt(best) > tol)) return true;
  apart(c0, a, u);
  int b = c0;
  double wide = 0.0;
  for (int c = c0; c <= cb.ncorn; c++) {
    double d[3], w[3];
    apart(c0, c, d);
    cross3(u, d, w);
    if (dot3(w, w) > wide) {
      wide = dot3(w, w);
      b = c;
    }
  }
  if (!(std::sqrt(wide / best) > tol)) return true;
  apart(c0, b, v);
  cross3(u, v, n);
  const double len = std::sqrt(dot3(n, n));
  for (int c = c0; c <= cb.ncorn; c++) {
    double d[3];
    apart(c0, c, d);
    if (std::fabs(dot3(d, n)) / len > tol) return false;
  }
  return true;
}

// Crystal 1 := the solid (corners and edges from 1 on).
void putsolid(const Solid& s)
{
  for (int c = 1; c <= s.ncorn(); c++) {
    for (int k = 1; k <= 3; k++) cb.cornxyz(k, c) = s.xyz[3 * (c - 1) + k - 1];
    cb.cornnf(c) = s.nf[c - 1];
    for (int a = 1; a <= s.nf[c - 1]; a++) cb.cornface(a, c) = s.faces[kMaxFpc * (c - 1) + a - 1];
  }
  for (int e = 1; e <= s.nedge(); e++)
    for (int k = 1; k <= 4; k++) cb.edgecf(k, e) = s.edges[4 * (e - 1) + k - 1];
  cb.ncorn = s.ncorn();
  cb.nedge = s.nedge();
}

}  // namespace

void dropgrazing(int x, double tol, bool onplane)
{
  const int c0 = std::max(cb.cornfirst(x), 1), f0 = std::max(cb.facefirst(x), 1);
  if (cb.nface < f0) return;
  // The corners of each face, in corner order.
  std::vector<std::vector<int>> on(static_cast<std::size_t>(cb.nface - f0) + 1);
  for (int c = c0; c <= cb.ncorn; c++)
    for (int s = 1; s <= cb.cornnf(c); s++) {
      const int f = cb.cornface(s, c);
      if (f >= f0 && f <= cb.nface && (on[f - f0].empty() || on[f - f0].back() != c)) on[f - f0].push_back(c);
    }
  std::vector<char> drop(on.size(), 0);
  for (int f = f0; f <= cb.nface; f++) {
    const std::vector<int>& at = on[f - f0];
    std::vector<const double*> x3;
    for (int c : at) x3.push_back(cb.cornxyz.ptr(1, c));
    if (!at.empty() && online(x3, tol)) drop[f - f0] = 1;
    for (int p = std::max(cb.nactwk + 1, f0);
         p <= cb.nface && onplane && f <= cb.nactwk && !at.empty() && !drop[f - f0]; p++)
      if (std::all_of(at.begin(), at.end(), [p](int c) { return oncorner(c, p); })) drop[f - f0] = 1;
  }
  // A plane that bounds the solid in the very corners of an earlier plane is that plane
  // given again (two rhombic sections of one twin axis whose indices lie in one zone
  // with it, or a plane typed twice): the earlier one alone is the face there. Kept
  // both, every corner of the face would lie on both, and every two of them would share
  // two faces.
  for (int p = std::max(cb.nactwk + 1, f0); p <= cb.nface; p++)
    for (int q = std::max(cb.nactwk + 1, f0); q < p && !drop[p - f0]; q++)
      if (!drop[q - f0] && !on[p - f0].empty() && on[q - f0] == on[p - f0]) drop[p - f0] = 1;
  for (int p = std::max(cb.nactwk + 1, f0); p <= cb.nface; p++)
    for (int f = f0; f <= cb.nactwk && !drop[p - f0]; f++)
      if (!drop[f - f0] && on[f - f0] == on[p - f0]) drop[f - f0] = 1;
  for (int c = c0; c <= cb.ncorn; c++) {
    int to = 0;
    for (int s = 1; s <= cb.cornnf(c); s++) {
      const int f = cb.cornface(s, c);
      if (f < f0 || f > cb.nface || !drop[f - f0]) cb.cornface(++to, c) = f;
    }
    cb.cornnf(c) = to;
  }
}

void dropflat(int x)
{
  const int c0 = std::max(cb.cornfirst(x), 1);
  if (cb.ncorn < c0 || !novolume(x, kCutTouch * touchscale(cb.facefirst(x), cb.nface))) return;
  cb.ncorn = c0 - 1;
  cb.cornlast(x) = cb.ncorn;
}

namespace {

// Steps 5 to 9 of the cut: the planes, the last nplane faces of the current crystal,
// cut off its corners beyond them and meet its edges and one another. A crystal that
// its faces close takes the clip road (cutbyclip, engine_twins_cut_clip.cpp); where
// the clip gives up, the triple search, whose steps 5 to 9 follow here. filter 1: only
// the crystal's own faces cut points off (the triple search).
void cutcrystal(int nplane, int filter)
{
  if (cutbyclip(nplane)) return;
  const int x = cb.ixtl;
  // An open crystal: its corners from its edges and the planes, by the triple search.
  // 5. Corners on the far side of a plane go.
  dropcutcorners(cb.nactwk + 1);

  // 6, 7. The planes cut the old edges.
  cb.nactive = cb.nface;
  TwinSolver solver;
  solver.begin();
  for (int j = 1; j <= nplane; j++)
    for (int e = std::max(cb.edgefirst(x), 1); e <= cb.nedge; e++) {
      int i = cb.edgecf(4, e), jf = cb.edgecf(3, e);
      cb.mwk = cb.facextl(jf);
      cb.lwk = cb.facextl(i);
      solver.solve(i, jf, cb.nactwk + j, filter);
      if (sb.iabort) return;
    }

  // 8. Two planes meet on the real faces.
  if (nplane >= 2)
    for (int j = 1; j < nplane; j++)
      for (int k = j + 1; k <= nplane; k++)
        for (int i = std::max(cb.facefirst(x), 1); i <= cb.nactwk; i++) {
          solver.solve(i, cb.nactwk + k, cb.nactwk + j, 0);
          if (sb.iabort) return;
        }

  // The three planes of a triple meet in a corner of their own (the centre of a cyclic
  // twin) that no edge or face above yields.
  if (nplane >= 3)
    for (int i = 1; i <= nplane - 2; i++)
      for (int j = i + 1; j < nplane; j++)
        for (int k = j + 1; k <= nplane; k++) {
          solver.solve(cb.nactwk + i, cb.nactwk + j, cb.nactwk + k, 0);
          if (sb.iabort) return;
        }

  // 9. The caller rebuilds the crystal's edges from its first edge on, between the
  // faces that bound the cut solid.
  dropgrazing(x, kMerge);
  cb.cornlast(x) = cb.ncorn;
  cb.nedge = std::max(cb.edgefirst(x), 1) - 1;
  // A closed crystal comes here when the planes leave the clip a sheet it cannot cut on.
  if (clipclosed(x)) dropflat(x);
}

// Crystal 1's tables lent to the cut of an individual: when the loan ends, however the
// cut ends, the tables get back their corners and edges (with ncorn and nedge), the
// normals of the last nplane faces, nactive, nactwk and crystal 1's corner and edge
// runs as they were when it began.
class Loan {
public:
  explicit Loan(int nplane) : solid_(takesolid(1, cb.ncorn, 1, cb.nedge))
  {
    fields_.keep(cb.nactive, cb.nactwk, cb.cornfirst(1), cb.cornlast(1), cb.edgefirst(1), cb.edgelast(1));
    for (int f = cb.nface - nplane + 1; f <= cb.nface; f++)
      for (int k = 1; k <= 3; k++) fields_.keep(cb.facenorm(k, f));
  }
  Loan(const Loan&) = delete;
  Loan& operator=(const Loan&) = delete;
  ~Loan() { putsolid(solid_); }

private:
  Solid solid_;
  Restore fields_;
};

}  // namespace

Solid takesolid(int c0, int c1, int e0, int e1)
{
  Solid s;
  for (int c = c0; c <= c1; c++) {
    for (int k = 1; k <= 3; k++) s.xyz.push_back(cb.cornxyz(k, c));
    s.nf.push_back(cb.cornnf(c));
    for (int a = 1; a <= kMaxFpc; a++) s.faces.push_back(a <= cb.cornnf(c) ? cb.cornface(a, c) : 0);
  }
  for (int e = e0; e <= e1; e++)
    for (int k = 1; k <= 4; k++) s.edges.push_back(cb.edgecf(k, e));
  return s;
}

bool addcpface(int f)
{
  if (!newcpface()) return false;
  cb.cpface(cb.ncpface) = f;
  return true;
}

void cutplanes(UncutCrystal* uncut)
{
  int x = cb.ixtl;
  int nplane = 0;
  // 1-3. The planes become faces of the crystal.
  for (int i = 1; i <= std::min(cb.ncp, kMaxCp); i++) {
    double n[3];
    planenormal(i, n);
    double len = std::sqrt(dot3(n, n));
    if (!(len > sb.eps)) {
      char text[160];
      std::snprintf(text, sizeof text, "Composition plane %d has no normal - it is left out", i);
      msgbox(text);
      continue;
    }
    if (!newface()) return;
    int f = cb.nface;
    cb.facelast(x) = f;
    cb.facextl(f) = x;
    cb.faceform(f) = 0;  // a composition plane belongs to no form
    for (int k = 1; k <= 3; k++) {
      cb.facenorm(k, f) = n[k - 1] / len;
      cb.facehkl(f, k) = cb.cphkl(k, i);
      cb.facecart(f, k) = cb.cpcart(k, i);
    }
    cb.facedist(f) = cb.epion != 0 ? cb.epidist(x) : 0.0;
    if (!addcpface(f)) return;
    nplane++;
  }
  // 4.
  cb.nactwk = cb.nface - nplane;
  // The uncut main crystal, for the individuals cut on the far side of a plane.
  bool keep = uncut && x == 1 && cb.epion == 0 && nplane > 0;
  if (keep) uncut->solid = takesolid(1, cb.ncorn, 1, cb.nedge);

  // 5 to 9.
  cutcrystal(nplane, cb.epion != 0 ? 1 : 0);
  if (keep && !sb.iabort) uncut->nplane = nplane;
}

bool cutpiece(const Solid& uncut, int nplane, const double* p, Solid& piece)
{
  const int f1 = cb.nface;
  Loan loan(nplane);
  for (int j = 1; j <= nplane; j++)
    for (int k = 1; k <= 3; k++) cb.facenorm(k, f1 - nplane + j) = p[3 * (j - 1) + k - 1];
  putsolid(uncut);
  cb.cornfirst(1) = 1;
  cb.cornlast(1) = cb.ncorn;
  cb.edgefirst(1) = 1;
  cb.edgelast(1) = cb.nedge;
  cb.nactwk = f1 - nplane;
  cutcrystal(nplane, 0);
  if (!sb.iabort) findedges();
  if (sb.iabort) return false;
  piece = takesolid(1, cb.ncorn, 1, cb.nedge);
  return true;
}

}  // namespace vx
