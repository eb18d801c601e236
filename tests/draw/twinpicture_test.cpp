// The picture of a contact twin whose composition plane holds edges of an individual,
// against the outline of the union of the individuals' solids (the tests' own clipper,
// which qhull through scipy checks on every one, projected here): shaded, the twin
// covers its whole outline without a gap, and its edges run all round that outline.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/modes.h"
#include "core/project.h"
#include "core/state_block.h"
#include "devsupport/crystal.h"
#include "draw/device.h"
#include "draw/drivers.h"
#include "draw/screenraster.h"
#include "files/startup.h"
#include "platform/qd_raster.h"
#include "platform/qd_rasterport.h"
#include "support/edgecuts.h"
#include "support/fixture.h"
#include "support/oracle_halfspace.h"
#include "support/samples.h"

namespace vx {
namespace {

struct Pt {
  double x, y;
};
using Hull = std::vector<Pt>;  // counter-clockwise in pixels (y down: clockwise on screen)

double cross(const Pt& o, const Pt& a, const Pt& b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The convex hull of the points (Andrew's monotone chain).
Hull hull(std::vector<Pt> p)
{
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
  return h;
}

// How far q lies inside the convex hull h (negative outside), in pixels.
double depthin(const Hull& h, const Pt& q)
{
  double d = HUGE_VAL;
  for (std::size_t i = 0; i < h.size(); i++) {
    const Pt& a = h[i];
    const Pt& b = h[(i + 1) % h.size()];
    d = std::min(d, cross(a, b, q) / std::hypot(b.x - a.x, b.y - a.y));
  }
  return d;
}

class TwinPicture : public test::ModelTest {
protected:
  static constexpr int kW = 800, kH = 600;

  // The twin drawn on the screen as the program draws it, shaded or not, with the lines
  // hidden between its individuals or not.
  void draw(qd::Raster& raster, bool shade, bool hidden = true)
  {
    cb.shadeon = shade ? 1 : 0;
    cb.nfill = 0;
    sb.hidelines = hidden ? 1 : 0;
    sb.drawmode = kDraw2D;
    cb.modelmode = kModelStandard;
    dashlen();
    test::drawscreenraster(raster, kW, kH);
  }

  // The outline of each individual on the screen: the corners of the solid of its
  // planes (the clipper's, kept for qhull to check) projected as the drawing projects
  // them.
  std::vector<Hull> outlines(const std::string& twin)
  {
    std::vector<Hull> out;
    for (int x = 1; x <= cb.nxtl; x++) {
      std::vector<Pt> pts;
      const std::vector<test::Plane> planes = test::facePlanes(cb.facefirst(x), cb.facelast(x));
      for (const test::Point& v : qhull.corners(twin + ", individual " + std::to_string(x), planes)) {
        int px = 0, py = 0;
        EXPECT_TRUE(devxy(v[1], v[2], px, py));
        pts.push_back({static_cast<double>(px), static_cast<double>(py)});
      }
      out.push_back(hull(pts));
    }
    return out;
  }

  test::QhullCheck qhull;
};

std::uint32_t pixel(const qd::Raster& r, int x, int y) { return reinterpret_cast<const std::uint32_t*>(r.row(y))[x]; }

// The gaps of the shaded picture: blocks of 3 x 3 background pixels more than three
// pixels inside the outline of some individual. Where two faces of different
// individuals meet along a line at corners of their own, the rounding of their corners
// to pixels leaves single pixels of background along it.
int shadedgaps(const qd::Raster& shaded, const std::vector<Hull>& hulls, int w, int h)
{
  const std::uint32_t bg = pixel(shaded, 0, 0);
  auto blank = [&](int x, int y) {
    for (int dy = -1; dy <= 1; dy++)
      for (int dx = -1; dx <= 1; dx++)
        if (pixel(shaded, x + dx, y + dy) != bg) return false;
    return true;
  };
  // A point more than three pixels inside a hull lies more than three pixels inside
  // its bounding box: the hulls whose box, so narrowed, holds the point are asked.
  struct Box {
    double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
  };
  std::vector<Box> boxes(hulls.size());
  for (std::size_t i = 0; i < hulls.size(); i++)
    for (const Pt& p : hulls[i]) {
      boxes[i].x0 = std::min(boxes[i].x0, p.x + 2.5);
      boxes[i].y0 = std::min(boxes[i].y0, p.y + 2.5);
      boxes[i].x1 = std::max(boxes[i].x1, p.x - 2.5);
      boxes[i].y1 = std::max(boxes[i].y1, p.y - 2.5);
    }
  int gaps = 0;
  for (int y = 1; y < h - 1; y++)
    for (int x = 1; x < w - 1; x++) {
      if (!blank(x, y)) continue;
      const Pt q{x + 0.0, y + 0.0};
      bool gap = false;
      for (std::size_t i = 0; i < hulls.size() && !gap; i++)
        gap = q.x > boxes[i].x0 && q.x < boxes[i].x1 && q.y > boxes[i].y0 && q.y < boxes[i].y1 &&
              depthin(hulls[i], q) > 3.0;
      gaps += gap;
    }
  return gaps;
}

// The gaps more than three pixels inside the outline of some individual that the
// shaded picture leaves in the background colour; the points of the twin's outline
// (an individual's outline where no other individual's covers it) with no drawn edge
// within two pixels, whether the lines are hidden between the individuals or not.
TEST_F(TwinPicture, ShadedContactTwinCoversItsOutlineAndItsEdgesCloseIt)
{
  for (const test::EdgeCut& c : test::edgecuts()) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.build());
    ui.clear();
    qd::Raster shaded;
    draw(shaded, true);
    const std::vector<Hull> hulls = outlines(c.name);
    const int gaps = shadedgaps(shaded, hulls, kW, kH);
    EXPECT_EQ(gaps, 0) << "background inside the twin";

    for (const bool hidden : {true, false}) {
      SCOPED_TRACE(hidden ? "lines hidden between the individuals" : "every front edge of each individual");
      qd::Raster lines;
      draw(lines, false, hidden);
      const std::uint32_t paper = pixel(lines, 0, 0);
      int open = 0, tried = 0;
      for (std::size_t i = 0; i < hulls.size(); i++)
        for (std::size_t s = 0; s < hulls[i].size(); s++) {
          const Pt& a = hulls[i][s];
          const Pt& b = hulls[i][(s + 1) % hulls[i].size()];
          const int steps = static_cast<int>(std::hypot(b.x - a.x, b.y - a.y));
          for (int t = 1; t < steps; t++) {
            const Pt q{a.x + (b.x - a.x) * t / steps, a.y + (b.y - a.y) * t / steps};
            bool covered = false;
            for (std::size_t j = 0; j < hulls.size(); j++) covered = covered || (j != i && depthin(hulls[j], q) > -3.0);
            if (covered) continue;
            tried++;
            bool drawn = false;
            for (int dy = -2; dy <= 2 && !drawn; dy++)
              for (int dx = -2; dx <= 2 && !drawn; dx++) {
                const int px = static_cast<int>(std::lround(q.x)) + dx, py = static_cast<int>(std::lround(q.y)) + dy;
                drawn = px >= 0 && py >= 0 && px < kW && py < kH && pixel(lines, px, py) != paper;
              }
            open += !drawn;
          }
        }
      EXPECT_GT(tried, 100);
      EXPECT_EQ(open, 0) << "points of the outline without an edge";
    }
  }
  qhull.check();
}

// Cyclic twins of the topaz sample about [100], with and without intercrystal edges:
// where the faces of an individual are cut by two or more others, a face can be left
// in three or more pieces, and the shaded picture still covers the outline of every
// individual without a gap.
TEST_F(TwinPicture, ShadedCyclicTwinsCoverTheOutlineOfEveryIndividual)
{
  using dev::Law;
  struct Row {
    const char* name;
    std::vector<Law> laws;
    int mode;  // twinmode
  };
  const std::vector<Law> two = {{2, {1, 0, 0}, 120, 0}};
  const std::vector<Law> three = {{2, {1, 0, 0}, 120, 0}, {2, {1, 0, 0}, 240, 0}};
  const std::vector<Law> four = {{2, {1, 0, 0}, 90, 0}, {2, {1, 0, 0}, 45, 0}, {2, {1, 0, 0}, 135, 0}};
  const Row rows[] = {
      {"two individuals, intercrystal edges", two, 2},
      {"trilling 120 and 240 about [100], intercrystal edges", three, 2},
      {"trilling 120 and 240 about [100], interpenetration", three, 1},
      {"four individuals 45 degrees apart, intercrystal edges", four, 2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    clearmodel();
    initdefaults();
    ASSERT_TRUE(test::readsample("topaz.vxm"));
    dev::setlaws(r.laws, r.mode);
    ui.clear();
    calcxtl();
    ASSERT_EQ(sb.iabort, 0);
    ASSERT_EQ(cb.nxtl, static_cast<int>(r.laws.size()) + 1);
    if (r.mode == 2) {
      ASSERT_GT(cb.nedge, cb.nxedge);
    }
    qd::Raster shaded;
    draw(shaded, true);
    EXPECT_EQ(ui.count("message"), 0);
    EXPECT_EQ(shadedgaps(shaded, outlines(r.name), kW, kH), 0) << "background inside the twin";
  }
  qhull.check();
}

}  // namespace
}  // namespace vx
