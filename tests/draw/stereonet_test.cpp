// The stereonet of a cube with octahedron in m-3m: every pole at the position the
// stereographic projection gives by hand, the primitive circle and its cross, upper
// poles as circles and lower ones as an x, the axes as squares and pluses.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/matrix.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "devsupport/crystal.h"
#include "draw/device.h"
#include "draw/stereonet.h"
#include "platform/qd_recordport.h"
#include "support/fixture.h"
#include "support/oracle_halfspace.h"

namespace vx {
namespace {

struct Line {
  int h1, v1, h2, v2;
};
struct Oval {
  int l, t, r, b;
};

class Stereonet : public test::ModelTest {
protected:
  qd::RecordingPort port;
  std::vector<Line> lines;
  std::vector<Oval> ovals;

  void SetUp() override
  {
    test::ModelTest::SetUp();
    test::loadCrystal(32, {5, 5, 5, 90, 90, 90}, false, {{1, 0, 0, 1.0}, {1, 1, 1, 1.4}});
    calcxtl();
    ASSERT_EQ(sb.iabort, 0);
    // A general view: no pole on the primitive circle or at the centre.
    dev::turnmodel(0.2, 1, 0.4, 27);
    test::screen();
    sb.scrres = 72;
    cb.drawrad = 172;
    cb.netrad[0] = 0.1;  // 7.2 pixels
    setcurport(&port);
    drawstereogram();
    setcurport(nullptr);
    for (const std::string& s : port.lines) {
      Line l;
      Oval o;
      if (std::sscanf(s.c_str(), "line %d %d %d %d", &l.h1, &l.v1, &l.h2, &l.v2) == 4) lines.push_back(l);
      if (std::sscanf(s.c_str(), "frameoval %d %d %d %d", &o.l, &o.t, &o.r, &o.b) == 4) ovals.push_back(o);
    }
  }

  // Lines with both ends within 1.5 pixels of (h1, v1)-(h2, v2), either way round.
  int countline(double h1, double v1, double h2, double v2) const
  {
    int n = 0;
    auto near = [](double a, double b) { return std::fabs(a - b) <= 1.5; };
    for (const Line& l : lines)
      n += (near(l.h1, h1) && near(l.v1, v1) && near(l.h2, h2) && near(l.v2, v2)) ||
           (near(l.h1, h2) && near(l.v1, v2) && near(l.h2, h1) && near(l.v2, v1));
    return n;
  }
  int countoval(double cx, double cy, double r) const
  {
    int n = 0;
    for (const Oval& o : ovals)
      n += std::fabs(0.5 * (o.l + o.r) - cx) <= 1 && std::fabs(0.5 * (o.t + o.b) - cy) <= 1 &&
           std::fabs(0.5 * (o.r - o.l) - r) <= 1;
    return n;
  }
};

TEST_F(Stereonet, PolesOfCubeAndOctahedronLieWhereTheHandFormulaPutsThem)
{
  ASSERT_EQ(cb.nface, 14);
  const double R = 172, r = 7.2, q = 0.707 * r;
  // The primitive circle and its cross.
  EXPECT_EQ(countoval(400, 300, R), 1);
  EXPECT_EQ(countline(400 + R, 300, 400 - R, 300), 1);
  EXPECT_EQ(countline(400, 300 - R, 400, 300 + R), 1);
  int upper = 0, lower = 0;
  for (int f = 1; f <= cb.nface; f++) {
    double x = cb.facenorm(1, f), y = cb.facenorm(2, f), z = cb.facenorm(3, f);
    // Projection from the opposite pole of the sphere onto the equatorial plane.
    double px = R * y / (1 + std::fabs(x)), py = R * z / (1 + std::fabs(x));
    double h = 400 + px, v = 300 - py;
    SCOPED_TRACE("face " + std::to_string(f));
    if (x >= 0) {
      upper++;
      EXPECT_EQ(countoval(h, v, r), 1);
    } else {
      lower++;
      EXPECT_EQ(countline(h + q, v - q, h - q, v + q), 1);
      EXPECT_EQ(countline(h - q, v - q, h + q, v + q), 1);
      EXPECT_EQ(countoval(h, v, r), 0);
    }
  }
  EXPECT_EQ(upper, 7);
  EXPECT_EQ(lower, 7);
  // The three cubic axes: a square for the upper end, a plus for the lower one.
  for (int a = 1; a <= 3; a++) {
    double x = cb.axismat(a, 1, 1), y = cb.axismat(a, 2, 1), z = cb.axismat(a, 3, 1);
    double len = std::sqrt(x * x + y * y + z * z);
    double px = R * y / (len + std::fabs(x)), py = R * z / (len + std::fabs(x));
    double h = 400 + px, v = 300 - py;
    SCOPED_TRACE("axis " + std::to_string(a));
    if (x >= 0) {
      EXPECT_EQ(countline(h + r, v - r, h - r, v - r), 1);
      EXPECT_EQ(countline(h - r, v + r, h + r, v + r), 1);
    } else {
      EXPECT_EQ(countline(h + r, v, h - r, v), 1);
      EXPECT_EQ(countline(h, v - r, h, v + r), 1);
    }
  }
  // 1 circle + 7 upper face poles; lines: 2 cross, 2 per lower face, 4 or 2 per axis.
  EXPECT_EQ(ovals.size(), 8u);
}

TEST(StereoPos, OppositeDirectionsPlotOppositeAndEdgeOnOnTheCircle)
{
  struct Row {
    double d[3];
    double across, up;
  } rows[] = {
      {{1, 0, 0}, 0, 0},          // along the view: the centre
      {{0, 1, 0}, 100, 0},        // perpendicular: on the circle
      {{0, 0, -3}, 0, -100},      // any length
      {{1, 1, 0}, 41.421356, 0},  // tan 22.5 degrees
      {{-1, 1, 0}, 41.421356, 0},
  };
  for (const Row& r : rows) {
    double a, u;
    stereopos(r.d, 100, a, u);
    EXPECT_NEAR(a, r.across, 1e-5);
    EXPECT_NEAR(u, r.up, 1e-5);
  }
}

}  // namespace
}  // namespace vx
