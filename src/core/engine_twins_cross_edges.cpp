// Phase 2 of the intercrystal corners and edges (engine_twins_cross.h): an edge between
// two corners that share a face of each of two crystals; collinear overlapping edges
// joined into one.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/crystal_block.h"
#include "core/engine_twins_cross.h"
#include "core/slots.h"
#include "core/state_block.h"
#include "core/tolerances.h"
#include "core/vec3.h"

namespace vx {

namespace {

// Common faces held for one corner pair in the intercrystal-edge search.
constexpr int kMaxCommon = 12;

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

// Position code of corner p on the candidate h -> u on faces f1, f2 (D = x(u) - x(h),
// len2 = |D|^2), from p's projection on the candidate's line: 0 before h, 1 at h, 2
// inside, 3 at u, 4 beyond u; -1 when p lies farther than kCut off that line and off
// one of the two planes. The edges compared lie on the same two planes, as their
// corners do within the touch distance of phase 1: their corners are off the line by
// that only, and a corner solved from the planes of another edge that crosses there
// lies along it some 1e-6 from the corner of the candidate's own planes. Where the two
// planes meet at a slant, a point within the touch distance of both lies farther off
// their line (the touch distance over the sine of their angle): such a corner is on
// the line as long as it lies on both planes.
int position(int p, int h, const double* dv, double len2, int f1, int f2)
{
  const double eps = sb.eps;
  double w[3];
  for (int k = 1; k <= 3; k++) w[k - 1] = cb.cornxyz(k, p) - cb.cornxyz(k, h);
  const double t = dot3(w, dv) / len2;
  double off2 = 0.0;
  for (int k = 0; k < 3; k++) off2 += (w[k] - t * dv[k]) * (w[k] - t * dv[k]);
  auto onplane = [&](int f) {
    const double* n = cb.facenorm.ptr(1, f);
    const double len = std::sqrt(dot3(n, n));
    return std::fabs(dot3(n, cb.cornxyz.ptr(1, p)) - cb.facedist(f)) <= kCut * len;
  };
  if (!(off2 <= kCut * kCut) && !(onplane(f1) && onplane(f2))) return -1;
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

// The edge table while phase 2 runs: the edges in table order, those joined away
// marked, and the edges of each pair of planes that a candidate can have (the planes of
// the pairs of faces of two crystals on some corner, given sorted to the constructor)
// in table order. Faces of two crystals in one plane (faceplanes) are one plane of the
// whole crystal's surface: an edge on one of them and an edge on the other along one
// line are one edge. cb.nedge counts the live edges, as when each edge joined away left
// the table at once; write() puts the live edges back in order.
class EdgeBook {
public:
  EdgeBook(std::vector<std::uint64_t> pairs, std::vector<int> planes)
      : pairs_(std::move(pairs)), planes_(std::move(planes)), head_(pairs_.size(), -1), tail_(pairs_.size(), -1)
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

  // An edge at the end (its slot already taken in cb.nedge). An individual's own edge
  // is no candidate's, though faces of other crystals lie in its planes.
  void add(int c1, int c2, int f1, int f2)
  {
    int g = static_cast<int>(edges_.size());
    edges_.push_back({c1, c2, f1, f2, -1, true});
    int p = cb.facextl(f1) == cb.facextl(f2) ? -1 : pair(f1, f2);
    if (p < 0) return;
    (tail_[p] < 0 ? head_[p] : edges_[tail_[p]].next) = g;
    tail_[p] = g;
  }

  // Compares the candidate h -> u on faces f1, f2 with the edges on the same two planes,
  // in table order; true when it is still to be added. Of the edges on other faces of
  // the planes, one with the candidate's ends is the candidate; one that differs from
  // it lies on a face of another crystal, which the line leaves elsewhere, and is an
  // edge of its own. Where the edge kept and the one joined away end at two corners at
  // one point of the line, the kept edge ends at the corner on more faces (prefer()).
  bool merge(int& h, int& u, int f1, int f2)
  {
    int p = pair(f1, f2);
    if (p < 0) return true;
    double dv[3];
    for (int k = 1; k <= 3; k++) dv[k - 1] = cb.cornxyz(k, u) - cb.cornxyz(k, h);
    const double len2 = dot3(dv, dv);
    for (int q = head_[p]; q >= 0; q = edges_[q].next) {
      Edge& g = edges_[q];
      if (!g.live) continue;
      int c1 = position(g.c1, h, dv, len2, f1, f2);
      int c2 = position(g.c2, h, dv, len2, f1, f2);
      if (c1 < 0 || c2 < 0) continue;
      const bool same = facepair(g.f1, g.f2) == facepair(f1, f2);
      if (!same && !((c1 == 1 && c2 == 3) || (c1 == 3 && c2 == 1))) continue;
      switch (relation(c1, c2)) {
        case Overlap::Apart: break;
        case Overlap::Covers:
          if (c1 == 1 || c1 == 3) prefer(g.c1, c1 == 1 ? h : u);
          if (c2 == 1 || c2 == 3) prefer(g.c2, c2 == 1 ? h : u);
          return false;
        case Overlap::Within:
          if (c1 == 1 || c1 == 3) prefer(c1 == 1 ? h : u, g.c1);
          if (c2 == 1 || c2 == 3) prefer(c2 == 1 ? h : u, g.c2);
          drop(g);
          break;
        case Overlap::Partial: drop(g); return false;
      }
    }
    return true;
  }

  // Whether faces f1, f2 of two crystals meet along an edge of one of them: a further
  // face of f2's crystal lies in f1's plane, or one of f1's crystal in f2's. Corners on
  // both faces lie on that crystal's two faces there, and an edge between them is the
  // crystal's own edge, which it draws itself.
  bool ownline(int f1, int f2) const
  {
    for (int g = 1; g <= cb.nface; g++) {
      if (g == f1 || g == f2) continue;
      if ((cb.facextl(g) == cb.facextl(f2) && plane(g) == plane(f1)) ||
          (cb.facextl(g) == cb.facextl(f1) && plane(g) == plane(f2)))
        return true;
    }
    return false;
  }

  // The plane of face f (faceplanes).
  int plane(int f) const { return f >= 1 && f < static_cast<int>(planes_.size()) ? planes_[f] : f; }

private:
  struct Edge {
    int c1, c2, f1, f2;
    int next;  // the next edge on the same two planes, -1 none
    bool live;
  };

  // Number of the pair of planes of faces a, b; -1 when no candidate can have it.
  int pair(int a, int b) const
  {
    std::uint64_t key = facepair(plane(a), plane(b));
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key);
    return it != pairs_.end() && *it == key ? static_cast<int>(it - pairs_.begin()) : -1;
  }

  // Corner w for the end c at one point of the line if w lies on more faces: of two
  // corners at one point, the one on more faces is where an edge of a further crystal
  // meets the line, the other the same point solved from three of the planes (some
  // 1e-7 to 1e-6 off by the rounding of the law's turn); the edges on the other faces
  // there end at the former.
  static void prefer(int& c, int w)
  {
    if (w != c && cb.cornnf(w) > cb.cornnf(c)) c = w;
  }

  static void drop(Edge& g)
  {
    g.live = false;
    cb.nedge--;
  }

  std::vector<std::uint64_t> pairs_;
  std::vector<int> planes_;       // faceplanes()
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
  // one plane are common to both corners, and the edge lies on either. It takes the
  // first of them in face order, whatever order the corner lists them in, so that the
  // candidates along one line between corners on the same faces lie on the same two
  // faces and merge() joins them where they overlap (two corners apart by a little at
  // one end left an edge on each face otherwise).
  int f1 = 0, f2 = 0;
  for (int a = 0; a < n; a++)
    if (!marked[a]) {
      if (f1 == 0)
        f1 = common[a];
      else if (!samenormal(f1, common[a]))
        f2 = common[a];
    }
  for (int a = 0; a < n; a++)
    if (!marked[a])
      for (int* f : {&f1, &f2})
        if (*f != 0 && common[a] < *f && book.plane(common[a]) == book.plane(*f)) *f = common[a];
  if (f2 == 0 || book.ownline(f1, f2) || !book.merge(h, u, f1, f2)) return true;
  if (cb.zoning && cb.nedge + 1 > cb.maxedge) {  // zoning runs on with the edges it has
    cb.nedge = cb.maxedge;
    return false;
  }
  if (!newedge()) return false;
  book.add(h, u, f1, f2);
  return true;
}

}  // namespace

// Phase 2: intercrystal edges between the corners that share a face of each of two
// individuals; collinear overlapping edges are joined into one. Only corner pairs that
// share two faces of two crystals can give an edge; they are found through the corners
// of each such pair of faces, and go in the order h < u.
void meetingedges()
{
  // Every pair of faces of two crystals on a corner, with the corner, as the key of
  // face, face, corner, sorted.
  std::vector<int> plane = faceplanes();
  auto planeof = [&](int f) { return f >= 1 && f < static_cast<int>(plane.size()) ? plane[f] : f; };
  std::vector<std::uint64_t> on;
  for (int c = 1; c <= cb.ncorn; c++)
    for (int a = 1; a <= cb.cornnf(c); a++)
      for (int b = a + 1; b <= cb.cornnf(c); b++) {
        int fa = cb.cornface(a, c), fb = cb.cornface(b, c);
        if (cb.facextl(fa) != cb.facextl(fb)) on.push_back(packkey(std::min(fa, fb), std::max(fa, fb), c));
      }
  std::sort(on.begin(), on.end());
  // The corner pairs h < u on each pair of faces, and the pairs of planes of those
  // faces (of the key of face, face, corner less its corner: the faces' own key).
  std::vector<std::pair<int, int>> pairs;
  std::vector<std::uint64_t> keys;
  for (std::size_t g = 0; g < on.size();) {
    const std::uint64_t faces = on[g] & ~kKeyField;
    std::size_t end = g;
    while (end < on.size() && (on[end] & ~kKeyField) == faces) end++;
    for (std::size_t a = g; a < end; a++)
      for (std::size_t b = a + 1; b < end; b++)
        if (on[a] != on[b]) pairs.emplace_back(keyfield(on[a], 2), keyfield(on[b], 2));
    keys.push_back(facepair(planeof(keyfield(faces, 0)), planeof(keyfield(faces, 1))));
    g = end;
  }
  std::sort(pairs.begin(), pairs.end());
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());

  EdgeBook book(std::move(keys), std::move(plane));
  for (auto [h, u] : pairs)
    if (!coincident(h, u) && !pairedge(book, h, u)) break;
  book.write();
}

}  // namespace vx
