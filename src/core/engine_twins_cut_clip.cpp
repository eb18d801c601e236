// The clip road of the composition-plane cut (cutcrystal, engine_twins_cut.cpp), for a
// crystal that its faces close; where the clip gives up (an open crystal, a solid too
// degenerate to clip) the cut takes the triple search there. The current crystal's last
// nplane faces are its composition planes. The steps (cutbyclip):
//  1. clipcut: the crystal's faces close the solid as the corner search closed the uncut
//     crystal (at kTouch, so the cut keeps the corners and small faces that crystal
//     has), then each plane cuts it (at kCutTouch); every corner carries each plane it
//     lies on. Where the clip gives up, the road ends with the tables as they were.
//  2. cutorder: the corners and their faces put in the order of the triple search, for
//     the recorded tables and the stages after the cut.
//  3. ontoplanes: a corner the clip took as on a plane but off it by more than kTouch
//     put on its planes; corners so put on one point become one.
//  4. dropgrazing: the faces that only touch the cut solid taken off its corners.
//  5. dropbare: corners left on fewer than three faces go.
//  6. The crystal's edges go (from its first edge on): the caller builds them again from
//     the corners (findedges).
//  7. dropflat: a cut solid without volume loses its corners.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/capacity.h"
#include "core/crystal_block.h"
#include "core/engine_search.h"
#include "core/engine_twins.h"
#include "core/engine_twins_cut.h"
#include "core/keepcorners.h"
#include "core/matrix.h"
#include "core/slots.h"
#include "core/state_block.h"
#include "core/tolerances.h"
#include "core/vec3.h"

namespace vx {

namespace {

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

// Puts the clipped corners of crystal x (from its first corner on) in the order, with
// their faces in the order, that the older road, the triple search (cutcrystal, steps 5
// to 9), gives them: first the corners of the uncut crystal that the planes leave
// (`before`, in its order, each with its faces first and at the point it had), then the
// corners where plane 1, 2, ... crosses the edges (`edges`: corners 1, 2 and faces 1, 2
// per edge), each from the first such edge and solved from its two faces and the plane,
// then those where two planes meet a face, then those where three planes meet, and any
// other last. A point of the uncut crystal or solved so stands for the clip's only where
// the two agree within kSolveNear (a badly conditioned triple may put its point far
// off).
//
// The clip finds the same corners in an order of its own. This order is kept for the
// tables recorded before the clip cut closed crystals (the sample tables of
// tests/data/tables, written by vxdump while the triple search made these corners) and
// for the stages after the cut, which then see the crystal they saw before. It adds and
// drops no corner and no face of a corner: it orders them, and moves each coordinate of
// a point by no more than kSolveNear (of touchscale) to where the triple search put it.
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
  // the clip's where the two are one point.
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

}  // namespace

bool cutbyclip(int nplane)
{
  const int x = cb.ixtl;
  const int c0 = std::max(cb.cornfirst(x), 1), e0 = std::max(cb.edgefirst(x), 1);
  const Solid before = takesolid(c0, cb.ncorn, e0, cb.nedge);
  if (!clipcut(nplane)) return false;
  if (sb.iabort) return true;
  cutorder(x, nplane, before, before.edges);
  ontoplanes(x, nplane);
  dropgrazing(x, kTouch * touchscale(cb.facefirst(x), cb.nface), true);
  dropbare(x);
  cb.nedge = std::max(cb.edgefirst(x), 1) - 1;
  dropflat(x);
  return true;
}

}  // namespace vx
