// The composition-plane cut (cutplanes): the planes become faces of the current crystal
// and cut off what lies beyond them, for a contact twin's main crystal and for the
// contact of an epitaxial guest; and the cut of the uncut main crystal on other sides
// of the planes for an individual (cutpiece).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/capacity.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/engine_search.h"
#include "core/engine_twins.h"
#include "core/engine_twins_solve.h"
#include "core/keepcorners.h"
#include "core/matrix.h"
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

// Takes off the corners of crystal x each face that does not bound the cut solid with
// an area of its own: a face that only touches the solid along an edge or at a corner
// (where a plane runs through an edge, the faces beyond it meet the kept part along
// that edge), and a face in the plane of a cut plane (a contact plane placed in a face
// of the crystal), whose corners the plane's face lists. Its corners would otherwise
// share three faces, and findedges could take the wrong two. tol: the distance within
// which the corners of such a face lie on one line (that at which the corners were told
// apart).
//
// onplane: the corners carry the planes they lie on (the clip of the cut), so a face
// that only touches the solid where a plane runs has every corner on that plane. Its
// corners are then told apart as the plane was (at the cut's touch distance), which a
// line test cannot do: a small face of the crystal, as wide as that distance, would
// pass for one. tol then only takes off the faces left with corners on one line as
// the single crystal's corners were told apart.
void dropgrazing(int x, double tol, bool onplane = false)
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

