// Intercrystal corners and edges (interpen): where a face of one crystal crosses an edge
// of another, a corner of both; between the corners that share a face of each of two
// crystals, an edge, collinear overlapping edges joined into one; of three or more
// crystals, what lies inside a further crystal cut away, as no part of the surface of
// the whole crystal. The twin stage runs it over the individuals of an
// interpenetration twin, the epitaxy stage over guests and host.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/cornercells.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/engine_twins_solve.h"
#include "core/slots.h"
#include "core/state_block.h"
#include "core/tolerances.h"
#include "core/vec3.h"

namespace vx {

namespace {

// Common faces held for one corner pair in the intercrystal-edge search.
constexpr int kMaxCommon = 12;

// The end corners of the edges 1..n by coordinate (x, y, z of the first end, then of
// the second), for the crossing test.
struct EdgeEnds {
  std::vector<double> c[6];

  explicit EdgeEnds(int n)
  {
    for (auto& v : c) v.resize(n + 1);
    for (int e = 1; e <= n; e++)
      for (int s = 0; s < 2; s++)
        for (int k = 0; k < 3; k++) c[3 * s + k][e] = cb.cornxyz(k + 1, cb.edgecf(s + 1, e));
  }
};

// A run of up to kRunEdges consecutive edges whose first faces belong to one crystal,
// with a sphere about their end corners. Consecutive edges mostly share corners, so
// the sphere of a run is small.
constexpr int kRunEdges = 8;

struct EdgeRun {
  int first, last, xtl;
  double centre[3];
  double radius;
};

std::vector<EdgeRun> edgeruns(int nedge)
{
  std::vector<EdgeRun> runs;
  for (int e = 1; e <= nedge; e++) {
    int x = cb.facextl(cb.edgecf(3, e));
    if (runs.empty() || runs.back().xtl != x || e - runs.back().first >= kRunEdges)
      runs.push_back({e, e, x, {0, 0, 0}, 0.0});
    runs.back().last = e;
  }
  for (EdgeRun& r : runs) {
    double lo[3] = {HUGE_VAL, HUGE_VAL, HUGE_VAL}, hi[3] = {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (int e = r.first; e <= r.last; e++)
      for (int s = 1; s <= 2; s++)
        for (int k = 0; k < 3; k++) {
          double v = cb.cornxyz(k + 1, cb.edgecf(s, e));
          lo[k] = std::min(lo[k], v);
          hi[k] = std::max(hi[k], v);
        }
    for (int k = 0; k < 3; k++) r.centre[k] = (lo[k] + hi[k]) / 2.0;
    for (int e = r.first; e <= r.last; e++)
      for (int s = 1; s <= 2; s++) {
        const double* p = cb.cornxyz.ptr(1, cb.edgecf(s, e));
        double v[3] = {p[0] - r.centre[0], p[1] - r.centre[1], p[2] - r.centre[2]};
        r.radius = std::max(r.radius, std::sqrt(dot3(v, v)));
      }
    // NaN coordinates leave a NaN radius: the run is never passed over.
  }
  return runs;
}

// Whether every end corner of the run lies farther than margin on one side of face k
// (with a margin for the rounding of the scalar products): then crossings marks none of
// its edges.
bool clearof(const EdgeRun& r, int k, double margin)
{
  const double* n = cb.facenorm.ptr(1, k);
  double d = cb.facedist(k);
  double len = std::sqrt(dot3(n, n));
  double s = dot3(n, r.centre) - d;
  double reach = len * r.radius * (1.0 + 1e-12) +
                 1e-12 * (1.0 + std::fabs(d) + len * (std::sqrt(dot3(r.centre, r.centre)) + r.radius));
  return s - reach > margin || s + reach < -margin;
}

// Marks the edges first..last that can meet the plane of face k (cross[e - first]):
// their end corners are not both farther than margin on one side. The point of the
// edge's line on the plane lies outside the edge otherwise, where it is no corner of
// the two crystals.
void crossings(const EdgeEnds& ends, int first, int last, int k, double margin, std::vector<char>& cross)
{
  const double* n = cb.facenorm.ptr(1, k);
  const double n0 = n[0], n1 = n[1], n2 = n[2], d = cb.facedist(k);
  const double *ax = ends.c[0].data(), *ay = ends.c[1].data(), *az = ends.c[2].data();
  const double *bx = ends.c[3].data(), *by = ends.c[4].data(), *bz = ends.c[5].data();
  cross.resize(last - first + 1);
  for (int e = first; e <= last; e++) {
    double a = n0 * ax[e] + n1 * ay[e] + n2 * az[e] - d;
    double b = n0 * bx[e] + n1 * by[e] + n2 * bz[e] - d;
    cross[e - first] = !(((a > margin) & (b > margin)) | ((a < -margin) & (b < -margin)));
  }
}

// Phase 1: the corners where a face of one individual crosses an edge of another. The
// solves run face by face, each over the edges in order; runs of edges whose sphere
// lies wholly on one side of the face, and points certain to change no corner, are
// passed over.
void meetingcorners()
{
  cb.nactive = cb.nface;
  const double margin = kFar;
  std::vector<EdgeRun> runs = edgeruns(cb.nedge);
  EdgeEnds ends(cb.nedge);
  std::vector<char> cross;
  TwinSolver solver;
  solver.begin();
  for (int k = 1; k <= cb.nface; k++) {
    int mk = cb.facextl(k);
    for (const EdgeRun& r : runs) {
      if (r.xtl == mk || clearof(r, k, margin)) continue;
      crossings(ends, r.first, r.last, k, margin, cross);
      for (int e = r.first; e <= r.last; e++) {
        if (!cross[e - r.first]) continue;
        cb.mwk = mk;
        cb.lwk = r.xtl;
        solver.solve(cb.edgecf(4, e), cb.edgecf(3, e), k, 1);
        if (sb.iabort) return;
      }
    }
  }
}

// Faces shared by corners h and u, at most kMaxCommon.
int commonfaces(int h, int u, int* common)
{
  int n = 0;
  for (int a = 1; a <= cb.cornnf(h) && n < kMaxCommon; a++)
    for (int b = 1; b <= cb.cornnf(u); b++)
      if (cb.cornface(a, h) == cb.cornface(b, u)) {
        common[n++] = cb.cornface(a, h);
        break;
      }
  return n;
}

// Position code of corner p on the candidate h -> u (D = x(u) - x(h)): 0 before h,
// 1 at h, 2 inside, 3 at u, 4 beyond u; -1 when p is off the candidate's line.
int position(int p, int h, const double* dv)
{
  double eps = sb.eps;
  double t = 0.0;
  bool havet = false;
  for (int k = 1; k <= 3; k++) {
    double off = cb.cornxyz(k, p) - cb.cornxyz(k, h);
    if (std::fabs(dv[k - 1]) <= eps) {
      if (std::fabs(off) > eps) return -1;
      continue;
    }
    double r = off / dv[k - 1];
    if (!havet) {
      t = r;
      havet = true;
    } else if (std::fabs(t) <= eps ? std::fabs(r) > eps : std::fabs(r / t - 1.0) > 10.0 * eps) {
      return -1;
    }
  }
  if (t < -eps) return 0;
  if (t <= eps) return 1;
  if (t <= 1.0 - eps) return 2;
  if (t <= 1.0 + eps) return 3;
  return 4;
}

enum class Overlap { Apart, Covers, Within, Partial };

// Relation of a collinear edge to the candidate from its corners' position codes.
Overlap relation(int c1, int c2)
{
  // clang-format off
  switch (1 + c1 + 5 * c2) {
    case 1: case 25: return Overlap::Apart;
    case 4: case 5: case 9: case 10: case 16: case 17: case 21: case 22: return Overlap::Covers;
    case 7: case 8: case 12: case 13: case 14: case 18: case 19: return Overlap::Within;
    default: return Overlap::Partial;
  }
  // clang-format on
}

// Key of an unordered pair of faces.
std::uint64_t facepair(int a, int b)
{
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(std::min(a, b))) << 32 |
         static_cast<std::uint32_t>(std::max(a, b));
}

// The edge table while phase 2 runs: the edges in table order, those joined away
// marked, and the edges of each pair of faces that a candidate can have (the pairs of
// faces of two crystals on some corner, given sorted to the constructor) in table
// order. cb.nedge counts the live edges, as when each edge joined away left the table
// at once; write() puts the live edges back in order.
class EdgeBook {
public:
  explicit EdgeBook(std::vector<std::uint64_t> pairs)
      : pairs_(std::move(pairs)), head_(pairs_.size(), -1), tail_(pairs_.size(), -1)
  {
    for (int e = 1; e <= cb.nedge; e++) add(cb.edgecf(1, e), cb.edgecf(2, e), cb.edgecf(3, e), cb.edgecf(4, e));
  }

