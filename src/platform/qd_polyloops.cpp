#include "platform/qd_polyloops.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace vx::qd {

namespace {

using Loop = std::vector<Point>;

// Twice the signed area of a loop (positive when it runs counter-clockwise with v up).
std::int64_t area2(const Loop& l)
{
  std::int64_t a = 0;
  for (std::size_t i = 0, j = l.size() - 1; i < l.size(); j = i++)
    a += static_cast<std::int64_t>(l[j].h) * l[i].v - static_cast<std::int64_t>(l[i].h) * l[j].v;
  return a;
}

// Where (x, y) lies against a loop: 1 inside, -1 outside, 0 on its border.
int where(double x, double y, const Loop& l)
{
  bool in = false;
  for (std::size_t i = 0, j = l.size() - 1; i < l.size(); j = i++) {
    const Point& a = l[j];
    const Point& b = l[i];
    const double cross = (b.h - a.h) * (y - a.v) - (b.v - a.v) * (x - a.h);
    if (std::fabs(cross) < 1e-9 && x >= std::min(a.h, b.h) && x <= std::max(a.h, b.h) && y >= std::min(a.v, b.v) &&
        y <= std::max(a.v, b.v))
      return 0;
    if ((a.v > y) != (b.v > y) && x < a.h + (y - a.v) * (b.h - a.h) / static_cast<double>(b.v - a.v)) in = !in;
  }
  return in ? 1 : -1;
}

// Whether loop a lies inside loop b: the first of its points, and then of the middles
// of its sides, that is not on b's border tells. Loops that do not cross, as the loops
// of one shape do not, lie wholly inside or outside each other.
bool within(const Loop& a, const Loop& b)
{
  for (const Point& p : a)
    if (const int w = where(p.h, p.v, b)) return w > 0;
  for (std::size_t i = 0, j = a.size() - 1; i < a.size(); j = i++)
    if (const int w = where(0.5 * (a[i].h + a[j].h), 0.5 * (a[i].v + a[j].v), b)) return w > 0;
  return false;
}

// Joins hole to the outline: from its point m farthest to the right straight across to
// the nearest side of the outline on the right, there and back.
void bridge(Loop& outline, const Loop& hole)
{
  std::size_t m = 0;
  for (std::size_t i = 1; i < hole.size(); i++)
    if (hole[i].h > hole[m].h) m = i;
  const Point from = hole[m];
  // The nearest crossing of the ray from `from` to the right with a side (a, b) of the
  // outline: the side after point `at`.
  double best = HUGE_VAL;
  std::size_t at = outline.size() - 1;
  for (std::size_t i = 0; i < outline.size(); i++) {
    const Point& a = outline[i];
    const Point& b = outline[(i + 1) % outline.size()];
    double x;
    if (a.v == b.v) {
      if (a.v != from.v || std::max(a.h, b.h) < from.h) continue;
      x = std::max<double>(from.h, std::min(a.h, b.h));
    } else {
      if (from.v < std::min(a.v, b.v) || from.v > std::max(a.v, b.v)) continue;
      x = a.h + static_cast<double>(from.v - a.v) * (b.h - a.h) / (b.v - a.v);
      if (x < from.h) continue;
    }
    if (x < best) {
      best = x;
      at = i;
    }
  }
  // A hole always lies inside its outline, so some side is crossed; the bridge ends on
  // it at the nearest whole point.
  const Point to = {best == HUGE_VAL ? from.h : static_cast<int>(std::lround(best)), from.v};
  Loop joined;
  joined.reserve(outline.size() + hole.size() + 4);
  joined.insert(joined.end(), outline.begin(), outline.begin() + static_cast<std::ptrdiff_t>(at) + 1);
  joined.push_back(to);
  for (std::size_t k = 0; k <= hole.size(); k++) joined.push_back(hole[(m + k) % hole.size()]);
  joined.push_back(to);
  joined.insert(joined.end(), outline.begin() + static_cast<std::ptrdiff_t>(at) + 1, outline.end());
  outline = std::move(joined);
}

}  // namespace

std::vector<std::vector<Point>> outlinesof(const Point* pts, const int* counts, int nloops)
{
  std::vector<Loop> loops;
  if (pts == nullptr || counts == nullptr) return {};
  for (int k = 0; k < nloops; k++) {
    const int n = std::max(counts[k], 0);
    Loop l(pts, pts + n);
    pts += n;
    if (l.size() > 1 && l.back() == l.front()) l.pop_back();
    if (l.size() >= 3) loops.push_back(std::move(l));
  }
  // The loops each lies inside: an even number makes it an outer loop, an odd number a
  // hole, which belongs to the deepest of them.
  const std::size_t n = loops.size();
  std::vector<std::vector<std::size_t>> around(n);
  for (std::size_t i = 0; i < n; i++)
    for (std::size_t j = 0; j < n; j++)
      if (i != j && within(loops[i], loops[j])) around[i].push_back(j);
  std::vector<std::vector<Point>> out;
  for (std::size_t i = 0; i < n; i++) {
    if (around[i].size() % 2) continue;
    // The holes directly inside: those inside this loop and one loop more.
    std::vector<std::size_t> holes;
    for (std::size_t j = 0; j < n; j++)
      if (around[j].size() == around[i].size() + 1 &&
          std::find(around[j].begin(), around[j].end(), i) != around[j].end())
        holes.push_back(j);
    auto right = [&](std::size_t j) {
      int h = loops[j][0].h;
      for (const Point& p : loops[j]) h = std::max(h, p.h);
      return h;
    };
    // From the right: a bridge to the right then meets only the outer loop and the
    // holes already joined to it.
    std::sort(holes.begin(), holes.end(), [&](std::size_t a, std::size_t b) { return right(a) > right(b); });
    Loop outline = loops[i];
    const bool ccw = area2(outline) > 0;
    for (std::size_t j : holes) {
      Loop hole = loops[j];
      if ((area2(hole) > 0) == ccw) std::reverse(hole.begin(), hole.end());
      bridge(outline, hole);
    }
    out.push_back(std::move(outline));
  }
  return out;
}

}  // namespace vx::qd
