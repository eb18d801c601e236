// Intercrystal corners and edges (interpen): where a face of one crystal crosses an edge
// of another, a corner of both; between the corners that share a face of each of two
// crystals, an edge, collinear overlapping edges joined into one. The twin stage runs
// it over the individuals of an interpenetration twin, the epitaxy stage over guests
// and host.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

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
void crosscorners()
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
  int f1 = 0, f2 = 0, free = 0;
  for (int a = 0; a < n; a++)
    if (!marked[a]) {
      if (f1 == 0) f1 = common[a];
      f2 = common[a];
      free++;
    }
  if (free < 2) return true;
  bool same = true;
  for (int k = 1; k <= 3; k++) same = same && std::fabs(cb.facenorm(k, f1) - cb.facenorm(k, f2)) <= sb.eps;
  if (same || !book.merge(h, u, f1, f2)) return true;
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
void crossedges()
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

}  // namespace

void interpen()
{
  crosscorners();
  if (sb.iabort) return;
  // The intercrystal corners and edges join the last crystal's runs, so that the runs
  // of all crystals still end at ncorn and nedge.
  int last = std::clamp(cb.nxtl, 1, kXtlSlots);
  cb.cornlast(last) = cb.ncorn;
  crossedges();
  cb.edgelast(last) = cb.nedge;
}

}  // namespace vx