  void write() const
  {
    int e = 0;
    for (const Edge& g : edges_)
      if (g.live) {
        e++;
        cb.edgecf(1, e) = g.c1;
        cb.edgecf(2, e) = g.c2;
        cb.edgecf(3, e) = g.f1;
        cb.edgecf(4, e) = g.f2;
      }
  }

  // An edge at the end (its slot already taken in cb.nedge).
  void add(int c1, int c2, int f1, int f2)
  {
    int g = static_cast<int>(edges_.size());
    edges_.push_back({c1, c2, f1, f2, -1, true});
    int p = pair(f1, f2);
    if (p < 0) return;
    (tail_[p] < 0 ? head_[p] : edges_[tail_[p]].next) = g;
    tail_[p] = g;
  }

  // Compares the candidate h -> u on faces f1, f2 with the edges on the same two faces,
  // in table order; true when it is still to be added.
  bool merge(int h, int u, int f1, int f2)
  {
    int p = pair(f1, f2);
    if (p < 0) return true;
    double dv[3];
    for (int k = 1; k <= 3; k++) dv[k - 1] = cb.cornxyz(k, u) - cb.cornxyz(k, h);
    for (int q = head_[p]; q >= 0; q = edges_[q].next) {
      Edge& g = edges_[q];
      if (!g.live) continue;
      int c1 = position(g.c1, h, dv);
      int c2 = position(g.c2, h, dv);
      if (c1 < 0 || c2 < 0) continue;
      switch (relation(c1, c2)) {
        case Overlap::Apart: break;
        case Overlap::Covers: return false;
        case Overlap::Within: drop(g); break;
        case Overlap::Partial: drop(g); return false;
      }
    }
    return true;
  }

private:
  struct Edge {
    int c1, c2, f1, f2;
    int next;  // the next edge on the same two faces, -1 none
    bool live;
  };

