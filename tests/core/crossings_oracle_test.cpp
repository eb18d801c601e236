// The independent check of the intercrystal edges (support/crossings.h) on hand-built
// tables: where the planes of a crossing meet at a slant, an end that planes moved by
// less than the check's tolerance give is the crossing's end; an end moved along the
// line, or off the planes, is not.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "support/crossings.h"
#include "support/fixture.h"
#include "support/turnmatrix.h"

namespace vx {
namespace {

class CrossingsOracle : public test::ModelTest {};

// Two cubes of half-width 1: the second turned by eps about x. Faces 1..6 (+x, -x, +y,
// -y, +z, -z) of crystal 1, 7..12 of crystal 2 in the same order.
test::FacePlanes turnedcubes(double eps)
{
  const double c = std::cos(eps), s = std::sin(eps);
  test::FacePlanes p = {{{1, 0, 0}, 1},  {{-1, 0, 0}, 1}, {{0, 1, 0}, 1},
                        {{0, -1, 0}, 1}, {{0, 0, 1}, 1},  {{0, 0, -1}, 1}};
  const test::FacePlanes turned = {{{1, 0, 0}, 1},   {{-1, 0, 0}, 1}, {{0, c, s}, 1},
                                   {{0, -c, -s}, 1}, {{0, -s, c}, 1}, {{0, s, -c}, 1}};
  p.insert(p.end(), turned.begin(), turned.end());
  return p;
}

// The crystals of six faces each: faces 1..6 crystal 1, 7..12 crystal 2, and so on.
void sixfaces(int nxtl)
{
  cb.nxtl = nxtl;
  cb.nface = 6 * nxtl;
  for (int f = 1; f <= cb.nface; f++) cb.facextl(f) = (f + 5) / 6;
}

// A corner of an individual, on the faces given.
struct OwnCorner {
  test::Point x;
  std::vector<int> faces;
};

// The tables of crystals of six faces each whose intercrystal edges are the crossings
// given, each end a corner of its own on the crossing's two faces; the individuals'
// own corners (no edges of theirs) before them.
void entercrossings(const std::vector<test::Crossing>& edges, int nxtl = 2, const std::vector<OwnCorner>& own = {})
{
  sixfaces(nxtl);
  cb.ncornind = cb.ncorn = 0;
  cb.nxedge = cb.nedge = 0;
  for (const OwnCorner& o : own) {
    const int c = ++cb.ncorn;
    for (int k = 1; k <= 3; k++) cb.cornxyz(k, c) = o.x[static_cast<std::size_t>(k - 1)];
    cb.cornnf(c) = static_cast<int>(o.faces.size());
    for (std::size_t s = 0; s < o.faces.size(); s++) cb.cornface(static_cast<int>(s) + 1, c) = o.faces[s];
  }
  cb.ncornind = cb.ncorn;
  for (const test::Crossing& s : edges) {
    for (const test::Point& x : {s.p, s.q}) {
      const int c = ++cb.ncorn;
      for (int k = 1; k <= 3; k++) cb.cornxyz(k, c) = x[static_cast<std::size_t>(k - 1)];
      cb.cornnf(c) = 2;
      cb.cornface(1, c) = s.a;
      cb.cornface(2, c) = s.b;
    }
    const int e = ++cb.nedge;
    cb.edgecf(1, e) = cb.ncorn - 1;
    cb.edgecf(2, e) = cb.ncorn;
    cb.edgecf(3, e) = s.a;
    cb.edgecf(4, e) = s.b;
  }
}

std::string joined(const std::vector<std::string>& lines)
{
  std::string t;
  for (const std::string& l : lines) t += l + "\n";
  return t;
}

TEST_F(CrossingsOracle, AnEndWherePlanesMeetAtASlantIsKnownAsFarAsThePlanesFixIt)
{
  const double eps = 0.01;
  const test::FacePlanes planes = turnedcubes(eps);
  sixfaces(2);
  const std::vector<test::Crossing> want = test::expectedCrossings(planes);
  // Faces +y of the two cubes cross along y = 1, z = (1 - cos eps) / sin eps, from x = -1
  // to x = 1 (the +x and -x faces of both cubes, in one plane, end it).
  const double z = (1 - std::cos(eps)) / std::sin(eps);
  int at = -1;
  for (std::size_t i = 0; i < want.size(); i++)
    if (want[i].a == 3 && want[i].b == 9) at = static_cast<int>(i);
  ASSERT_GE(at, 0);
  const test::Crossing w = want[static_cast<std::size_t>(at)];
  EXPECT_NEAR(std::fabs(w.p[0] - w.q[0]), 2, 1e-12);
  for (const test::Point& x : {w.p, w.q}) {
    EXPECT_NEAR(x[1], 1, 1e-12);
    EXPECT_NEAR(x[2], z, 1e-12);
  }

  // The crossings themselves agree.
  entercrossings(want);
  EXPECT_TRUE(test::crossingFaults(planes).empty()) << joined(test::crossingFaults(planes));

  // Face 9 moved out by 1e-7 (less than the check's 1e-6 on a plane): the line of the
  // two +y faces moves by 1e-7 / sin eps = 1e-5 in z. Its ends there are those of the
  // crossing.
  const double dz = 1e-7 / std::sin(eps);
  std::vector<test::Crossing> moved = want;
  for (test::Point* x : {&moved[static_cast<std::size_t>(at)].p, &moved[static_cast<std::size_t>(at)].q}) (*x)[2] += dz;
  ASSERT_GT(dz, 5e-6);
  entercrossings(moved);
  EXPECT_TRUE(test::crossingFaults(planes).empty()) << joined(test::crossingFaults(planes));

  // Not so: an end 1e-5 short along the line (1e-5 inside the +x faces, the planes that
  // end it), or 2e-6 off the two +y faces.
  for (int k : {0, 1}) {
    std::vector<test::Crossing> wrong = want;
    test::Crossing& s = wrong[static_cast<std::size_t>(at)];
    test::Point& x = s.p[0] > 0 ? s.p : s.q;
    x[static_cast<std::size_t>(k)] += k == 0 ? -1e-5 : 2e-6;
    entercrossings(wrong);
    const std::vector<std::string> faults = test::crossingFaults(planes, 100);
    EXPECT_NE(joined(faults).find("faces 3, 9: 0 edges"), std::string::npos) << k << "\n" << joined(faults);
  }
}

// Faces of two crystals in one plane cross a face of a third in overlapping pieces of
// one line; an edge along the longer piece is where the surfaces cross, the shorter
// piece within it asks for no edge of its own.
TEST_F(CrossingsOracle, APieceWithinAnotherOnFacesInTheSamePlanesAsksForNoEdgeOfItsOwn)
{
  // Crystal 1 the cube of half-width 1, crystal 2 that cube turned by 30 degrees about
  // x, crystal 3 the box 2 x 2 x 2 at x from -0.5 to 1.5: its top face (17) in the
  // plane of crystal 1's (5).
  const double c = std::cos(std::acos(-1.0) / 6), s = 0.5;
  test::FacePlanes planes = turnedcubes(std::acos(-1.0) / 6);
  const test::FacePlanes box = {{{1, 0, 0}, 1.5}, {{-1, 0, 0}, 0.5}, {{0, 1, 0}, 1},
                                {{0, -1, 0}, 1},  {{0, 0, 1}, 1},    {{0, 0, -1}, 1}};
  planes.insert(planes.end(), box.begin(), box.end());
  sixfaces(3);
  // The turned cube's face 9 meets the plane z = 1 along y = (1 - s) / c, from x = -1
  // to 1 on crystal 1's top face, from x = -0.5 to 1 on crystal 3's.
  const double y = (1 - s) / c;
  std::vector<test::Crossing> want = test::expectedCrossings(planes);
  const test::Crossing* on5 = nullptr;
  const test::Crossing* on17 = nullptr;
  for (const test::Crossing& w : want) {
    if (w.a == 5 && w.b == 9) on5 = &w;
    if (w.a == 9 && w.b == 17) on17 = &w;
  }
  ASSERT_TRUE(on5 && on17);
  EXPECT_NEAR(std::min(on5->p[0], on5->q[0]), -1, 1e-12);
  EXPECT_NEAR(std::max(on5->p[0], on5->q[0]), 1, 1e-12);
  EXPECT_NEAR(std::min(on17->p[0], on17->q[0]), -0.5, 1e-12);
  EXPECT_NEAR(std::max(on17->p[0], on17->q[0]), 1, 1e-12);
  for (const test::Point& x : {on5->p, on5->q, on17->p, on17->q}) {
    EXPECT_NEAR(x[1], y, 1e-12);
    EXPECT_NEAR(x[2], 1, 1e-12);
  }
  const test::Crossing longer = *on5, shorter = *on17;

  // Every other crossing, and the longer piece: they agree; with the shorter piece
  // too, as well.
  std::vector<test::Crossing> rest;
  for (const test::Crossing& w : want)
    if (!(w.a == 5 && w.b == 9) && !(w.a == 9 && w.b == 17)) rest.push_back(w);
  for (bool both : {false, true}) {
    std::vector<test::Crossing> edges = rest;
    edges.push_back(longer);
    if (both) edges.push_back(shorter);
    entercrossings(edges, 3);
    const std::vector<std::string> faults = test::crossingFaults(planes, 100);
    EXPECT_TRUE(faults.empty()) << both << "\n" << joined(faults);
  }
  // The shorter piece alone leaves most of the line without its edge.
  std::vector<test::Crossing> edges = rest;
  edges.push_back(shorter);
  entercrossings(edges, 3);
  EXPECT_NE(joined(test::crossingFaults(planes, 100)).find("faces 5, 9: 0 edges"), std::string::npos)
      << joined(test::crossingFaults(planes, 100));
}

// Where three or more planes meet in one point, the program's planes, turned with its
// seven-digit pi, meet in points some 1e-6 apart, and an edge between two of them is
// that point to the check: its ends lie within the shift of the turns of three planes
// through an end of a crossing. The same edge away from such a point, or reaching
// beyond that shift, is no crossing; a shorter one there has no length.
TEST_F(CrossingsOracle, AnEdgeWithinTheShiftOfTheTurnsAtOnePointIsThatPoint)
{
  const double eps = 0.01;
  const test::FacePlanes planes = turnedcubes(eps);
  sixfaces(2);
  const std::vector<test::Crossing> want = test::expectedCrossings(planes);
  // The end of the crossing of the +y faces (3, 9) at x = 1, where the +x faces (1 and
  // 7, in one plane) end it.
  const double z = (1 - std::cos(eps)) / std::sin(eps);
  const test::Point w{1, 1, z};
  struct Row {
    test::Crossing extra;
    std::string fault;  // what the check says of the extra edge (it is edge N), "" nothing
  };
  // Along z a point leaves face 9 by sin(eps) of the step: 8e-6 leaves it 8e-8 off,
  // within the shift at w (1e-7 per unit of distance, 1.4e-7); 1e-4 leaves it 1e-6 off.
  const std::vector<Row> rows = {
      {{3, 7, w, {1, 1, z + 8e-6}}, ""},
      {{3, 7, w, {1, 1, z + 1e-4}}, "edge N on faces 3, 7 is no expected crossing"},
      {{3, 9, {0, 1, z}, {0, 1, z + 8e-6}}, "edge N on faces 3, 9 is no expected crossing"},
      {{3, 9, {0, 1, z}, {0, 1, z + 5e-7}}, "edge N has no length"},
  };
  for (const Row& r : rows) {
    std::vector<test::Crossing> edges = want;
    edges.push_back(r.extra);
    std::string fault = r.fault;
    if (!fault.empty()) fault.replace(fault.find('N'), 1, std::to_string(edges.size()));
    entercrossings(edges);
    const std::string faults = joined(test::crossingFaults(planes, 100));
    if (fault.empty())
      EXPECT_TRUE(faults.empty()) << r.extra.q[2] - z << "\n" << faults;
    else
      EXPECT_NE(faults.find(fault), std::string::npos) << fault << "\n" << faults;
  }
}

// Two crystals that overlap in a slab some 1e-7 to 1e-6 thick: their tops cross along
// a piece that short, between two corners the program keeps apart (farther than its
// touch distance). An edge along the piece is allowed, not asked for; one shorter than
// the touch distance there has no length.
TEST_F(CrossingsOracle, APieceShorterThanAMillionthBeyondTheTouchDistanceAllowsAnEdge)
{
  // Crystal 1 the cube of half-width 1; crystal 2 that cube turned by eps about x and
  // moved along x to [1 - d, 3 - d]. The touch distance is 2e-7 of the largest face
  // distance, 3 - d: some 6e-7.
  const double eps = 0.01, d = 8e-7;
  test::FacePlanes planes = turnedcubes(eps);
  planes[6].d = 3 - d;
  planes[7].d = -(1 - d);
  sixfaces(2);
  const std::vector<test::Crossing> want = test::expectedCrossings(planes);
  // The +y faces (3, 9) cross along y = 1, z = (1 - cos eps) / sin eps, from x = 1 - d
  // (crystal 2's -x face) to x = 1 (crystal 1's +x face): d long, too short to expect.
  const double z = (1 - std::cos(eps)) / std::sin(eps);
  for (const test::Crossing& w : want) EXPECT_FALSE(w.a == 3 && w.b == 9);
  const test::Crossing piece{3, 9, {1 - d, 1, z}, {1, 1, z}};
  struct Row {
    std::vector<test::Crossing> extra;
    std::string fault;  // what the check says of the extra edge (edge N), "" nothing
  };
  const std::vector<Row> rows = {
      {{}, ""},
      {{piece}, ""},
      {{{3, 9, piece.p, {1 - d + 5e-7, 1, z}}}, "edge N has no length"},
  };
  for (const Row& r : rows) {
    std::vector<test::Crossing> edges = want;
    edges.insert(edges.end(), r.extra.begin(), r.extra.end());
    std::string fault = r.fault;
    if (!fault.empty()) fault.replace(fault.find('N'), 1, std::to_string(edges.size()));
    entercrossings(edges);
    const std::string faults = joined(test::crossingFaults(planes, 100));
    if (fault.empty())
      EXPECT_TRUE(faults.empty()) << r.extra.size() << "\n" << faults;
    else
      EXPECT_NE(faults.find(fault), std::string::npos) << fault << "\n" << faults;
  }
}

// A piece whose far end lies within the touch distance of the plane of the face that
// ends it at the near end (one it runs into at a slant), by the test's planes, is a
// point of that face to the program; within the shift of the turns of the touch
// distance, its planes may keep the end apart. Crystal 1 the cube of half-width 1 with
// its +x face slanted to (0.3, sqrt 0.91, 0), through x = 1 at y = 1; crystal 2 the
// box of x from 1 - len to 5 turned by 0.01 about x (its +y face 9). Faces 3 and 9
// cross along y = 1 from x = 1 - len (crystal 2's -x face, 8) to 1 (face 1), the far
// end 0.3 len inside face 1. The touch distance is 2e-7 of 5, 1e-6; the turns' shift
// at the end 1.41e-7 on each of the three planes that fix it (n(1) = 0.954 n(3) - 0.3
// n(8)) and on face 1: 3.2e-7 in all.
TEST_F(CrossingsOracle, AnEndWithinTheShiftOfTheTurnsOfTheTouchDistanceMayBeAPointOfTheFaceOrNot)
{
  const double eps = 0.01, cphi = 0.3, sphi = std::sqrt(1 - cphi * cphi);
  const double z = (1 - std::cos(eps)) / std::sin(eps);
  auto planesat = [&](double len) {
    test::FacePlanes planes = turnedcubes(eps);
    planes[0] = {{cphi, sphi, 0}, cphi + sphi};
    planes[6].d = 5;
    planes[7].d = -(1 - len);
    return planes;
  };
  auto is39 = [](const test::Crossing& w) { return w.a == 3 && w.b == 9; };
  struct Row {
    double len;
    bool edge;          // the edge of faces 3 and 9 given (edge N)
    std::string fault;  // "" none
  };
  const std::vector<Row> rows = {
      // 0.3 len = 4.5e-7, within the touch distance by more than the band: no crossing.
      {1.5e-6, true, "edge N on faces 3, 9 is no expected crossing"},
      {1.5e-6, false, ""},
      // 9e-7, within the touch distance by less than the band: the edge is allowed,
      // none asked for.
      {3e-6, true, ""},
      {3e-6, false, ""},
      // 1.8e-6, beyond the touch distance by more than the band.
      {6e-6, true, ""},
  };
  for (const Row& r : rows) {
    char trace[80];
    std::snprintf(trace, sizeof trace, "len %.3g %s the edge", r.len, r.edge ? "with" : "without");
    SCOPED_TRACE(trace);
    const test::FacePlanes planes = planesat(r.len);
    sixfaces(2);
    std::vector<test::Crossing> want = test::expectedCrossings(planes);
    // The far end's distance from face 1; the test's planes keep the piece where it
    // lies beyond the touch distance.
    const test::Crossing piece{3, 9, {1 - r.len, 1, z}, {1, 1, z}};
    const test::Plane& g = planes[0];
    EXPECT_NEAR(g.n[0] * piece.p[0] + g.n[1] * piece.p[1] - g.d, -cphi * r.len, 1e-15);
    EXPECT_EQ(std::any_of(want.begin(), want.end(), is39), cphi * r.len > 1e-6);
    want.erase(std::remove_if(want.begin(), want.end(), is39), want.end());
    if (r.edge) want.push_back(piece);
    entercrossings(want);
    const std::vector<std::string> faults = test::crossingFaults(planes, 100);
    std::string fault = r.fault;
    if (const std::size_t n = fault.find(" N "); n != std::string::npos)
      fault.replace(n + 1, 1, std::to_string(want.size()));
    if (fault.empty())
      EXPECT_TRUE(faults.empty()) << joined(faults);
    else
      EXPECT_NE(joined(faults).find(fault), std::string::npos) << joined(faults);
  }
}

// A crossing of two crystals inside a third by the check's depth for "strictly inside"
// (1e-5), within the shift of the laws' turns (1e-7 per unit of distance): the
// program's planes, turned with its seven-digit pi, put it that much deeper or less
// deep, so it may cut the piece away or keep it. Such a piece allows an edge and asks
// for none; one deeper or less deep by 1e-6 is cut away, or asks for its edge.
TEST_F(CrossingsOracle, APieceInsideAThirdCrystalByTheStrictDepthWithinTheTurnsShiftAllowsAnEdge)
{
  // Crystal 1 the cube of half-width 1 (faces 1..6); crystal 2 the box of x from -0.8
  // to 1 - depth, y and z within 0.9 (7..12: +x first); crystal 3 a square prism along
  // x from -0.5 to 1.5 turned by 45 degrees, its sides at 1 from the axis (13 +x, 14
  // -x, 15..18 the sides (0, +-c, +-c)). Face 7 meets side 15 along y + z = sqrt 2 from
  // y = sqrt 2 - 0.9 to 0.9 (where faces 9 and 11 of crystal 2 end it), inside crystal 1
  // by the depth, its ends within 1.5 of the centre.
  const double c = std::sqrt(0.5);
  auto planesat = [&](double depth) {
    return test::FacePlanes{{{1, 0, 0}, 1},   {{-1, 0, 0}, 1},   {{0, 1, 0}, 1},         {{0, -1, 0}, 1},
                            {{0, 0, 1}, 1},   {{0, 0, -1}, 1},   {{1, 0, 0}, 1 - depth}, {{-1, 0, 0}, 0.8},
                            {{0, 1, 0}, 0.9}, {{0, -1, 0}, 0.9}, {{0, 0, 1}, 0.9},       {{0, 0, -1}, 0.9},
                            {{1, 0, 0}, 1.5}, {{-1, 0, 0}, 0.5}, {{0, c, c}, 1},         {{0, c, -c}, 1},
                            {{0, -c, c}, 1},  {{0, -c, -c}, 1}};
  };
  auto on7and15 = [](const test::Crossing& w) { return w.a == 7 && w.b == 15; };
  // The crossing of faces 7 and 15 at depth below the face x = 1, from y = sqrt 2 - 0.9
  // to 0.9.
  auto crossingat = [&](double depth) {
    const double y0 = std::sqrt(2.0) - 0.9;
    return test::Crossing{7, 15, {1 - depth, y0, 0.9}, {1 - depth, 0.9, y0}};
  };
  const double strict = 1e-5;
  struct Row {
    double depth;
    bool expected;  // the check, on these planes, keeps the piece
    bool edge;      // the edge given
    std::string fault;
  };
  const std::vector<Row> rows = {
      // 3e-8 deeper than the strict depth, within the shift (1.5e-7): the edge (at
      // 5e-8 off face 7, on the program's planes less deep than 1e-5) is allowed, and
      // none is asked for.
      {strict + 3e-8, false, true, ""},
      {strict + 3e-8, false, false, ""},
      // 3e-8 less deep: asked for no more, allowed still.
      {strict - 3e-8, true, false, ""},
      {strict - 3e-8, true, true, ""},
      // 1e-6 beyond the shift either way: cut away, or asked for.
      {strict + 1e-6, false, true, "edge N on faces 7, 15 is no expected crossing"},
      {strict - 1e-6, true, false, "faces 7, 15: 0 edges"},
      {strict - 1e-6, true, true, ""},
  };
  for (const Row& r : rows) {
    char trace[80];
    std::snprintf(trace, sizeof trace, "depth %.8g %s the edge", r.depth, r.edge ? "with" : "without");
    SCOPED_TRACE(trace);
    const test::FacePlanes planes = planesat(r.depth);
    sixfaces(3);
    std::vector<test::Crossing> want = test::expectedCrossings(planes);
    const auto at = std::find_if(want.begin(), want.end(), on7and15);
    EXPECT_EQ(at != want.end(), r.expected);
    if (at != want.end()) {
      const test::Crossing w = crossingat(r.depth);
      EXPECT_TRUE((test::near(at->p, w.p, 1e-12) && test::near(at->q, w.q, 1e-12)) ||
                  (test::near(at->p, w.q, 1e-12) && test::near(at->q, w.p, 1e-12)));
    }
    want.erase(std::remove_if(want.begin(), want.end(), on7and15), want.end());
    int edge = 0;
    if (r.edge) {
      // Where the program, its planes turned, may put it: 5e-8 off face 7 outwards when
      // it is no expected crossing (less deep than the strict depth), else on it.
      test::Crossing e = crossingat(r.depth);
      if (!r.expected)
        for (test::Point* x : {&e.p, &e.q}) (*x)[0] += r.depth > strict + 5e-7 ? 0.0 : 5e-8;
      want.push_back(e);
      edge = static_cast<int>(want.size());
    }
    entercrossings(want, 3);
    const std::vector<std::string> faults = test::crossingFaults(planes, 100);
    if (r.fault.empty()) {
      EXPECT_TRUE(faults.empty()) << joined(faults);
    } else {
      std::string text = r.fault;
      if (const std::size_t n = text.find(" N "); n != std::string::npos) text.replace(n + 1, 1, std::to_string(edge));
      EXPECT_NE(joined(faults).find(text), std::string::npos) << joined(faults);
    }
  }
}

// Individuals a little apart in size: crystal 1 the cube of half-width 1 (faces 1..6),
// crystal 2 the cube of half-width 1 - gap (7..12), crystal 3 the square prism of the
// test above (13..18). Its side 15 crosses face 3 (y = 1) along z = sqrt 2 - 1 from
// x = -0.5 to 1, and face 9 (y = 1 - gap) along z = sqrt 2 - 1 + gap from x = -0.5 to
// 1 - gap, inside crystal 1 by the gap. Within the shift of the turns the two faces are
// one plane and one edge runs there; beyond 1e-6 they are two, with an edge each; in
// between the program may take them for one plane or two: both edges agree, and so
// does either alone (each lies within 1e-6 of the other's line and ends); none, or one
// edge twice, does not.
TEST_F(CrossingsOracle, FacesOfTwoCrystalsWithinAMillionthOfOnePlaneGiveOneEdgeOrOneEach)
{
  const double c = std::sqrt(0.5), z = std::sqrt(2.0) - 1;
  auto planesat = [&](double gap) {
    const double h = 1 - gap;
    return test::FacePlanes{{{1, 0, 0}, 1},  {{-1, 0, 0}, 1}, {{0, 1, 0}, 1},   {{0, -1, 0}, 1},   {{0, 0, 1}, 1},
                            {{0, 0, -1}, 1}, {{1, 0, 0}, h},  {{-1, 0, 0}, h},  {{0, 1, 0}, h},    {{0, -1, 0}, h},
                            {{0, 0, 1}, h},  {{0, 0, -1}, h}, {{1, 0, 0}, 1.5}, {{-1, 0, 0}, 0.5}, {{0, c, c}, 1},
                            {{0, c, -c}, 1}, {{0, -c, c}, 1}, {{0, -c, -c}, 1}};
  };
  auto outer = [&](double) { return test::Crossing{3, 15, {-0.5, 1, z}, {1, 1, z}}; };
  auto inner = [&](double gap) { return test::Crossing{9, 15, {-0.5, 1 - gap, z + gap}, {1 - gap, 1 - gap, z + gap}}; };
  auto isone = [](const test::Crossing& w) { return w.b == 15 && (w.a == 3 || w.a == 9); };
  struct Row {
    double gap;
    int outers, inners;  // the edges given
    std::string fault;   // "" none
  };
  const std::vector<Row> rows = {
      {5e-8, 1, 0, ""},
      {5e-8, 1, 1, "faces 3, 15: 2 edges"},
      {3e-7, 1, 1, ""},
      {3e-7, 1, 0, ""},
      {3e-7, 0, 1, ""},
      {3e-7, 0, 0, "faces 3, 15: 0 edges"},
      {3e-7, 2, 0, "faces 3, 15: 2 edges"},
      {9.5e-7, 1, 1, ""},
      {9.5e-7, 1, 0, ""},
      {2e-6, 1, 1, ""},
      {2e-6, 1, 0, "faces 9, 15: 0 edges"},
  };
  for (const Row& r : rows) {
    char trace[80];
    std::snprintf(trace, sizeof trace, "gap %.3g, %d outer and %d inner edges", r.gap, r.outers, r.inners);
    SCOPED_TRACE(trace);
    const test::FacePlanes planes = planesat(r.gap);
    sixfaces(3);
    std::vector<test::Crossing> want = test::expectedCrossings(planes);
    // The check's own crossings: the outer one always, the inner one where the faces
    // are not one plane to it.
    for (const test::Crossing& w : {outer(r.gap), inner(r.gap)}) {
      const bool found = std::any_of(want.begin(), want.end(), [&](const test::Crossing& x) {
        return x.a == w.a && x.b == w.b &&
               ((test::near(x.p, w.p, 1e-12) && test::near(x.q, w.q, 1e-12)) ||
                (test::near(x.p, w.q, 1e-12) && test::near(x.q, w.p, 1e-12)));
      });
      EXPECT_TRUE(found || (w.a == 9 && r.gap < 1e-7)) << w.a;
    }
    want.erase(std::remove_if(want.begin(), want.end(), isone), want.end());
    // Within the shift of the turns each crossing of crystal 2 is one of crystal 1 (the
    // program's one edge there).
    if (r.gap < 1e-7)
      want.erase(
          std::remove_if(want.begin(), want.end(), [](const test::Crossing& w) { return w.a >= 7 && w.a <= 12; }),
          want.end());
    for (int i = 0; i < r.outers; i++) want.push_back(outer(r.gap));
    for (int i = 0; i < r.inners; i++) want.push_back(inner(r.gap));
    entercrossings(want, 3);
    const std::vector<std::string> faults = test::crossingFaults(planes, 100);
    if (r.fault.empty())
      EXPECT_TRUE(faults.empty()) << joined(faults);
    else
      EXPECT_NE(joined(faults).find(r.fault), std::string::npos) << joined(faults);
  }
}

// The corners of a long individual, turned by the program: the needle |x| <= 30,
// |y|, |z| <= 1 (faces 1..6), and the needle turned twice by 120 degrees about [1 1 0]
// (7..12), as a cyclic twin's third individual. The check's planes are turned
// exactly; the program turns the corners with its seven-digit pi (3.1415927), 240
// degrees by 6.19e-8 radians too far, which moves a corner 30 units out by 1.27e-6
// across its faces: off the exact planes by more than 1e-6, within the shift of the
// turns (1e-7 per unit of distance). A corner moved off its face beyond that shift
// is no corner of it.
TEST_F(CrossingsOracle, AnIndividualsCornerFarOutLiesOnItsFacesWithinTheShiftOfTheTurns)
{
  const double len = 30;
  const test::FacePlanes needle = {{{1, 0, 0}, len}, {{-1, 0, 0}, len}, {{0, 1, 0}, 1},
                                   {{0, -1, 0}, 1},  {{0, 0, 1}, 1},    {{0, 0, -1}, 1}};
  const test::V3 axis{1, 1, 0};
  const test::M3 exact = test::rodrigues(axis, 240);
  double one[9];
  turnmatrix(axis.data(), 120, one);
  test::M3 turn;
  std::copy(one, one + 9, turn.begin());
  const test::M3 program = test::product(turn, turn);
  test::FacePlanes planes = needle;
  for (const test::Plane& p : needle) planes.push_back({test::turnedby(exact, p.n), p.d});
  sixfaces(2);
  const std::vector<test::Crossing> want = test::expectedCrossings(planes);
  // The needle's corners and their faces, the second individual's turned by m.
  auto cornersby = [&](const test::M3& m) {
    std::vector<OwnCorner> own;
    for (int x = 0; x < 2; x++)
      for (double sx : {1.0, -1.0})
        for (double sy : {1.0, -1.0})
          for (double sz : {1.0, -1.0}) {
            const test::Point c{sx * len, sy, sz};
            const std::vector<int> faces = {sx > 0 ? 1 : 2, sy > 0 ? 3 : 4, sz > 0 ? 5 : 6};
            OwnCorner o{x == 0 ? c : test::turnedby(m, c), faces};
            if (x == 1)
              for (int& f : o.faces) f += 6;
            own.push_back(o);
          }
    return own;
  };
  auto length = [](const test::Point& p) { return std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]); };
  // The program's corners off the exact planes: beyond 1e-6, within 240 degrees' error
  // of the seven-digit pi times the distance.
  const double error = 240 * (3.1415927 / std::acos(-1.0) - 1) * std::acos(-1.0) / 180;
  ASSERT_NEAR(error, 6.19e-8, 1e-10);
  double farthest = 0;
  for (const OwnCorner& o : cornersby(program))
    for (int f : o.faces) {
      const test::Plane& p = planes[static_cast<std::size_t>(f - 1)];
      const double off = std::fabs(p.n[0] * o.x[0] + p.n[1] * o.x[1] + p.n[2] * o.x[2] - p.d);
      EXPECT_LE(off, error * length(o.x) + 1e-12);
      farthest = std::max(farthest, off);
    }
  EXPECT_GT(farthest, 1.2e-6);
  // Turned exactly or by the program, the corners agree.
  for (bool turned : {false, true}) {
    entercrossings(want, 2, cornersby(turned ? program : exact));
    const std::vector<std::string> faults = test::crossingFaults(planes, 100);
    EXPECT_TRUE(faults.empty()) << (turned ? "the program's turn\n" : "the exact turn\n") << joined(faults);
  }
  // A corner 30 units out moved off its face by 4.2e-6, beyond the 1e-6 of a point on
  // a plane and the shift there (3e-6): no corner of that face.
  std::vector<OwnCorner> moved = cornersby(exact);
  OwnCorner& far = moved[8];  // (30, 1, 1) turned, on faces 7, 9 and 11
  const test::V3 out = test::turnedby(exact, {0, 0, 1});
  for (int k = 0; k < 3; k++) far.x[static_cast<std::size_t>(k)] += 4.2e-6 * out[static_cast<std::size_t>(k)];
  entercrossings(want, 2, moved);
  EXPECT_NE(joined(test::crossingFaults(planes, 100)).find("corner 9 lies 4.2e-06 off its face 11"), std::string::npos)
      << joined(test::crossingFaults(planes, 100));
}

