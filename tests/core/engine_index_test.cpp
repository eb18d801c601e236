// The look-up tables of the face expansion and the corner replication against a scan
// of the entries in order: the first entry that matches, wherever the grid or the hash
// puts it.
#include "core/engine_index.h"

#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace vx {
namespace {

struct Point {
  double x[3];
};

// Number (first + i) of the first point within tol of q in every coordinate; 0 when none.
int scan(const std::vector<Point>& pts, int first, const double* q, double tol)
{
  for (size_t i = 0; i < pts.size(); i++) {
    const double* p = pts[i].x;
    if (std::fabs(p[0] - q[0]) <= tol && std::fabs(p[1] - q[1]) <= tol && std::fabs(p[2] - q[2]) <= tol)
      return first + static_cast<int>(i);
  }
  return 0;
}

// Clusters of points a fraction of the tolerance to a few tolerances apart, about the
// origin, about cell boundaries of the grid, far out (around 1e9, beyond, not finite),
// queried after every point at the index's tolerance and a finer one.
TEST(EngineIndex, PointIndexGivesTheFirstPointWithinTheTolerance)
{
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (double tol : {1e-4, 2e-4}) {
    SCOPED_TRACE("tolerance " + std::to_string(tol));
    std::mt19937 rng(17);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    const double centres[] = {0.0, 32 * tol, -32 * tol, 0.37, -5.0, 1000.0, 1e9, -1e9 + 0.5, 3e12};
    PointIndex index(tol);
    for (int round = 0; round < 2; round++) {
      index.clear(round == 0 ? 0 : 50);  // a refill keeps nothing of the first round
      const int first = round == 0 ? 1 : 41;
      std::vector<Point> pts;
      for (int n = 0; n < 600; n++) {
        Point p;
        if (n % 97 == 50) {
          p = {{n % 2 ? nan : inf, 0.0, 0.0}};
        } else {
          double c = centres[rng() % std::size(centres)];
          // Offsets of whole and fractional tolerances, so that pairs sit just inside,
          // on and just outside the tolerance.
          for (double& x : p.x) x = c + tol * (static_cast<int>(rng() % 9) - 4) * (rng() % 2 ? 1.0 : 0.55);
        }
        index.add(p.x, first + n);
        pts.push_back(p);
        for (int k = 0; k < 4; k++) {
          const Point& near = pts[rng() % pts.size()];
          double q[3];
          for (int i = 0; i < 3; i++) q[i] = near.x[i] + tol * 1.2 * unit(rng);
          ASSERT_EQ(index.find(q), scan(pts, first, q, tol)) << "point " << n << ", query " << q[0];
          ASSERT_EQ(index.find(q, tol / 8), scan(pts, first, q, tol / 8)) << "point " << n;
        }
      }
      const double far[][3] = {{nan, 0, 0}, {inf, 0, 0}, {1e9 - 0.5, 1e9 - 0.5, 0}, {-1e9, 0, 0}};
      for (const auto& q : far) EXPECT_EQ(index.find(q), scan(pts, first, q, tol));
      EXPECT_EQ(index.nextnumber(), first + 600);
    }
  }
}

// Two points either side of a grid boundary, both within the tolerance of a query
// nearer the later one: the earlier is the answer, whichever cell holds it.
TEST(EngineIndex, PointIndexPrefersTheEarlierOfTwoMatches)
{
  const double upper = -0.99835, lower = -0.99850;  // a boundary of the grid at -0.9984
  const struct { double first, second, query; } rows[] = {{upper, lower, -0.99843}, {lower, upper, -0.99842}};
  for (const auto& r : rows) {
    PointIndex index(1e-4);
    index.clear();
    const double a[3] = {5.0, r.first, 0.0}, b[3] = {5.0, r.second, 0.0};
    index.add(a, 3);
    index.add(b, 4);
    const double q[3] = {5.0, r.query, 0.0};
    EXPECT_EQ(index.find(q), 3) << r.first;
    const double beyond[3] = {5.0, lower - 1.01e-4, 0.0};
    EXPECT_EQ(index.find(beyond), 0);
  }
}

TEST(EngineIndex, HklIndexGivesTheFirstFaceWithTheIndices)
{
  std::mt19937 rng(5);
  std::uniform_int_distribution<int> idx(-6, 6);
  HklIndex index;
  for (int expected : {0, 3000}) {
    index.clear(expected);
    std::vector<std::array<int, 3>> faces;
    // More faces than the first table holds, many of them repeats.
    for (int f = 1; f <= 3000; f++) {
      std::array<int, 3> h = {idx(rng), idx(rng), f % 3 ? idx(rng) : 1000 * f};
      index.add(h.data(), f);
      faces.push_back(h);
      if (f % 7) continue;
      for (int k = 0; k < 5; k++) {
        std::array<int, 3> q = {idx(rng), idx(rng), idx(rng)};
        if (k == 0) q = faces[rng() % faces.size()];
        int want = 0;
        for (size_t g = 0; g < faces.size() && !want; g++)
          if (faces[g] == q) want = static_cast<int>(g) + 1;
        ASSERT_EQ(index.find(q.data()), want) << "after face " << f;
      }
    }
  }
  // A smaller number entered later replaces the larger one.
  index.clear();
  const int h[3] = {1, 2, 3};
  index.add(h, 9);
  index.add(h, 4);
  index.add(h, 6);
  EXPECT_EQ(index.find(h), 4);
}

}  // namespace
}  // namespace vx