  // Number of the pair of faces a, b; -1 when no candidate can have it.
  int pair(int a, int b) const
  {
    std::uint64_t key = facepair(a, b);
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key);
    return it != pairs_.end() && *it == key ? static_cast<int>(it - pairs_.begin()) : -1;
  }

  static void drop(Edge& g)
  {
    g.live = false;
    cb.nedge--;
  }

  std::vector<std::uint64_t> pairs_;
  std::vector<int> head_, tail_;  // first and last edge of each pair, -1 none
  std::vector<Edge> edges_;
};

// Whether faces f and g look the same way (within eps).
bool samenormal(int f, int g)
{
  for (int k = 1; k <= 3; k++)
    if (std::fabs(cb.facenorm(k, f) - cb.facenorm(k, g)) > sb.eps) return false;
  return true;
}

// Phase 2 for one corner pair. False when the edge table is full (iabort set unless
// the zoning picture is drawn).
bool pairedge(EdgeBook& book, int h, int u)
{
  int common[kMaxCommon];
  int n = commonfaces(h, u, common);
  if (n < 2) return true;
  bool marked[kMaxCommon] = {};
  for (int a = 0; a < n; a++)
    for (int b = a + 1; b < n; b++)
      if (cb.facextl(common[a]) == cb.facextl(common[b])) marked[a] = marked[b] = true;
  // The edge lies on the first free face and the last free face of another plane: of
  // individuals that coincide (a law that repeats a symmetry of the crystal), faces in
  // one plane are common to both corners, and the edge lies on either.
  int f1 = 0, f2 = 0;
  for (int a = 0; a < n; a++)
    if (!marked[a]) {
      if (f1 == 0)
        f1 = common[a];
      else if (!samenormal(f1, common[a]))
        f2 = common[a];
    }
  if (f2 == 0 || !book.merge(h, u, f1, f2)) return true;
  if (cb.zoning && cb.nedge + 1 > cb.maxedge) {  // zoning runs on with the edges it has
    cb.nedge = cb.maxedge;
    return false;
  }
  if (!newedge()) return false;
  book.add(h, u, f1, f2);
  return true;
}

bool coincident(int h, int u)
{
  for (int k = 1; k <= 3; k++)
    if (std::fabs(cb.cornxyz(k, h) - cb.cornxyz(k, u)) > sb.eps) return false;
  return true;
}

// Phase 2: intercrystal edges between the corners that share a face of each of two
// individuals; collinear overlapping edges are joined into one. Only corner pairs that
// share two faces of two crystals can give an edge; they are found through the corners
// of each such pair of faces, and go in the order h < u.
void meetingedges()
{
  // Every pair of faces of two crystals on a corner, with the corner, packed as face,
  // face, corner in 20 bits each (faces and corners stay below 2^20) and sorted.
  static_assert(kMaxFace < (1 << 20) && kMaxCorn < (1 << 20), "face and corner numbers fit in 20 bits");
  std::vector<std::uint64_t> on;
  for (int c = 1; c <= cb.ncorn; c++)
    for (int a = 1; a <= cb.cornnf(c); a++)
      for (int b = a + 1; b <= cb.cornnf(c); b++) {
        int fa = cb.cornface(a, c), fb = cb.cornface(b, c);
        if (cb.facextl(fa) != cb.facextl(fb))
          on.push_back((static_cast<std::uint64_t>(std::min(fa, fb)) << 40) |
                       (static_cast<std::uint64_t>(std::max(fa, fb)) << 20) | static_cast<std::uint64_t>(c));
      }
  std::sort(on.begin(), on.end());
  // The corner pairs h < u on each pair of faces, and the pairs of faces.
  constexpr std::uint64_t kField = (1u << 20) - 1;
  std::vector<std::pair<int, int>> pairs;
  std::vector<std::uint64_t> keys;
  for (std::size_t g = 0; g < on.size();) {
    std::uint64_t faces = on[g] >> 20;
    std::size_t end = g;
    while (end < on.size() && on[end] >> 20 == faces) end++;
    for (std::size_t a = g; a < end; a++)
      for (std::size_t b = a + 1; b < end; b++)
        if (on[a] != on[b]) pairs.emplace_back(static_cast<int>(on[a] & kField), static_cast<int>(on[b] & kField));
    keys.push_back(facepair(static_cast<int>(faces >> 20), static_cast<int>(faces & kField)));
    g = end;
  }
  std::sort(pairs.begin(), pairs.end());
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());