// A rod of 5e-5 square (crystal 2, x from 0 to 2) through face +x of the cube of
// half-width 1: its four sides cross that face in a square ring of 5e-5, each piece
// alone on its pair of planes, and each is asked for however short.
TEST_F(CrossingsOracle, AShortCrossingAloneOnItsPlanesIsAskedFor)
{
  const double w = 5e-5;
  const test::FacePlanes planes = {{{1, 0, 0}, 1}, {{-1, 0, 0}, 1}, {{0, 1, 0}, 1}, {{0, -1, 0}, 1},
                                   {{0, 0, 1}, 1}, {{0, 0, -1}, 1}, {{1, 0, 0}, 2}, {{-1, 0, 0}, 0},
                                   {{0, 1, 0}, w}, {{0, -1, 0}, 0}, {{0, 0, 1}, w}, {{0, 0, -1}, 0}};
  sixfaces(2);
  const std::vector<test::Crossing> want = test::expectedCrossings(planes);
  ASSERT_EQ(want.size(), 4u);
  for (const test::Crossing& s : want) {
    EXPECT_EQ(s.a, 1);
    EXPECT_NEAR(s.p[0], 1, 1e-15);
    EXPECT_NEAR(s.q[0], 1, 1e-15);
    EXPECT_NEAR(std::hypot(s.q[1] - s.p[1], s.q[2] - s.p[2]), w, 1e-15);
  }
  entercrossings(want);
  EXPECT_TRUE(test::crossingFaults(planes).empty()) << joined(test::crossingFaults(planes));
  for (std::size_t left = 0; left < want.size(); left++) {
    std::vector<test::Crossing> edges = want;
    edges.erase(edges.begin() + static_cast<std::ptrdiff_t>(left));
    entercrossings(edges);
    const std::string faults = joined(test::crossingFaults(planes, 100));
    char text[40];
    std::snprintf(text, sizeof text, "faces %d, %d: 0 edges", want[left].a, want[left].b);
    EXPECT_NE(faults.find(text), std::string::npos) << "without " << text << "\n" << faults;
  }
}

