/*
 * Answers yes-or-no questions about an individual given as half-spaces n . x <= d: whether two
 * cones of planes keep apart, and whether a corner of its planes owes its place to a cut within
 * the touch distance. Each question is settled by building solids from planes with solidof and
 * looking at their volume or corners. The corner tests expect the composition planes at the end of
 * the plane list. Nothing is kept between calls but the table of sphere directions, built once on
 * first use.
 */
#include "support/sweep_allow.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "support/polytope.h"
#include "support/sweep_tolerances.h"

namespace vx::test {

namespace {

double dot(const Point& a, const Point& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The unit normals of a polyhedron round the unit sphere: the icosahedron's corners,
// each triangle split into four three times over (642 directions, none more than 4.6
// degrees from the nearest, so the planes n . x <= 1 lie within 1.004 of the sphere).
const std::vector<Point>& spherenormals()
{
  static const std::vector<Point> out = [] {
    const double g = (1.0 + std::sqrt(5.0)) / 2.0;
    std::vector<Point> v = {{-1, g, 0},  {1, g, 0},  {-1, -g, 0}, {1, -g, 0}, {0, -1, g},  {0, 1, g},
                            {0, -1, -g}, {0, 1, -g}, {g, 0, -1},  {g, 0, 1},  {-g, 0, -1}, {-g, 0, 1}};
    std::vector<std::array<int, 3>> t = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                         {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                         {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                         {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    auto unitof = [](Point p) {
      const double l = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
      return Point{p[0] / l, p[1] / l, p[2] / l};
    };
    for (Point& p : v) p = unitof(p);
    for (int level = 0; level < 3; level++) {
      // Neighbouring triangles share an edge, so the sorted index pair lets both find the same
      // midpoint. Without it directions would repeat; with it the corners grow 12, 42, 162, 642.
      std::map<std::pair<int, int>, int> mid;
      auto middle = [&](int a, int b) {
        const std::pair<int, int> k{std::min(a, b), std::max(a, b)};
        const auto it = mid.find(k);
        if (it != mid.end()) return it->second;
        const Point& x = v[static_cast<std::size_t>(a)];
        const Point& y = v[static_cast<std::size_t>(b)];
        // x and y refer into v, so the new point is worked out from them before push_back can move
        // the storage.
        v.push_back(unitof({x[0] + y[0], x[1] + y[1], x[2] + y[2]}));
        return mid[k] = static_cast<int>(v.size()) - 1;
      };
      std::vector<std::array<int, 3>> next;
      for (const auto& [a, b, c] : t) {
        const int ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
        next.insert(next.end(), {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}});
      }
      t = next;
    }
    return v;
  }();
  return out;
}

}  // namespace

bool conesapart(const std::vector<Point>& n, const std::vector<Point>& q)
{
  // Each plane moved into its cone by the touch distance at unit distance; what is left
  // of both within the (slightly larger than) unit sphere is then a point with room of
  // that distance round it in both cones. Nothing left within the cube round the sphere
  // decides it at once, and so does something left within the cube inside it.
  std::vector<Plane> both;
  for (const auto* set : {&n, &q})
    for (const Point& v : *set) {
      // With unit length the offset -kOracleTouch is a true distance; a zero vector has no
      // direction and must not be passed.
      const double l = std::sqrt(dot(v, v));
      both.push_back({{v[0] / l, v[1] / l, v[2] / l}, -kOracleTouch});
    }
  auto boxed = [&both](double b) {
    std::vector<Plane> p = both;
    for (int k = 0; k < 3; k++)
      for (double sgn : {1.0, -1.0}) {
        Point e{};
        e[static_cast<std::size_t>(k)] = sgn;
        p.push_back({e, b});
      }
    return solidof(p);
  };
  Polytope left = boxed(1.0);
  if (volume(left) <= 0.0) return true;
  // A cube of half-width 1/sqrt(3) has its corners at distance 1, so whatever is left in it is
  // also within the unit sphere.
  if (volume(boxed(1.0 / std::sqrt(3.0))) > 0.0) return false;
  // These planes enclose the sphere, so an empty remainder proves the cones apart, while a remnant
  // just outside the sphere still counts as shared room.
  for (const Point& u : spherenormals()) clipinto(left, {u, 1.0});
  return volume(left) <= 0.0;
}

bool cutattouch(const Point& w, const std::vector<Plane>& planes, int nplane, const std::vector<Plane>& uncut,
                double touch)
{
  const Polytope solid = solidof(uncut);
  double scale = 1.0;
  for (const Polygon& f : solid.faces)
    for (const Point& c : f.corner)
      for (double x : c) scale = std::max(scale, std::fabs(x));
  // Relative to the largest coordinate, but never below 1e-9: a solid reaching to 50 gives 5e-8.
  const double on = 1e-9 * scale;
  // A distance only when p.n has unit length, which the comparisons with on and touch rely on.
  auto side = [](const Plane& p, const Point& x) { return dot(p.n, x) - p.d; };
  for (std::size_t j = planes.size() - static_cast<std::size_t>(std::max(nplane, 0)); j < planes.size(); j++) {
    const Plane& p = planes[j];
    if (std::fabs(side(p, w)) > on) continue;
    for (const Polygon& f : solid.faces)
      for (std::size_t i = 0; i < f.corner.size(); i++) {
        const Point& a = f.corner[i];
        const Point& b = f.corner[(i + 1) % f.corner.size()];
        const Point ab{b[0] - a[0], b[1] - a[1], b[2] - a[2]}, aw{w[0] - a[0], w[1] - a[1], w[2] - a[2]};
        const double l = dot(ab, ab);
        // Parameter of the point of the edge nearest to w, held to the segment; an edge of no
        // length uses a. For a = (0,0,0), b = (4,0,0), w = (6,0,0), t is 1 and r is (2,0,0), so w
        // is off the edge.
        const double t = l > 0 ? std::clamp(dot(aw, ab) / l, 0.0, 1.0) : 0.0;
        const Point r{aw[0] - t * ab[0], aw[1] - t * ab[1], aw[2] - t * ab[2]};
        if (dot(r, r) > on * on) continue;
        // An end 1e-6 from the plane on an edge that nears it by 1e-3 per unit length puts w 1e-3
        // away along the edge, far more than the end's own distance.
        if (std::fabs(side(p, a)) <= touch || std::fabs(side(p, b)) <= touch) return true;
      }
  }
  return false;
}

// Tells whether w exists only because a composition plane shaves off a layer no deeper than touch.
// Each such plane through w is taken out in turn, and the solid of the others is examined.
bool sliverapex(const Point& w, const std::vector<Plane>& planes, int nplane, double touch, double tol)
{
  for (std::size_t j = planes.size() - static_cast<std::size_t>(std::max(nplane, 0)); j < planes.size(); j++) {
    const Plane& p = planes[j];
    const double l = std::sqrt(dot(p.n, p.n));
    auto side = [&](const Point& x) { return (dot(p.n, x) - p.d) / l; };
    if (std::fabs(side(w)) > tol) continue;
    std::vector<Plane> without = planes;
    without.erase(without.begin() + static_cast<std::ptrdiff_t>(j));
    const Polytope rest = solidof(without);
    // An unbounded rest has no finite set of corners that could bound the depth cut off.
    if (!rest.bounded) continue;
    bool thin = true;
    double scale = 1.0;
    for (const Polygon& f : rest.faces)
      for (const Point& c : f.corner) {
        // Corners inside the plane have a negative side and pass; as the solid is convex, its
        // corners give the greatest depth beyond the plane.
        thin = thin && side(c) <= touch;
        for (double x : c) scale = std::max(scale, std::fabs(x));
      }
    if (!thin) continue;
    const std::vector<Point> corners = cornersof(rest, 1e-12 * scale);
    // If w is also a corner of the rest, it does not depend on this plane, and the next one is
    // tried.
    if (std::none_of(corners.begin(), corners.end(), [&](const Point& c) { return near(c, w, tol); })) return true;
  }
  return false;
}

}  // namespace vx::test