  EdgeBook book(std::move(keys));
  for (auto [h, u] : pairs)
    if (!coincident(h, u) && !pairedge(book, h, u)) break;
  book.write();
}

// --- what lies inside a third crystal --------------------------------------------
//
// The corners and edges above are where the surfaces of two crystals cross, wherever
// that lies: with three or more crystals, also inside a third one, where no surface of
// the whole crystal is. An intercrystal edge is cut where it enters a crystal other
// than the two whose faces it lies on and leaves it again; what lies inside, beyond all
// that crystal's faces by more than kCut, goes, and each piece left ends at the face it
// was cut at: a corner of three crystals. The intercrystal corners strictly inside a
// crystal go too.

// A crystal as the half-spaces of its faces, n . x <= d, for the tests of what lies
// inside it. The face that last showed a point or segment outside is tried first: the
// next one is mostly outside it too.
struct Body {
  std::vector<int> faces;
  std::vector<std::array<double, 4>> planes;  // n, d of each face
  std::size_t last = 0;

  double outside(std::size_t i, const double* p) const
  {
    const std::array<double, 4>& q = planes[i];
    return q[0] * p[0] + q[1] * p[1] + q[2] * p[2] - q[3];
  }

  // Whether p lies beyond every face by more than kCut.
  bool strictlyinside(const double* p)
  {
    if (planes.empty()) return false;
    for (std::size_t j = 0, i = last; j < planes.size(); j++, i = i + 1 < planes.size() ? i + 1 : 0) {
      if (!(outside(i, p) < -kCut)) {
        last = i;
        return false;
      }
    }
    return true;
  }