// A piece whose two planes and the two that end it meet in one corner to the program:
// where three of the four meet, the fourth passes within the touch distance, and the
// program may put one corner there on all four. Crystal 1 the cube of half-width 1
// (faces 1..6), crystal 2 that cube turned by 30 degrees about x (7..12): their +y
// faces 3 and 9 cross along y = 1, z0 = (1 - cos 30) / sin 30. Crystal 3 (13..18)
// covers the line up to x = 0, where its top 13, (sin a, 0, cos a), meets it at the
// slant a; crystal 4 (19..24) covers it from x = len on (its -x face 19). The piece of
// faces 3 and 9 from x = 0 to len is outside both. Where faces 3, 9 and 19 meet,
// (len, 1, z0), face 13 lies sin(a) len off; where 3, 13 and 19 meet (z lower by that
// over cos a) face 9 lies sin 30 times that off, where 9, 13 and 19 meet face 3 that
// over cos 30; where 3, 9 and 13 meet, face 19 len. The touch distance is 2e-7 of 1.5,
// 3e-7, and the turns' shift 1e-7 at some 1.04 from the centre: 4e-7 in all.
TEST_F(CrossingsOracle, APieceWhoseFourPlanesMeetInOneCornerToTheProgramAllowsAnEdge)
{
  const double pi = std::acos(-1.0), s30 = 0.5, c30 = std::cos(pi / 6), z0 = (1 - c30) / s30;
  struct Row {
    double sina, len;
    bool asked;  // the least of the four distances above beyond 4e-7
  };
  const std::vector<Row> rows = {
      // 3e-8 off face 13 at a slant of 0.015, the least 1.5e-8: one corner.
      {0.015, 2e-6, false},
      // The same piece at a slant of 0.8: 1.6e-6 off face 13, 1.33e-6 off face 9, 1.54e-6
      // off face 3, 2e-6 off face 19; two corners.
      {0.8, 2e-6, true},
      // At a slant of 0.03, 6e-5 long: 1.8e-6, 9e-7, 1.04e-6, 6e-5 off: two corners.
      {0.03, 6e-5, true},
  };
  for (const Row& r : rows) {
    const double sina = r.sina, cosa = std::sqrt(1 - sina * sina);
    test::FacePlanes planes = turnedcubes(pi / 6);
    const test::FacePlanes more = {{{sina, 0, cosa}, cosa * z0},
                                   {{-1, 0, 0}, 1.5},
                                   {{1, 0, 0}, 1.5},
                                   {{0, 1, 0}, 1.5},
                                   {{0, -1, 0}, 1.5},
                                   {{0, 0, -1}, 1.5},
                                   {{-1, 0, 0}, -r.len},
                                   {{1, 0, 0}, 1.5},
                                   {{0, 1, 0}, 1.5},
                                   {{0, -1, 0}, 1.5},
                                   {{0, 0, 1}, 1.5},
                                   {{0, 0, -1}, 1.5}};
    planes.insert(planes.end(), more.begin(), more.end());
    sixfaces(4);
    const double least = std::min({sina * r.len, s30 * sina * r.len / cosa, s30 * sina * r.len / (cosa * c30), r.len});
    ASSERT_EQ(least > 4e-7, r.asked);
    for (bool edge : {true, false}) {
      char trace[80];
      std::snprintf(trace, sizeof trace, "sin a %.3g, len %.3g, %s the edge", sina, r.len, edge ? "with" : "without");
      SCOPED_TRACE(trace);
      std::vector<test::Crossing> want = test::expectedCrossings(planes);
      const auto is39 = [](const test::Crossing& w) { return w.a == 3 && w.b == 9; };
      ASSERT_EQ(std::count_if(want.begin(), want.end(), is39), 1);
      const test::Crossing piece = *std::find_if(want.begin(), want.end(), is39);
      const test::Point p{0, 1, z0}, q{r.len, 1, z0};
      EXPECT_TRUE((test::near(piece.p, p, 1e-12) && test::near(piece.q, q, 1e-12)) ||
                  (test::near(piece.p, q, 1e-12) && test::near(piece.q, p, 1e-12)));
      const test::Plane& top = planes[12];
      EXPECT_NEAR(top.n[0] * q[0] + top.n[1] * q[1] + top.n[2] * q[2] - top.d, sina * r.len, 1e-15);
      if (!edge) want.erase(std::remove_if(want.begin(), want.end(), is39), want.end());
      entercrossings(want, 4);
      const std::vector<std::string> faults = test::crossingFaults(planes, 100);
      if (edge || !r.asked)
        EXPECT_TRUE(faults.empty()) << joined(faults);
      else
        EXPECT_NE(joined(faults).find("faces 3, 9: 0 edges"), std::string::npos) << joined(faults);
    }
  }
}

}  // namespace
}  // namespace vx
