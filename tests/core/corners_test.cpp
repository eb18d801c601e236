// Corner search, corner solver and edge search on faces set up by hand.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/matrix.h"
#include "core/state_block.h"
#include "devsupport/crystal.h"
#include "support/fixture.h"
#include "support/oracle_halfspace.h"
#include "support/solid.h"

namespace vx {
namespace {

using test::Plane;

class Corners : public test::ModelTest {};

std::vector<Plane> cube(double d)
{
  return {{{1, 0, 0}, d}, {{-1, 0, 0}, d}, {{0, 1, 0}, d},
          {{0, -1, 0}, d}, {{0, 0, 1}, d}, {{0, 0, -1}, d}};
}

std::vector<Plane> octahedron(double d)
{
  std::vector<Plane> p;
  for (int sx : {1, -1})
    for (int sy : {1, -1})
      for (int sz : {1, -1}) p.push_back({{double(sx), double(sy), double(sz)}, d});
  return p;
}

std::vector<int> facesof(int c)
{
  std::vector<int> f;
  for (int s = 1; s <= cb.cornnf(c); s++) f.push_back(cb.cornface(s, c));
  return f;
}

void calc()
{
  findcorners();
  if (!sb.iabort) findedges();
}

TEST_F(Corners, CubeHasEightCornersOfThreeFacesAndTwelveEdges)
{
  const double d = 2.5;
  test::loadPlanes(cube(d));
  calc();
  ASSERT_EQ(sb.iabort, 0);
  ASSERT_EQ(cb.ncorn, 8);
  EXPECT_EQ(cb.cornfirst(1), 1);
  EXPECT_EQ(cb.cornlast(1), 8);
  std::set<std::array<int, 3>> seen;
  for (int c = 1; c <= 8; c++) {
    EXPECT_EQ(cb.cornnf(c), 3);
    std::array<int, 3> sign;
    for (int k = 1; k <= 3; k++) {
      EXPECT_NEAR(std::fabs(cb.cornxyz(k, c)), d, 1e-12);
      sign[k - 1] = cb.cornxyz(k, c) > 0 ? 1 : -1;
    }
    seen.insert(sign);
    // The three faces are the ones through the corner.
    for (int f : facesof(c)) {
      double v = 0;
      for (int k = 1; k <= 3; k++) v += cb.facenorm(k, f) * cb.cornxyz(k, c);
      EXPECT_NEAR(v, d, 1e-12);
    }
  }
  EXPECT_EQ(seen.size(), 8u);
  ASSERT_EQ(cb.nedge, 12);
  EXPECT_EQ(cb.edgefirst(1), 1);
  EXPECT_EQ(cb.edgelast(1), 12);
  for (int e = 1; e <= 12; e++) {
    int c1 = cb.edgecf(1, e), c2 = cb.edgecf(2, e);
    EXPECT_LT(c1, c2);
    int differ = 0;
    for (int k = 1; k <= 3; k++) differ += cb.cornxyz(k, c1) != cb.cornxyz(k, c2);
    EXPECT_EQ(differ, 1) << "edge " << e << " is not a cube edge";
    for (int s = 3; s <= 4; s++) {
      auto f1 = facesof(c1), f2 = facesof(c2);
      EXPECT_NE(std::find(f1.begin(), f1.end(), cb.edgecf(s, e)), f1.end());
      EXPECT_NE(std::find(f2.begin(), f2.end(), cb.edgecf(s, e)), f2.end());
    }
  }
  for (int f = 1; f <= 6; f++) EXPECT_EQ(cb.formon(f), 1);
}

// The same two crystals from their forms through the whole calculation (m-3m, the
// sector search and its replication included).
TEST_F(Corners, CubeAndOctahedronThroughTheCalculation)
{
  struct Row {
    int h, k, l;
    int faces, corners, facespercorner, edges;
  } rows[] = {{1, 0, 0, 6, 8, 3, 12}, {1, 1, 1, 8, 6, 4, 12}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.faces);
    clearmodel();
    test::loadCrystal(32, {2, 2, 2, 90, 90, 90}, false, {{r.h, r.k, r.l, 1.5}});
    calcxtl();
    ASSERT_EQ(sb.iabort, 0);
    EXPECT_EQ(cb.nface, r.faces);
    ASSERT_EQ(cb.ncorn, r.corners);
    for (int c = 1; c <= cb.ncorn; c++) {
      EXPECT_EQ(cb.cornnf(c), r.facespercorner);
      for (int f : facesof(c)) {
        double v = 0;
        for (int k = 1; k <= 3; k++) v += cb.facenorm(k, f) * cb.cornxyz(k, c);
        EXPECT_NEAR(v, 1.5, 1e-12);
      }
    }
    EXPECT_EQ(cb.nedge, r.edges);
    EXPECT_TRUE(ui.events.size() == static_cast<size_t>(ui.count("busy+") + ui.count("busy-")));
  }
}

// Four faces meet at each corner: the first triple makes the corner and later triples
// merge into it, so the face list keeps the order in which the faces were found.
TEST_F(Corners, OctahedronHasSixCornersOfFourFaces)
{
  test::loadPlanes(octahedron(1.0));
  calc();
  ASSERT_EQ(sb.iabort, 0);
  ASSERT_EQ(cb.ncorn, 6);
  for (int c = 1; c <= 6; c++) {
    EXPECT_EQ(cb.cornnf(c), 4);
    auto f = facesof(c);
    EXPECT_TRUE(std::is_sorted(f.begin(), f.end()));
    double r = 0;
    for (int k = 1; k <= 3; k++) r += std::fabs(cb.cornxyz(k, c));
    EXPECT_NEAR(r, std::sqrt(3.0), 1e-12);  // (±sqrt 3, 0, 0) and its images
  }
  EXPECT_EQ(cb.nedge, 12);
  // Each edge takes the first two shared faces in corner i's order.
  for (int e = 1; e <= cb.nedge; e++) {
    auto f1 = facesof(cb.edgecf(1, e)), f2 = facesof(cb.edgecf(2, e));
    std::vector<int> shared;
    for (int f : f1)
      if (std::find(f2.begin(), f2.end(), f) != f2.end()) shared.push_back(f);
    ASSERT_GE(shared.size(), 2u);
    EXPECT_EQ(cb.edgecf(3, e), shared[0]);
    EXPECT_EQ(cb.edgecf(4, e), shared[1]);
  }
}

// Three planes meet at (1, 2, 3); a fourth face passes outside or inside the point.
TEST_F(Corners, CutToleranceOfTheCornerSolver)
{
  struct Row {
    double cut;  // how far the fourth face cuts the point off (negative: inside)
    int corners;
  } rows[] = {{1.5e-5, 0}, {0.5e-5, 1}, {-1.0, 1}, {1.0, 0}};
  const double p[3] = {1, 2, 3};
  const double n4[3] = {0.48, 0.6, 0.64};  // a unit vector
  for (const Row& r : rows) {
    SCOPED_TRACE(r.cut);
    clearmodel();
    double d4 = n4[0] * p[0] + n4[1] * p[1] + n4[2] * p[2] - r.cut;
    test::loadPlanes({{{1, 0, 0}, 1}, {{0, 1, 0}, 2}, {{0, 0, 1}, 3}, {{n4[0], n4[1], n4[2]}, d4}});
    cb.cornfirst(1) = 1;
    cb.iwk = 1;
    cb.jwk = 2;
    cb.kwk = 3;
    double m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    std::memcpy(sb.viewold, m, sizeof m);
    sb.rotaxis[0] = 1;
    sb.rotaxis[1] = 2;
    sb.rotaxis[2] = 3;
    iloop(0, 0);
    EXPECT_EQ(cb.ncorn, r.corners);
    for (int k = 0; k < 3; k++) EXPECT_NEAR(cb.wvec2[k], p[k], 1e-12);
  }
}

// A point that a face cuts off brings no face to a corner close by: the plane z = 3 +
// 5e-5 meets x = 1, y = 2 within the merge distance of their corner (1, 2, 3) with
// z = 3, but z = 3 cuts that point off, so the corner keeps its three faces.
TEST_F(Corners, CutOffPointJoinsNoCorner)
{
  test::loadPlanes({{{1, 0, 0}, 1}, {{0, 1, 0}, 2}, {{0, 0, 1}, 3}, {{0, 0, 1}, 3 + 5e-5}});
  cb.cornfirst(1) = 1;
  for (int join : {0, 1}) {
    SCOPED_TRACE(join);
    cb.ncorn = 0;
    cb.nactive = 4;
    for (int f = 1; f <= 4; f++) cb.iactive(f) = f;
    loadtriple(1, 2, 3);
    iloop(0, join);
    loadtriple(1, 2, 4);
    iloop(0, join);
    ASSERT_EQ(cb.ncorn, 1);
    EXPECT_EQ(facesof(1), (std::vector<int>{1, 2, 3}));
  }
}

// The cube's corner (d, d, d) with a face (111) that cuts it off by a little. Any cut
// beyond rounding leaves a small triangle of the new face, with three corners on it
// and on two cube faces each, however close they are (the search once merged them
// into one corner that lost a cube face and broke the edges). A face through the
// corner to within rounding joins the corner.
TEST_F(Corners, SmallCutsLeaveSmallFaces)
{
  const double d = 1.0, r3 = std::sqrt(3.0);
  for (double cut : {1.5e-5, 0.5e-5, 1e-8, 1e-13}) {
    SCOPED_TRACE(cut);
    clearmodel();
    auto planes = cube(d);
    planes.push_back({{1 / r3, 1 / r3, 1 / r3}, 3 * d / r3 - cut});
    test::loadPlanes(planes);
    calc();
    ASSERT_EQ(sb.iabort, 0);
    bool touches = cut < 1e-10;
    ASSERT_EQ(cb.ncorn, touches ? 8 : 10);
    EXPECT_EQ(cb.nedge, touches ? 12 : 15);
    std::vector<int> onnew;
    for (int c = 1; c <= cb.ncorn; c++) {
      auto f = facesof(c);
      if (std::find(f.begin(), f.end(), 7) == f.end()) continue;
      onnew.push_back(c);
      if (touches) {
        EXPECT_EQ(f, (std::vector<int>{1, 3, 5, 7}));
        for (int k = 1; k <= 3; k++) EXPECT_EQ(cb.cornxyz(k, c), d);
      } else {
        EXPECT_EQ(f.size(), 3u);
        for (int k = 1; k <= 3; k++) EXPECT_LT(cb.cornxyz(k, c), d + 1e-12);
      }
    }
    EXPECT_EQ(onnew.size(), touches ? 1u : 3u);
  }
}

// Parallel or dependent planes give no point and no message.
TEST_F(Corners, DependentPlanesGiveNothing)
{
  test::loadPlanes({{{1, 0, 0}, 1}, {{-1, 0, 0}, 1}, {{0, 1, 0}, 1}, {{0.6, 0.8, 0}, 2}});
  calc();
  EXPECT_EQ(sb.iabort, 0);
  EXPECT_EQ(cb.ncorn, 0);
  EXPECT_EQ(cb.nedge, 0);
  EXPECT_EQ(ui.count("message"), 0);
}

// A pyramid of 25 faces through one apex: the 25th face on the apex passes the
// capacity of 24 faces per corner.
TEST_F(Corners, LimitFacesOnCorner)
{
  std::vector<Plane> p;
  const double h = 2.0, tilt = 0.6;
  for (int k = 0; k < 25; k++) {
    double phi = 2 * 3.141592653589793 * k / 25;
    Plane q{{std::sin(tilt) * std::cos(phi), std::sin(tilt) * std::sin(phi), std::cos(tilt)}, 0};
    q.d = q.n[2] * h;
    p.push_back(q);
  }
  p.push_back({{0, 0, -1}, 1});
  test::loadPlanes(p);
  findcorners();
  EXPECT_EQ(sb.iabort, 1);
  ASSERT_GE(cb.ncorn, 1);
  EXPECT_EQ(cb.cornnf(1), 24);
  EXPECT_NEAR(cb.cornxyz(3, 1), h, 1e-12);
  auto w = ui.of("message");
  ASSERT_EQ(w.size(), 1u);
  EXPECT_EQ(w[0].title, "Warning");
  EXPECT_EQ(w[0].text,
            "Limit reached for faces on corner: 24\nReduce the number of forms, or remove forms with large indices.");
}

// A prism of 401 sides has 802 corners: the search stops at 800.
TEST_F(Corners, LimitCorners)
{
  std::vector<Plane> p;
  const int n = 401;
  for (int k = 0; k < n; k++) {
    double phi = 2 * 3.141592653589793 * k / n;
    p.push_back({{std::cos(phi), std::sin(phi), 0}, 1});
  }
  p.push_back({{0, 0, 1}, 1});
  p.push_back({{0, 0, -1}, 1});
  test::loadPlanes(p);
  findcorners();
  EXPECT_EQ(sb.iabort, 1);
  EXPECT_EQ(cb.ncorn, 800);
  auto w = ui.of("message");
  ASSERT_EQ(w.size(), 1u);
  EXPECT_EQ(w[0].text,
            "Limit reached for corners: 800\nReduce the number of forms, or remove forms with large indices.");
}

// A polyhedron within the face and corner capacities has at most 700 + 800 - 2 edges
// (Euler), so the edge capacity is met by a later crystal: a cube after 1590 edges of
// earlier crystals.
TEST_F(Corners, LimitEdges)
{
  test::loadPlanes(cube(1.0));
  findcorners();
  ASSERT_EQ(cb.ncorn, 8);
  cb.nedge = 1590;
  findedges();
  EXPECT_EQ(sb.iabort, 1);
  EXPECT_EQ(cb.nedge, 1600);
  auto w = ui.of("message");
  ASSERT_EQ(w.size(), 1u);
  EXPECT_EQ(w[0].text,
            "Limit reached for edges: 1600\nReduce the number of forms, or remove forms with large indices.");
}

// Join: a triple whose point exists already adds all three faces (twin stages).
TEST_F(Corners, JoinAddsAllThreeFaces)
{
  test::loadPlanes({{{1, 0, 0}, 1}, {{0, 1, 0}, 1}, {{0, 0, 1}, 1}, {{0.6, 0.8, 0}, 1.4},
                    {{0, 0.6, 0.8}, 1.4}});
  cb.cornfirst(1) = 1;
  cb.ncorn = 1;
  cb.cornnf(1) = 3;
  cb.cornface(1, 1) = 1;
  cb.cornface(2, 1) = 2;
  cb.cornface(3, 1) = 3;
  for (int k = 1; k <= 3; k++) cb.cornxyz(k, 1) = 1.0;
  // Faces 4, 5 and 1 meet at (1, 1, 1) too.
  const int tri[3] = {4, 5, 1};
  cb.iwk = tri[0];
  cb.jwk = tri[1];
  cb.kwk = tri[2];
  for (int r = 0; r < 3; r++) {
    for (int c = 0; c < 3; c++) sb.viewold[r + 3 * c] = cb.facenorm(c + 1, tri[r]);
    sb.rotaxis[r] = cb.facedist(tri[r]);
  }
  iloop(0, 0);
  EXPECT_EQ(facesof(1), (std::vector<int>{1, 2, 3}));  // K = 1 is there already
  iloop(0, 1);
  EXPECT_EQ(facesof(1), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(cb.ncorn, 1);
}

TEST_F(Corners, DeterminantAndInverse)
{
  // Column by column: rows (2, 1, 0), (0, 3, 1), (1, 0, 4); det = 2*12 - 1*(-1) = 25.
  const double a[9] = {2, 0, 1, 1, 3, 0, 0, 1, 4};
  double d = 0, inv[9];
  det3(a, d);
  EXPECT_DOUBLE_EQ(d, 25.0);
  inv3(a, inv, d);
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) {
      double s = 0;
      for (int m = 0; m < 3; m++) s += a[i + 3 * m] * inv[m + 3 * j];
      EXPECT_NEAR(s, i == j ? 1.0 : 0.0, 1e-15);
    }
}

// The corner search passes over triples whose point lies far outside the crystal; the
// tables must be exactly those of the plain search over every triple in order.
TEST_F(Corners, SearchEqualsThePlainSearch)
{
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> u(-1, 1), dist(0.5, 3);
  for (int trial = 0; trial < 12; trial++) {
    SCOPED_TRACE(trial);
    std::vector<Plane> p;
    int n = 20 + 15 * trial;
    for (int k = 0; k < n; k++) {
      Plane q{{u(rng), u(rng), u(rng)}, dist(rng)};
      // Repeat some planes and their opposites, as symmetric forms do.
      if (k % 5 == 4) q = {{-p.back().n[0], -p.back().n[1], -p.back().n[2]}, p.back().d};
      p.push_back(q);
    }
    for (int sx : {1, -1})
      for (int sy : {1, -1})
        for (int sz : {1, -1}) p.push_back({{double(sx), double(sy), double(sz)}, 6});
    clearmodel();
    test::loadPlanes(p);
    findcorners();
    ASSERT_EQ(sb.iabort, 0);
    int nc = cb.ncorn;
    std::vector<double> xyz;
    std::vector<std::vector<int>> faces;
    for (int c = 1; c <= nc; c++) {
      for (int k = 1; k <= 3; k++) xyz.push_back(cb.cornxyz(k, c));
      faces.push_back(facesof(c));
    }
    cb.ncorn = 0;
    int na = cb.nactive;
    for (int i = 1; i <= na - 2; i++)
      for (int j = i + 1; j <= na - 1; j++)
        for (int k = j + 1; k <= na; k++) {
          loadtriple(i, j, k);
          iloop(0, 0);
        }
    ASSERT_EQ(cb.ncorn, nc);
    for (int c = 1; c <= nc; c++) {
      EXPECT_EQ(facesof(c), faces[c - 1]);
      for (int k = 1; k <= 3; k++) EXPECT_EQ(cb.cornxyz(k, c), xyz[3 * (c - 1) + k - 1]);
    }
  }
}

// 400 faces of class 222, every face touching the unit sphere: each face shows and
// each corner joins three faces, so the solid has 8 * 100 - 4 corners and 12 * 100 - 6
// edges. Some faces pass about 1e-5 beyond a corner of three others. The point of such
// a face with two of them is cut off, but lies within the merge distance of the corner
// and is merged into it: the corner lists a face it is not on, and findedges adds
// edges along that face (1202). Disabled until the corner search keeps such points out.
TEST_F(Corners, FourHundredTangentFacesGiveTheTrueSolid)
{
  test::loadCrystal(7, {1.1, 1.3, 0.9, 90, 90, 90}, false, dev::tangentforms(100));
  calcxtl();
  ASSERT_EQ(sb.iabort, 0);
  EXPECT_EQ(ui.count("message") + ui.count("question"), 0);
  ASSERT_EQ(cb.nface, 400);
  EXPECT_EQ(cb.ncorn, 796);
  EXPECT_EQ(cb.nedge, 1194);
  EXPECT_EQ(test::hiddenfaces(1), std::vector<int>{}) << "faces on fewer than three corners";
  std::vector<int> notthree;
  for (int c = 1; c <= cb.ncorn; c++)
    if (cb.cornnf(c) != 3) notthree.push_back(c);
  EXPECT_EQ(notthree, std::vector<int>{}) << "corners not of three faces";
  for (const std::string& s : test::solidfaults(1, 1e-7 * test::solidsize(1))) ADD_FAILURE() << s;
  EXPECT_EQ(test::euler(1), 2) << "V - E + F";
}

}  // namespace
}  // namespace vx