  // The part of the segment p + t d (0 <= t <= 1) inside the crystal: a, b with the
  // faces it enters and leaves by (0 where it begins or ends inside). False when no
  // part of it lies beyond all the faces by more than kCut.
  bool inside(const double* p, const double* d, double& a, double& b, int& fa, int& fb)
  {
    if (planes.empty()) return false;
    double lo = 0.0, hi = 1.0;  // where it lies beyond all faces by more than kCut
    a = 0.0, b = 1.0, fa = fb = 0;
    for (std::size_t j = 0, i = last; j < planes.size(); j++, i = i + 1 < planes.size() ? i + 1 : 0) {
      const std::array<double, 4>& q = planes[i];
      const double s0 = outside(i, p), rate = q[0] * d[0] + q[1] * d[1] + q[2] * d[2];
      const double s1 = s0 + rate;
      if (!(s0 < -kCut) && !(s1 < -kCut)) {  // wholly on the outer side (or NaN)
        last = i;
        return false;
      }
      if (s0 < -kCut && s1 < -kCut) continue;
      // The segment crosses the face's plane, and the plane moved in by kCut.
      const double tin = (-kCut - s0) / rate, t = -s0 / rate;
      if (rate > 0) {
        hi = std::min(hi, tin);
        if (t < b) b = t, fb = faces[i];
      } else {
        lo = std::max(lo, tin);
        if (t > a) a = t, fa = faces[i];
      }
      if (!(lo < hi)) {
        last = i;
        return false;
      }
    }
    return true;
  }
};

// Each crystal as a body, by crystal number (1..kXtlSlots; slot 0 unused).
std::vector<Body> bodies()
{
  std::vector<Body> out(kXtlSlots + 1);
  for (int f = 1; f <= cb.nface; f++) {
    const int x = cb.facextl(f);
    if (x < 1 || x > kXtlSlots) continue;
    out[x].faces.push_back(f);
    out[x].planes.push_back({cb.facenorm(1, f), cb.facenorm(2, f), cb.facenorm(3, f), cb.facedist(f)});
  }
  return out;
}

// An intercrystal edge on the faces f1, f2, from p to p + d.
struct Line {
  int f1, f2;
  double p[3], d[3];
};

// A piece t0 <= t <= t1 of line `line`; each end a corner (> 0) or, where a crystal cut
// it, minus the face it was cut at.
struct Piece {
  double t0, t1;
  int c0, c1;
  int line;
};

