// Phase 3 of the intercrystal corners and edges (engine_twins_cross.h), with three or
// more crystals: what lies inside a further crystal cut away.
//
// The corners and edges of phases 1 and 2 are where the surfaces of two crystals cross, wherever
// that lies: with three or more crystals, also inside a third one, where no surface of
// the whole crystal is. An intercrystal edge is cut where it enters a crystal other
// than the two whose faces it lies on and leaves it again; what lies inside, beyond all
// that crystal's faces by more than kCut, goes, and each piece left ends at the face it
// was cut at: a corner of three crystals. The intercrystal corners strictly inside a
// crystal go too.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/cornercells.h"
#include "core/crystal_block.h"
#include "core/engine_search.h"
#include "core/engine_twins_cross.h"
#include "core/halfspaces.h"
#include "core/keepcorners.h"
#include "core/slots.h"
#include "core/state_block.h"
#include "core/tolerances.h"
#include "core/vec3.h"

namespace vx {

namespace {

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
void cutthrough(int first, std::vector<HalfSpaces>& body, std::vector<Line>& lines, std::vector<Piece>& pieces)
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
      HalfSpaces::Span s;
      if (!body[static_cast<std::size_t>(x)].inside(l.p, l.d, s)) continue;
      const double a = s.a, b = s.b;
      const int fa = s.fa, fb = s.fb;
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
void dropinside(int first, int firstedge, std::vector<HalfSpaces>& body, std::vector<Piece>& pieces)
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
  keepcorners(first, [&](int c) {
    bool in = false;
    for (int x = 1; x <= nxtl && !in && !used[c]; x++)
      in = body[static_cast<std::size_t>(x)].strictlyinside(cb.cornxyz.ptr(1, c));
    if (in) return false;
    to[c] = ++n;
    return true;
  });
  auto renumber = [&](int& c) {
    if (c >= first && c < static_cast<int>(to.size())) c = to[c];
  };
  for (int e = 1; e < firstedge; e++) renumber(cb.edgecf(1, e)), renumber(cb.edgecf(2, e));
  for (Piece& r : pieces) renumber(r.c0), renumber(r.c1);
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

  // The first corner within kMerge of x that `fits`; 0 none.
  template <class Fits>
  int near(const double* x, Fits fits) const
  {
    int found = 0;
    auto take = [&](int q) {
      if (samepoint(cb.cornxyz.ptr(1, q), x) && (found == 0 || q < found) && fits(q)) found = q;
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
// the point at t of the line. An existing corner at that point that lies on the three
// planes (within touch) takes the faces it lacks: individuals a little apart in size
// have faces in parallel planes some 1e-5 apart, and a corner of the one within kMerge
// of the point lies off the other's face by as much.
// 0 when a table is full (iabort set).
int triplecorner(CornerGrid& grid, const int* k, const Line& l, double t, double touch)
{
  double x[3];
  const double det = meet3(cb.facenorm.ptr(1, k[0]), cb.facedist(k[0]), cb.facenorm.ptr(1, k[1]), cb.facedist(k[1]),
                           cb.facenorm.ptr(1, k[2]), cb.facedist(k[2]), x);
  const bool steep = !(std::fabs(det) >= kSteepDet);
  if (steep)
    for (int j = 0; j < 3; j++) x[j] = l.p[j] + t * l.d[j];
  int c = grid.near(x, [&](int q) { return steep || cornertouches(q, k[0], k[1], k[2], touch); });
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
  // The cut ends by the key of their three faces (sorted), so that the ends at one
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
      int k[3] = {l.f1, l.f2, -g};
      std::sort(k, k + 3);
      ends.push_back({packkey(k[0], k[1], k[2]), i, s == 1});
    }
  }
  std::sort(ends.begin(), ends.end(), [](const End& a, const End& b) { return a.key < b.key; });
  CornerGrid grid;
  // The touch of the intercrystal corners (meetingcorners).
  const double touch = kCutTouch * touchscale(1, cb.nface);
  for (std::size_t g = 0; g < ends.size();) {
    std::size_t end = g;
    while (end < ends.size() && ends[end].key == ends[g].key) end++;
    const int k[3] = {keyfield(ends[g].key, 0), keyfield(ends[g].key, 1), keyfield(ends[g].key, 2)};
    const Piece& r = pieces[static_cast<std::size_t>(ends[g].piece)];
    const int c = triplecorner(grid, k, lines[static_cast<std::size_t>(r.line)], ends[g].second ? r.t1 : r.t0, touch);
    if (sb.iabort) return;
    for (std::size_t i = g; i < end; i++) {
      Piece& q = pieces[static_cast<std::size_t>(ends[i].piece)];
      (ends[i].second ? q.c1 : q.c0) = c;
    }
    g = end;
  }
  // The edges, less pieces without length and a piece left twice (by two edges of
  // nearly one line, their corners apart by a little more than the merge distance; or
  // by edges on faces of two crystals in one plane, cut to the same ends).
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
  const std::vector<int> plane = faceplanes();
  auto planeof = [&](int f) { return f >= 1 && f < static_cast<int>(plane.size()) ? plane[f] : f; };
  auto same = [&](const Edge& e) {
    const int p1 = planeof(e.f1), p2 = planeof(e.f2);
    return std::array<int, 4>{std::min(e.c1, e.c2), std::max(e.c1, e.c2), std::min(p1, p2), std::max(p1, p2)};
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
    putedge(++n, g.c1, g.c2, g.f1, g.f2);
  }
  cb.nedge = n;
  if (full && !cb.zoning) {
    haveroom(cb.nedge, 1, cb.maxedge, "edges");
    sb.iabort = 1;
  }
}

}  // namespace

void cutatthird(int firstcorner, int firstedge)
{
  // The corners inside go first, so that the corners of three crystals have their
  // room in the table.
  std::vector<HalfSpaces> body = crystalspaces();
  std::vector<Line> lines;
  std::vector<Piece> pieces;
  cutthrough(firstedge, body, lines, pieces);
  dropinside(firstcorner, firstedge, body, pieces);
  pieceedges(firstedge, lines, pieces);
}

}  // namespace vx
