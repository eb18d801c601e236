// A polygon of several loops as single outlines (for the polygons of a PICT): each
// outline covers what the loops cover by the even-odd rule, by either fill rule, and
// no side of it runs outside that shape.
#include "platform/qd_polyloops.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace vx::qd {
namespace {

using Loop = std::vector<Point>;

// Winding number of the closed polygon round (x, y), and its even-odd count, by the
// crossings of the ray to the right.
int winding(const Loop& l, double x, double y)
{
  int w = 0;
  for (std::size_t i = 0; i < l.size(); i++) {
    const Point& a = l[i];
    const Point& b = l[(i + 1) % l.size()];
    if ((a.v <= y) == (b.v <= y)) continue;
    const double cx = a.h + (y - a.v) * (b.h - a.h) / (b.v - a.v);
    if (cx > x) w += b.v > a.v ? 1 : -1;
  }
  return w;
}

int crossings(const Loop& l, double x, double y)
{
  int n = 0;
  for (std::size_t i = 0; i < l.size(); i++) {
    const Point& a = l[i];
    const Point& b = l[(i + 1) % l.size()];
    if ((a.v <= y) != (b.v <= y) && a.h + (y - a.v) * (b.h - a.h) / (b.v - a.v) > x) n++;
  }
  return n;
}

// Distance of (x, y) from the segment a-b.
double distance(const Point& a, const Point& b, double x, double y)
{
  const double dx = b.h - a.h, dy = b.v - a.v, l2 = dx * dx + dy * dy;
  const double t = l2 > 0 ? std::clamp(((x - a.h) * dx + (y - a.v) * dy) / l2, 0.0, 1.0) : 0.0;
  return std::hypot(a.h + t * dx - x, a.v + t * dy - y);
}

struct Case {
  const char* what;
  std::vector<Loop> loops;
  std::size_t outlines;  // the pieces: loops inside an even number of others
};

TEST(PolyLoops, OutlinesCoverTheLoopsShapeAndStayInsideIt)
{
  const Loop square = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  const Case cases[] = {
      {"two pieces apart", {{{0, 0}, {40, 0}, {20, 30}}, {{60, 10}, {90, 10}, {90, 40}, {60, 40}}}, 2},
      {"a hole, run the same way round", {square, {{30, 30}, {60, 30}, {60, 60}, {30, 60}}}, 1},
      {"a hole with an island in it, and a piece beside, each loop closed by its first point",
       {{{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}},
        {{20, 20}, {20, 80}, {80, 80}, {80, 20}, {20, 20}},
        {{40, 40}, {60, 40}, {50, 60}, {40, 40}},
        {{150, 0}, {200, 0}, {175, 50}, {150, 0}}},
       3},
      {"two holes, the left one's bridge meeting the right one",
       {square, {{10, 40}, {30, 40}, {30, 60}, {10, 60}}, {{50, 20}, {70, 20}, {70, 80}, {50, 80}}},
       1},
      {"a hole whose right corner is level with a corner of the outline",
       {{{0, 0}, {100, 0}, {100, 50}, {120, 50}, {120, 100}, {0, 100}}, {{20, 40}, {60, 50}, {20, 60}}},
       1},
      {"a hole bridged to a slanted side, at no whole point",
       {{{0, 0}, {100, 0}, {133, 100}, {0, 100}}, {{20, 37}, {50, 37}, {50, 63}, {20, 63}}},
       1},
      {"loops of fewer than three points enclose nothing", {square, {{500, 500}, {600, 600}}, {{700, 700}}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Point> pts;
    std::vector<int> counts;
    for (const Loop& l : c.loops) {
      pts.insert(pts.end(), l.begin(), l.end());
      counts.push_back(static_cast<int>(l.size()));
    }
    const std::vector<Loop> out = outlinesof(pts.data(), counts.data(), static_cast<int>(counts.size()));
    EXPECT_EQ(out.size(), c.outlines);
    auto inshape = [&](double x, double y) {
      int n = 0;
      for (const Loop& l : c.loops)
        if (l.size() >= 3) n += crossings(l, x, y);
      return n % 2 == 1;
    };
    // How far (x, y) lies from the sides of the loops.
    auto border = [&](double x, double y) {
      double d = HUGE_VAL;
      for (const Loop& m : c.loops)
        for (std::size_t k = 0; k < m.size() && m.size() >= 3; k++)
          d = std::min(d, distance(m[k], m[(k + 1) % m.size()], x, y));
      return d;
    };
    // Points between the whole ones, so that none lies on a side; those within half a
    // pixel of a side are left out (a bridge ends at a whole point beside it).
    int wrongevenodd = 0, wrongwinding = 0, inside = 0;
    for (double y = -5.31; y < 110; y += 0.5)
      for (double x = -5.27; x < 210; x += 0.5) {
        if (border(x, y) <= 0.5) continue;
        int evenodd = 0, wound = 0;
        for (const Loop& l : out) {
          evenodd += crossings(l, x, y) % 2;
          wound += winding(l, x, y) != 0;
        }
        const int want = inshape(x, y) ? 1 : 0;
        inside += want;
        wrongevenodd += evenodd != want;
        wrongwinding += wound != want;
      }
    EXPECT_GT(inside, 100);
    EXPECT_EQ(wrongevenodd, 0);
    EXPECT_EQ(wrongwinding, 0);
    // Every side, bridges too, runs inside the shape or along its border: points along
    // it are in the shape or within half a pixel of a side of the loops (the bridge's
    // end is the whole point nearest to the side it meets).
    int outside = 0;
    for (const Loop& l : out)
      for (std::size_t i = 0; i < l.size(); i++) {
        const Point& a = l[i];
        const Point& b = l[(i + 1) % l.size()];
        for (double t = 0.05; t < 1; t += 0.05) {
          const double x = a.h + t * (b.h - a.h), y = a.v + t * (b.v - a.v);
          outside += !inshape(x, y) && border(x, y) > 0.5;
        }
      }
    EXPECT_EQ(outside, 0);
  }
}

}  // namespace
}  // namespace vx::qd