// The pieces of the intercrystal edges first..nedge outside every crystal but the two
// whose faces they lie on, and the edges' lines.
void cutthrough(int first, std::vector<Body>& body, std::vector<Line>& lines, std::vector<Piece>& pieces)
{
  const int nxtl = std::clamp(cb.nxtl, 1, kXtlSlots);
  std::vector<Piece> cur, rest;
  for (int e = first; e <= cb.nedge; e++) {
    Line l{cb.edgecf(3, e), cb.edgecf(4, e), {}, {}};
    const int c1 = cb.edgecf(1, e), c2 = cb.edgecf(2, e);
    for (int k = 1; k <= 3; k++) {
      l.p[k - 1] = cb.cornxyz(k, c1);
      l.d[k - 1] = cb.cornxyz(k, c2) - l.p[k - 1];
    }
    const int x1 = cb.facextl(l.f1), x2 = cb.facextl(l.f2);
    const int line = static_cast<int>(lines.size());
    lines.push_back(l);
    cur.assign(1, {0.0, 1.0, c1, c2, line});
    for (int x = 1; x <= nxtl && !cur.empty(); x++) {
      if (x == x1 || x == x2) continue;
      double a, b;
      int fa, fb;
      if (!body[x].inside(l.p, l.d, a, b, fa, fb)) continue;
      rest.clear();
      for (const Piece& r : cur) {
        if (b <= r.t0 || a >= r.t1) {
          rest.push_back(r);
          continue;
        }
        if (a > r.t0) rest.push_back({r.t0, a, r.c0, -fa, line});
        if (b < r.t1) rest.push_back({b, r.t1, -fb, r.c1, line});
      }
      cur.swap(rest);
    }
    pieces.insert(pieces.end(), cur.begin(), cur.end());
  }
}

// Drops the intercrystal corners first..ncorn that lie strictly inside a crystal and
// that neither an edge before firstedge nor a piece ends at; the corners after them
// move down, in the edges and the pieces too.
void dropinside(int first, int firstedge, std::vector<Body>& body, std::vector<Piece>& pieces)
{
  const int nxtl = std::clamp(cb.nxtl, 1, kXtlSlots);
  std::vector<char> used(static_cast<std::size_t>(std::max(cb.ncorn, 0)) + 1, 0);
  auto use = [&](int c) {
    if (c >= 1 && c <= cb.ncorn) used[c] = 1;
  };
  for (int e = 1; e < firstedge; e++) use(cb.edgecf(1, e)), use(cb.edgecf(2, e));
  for (const Piece& r : pieces) use(r.c0), use(r.c1);
  std::vector<int> to(used.size(), 0);  // new number of each corner, 0 dropped
  int n = first - 1;
  for (int c = 1; c < first; c++) to[c] = c;
  for (int c = first; c <= cb.ncorn; c++) {
    bool in = false;
    for (int x = 1; x <= nxtl && !in && !used[c]; x++) in = body[x].strictlyinside(cb.cornxyz.ptr(1, c));
    if (in) continue;
    to[c] = ++n;
    if (n == c) continue;
    for (int k = 1; k <= 3; k++) cb.cornxyz(k, n) = cb.cornxyz(k, c);
    cb.cornnf(n) = cb.cornnf(c);
    for (int s = 1; s <= cb.cornnf(c); s++) cb.cornface(s, n) = cb.cornface(s, c);
  }
  auto renumber = [&](int& c) {
    if (c >= first && c < static_cast<int>(to.size())) c = to[c];
  };
  for (int e = 1; e < firstedge; e++) renumber(cb.edgecf(1, e)), renumber(cb.edgecf(2, e));
  for (Piece& r : pieces) renumber(r.c0), renumber(r.c1);
  cb.ncorn = n;
}

// The corners by cells (cornercells.h), each bucket a chain through its corners. A
// coordinate beyond kCornerGridRange (or NaN) leaves the search to a scan of all
// corners.
class CornerGrid {
public:
  CornerGrid() : head_(bucketsfor(std::max(cb.ncorn, cb.maxcorn)), 0), next_(1, 0)
  {
    for (int c = 1; c <= cb.ncorn; c++) add(c);
  }

  void add(int c)
  {
    const double* x = cb.cornxyz.ptr(1, c);
    for (int k = 0; k < 3; k++) scan_ = scan_ || !(std::fabs(x[k]) <= kCornerGridRange);
    if (scan_) return;
    if (static_cast<int>(next_.size()) <= c) next_.resize(static_cast<std::size_t>(c) + 1, 0);
    int& h = head_[bucket(cellof(x[0]), cellof(x[1]), cellof(x[2]))];
    next_[c] = h;
    h = c;
  }

