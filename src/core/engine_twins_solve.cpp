#include "core/engine_twins_solve.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/capacity.h"
#include "core/cornercells.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/engine_search.h"
#include "core/slots.h"
#include "core/tolerances.h"
#include "core/vec3.h"

namespace vx {

namespace {

// Bound on the difference between the point solved here and iloop's point, per unit
// of (1 + |x| + |d|) / |det|: either solve lies within some 1e-14 of that of the exact
// point, which leaves a margin of 10^4.
constexpr double kSolveSlack = 1e-10;
// Any crystal, for cutby.
constexpr int kAnyXtl = -1;

}  // namespace

int TwinSolver::bucket(std::int64_t a, std::int64_t b, std::int64_t c) const
{
  return static_cast<int>(cornerbucket(a, b, c, head_.size()));
}

void TwinSolver::begin(double touch, double cut)
{
  touch_ = touch;
  cut_ = cut;
  head_.assign(64, 0);
  next_.assign(1, 0);
  ncorn_ = 0;
  off_ = cb.nactive > cb.maxface;
  nactive_ = cb.nactive;
  int nf = std::clamp(cb.nactive, 0, cb.maxface);
  plane_.assign(nf + 1, {});
  for (int f = 1; f <= nf; f++) {
    Plane& p = plane_[f];
    for (int k = 0; k < 3; k++) p.n[k] = cb.facenorm(k + 1, f);
    p.d = cb.facedist(f);
    p.n1 = std::fabs(p.n[0]) + std::fabs(p.n[1]) + std::fabs(p.n[2]);
  }
  // Faces on an edge are the neighbours of its other face, and the faces tried by
  // crystal: a point outside a crystal is mostly cut off by one of them too, and the
  // faces on no edge (cut away) are often many. Both lists in compressed rows.
  adjstart_.assign(nf + 2, 0);
  for (int e = 1; e <= cb.nedge; e++) {
    int a = cb.edgecf(3, e), b = cb.edgecf(4, e);
    if (a < 1 || a > nf || b < 1 || b > nf) continue;
    adjstart_[a + 1]++;
    adjstart_[b + 1]++;
  }
  for (int f = 1; f <= nf + 1; f++) adjstart_[f] += adjstart_[f - 1];
  adj_.resize(adjstart_[nf + 1]);
  std::vector<int> fill(adjstart_.begin(), adjstart_.end() - 1);
  for (int e = 1; e <= cb.nedge; e++) {
    int a = cb.edgecf(3, e), b = cb.edgecf(4, e);
    if (a < 1 || a > nf || b < 1 || b > nf) continue;
    adj_[fill[a]++] = b;
    adj_[fill[b]++] = a;
  }
  auto listed = [&](int f) {
    int x = cb.facextl(f);
    return adjstart_[f + 1] > adjstart_[f] && x >= 0 && x <= kXtlSlots;
  };
  xtlstart_.assign(kXtlSlots + 2, 0);
  for (int f = 1; f <= nf; f++)
    if (listed(f)) xtlstart_[cb.facextl(f) + 1]++;
  for (int x = 1; x <= kXtlSlots + 1; x++) xtlstart_[x] += xtlstart_[x - 1];
  byxtl_.resize(xtlstart_[kXtlSlots + 1]);
  fill.assign(xtlstart_.begin(), xtlstart_.end() - 1);
  for (int f = 1; f <= nf; f++)
    if (listed(f)) byxtl_[fill[cb.facextl(f)]++] = f;
  std::fill(std::begin(recent_), std::end(recent_), 0);
  if (!off_) catchup();
  setcornerlookup([](const void* self, const double* x, int from,
                     double touch) { return static_cast<const TwinSolver*>(self)->firstnear(x, from, touch); },
                  this);
}

void TwinSolver::addcorner(int c)
{
  const double* p = cb.cornxyz.ptr(1, c);
  for (int k = 0; k < 3; k++)
    if (!(std::fabs(p[k]) <= kCornerGridRange)) off_ = true;  // NaN too
  if (off_) return;
  int b = bucket(cornercell(p[0]), cornercell(p[1]), cornercell(p[2]));
  if (static_cast<int>(next_.size()) <= c) next_.resize(c + 1, 0);
  next_[c] = head_[b];
  head_[b] = c;
}

// The grid follows the corner table: iloop only appends corners. The buckets stay at
// least twice as many as the corners.
void TwinSolver::catchup()
{
  if (cb.ncorn < ncorn_) off_ = true;
  if (off_) return;
  if (cb.ncorn * 2 > static_cast<int>(head_.size())) {
    std::size_t n = head_.size();
    while (static_cast<std::size_t>(cb.ncorn) * 2 > n) n *= 2;
    head_.assign(n, 0);
    for (int c = 1; c <= ncorn_; c++) addcorner(c);
  }
  for (int c = ncorn_ + 1; c <= cb.ncorn && !off_; c++) addcorner(c);
  ncorn_ = cb.ncorn;
}

// Calls f(c) for the corners within r of x in each coordinate (some maybe more than
// once); false as soon as f gives false, or when the search would be wide.
template <class F>
bool TwinSolver::eachnear(const double* x, double r, F f) const
{
  std::int64_t lo[3], hi[3];
  for (int k = 0; k < 3; k++) {
    // The cell range is widened by the rounding of x +- r.
    double w = r + 1e-15 * std::fabs(x[k]);
    lo[k] = cornercell(x[k] - w);
    hi[k] = cornercell(x[k] + w);
    if (hi[k] - lo[k] > 2) return false;
  }
  for (std::int64_t a = lo[0]; a <= hi[0]; a++)
    for (std::int64_t b = lo[1]; b <= hi[1]; b++)
      for (std::int64_t c = lo[2]; c <= hi[2]; c++)
        for (int p = head_[bucket(a, b, c)]; p != 0; p = next_[p]) {
          const double* q = cb.cornxyz.ptr(1, p);
          if (std::fabs(q[0] - x[0]) <= r && std::fabs(q[1] - x[1]) <= r && std::fabs(q[2] - x[2]) <= r && !f(p))
            return false;
        }
  return true;
}

// Whether face f cuts x off by more than its cut-off (kCut unless begin asked for less) plus tol per unit of |n|_1 (the
// moves of the point) plus the rounding of the scalar product.
bool TwinSolver::cuts(int f, const double* x, double tol) const
{
  const Plane& p = plane_[f];
  return dot3(p.n, x) - p.d > cut_ + p.n1 * tol + 1e-12 * std::fabs(p.d);
}

// Whether a face of crystal xtl (any crystal for kAnyXtl) among the faces from..nactive
// cuts x off, as far as tried: the faces that cut the last points off, then the
// neighbours along the edges of the triple's faces of that crystal (a point on the
// plane of such a face, or on the line of two, that lies outside the crystal lies
// beyond one of them), or, when none of these faces is on an edge, all the crystal's
// faces on edges.
bool TwinSolver::cutby(int xtl, int from, const double* x, double tol)
{
  auto fits = [&](int f) { return f >= from && f <= nactive_ && (xtl == kAnyXtl || cb.facextl(f) == xtl); };
  auto found = [this](int f, int at) {
    std::move_backward(recent_, recent_ + at, recent_ + at + 1);
    recent_[0] = f;
    return true;
  };
  for (int a = 0; a < 4; a++)
    if (fits(recent_[a]) && cuts(recent_[a], x, tol)) return found(recent_[a], a);
  bool ontriple = false;  // a face of the triple of this crystal on an edge
  for (int t : triple_)
    if (t >= 1 && t + 1 < static_cast<int>(adjstart_.size()) && (xtl == kAnyXtl || cb.facextl(t) == xtl))
      for (int q = adjstart_[t]; q < adjstart_[t + 1]; q++) {
        ontriple = true;
        if (fits(adj_[q]) && cuts(adj_[q], x, tol)) return found(adj_[q], 3);
      }
  if (ontriple) return false;
  auto scan = [&](int x0, int x1) {
    for (int q = xtlstart_[x0]; q < xtlstart_[x1]; q++)
      if (byxtl_[q] >= from && cuts(byxtl_[q], x, tol)) return found(byxtl_[q], 3);
    return false;
  };
  if (xtl == kAnyXtl) return scan(0, kXtlSlots + 1);
  return xtl >= 0 && xtl <= kXtlSlots && scan(xtl, xtl + 1);
}

// True when iloop(filter, 1) for the faces i, j, k cannot change the corner table. The
// point joins the first corner within kMerge of it (and within touch_ of its planes), from corner 1 on (from the
// current crystal's first corner while epitaxial crystals are calculated), or else becomes a corner unless a face cuts
// it off (with filter 1 a face of mwk or lwk). A corner it joins gains the three faces, with filter 1 only those of a
// crystal whose faces (from 1, or from the current crystal's first face) do not cut the point off: i and j for lwk, k
// for mwk, j only when i is on the corner or is added. Any doubt gives false; the bounds taken for the first corner and
// face hold for either start.
bool TwinSolver::idle(int i, int j, int k, int filter)
{
  if (off_ || cb.nactive != nactive_ || cb.ncorn != ncorn_) return false;
  int nf = static_cast<int>(plane_.size()) - 1;
  if (i < 1 || i > nf || j < 1 || j > nf || k < 1 || k > nf) return false;
  triple_[0] = k;
  triple_[1] = i;
  triple_[2] = j;
  const Plane& a = plane_[i];
  const Plane& b = plane_[j];
  const Plane& c = plane_[k];
  double x[3];
  double det = meet3(a.n, a.d, b.n, b.d, c.n, c.d, x);
  if (!(std::fabs(det) >= kSteepDet)) return false;
  double xm = std::max({std::fabs(x[0]), std::fabs(x[1]), std::fabs(x[2])});
  if (!(xm <= kCornerGridRange)) return false;
  double nn = std::max({dot3(a.n, a.n), dot3(b.n, b.n), dot3(c.n, c.n), 1.0});
  double slack = kSolveSlack * (1.0 + xm + nn * (std::fabs(a.d) + std::fabs(b.d) + std::fabs(c.d))) / std::fabs(det);
  // Per unit of |n|_1 in a face's cut-off: the two points apart, and the rounding.
  double tol = 4.0 * slack + 1e-12 * xm;

  // Cut-off by the faces of mwk and of lwk (filter 0: of any crystal) from fromface on:
  // -1 not yet known.
  int fromface = std::max(cb.facefirst(cb.ixtl), 1);
  int fromcorner = std::max(cb.cornfirst(cb.ixtl), 1);
  int cutm = -1, cutl = -1;
  auto cutbym = [&] {
    if (cutm < 0) cutm = cutby(filter == 1 ? cb.mwk : kAnyXtl, fromface, x, tol) ? 1 : 0;
    return cutm == 1;
  };
  auto cutbyl = [&] {
    if (filter != 1 || cb.lwk == cb.mwk) return cutbym();
    if (cutl < 0) cutl = cutby(cb.lwk, fromface, x, tol) ? 1 : 0;
    return cutl == 1;
  };
  bool near = false, joins = false;
  bool quiet = eachnear(x, kMerge + 2.0 * slack, [&](int p) {
    near = true;
    bool oni = oncorner(p, i), onj = oncorner(p, j), onk = oncorner(p, k);
    if (filter == 1) {
      if (!(oni ? onj : cutbyl())) return false;
      if (!onk && !cutbym()) return false;
    } else if (!(oni && onj && onk)) {
      return false;
    }
    if (p >= fromcorner) {
      const double* q = cb.cornxyz.ptr(1, p);
      double r = kMerge - 2.0 * slack;
      joins = joins || (cornertouches(p, i, j, k, touch_) && std::fabs(q[0] - x[0]) <= r &&
                        std::fabs(q[1] - x[1]) <= r && std::fabs(q[2] - x[2]) <= r);
    }
    return true;
  });
  if (!quiet) return false;
  if (joins) return true;
  // No certain join: the point must be cut off. With corners near it the faces from
  // fromface on decide; they cut it off for iloop's test too.
  if (near) return cutbym() || (filter == 1 && cutbyl());
  if (filter != 1) return cutby(kAnyXtl, 1, x, tol);
  return cutby(cb.mwk, 1, x, tol) || (cb.lwk != cb.mwk && cutby(cb.lwk, 1, x, tol));
}

TwinSolver::~TwinSolver() { setcornerlookup(nullptr, nullptr); }

int TwinSolver::firstnear(const double* x, int from, double touch) const
{
  if (off_ || ncorn_ != cb.ncorn) return -1;
  int best = 0;
  bool told = eachnear(x, kMerge, [&](int p) {
    if (p >= from && (best == 0 || p < best) && cornertouches(p, cb.iwk, cb.jwk, cb.kwk, touch)) best = p;
    return true;
  });
  return told ? best : -1;
}

void TwinSolver::solve(int i, int j, int k, int filter)
{
  if (idle(i, j, k, filter)) {
    skipped_++;
    return;
  }
  loadtriple(i, j, k);
  iloop(filter, 1, touch_, cut_);
  solved_++;
  catchup();
}

}  // namespace vx
