// Convex outlines of projected points for the picture tests: the hull of points in
// pixels and how far a point lies inside it.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace vx::test {

struct Pt {
  double x, y;
};
using Hull = std::vector<Pt>;  // counter-clockwise in pixels (y down: clockwise on screen)

inline double cross(const Pt& o, const Pt& a, const Pt& b)
{
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The convex hull of the points (Andrew's monotone chain); fewer than three points
// that are not on one line give an empty hull.
inline Hull hull(std::vector<Pt> p)
{
  if (p.size() < 3) return {};
  std::sort(p.begin(), p.end(), [](const Pt& a, const Pt& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  Hull h(2 * p.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < p.size(); i++) {
    while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0) k--;
    h[k++] = p[i];
  }
  for (std::size_t i = p.size() - 1, t = k + 1; i > 0; i--) {
    while (k >= t && cross(h[k - 2], h[k - 1], p[i - 1]) <= 0) k--;
    h[k++] = p[i - 1];
  }
  h.resize(k - 1);
  if (h.size() < 3) h.clear();
  return h;
}

// How far q lies inside the convex hull h (negative outside), in pixels; -infinity for
// an empty hull.
inline double depthin(const Hull& h, const Pt& q)
{
  if (h.empty()) return -HUGE_VAL;
  double d = HUGE_VAL;
  for (std::size_t i = 0; i < h.size(); i++) {
    const Pt& a = h[i];
    const Pt& b = h[(i + 1) % h.size()];
    d = std::min(d, cross(a, b, q) / std::hypot(b.x - a.x, b.y - a.y));
  }
  return d;
}

}  // namespace vx::test