  // The first corner within kMerge of x; 0 none.
  int near(const double* x) const
  {
    int found = 0;
    auto take = [&](int q) {
      if (samepoint(cb.cornxyz.ptr(1, q), x) && (found == 0 || q < found)) found = q;
    };
    bool far = scan_;
    for (int k = 0; k < 3; k++) far = far || !(std::fabs(x[k]) <= kCornerGridRange);
    if (far) {
      for (int q = 1; q <= cb.ncorn && found == 0; q++) take(q);
      return found;
    }
    for (std::int64_t a = cellof(x[0] - kMerge); a <= cellof(x[0] + kMerge); a++)
      for (std::int64_t b = cellof(x[1] - kMerge); b <= cellof(x[1] + kMerge); b++)
        for (std::int64_t c = cellof(x[2] - kMerge); c <= cellof(x[2] + kMerge); c++)
          for (int q = head_[bucket(a, b, c)]; q != 0; q = next_[q]) take(q);
    return found;
  }

private:
  static std::size_t bucketsfor(int n)
  {
    std::size_t b = 64;
    while (b < 2 * static_cast<std::size_t>(std::max(n, 0))) b *= 2;
    return b;
  }

  static std::int64_t cellof(double v) { return cornercell(v); }

  std::size_t bucket(std::int64_t a, std::int64_t b, std::int64_t c) const
  {
    return cornerbucket(a, b, c, head_.size());
  }

  std::vector<int> head_, next_;
  bool scan_ = false;
};

// The corner of three crystals where pieces end: the meet of the faces f1 < f2 < g,
// solved in that order whichever pair of them the edge lay on, so that the pieces of
// the three edges through it find one point; where the planes meet at a steep angle,
// the point at t of the line. An existing corner at that point takes the faces it
// lacks. 0 when a table is full (iabort set).
int triplecorner(CornerGrid& grid, const int* k, const Line& l, double t)
{
  double x[3];
  const double det = meet3(cb.facenorm.ptr(1, k[0]), cb.facedist(k[0]), cb.facenorm.ptr(1, k[1]), cb.facedist(k[1]),
                           cb.facenorm.ptr(1, k[2]), cb.facedist(k[2]), x);
  if (!(std::fabs(det) >= kSteepDet))
    for (int j = 0; j < 3; j++) x[j] = l.p[j] + t * l.d[j];
  int c = grid.near(x);
  if (c == 0) {
    if (!newcorner()) return 0;
    c = cb.ncorn;
    cb.cornnf(c) = 0;
    for (int j = 1; j <= 3; j++) cb.cornxyz(j, c) = x[j - 1];
    grid.add(c);
  }
  for (int j = 0; j < 3; j++)
    if (!oncorner(c, k[j]) && !addcornface(c, k[j])) return 0;
  return c;
}