// Takes off the corners of crystal x left on fewer than three faces once dropgrazing
// took off the faces that only touch the cut solid: a corner of a small face that a
// plane passes within its touch distance, whose other corners the plane took as one,
// lies on an edge of the crystal, not at a corner of it.
void dropbare(int x)
{
  const int c0 = std::max(cb.cornfirst(x), 1);
  const bool lastcrystal = cb.cornlast(x) == cb.ncorn;
  keepcorners(c0, [](int c) {
    std::vector<int> faces;
    for (int s = 1; s <= cb.cornnf(c); s++)
      if (std::find(faces.begin(), faces.end(), cb.cornface(s, c)) == faces.end()) faces.push_back(cb.cornface(s, c));
    return faces.size() >= 3;
  });
  if (lastcrystal) cb.cornlast(x) = cb.ncorn;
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

// Takes off every corner of crystal x when they span no volume (novolume, within the
// cut's touch distance).
void dropflat(int x)
{
  const int c0 = std::max(cb.cornfirst(x), 1);
  if (cb.ncorn < c0 || !novolume(x, kCutTouch * touchscale(cb.facefirst(x), cb.nface))) return;
  cb.ncorn = c0 - 1;
  cb.cornlast(x) = cb.ncorn;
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

// The solid of the current crystal's faces and its nplane composition planes (its last
// faces) by the clip of the corner search: the crystal's faces close the solid as the
// corner search closed the uncut crystal (at kTouch, so the cut keeps the corners and
// small faces that crystal has), then each plane cuts it. Every corner carries the
// planes it lies on (within kCutTouch) however near a plane passes an edge or a
// corner, and the planes meet one another and the faces wherever the solid has such a
// corner, whatever is drawn of them. The crystal's corners are made again from its
// first on. False, with the tables as they were, when the faces leave the solid open.
bool clipcut(int nplane)
{
  const int x = cb.ixtl;
  const int f0 = std::max(cb.facefirst(x), 1);
  const int n = cb.nface - f0 + 1;
  if (n < 4 || n > kMaxFace) return false;
  std::vector<int> active(static_cast<std::size_t>(n));
  for (int p = 1; p <= n; p++) {
    active[static_cast<std::size_t>(p - 1)] = cb.iactive(p);
    cb.iactive(p) = f0 + p - 1;
  }
  const int ncorn = cb.ncorn, first = cb.cornfirst(x);
  cb.ncorn = std::max(first, 1) - 1;
  cb.nactive = n;
  const bool closed = clipcorners(kTouch, nplane, kCutTouch);
  for (int p = 1; p <= n; p++) cb.iactive(p) = active[static_cast<std::size_t>(p - 1)];
  cb.nactive = cb.nface;
  if (!closed) {
    cb.ncorn = ncorn;
    cb.cornfirst(x) = first;
  }
  return closed;
}

// The point of the faces i, j, k as iloop solves it; false when their determinant is
// within eps of 0.
bool solveface3(int i, int j, int k, double* x)
{
  const int f[3] = {i, j, k};
  double m[9], inv[9], d = 0.0;
  for (int r = 0; r < 3; r++)
    for (int c = 0; c < 3; c++) m[r + 3 * c] = cb.facenorm(c + 1, f[r]);
  det3(m, d);
  if (std::fabs(d) <= sb.eps) return false;
  inv3(m, inv, d);
  for (int r = 0; r < 3; r++)
    x[r] = inv[r] * cb.facedist(i) + inv[r + 3] * cb.facedist(j) + inv[r + 6] * cb.facedist(k);
  return true;
}

// The clipped corners of crystal x (from its first corner on) put in the order, and
// with the faces in the order, that the cut by the edges gives them: first the corners
// of the uncut crystal that the planes leave (`before`, in its order, each with its
// faces first and where it lies), then the corners where plane 1, 2, ... crosses the
// edges (`edges`: corners 1, 2 and faces 1, 2 per edge), each from the first such edge
// and solved from its two faces and the plane, then those where planes meet faces or
// one another. The record of the tables and each stage after the cut see the crystal
// they saw before the cut was made by clipping.
void cutorder(int x, int nplane, const Solid& before, const std::vector<int>& edges)
{
  const int c0 = std::max(cb.cornfirst(x), 1), nc = cb.ncorn - c0 + 1;
  if (nc <= 0) return;
  const int p0 = cb.nface - nplane;  // plane j is face p0 + j
  struct Corner {
    std::vector<int> faces;
    double xyz[3];
    long key[4];
  };
  std::vector<Corner> all(static_cast<std::size_t>(nc));
  for (int c = c0; c <= cb.ncorn; c++) {
    Corner& k = all[static_cast<std::size_t>(c - c0)];
    for (int s = 1; s <= cb.cornnf(c); s++) k.faces.push_back(cb.cornface(s, c));
    for (int a = 0; a < 3; a++) k.xyz[a] = cb.cornxyz(a + 1, c);
    k.key[0] = 9;
    k.key[1] = k.key[2] = k.key[3] = 0;
  }
  // The point a corner had, or its solve by the edge's faces and the plane, stands for
  // the clip's where the two are one point (a badly conditioned triple may put it far
  // off).
  const double near = kSolveNear * touchscale(cb.facefirst(x), cb.nface);
  auto close = [near](const double* a, const double* b) {
    return std::fabs(a[0] - b[0]) <= near && std::fabs(a[1] - b[1]) <= near && std::fabs(a[2] - b[2]) <= near;
  };
  auto has = [](const Corner& k, int f) { return std::find(k.faces.begin(), k.faces.end(), f) != k.faces.end(); };
  // Faces first in the given order, then the others as they are.
  auto lead = [](Corner& k, const std::vector<int>& first) {
    std::vector<int> rest;
    for (int f : k.faces)
      if (std::find(first.begin(), first.end(), f) == first.end()) rest.push_back(f);
    k.faces = first;
    k.faces.insert(k.faces.end(), rest.begin(), rest.end());
  };
  std::vector<char> taken(all.size(), 0);
  // 1. The corners of the uncut crystal: their faces name one point.
  for (int c = 0; c < before.ncorn(); c++) {
    const int n = before.nf[static_cast<std::size_t>(c)];
    std::vector<int> faces(before.faces.begin() + kMaxFpc * c, before.faces.begin() + kMaxFpc * c + n);
    for (std::size_t q = 0; q < all.size(); q++) {
      if (taken[q] || n < 3 || !std::all_of(faces.begin(), faces.end(), [&](int f) { return has(all[q], f); }))
        continue;
      taken[q] = 1;
      lead(all[q], faces);
      const double* y = &before.xyz[static_cast<std::size_t>(3 * c)];
      if (close(y, all[q].xyz)) std::copy(y, y + 3, all[q].xyz);
      all[q].key[0] = 0;
      all[q].key[1] = c;
      break;
    }
  }
  // 2. The planes across the edges, then the planes on the faces and one another.
  const int ne = static_cast<int>(edges.size() / 4);
  for (std::size_t q = 0; q < all.size(); q++) {
    if (taken[q]) continue;
    Corner& k = all[q];
    auto place = [&](long group, long a, long b, long c, int i, int j, int l) {
      k.key[0] = group;
      k.key[1] = a;
      k.key[2] = b;
      k.key[3] = c;
      lead(k, {i, j, l});
      double y[3];
      if (solveface3(i, j, l, y) && close(y, k.xyz)) std::copy(y, y + 3, k.xyz);
    };
    bool done = false;
    for (int j = 1; j <= nplane && !done; j++) {
      if (!has(k, p0 + j)) continue;
      for (int e = 0; e < ne && !done; e++) {
        const int a = edges[static_cast<std::size_t>(4 * e + 2)], b = edges[static_cast<std::size_t>(4 * e + 3)];
        if (has(k, a) && has(k, b)) {
          place(1, j, e, 0, b, a, p0 + j);
          done = true;
        }
      }
    }
    for (int j = 1; j < nplane && !done; j++)
      for (int l = j + 1; l <= nplane && !done; l++)
        for (int i = std::max(cb.facefirst(x), 1); i <= p0 && !done; i++)
          if (has(k, p0 + j) && has(k, p0 + l) && has(k, i)) {
            place(2, j, l, i, i, p0 + l, p0 + j);
            done = true;
          }
    for (int i = 1; i <= nplane - 2 && !done; i++)
      for (int j = i + 1; j < nplane && !done; j++)
        for (int l = j + 1; l <= nplane && !done; l++)
          if (has(k, p0 + i) && has(k, p0 + j) && has(k, p0 + l)) {
            place(3, i, j, l, p0 + i, p0 + j, p0 + l);
            done = true;
          }
  }
  std::stable_sort(all.begin(), all.end(), [](const Corner& a, const Corner& b) {
    return std::lexicographical_compare(a.key, a.key + 4, b.key, b.key + 4);
  });
  for (int c = c0; c <= cb.ncorn; c++) {
    const Corner& k = all[static_cast<std::size_t>(c - c0)];
    cb.cornnf(c) = static_cast<int>(k.faces.size());
    for (std::size_t s = 0; s < k.faces.size(); s++) cb.cornface(static_cast<int>(s) + 1, c) = k.faces[s];
    for (int a = 0; a < 3; a++) cb.cornxyz(a + 1, c) = k.xyz[a];
  }
}

// Puts each corner of crystal x that the clip took as on a composition plane (the last
// nplane faces) but that lies off it by more than the corner search tells apart (a
// plane within the cut's touch distance of an edge or a corner of the crystal) on its
// planes: where it is solved from every plane it carries (up to three) and as many of
// its faces, the point that its other faces cut off least, the best conditioned of
// those. The face in a plane then lies in that plane, as the face of every individual
// in it does: the individuals meet there without a gap. Corners so put on one point
// become one.
void ontoplanes(int x, int nplane)
{
  const int c0 = std::max(cb.cornfirst(x), 1), p0 = cb.nface - nplane;
  const double scale = touchscale(cb.facefirst(x), cb.nface), off = kTouch * scale, near = kSolveNear * scale;
  std::vector<int> moved;
  for (int c = c0; c <= cb.ncorn; c++) {
    std::vector<int> planes, faces;
    double worst = 0.0;
    for (int s = 1; s <= cb.cornnf(c); s++) {
      const int f = cb.cornface(s, c);
      if (std::find(planes.begin(), planes.end(), f) != planes.end() ||
          std::find(faces.begin(), faces.end(), f) != faces.end())
        continue;
      // A plane given twice (its normal and distance those of a plane listed) is one
      // plane: with both in a triple, no triple would solve.
      auto same = [f, off](int g) {
        bool on = std::fabs(cb.facedist(f) - cb.facedist(g)) <= off;
        for (int k = 1; k <= 3; k++) on = on && std::fabs(cb.facenorm(k, f) - cb.facenorm(k, g)) <= kTouch;
        return on;
      };
      if (f > p0 && std::any_of(planes.begin(), planes.end(), same)) continue;
      if (f > p0) {
        planes.push_back(f);
        worst = std::max(worst, std::fabs(dot3(cb.facenorm.ptr(1, f), cb.cornxyz.ptr(1, c)) - cb.facedist(f)));
      } else {
        faces.push_back(f);
      }
    }
    if (planes.empty() || !(worst > off)) continue;
    // The triples: the planes (three at most) and faces to make up three.
    std::vector<std::array<int, 3>> triples;
    const std::size_t np = planes.size(), nf = faces.size();
    if (np == 1)
      for (std::size_t i = 0; i < nf; i++)
        for (std::size_t j = i + 1; j < nf; j++) triples.push_back({faces[i], faces[j], planes[0]});
    else if (np == 2)
      for (std::size_t i = 0; i < nf; i++) triples.push_back({faces[i], planes[0], planes[1]});
    else
      for (std::size_t i = 0; i < np; i++)
        for (std::size_t j = i + 1; j < np; j++)
          for (std::size_t k = j + 1; k < np; k++) triples.push_back({planes[i], planes[j], planes[k]});
    double best[3], cutby = 0.0, cond = 0.0;
    bool have = false;
    for (const auto& t : triples) {
      double y[3];
      if (!solveface3(t[0], t[1], t[2], y)) continue;
      bool far = false;
      for (int a = 0; a < 3; a++) far = far || std::fabs(y[a] - cb.cornxyz(a + 1, c)) > near;
      if (far) continue;
      double out = 0.0;
      for (int f : faces) out = std::max(out, dot3(cb.facenorm.ptr(1, f), y) - cb.facedist(f));
      double m[9], d = 0.0;
      for (int r = 0; r < 3; r++)
        for (int k = 0; k < 3; k++) m[r + 3 * k] = cb.facenorm(k + 1, t[static_cast<std::size_t>(r)]);
      det3(m, d);
      if (have && (out > cutby + off || (out >= cutby - off && std::fabs(d) <= cond))) continue;
      have = true;
      std::copy(y, y + 3, best);
      cutby = out;
      cond = std::fabs(d);
    }
    if (have) {
      for (int a = 0; a < 3; a++) cb.cornxyz(a + 1, c) = best[a];
      moved.push_back(c);
    }
  }
  // Two corners put on one point (the ends of a short edge of the crystal that runs
  // across a plane within its touch distance, each solved on the plane and the edge's
  // faces) are one corner on the faces of both: two would make an edge of no length.
  std::vector<char> gone(static_cast<std::size_t>(cb.ncorn - c0 + 1), 0);
  auto same = [off](int a, int b) {
    for (int k = 1; k <= 3; k++)
      if (!(std::fabs(cb.cornxyz(k, a) - cb.cornxyz(k, b)) <= off)) return false;
    return true;
  };
  bool any = false;
  for (int c : moved)
    for (int d = c0; d <= cb.ncorn; d++) {
      if (d == c || gone[static_cast<std::size_t>(d - c0)] || gone[static_cast<std::size_t>(c - c0)] || !same(c, d))
        continue;
      const int keep = std::min(c, d), drop = std::max(c, d);
      for (int s = 1; s <= cb.cornnf(drop); s++)
        if (!oncorner(keep, cb.cornface(s, drop)) && !addcornface(keep, cb.cornface(s, drop))) return;
      gone[static_cast<std::size_t>(drop - c0)] = 1;
      any = true;
    }
  if (!any) return;
  const bool lastcrystal = cb.cornlast(x) == cb.ncorn;
  keepcorners(c0, [&](int c) { return !gone[static_cast<std::size_t>(c - c0)]; });
  if (lastcrystal) cb.cornlast(x) = cb.ncorn;
}

// Steps 5 to 9 of the cut: the planes, the last nplane faces of the current crystal,
// cut off its corners beyond them and meet its edges and one another. filter 1: only
// the crystal's own faces cut points off.
void cutcrystal(int nplane, int filter)
{
  int x = cb.ixtl;
  const int c0 = std::max(cb.cornfirst(x), 1), e0 = std::max(cb.edgefirst(x), 1);
  const Solid before = takesolid(c0, cb.ncorn, e0, cb.nedge);
  if (clipcut(nplane)) {
    if (sb.iabort) return;
    cutorder(x, nplane, before, before.edges);
    ontoplanes(x, nplane);
    dropgrazing(x, kTouch * touchscale(cb.facefirst(x), cb.nface), true);
    dropbare(x);
    cb.nedge = std::max(cb.edgefirst(x), 1) - 1;
    dropflat(x);
    return;
  }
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
