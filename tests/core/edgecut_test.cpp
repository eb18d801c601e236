// Contact twins whose composition plane runs through edges or corners of an individual:
// each individual against the solid of its own half-spaces (the tests' own clipper, which
// qhull through scipy checks on every one). A face
// that only touches that solid along an edge or at a corner has no corner of it, and
// every edge runs between the two faces that bound it there.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/individual.h"
#include "core/state_block.h"
#include "support/edgecuts.h"
#include "support/fixture.h"
#include "support/oracle_halfspace.h"
#include "support/solid.h"

namespace vx {
namespace {

using test::Plane;
using test::Point;

class EdgeCut : public test::ModelTest {};

constexpr double kOn = 1e-6;  // a point on a plane, model units

double off(const Plane& q, const Point& x) { return q.n[0] * x[0] + q.n[1] * x[1] + q.n[2] * x[2] - q.d; }

// Whether the points span a part of a plane (three of them off one line).
bool spanarea(const std::vector<Point>& v)
{
  for (std::size_t a = 0; a < v.size(); a++)
    for (std::size_t b = a + 1; b < v.size(); b++)
      for (std::size_t c = b + 1; c < v.size(); c++) {
        Point u{}, w{};
        for (int k = 0; k < 3; k++) {
          u[k] = v[b][k] - v[a][k];
          w[k] = v[c][k] - v[a][k];
        }
        const Point x{u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
        if (std::sqrt(x[0] * x[0] + x[1] * x[1] + x[2] * x[2]) > 1e-6) return true;
      }
  return false;
}

// The corners among the clipper's points: where a third plane holds an edge (to the
// nine decimals of a Cartesian crystal's normals), the clip leaves a sliver of that plane
// along the edge, whose ends lie on it. A corner of a convex solid lies between no two
// others.
std::vector<Point> corners(const std::vector<Point>& v)
{
  auto dist = [](const Point& a, const Point& b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
  };
  std::vector<Point> out;
  for (const Point& p : v) {
    bool between = false;
    for (std::size_t a = 0; a < v.size() && !between; a++)
      for (std::size_t b = a + 1; b < v.size() && !between; b++)
        between = dist(p, v[a]) > kOn && dist(p, v[b]) > kOn && dist(p, v[a]) + dist(p, v[b]) - dist(v[a], v[b]) < 1e-9;
    if (!between) out.push_back(p);
  }
  return out;
}

bool listed(int c, int f)
{
  for (int s = 1; s <= cb.cornnf(c); s++)
    if (cb.cornface(s, c) == f) return true;
  return false;
}

// Individual x against the solid of its planes (the clipper's corners, kept for qhull to
// check): its corners are the solid's; a face lists exactly the corners of the solid's
// face in its plane, none where the plane only touches the solid; each edge lies on two
// faces of the solid, and each face's edges close around it; Euler's count of edges.
void checkindividual(const std::string& twin, int x, test::QhullCheck& qhull)
{
  SCOPED_TRACE("individual " + std::to_string(x));
  // Its own corners and edges: those where the crystals of an intergrowth cross follow.
  const Individual self = individual(x);
  const int f0 = self.faces.first, f1 = self.faces.last;
  const int c0 = self.corners.first, c1 = self.corners.last, e0 = self.edges.first, e1 = self.edges.last;
  const std::vector<Plane> planes = test::facePlanes(f0, f1);
  const int nc = c1 - c0 + 1;
  ASSERT_GT(nc, 3);
  // Points of a corner where four planes of a Cartesian crystal meet (normals kept to
  // nine decimals) lie up to some 1e-6 apart: one corner.
  const std::vector<Point> v = corners(qhull.corners(twin + ", individual " + std::to_string(x), planes, kOn));
  ASSERT_FALSE(v.empty());
  EXPECT_EQ(nc, static_cast<int>(v.size())) << "corners";
  // Faces in one plane, looking the same way, are one face of the solid: one of them
  // lists its corners.
  auto sameplane = [&](std::size_t i, std::size_t j) {
    const Plane &p = planes[i], &q = planes[j];
    return std::fabs(p.d - q.d) < kOn && p.n[0] * q.n[0] + p.n[1] * q.n[1] + p.n[2] * q.n[2] > 1 - 1e-12;
  };
  const std::size_t n = planes.size();
  std::vector<int> on(n), listing(n);
  std::vector<bool> face(n);
  for (std::size_t j = 0; j < n; j++) {
    const int f = f0 + static_cast<int>(j);
    std::vector<Point> at;
    for (const Point& p : v)
      if (std::fabs(off(planes[j], p)) < kOn) at.push_back(p);
    on[j] = static_cast<int>(at.size());
    face[j] = spanarea(at);
    for (int c = c0; c <= c1; c++)
      if (listed(c, f)) {
        listing[j]++;
        EXPECT_LT(std::fabs(off(planes[j], test::corner(c))), kOn) << "face " << f << " at corner " << c;
      }
  }
  // The corners that list a face: those of the solid's face, for one face of each
  // plane; none for a face that only touches the solid.
  std::vector<bool> facet(n);
  int nfacet = 0;
  for (std::size_t j = 0; j < n; j++) {
    const int f = f0 + static_cast<int>(j);
    if (!face[j]) {
      EXPECT_EQ(listing[j], 0) << "face " << f << ", which only touches the solid, at its corners";
      continue;
    }
    facet[j] = listing[j] > 0;
    bool first = true;
    int listers = 0;
    for (std::size_t i = 0; i < n; i++)
      if (sameplane(i, j)) {
        first = first && i >= j;
        listers += listing[i] > 0;
      }
    if (!first) continue;
    nfacet++;
    EXPECT_EQ(listers, 1) << "faces in the plane of face " << f << " that list its corners";
    for (std::size_t i = 0; i < n; i++)
      if (sameplane(i, j) && listing[i] > 0) {
        EXPECT_EQ(listing[i], on[j]) << "face " << f0 + i << " at its corners";
      }
  }
  EXPECT_EQ(e1 - e0 + 1, nc + nfacet - 2) << "edges";
  for (int e = e0; e <= e1; e++)
    for (int s = 3; s <= 4; s++) {
      const int f = cb.edgecf(s, e);
      ASSERT_TRUE(f >= f0 && f <= f1) << "edge " << e;
      EXPECT_TRUE(facet[f - f0]) << "edge " << e << " names face " << f << ", which only touches the solid";
    }
  // Each corner of a face has two of its edges on that face.
  for (int f = f0; f <= f1; f++)
    for (int c = c0; c <= c1; c++) {
      if (!listed(c, f)) continue;
      int n = 0;
      for (int e = e0; e <= e1; e++)
        n += (cb.edgecf(1, e) == c || cb.edgecf(2, e) == c) && (cb.edgecf(3, e) == f || cb.edgecf(4, e) == f);
      EXPECT_EQ(n, 2) << "edges of face " << f << " at corner " << c;
    }
}

TEST_F(EdgeCut, EachIndividualHasTheFacesAndEdgesOfItsOwnSolid)
{
  test::QhullCheck qhull;
  for (const test::EdgeCut& c : test::edgecuts()) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.build());
    if (c.exact) {
      EXPECT_EQ(ui.count("message"), 0) << (ui.events.empty() ? "" : ui.events[0].text);
      for (int x = 1; x <= cb.nxtl; x++) checkindividual(c.name, x, qhull);
    } else {
      // The clipper's solids of the twins whose planes pass a hair off edges, which the
      // other tests of these twins measure, checked against qhull too.
      for (int x = 1; x <= cb.nxtl; x++)
        qhull.corners(c.name + ", individual " + std::to_string(x), test::facePlanes(cb.facefirst(x), cb.facelast(x)));
    }
    ui.clear();
  }
  qhull.check();
}

// "Edges in faces" decides which edges of the composition planes are drawn, not where
// the planes meet: two planes give the same individuals, corner for corner, with it off
// (as the program starts) and on. (With it off each is checked against the solid of its
// own planes above, as a row of edgecuts.)
TEST_F(EdgeCut, TwoPlanesGiveOneCrystalWithEdgesInFacesOffAndOn)
{
  for (const test::TwoPlaneCut& c : test::twoplanecuts()) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.build(true));
    const test::Tables on = test::tables();
    ASSERT_TRUE(c.build(false));
    EXPECT_EQ(ui.count("message"), 0) << (ui.events.empty() ? "" : ui.events[0].text);
    EXPECT_EQ(test::firstdifference(on, test::tables()), "");
    ui.clear();
  }
}

}  // namespace
}  // namespace vx