// The pieces as the intercrystal edges from first on, each cut end a corner of three
// crystals. A full corner table ends it with iabort set; a full edge table keeps the
// edges that fit, with the limit warning and iabort set unless the zoning picture is
// drawn.
void pieceedges(int first, const std::vector<Line>& lines, std::vector<Piece>& pieces)
{
  // The cut ends by their three faces (20 bits each, sorted), so that the ends at one
  // corner come together.
  struct End {
    std::uint64_t key;
    int piece;
    bool second;
  };
  std::vector<End> ends;
  for (int i = 0; i < static_cast<int>(pieces.size()); i++) {
    const Piece& r = pieces[static_cast<std::size_t>(i)];
    const Line& l = lines[static_cast<std::size_t>(r.line)];
    for (int s = 0; s < 2; s++) {
      const int g = s == 0 ? r.c0 : r.c1;
      if (g >= 0) continue;
      std::uint64_t k[3] = {static_cast<std::uint64_t>(l.f1), static_cast<std::uint64_t>(l.f2),
                            static_cast<std::uint64_t>(-g)};
      std::sort(k, k + 3);
      ends.push_back({k[0] << 40 | k[1] << 20 | k[2], i, s == 1});
    }
  }
  std::sort(ends.begin(), ends.end(), [](const End& a, const End& b) { return a.key < b.key; });
  CornerGrid grid;
  constexpr std::uint64_t kField = (1u << 20) - 1;
  for (std::size_t g = 0; g < ends.size();) {
    std::size_t end = g;
    while (end < ends.size() && ends[end].key == ends[g].key) end++;
    const int k[3] = {static_cast<int>(ends[g].key >> 40), static_cast<int>(ends[g].key >> 20 & kField),
                      static_cast<int>(ends[g].key & kField)};
    const Piece& r = pieces[static_cast<std::size_t>(ends[g].piece)];
    const int c = triplecorner(grid, k, lines[static_cast<std::size_t>(r.line)], ends[g].second ? r.t1 : r.t0);
    if (sb.iabort) return;
    for (std::size_t i = g; i < end; i++) {
      Piece& q = pieces[static_cast<std::size_t>(ends[i].piece)];
      (ends[i].second ? q.c1 : q.c0) = c;
    }
    g = end;
  }
  // The edges, less pieces without length and a piece left twice (by two edges of
  // nearly one line, their corners apart by a little more than the merge distance).
  struct Edge {
    int c1, c2, f1, f2;
    std::size_t at;
  };
  std::vector<Edge> kept;
  for (const Piece& r : pieces) {
    if (r.c0 <= 0 || r.c1 <= 0 || r.c0 == r.c1 || coincident(r.c0, r.c1)) continue;
    const Line& l = lines[static_cast<std::size_t>(r.line)];
    kept.push_back({r.c0, r.c1, l.f1, l.f2, kept.size()});
  }
  auto same = [](const Edge& e) {
    return std::array<int, 4>{std::min(e.c1, e.c2), std::max(e.c1, e.c2), std::min(e.f1, e.f2), std::max(e.f1, e.f2)};
  };
  std::vector<Edge> sorted = kept;
  std::stable_sort(sorted.begin(), sorted.end(), [&](const Edge& a, const Edge& b) { return same(a) < same(b); });
  std::vector<char> twice(kept.size(), 0);
  for (std::size_t i = 1; i < sorted.size(); i++)
    if (same(sorted[i]) == same(sorted[i - 1])) twice[sorted[i].at] = 1;
  int n = first - 1;
  bool full = false;
  for (const Edge& g : kept) {
    if (twice[g.at]) continue;
    if (n >= cb.maxedge) {
      full = true;
      break;
    }
    n++;
    cb.edgecf(1, n) = g.c1;
    cb.edgecf(2, n) = g.c2;
    cb.edgecf(3, n) = g.f1;
    cb.edgecf(4, n) = g.f2;
  }
  cb.nedge = n;
  if (full && !cb.zoning) {
    haveroom(cb.nedge, 1, cb.maxedge, "edges");
    sb.iabort = 1;
  }
}

}  // namespace

void interpen()
{
  meetingcorners();
  if (sb.iabort) return;
  // The intercrystal corners and edges join the last crystal's runs, so that the runs
  // of all crystals still end at ncorn and nedge.
  int last = std::clamp(cb.nxtl, 1, kXtlSlots);
  const int firstedge = cb.nedge + 1;
  const int firstcorner = std::clamp(cb.ncornind, 0, cb.ncorn) + 1;
  meetingedges();
  if (cb.nxtl > 2 && !sb.iabort) {
    // The corners inside go first, so that the corners of three crystals have their
    // room in the table.
    std::vector<Body> body = bodies();
    std::vector<Line> lines;
    std::vector<Piece> pieces;
    cutthrough(firstedge, body, lines, pieces);
    dropinside(firstcorner, firstedge, body, pieces);
    pieceedges(firstedge, lines, pieces);
  }
  cb.cornlast(last) = cb.ncorn;
  cb.edgelast(last) = cb.nedge;
}

}  // namespace vx
