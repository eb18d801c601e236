// The sweep of composite crystals (support/sweep.h): a few hundred generated twins and
// intergrowths, each against the intersection of its individuals' own half-spaces and
// their union. A failing case prints its row (seed, index and every parameter); the
// same seed and index give the same crystal again. scripts/sweep runs any seed and
// count: VORIX_SWEEP_SEED, VORIX_SWEEP_COUNT and VORIX_SWEEP_FIRST choose the cases.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/state_block.h"
#include "core/tolerances.h"
#include "support/crossings.h"
#include "support/fixture.h"
#include "support/oracle_union.h"
#include "support/polytope.h"
#include "support/sweep.h"
#include "support/sweep_allow.h"
#include "support/sweep_oracle.h"
#include "support/sweep_tolerances.h"
#include "support/turnmatrix.h"

namespace vx {
namespace {

class Sweep : public test::ModelTest {};

long envnumber(const char* name, long fallback)
{
  const char* v = std::getenv(name);
  return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

// The cube |x|, |y|, |z| <= 1 face by face, each face's corners counterclockwise seen
// from outside; edit may move a corner or add corners after it (axis and sign name the
// face).
test::Polytope cubeby(const std::function<void(test::Polygon&, const test::Point&, int axis, double sign)>& edit)
{
  test::Polytope cube;
  for (int axis = 0; axis < 3; axis++)
    for (double sign : {1.0, -1.0}) {
      test::Polygon f;
      f.n[static_cast<std::size_t>(axis)] = sign;
      const int a = (axis + 1) % 3, b = (axis + 2) % 3;
      const double su[4] = {-1, 1, 1, -1}, sv[4] = {-1, -1, 1, 1};
      for (int k = 0; k < 4; k++) {
        test::Point c{};
        c[static_cast<std::size_t>(axis)] = sign;
        c[static_cast<std::size_t>(a)] = su[k];
        c[static_cast<std::size_t>(b)] = sv[k] * sign;
        edit(f, c, axis, sign);
      }
      cube.faces.push_back(f);
    }
  return cube;
}

// A corner of an individual's planes that the engine lacks counts as missing unless it
// lies in a composition plane on an edge of the uncut crystal whose end lies within the
// touch distance of that plane: the cut takes that end for a point of the plane and the
// edge for one that ends there. The cube |x|, |y|, |z| <= 1 and a plane through (0.3, 1,
// 1) on its edge y = z = 1, tilted off that edge by s: within the touch distance of both
// ends (s = 1e-7) the corner there may be missing, at 1e-5 it may not; nor may a corner
// where a plane cuts the cube's edges far from their ends, nor one of the cube's own.
TEST_F(Sweep, ACornerOnAnEdgeThatTheCutEndsInAPlaneMayBeMissing)
{
  const std::vector<test::Plane> cube = {{{1, 0, 0}, 1},  {{-1, 0, 0}, 1}, {{0, 1, 0}, 1},
                                         {{0, -1, 0}, 1}, {{0, 0, 1}, 1},  {{0, 0, -1}, 1}};
  auto tilted = [&cube](double s) {
    const double l = std::sqrt(2 + s * s);
    std::vector<test::Plane> p = cube;
    p.push_back({{s / l, 1 / l, 1 / l}, (0.3 * s + 2) / l});
    return p;
  };
  const double touch = 2e-7;
  struct Row {
    const char* what;
    std::vector<test::Plane> planes;
    test::Point w;
    bool missing;
  };
  std::vector<test::Plane> half = cube;
  half.push_back({{0, 0, 1}, 0.5});
  const std::vector<Row> rows = {
      {"the edge within the touch distance of the plane", tilted(1e-7), {0.3, 1, 1}, true},
      {"the edge 1e-5 off the plane", tilted(1e-5), {0.3, 1, 1}, false},
      {"a plane across the edges", half, {1, 1, 0.5}, false},
      {"a corner of the cube", tilted(1e-7), {-1, -1, -1}, false},
  };
  for (const Row& r : rows) {
    // The corner of the planes there (the clip puts it on the edge within a rounding
    // over the slant of the plane).
    const std::vector<test::Point> corners = test::cornersof(test::solidof(r.planes), 1e-12);
    const auto w =
        std::find_if(corners.begin(), corners.end(), [&](const test::Point& c) { return test::near(c, r.w, 1e-6); });
    ASSERT_NE(w, corners.end()) << r.what;
    EXPECT_EQ(test::cutattouch(*w, r.planes, 1, cube, touch), r.missing) << r.what;
  }
}

// Three composition planes through the centre of the cube |x|, |y|, |z| <= 1, all but in
// one zone about z: x <= e z, y <= 0 and x + 2 y <= 0. For z < 0 the first two bound the
// crystal and the third passes outside; for z > 0 the third cuts a sliver off the first's
// side, reaching e z / sqrt 5 beyond it: up to e / sqrt 5 at z = 1. Their corner at the
// centre is the end of that sliver. With e = 1e-7 (a sliver of 4.5e-8, within the
// touch distance of 2e-7) the cut takes it for no face and the centre for a point along
// the edge of the other two, and the corner there may be missing; with e = 1e-3 (4.5e-4)
// it may not, nor may the sliver's far end (e, -e/2, 1), 5e-8 from the corner (e, 0, 1)
// of the planes without the sliver, nor a corner of the cube.
TEST_F(Sweep, TheCornerAtTheEndOfASliverOfACompositionPlaneMayBeMissing)
{
  auto planes = [](double e) {
    const double l = std::sqrt(1 + e * e);
    return std::vector<test::Plane>{
        {{1, 0, 0}, 1},          {{-1, 0, 0}, 1}, {{0, 1, 0}, 1},
        {{0, -1, 0}, 1},         {{0, 0, 1}, 1},  {{0, 0, -1}, 1},
        {{1 / l, 0, -e / l}, 0}, {{0, 1, 0}, 0},  {{1 / std::sqrt(5.0), 2 / std::sqrt(5.0), 0}, 0}};
  };
  struct Row {
    const char* what;
    double e;
    test::Point w;
    bool missing;
  };
  const std::vector<Row> rows = {
      {"the end of a sliver of 4.5e-8", 1e-7, {0, 0, 0}, true},
      {"the end of a face of 4.5e-4", 1e-3, {0, 0, 0}, false},
      {"the far end of the sliver", 1e-7, {1e-7, -0.5e-7, 1}, false},
      {"a corner of the cube", 1e-7, {-1, -1, -1}, false},
  };
  for (const Row& r : rows) {
    const std::vector<test::Point> corners = test::cornersof(test::solidof(planes(r.e)), 1e-12);
    const auto w =
        std::find_if(corners.begin(), corners.end(), [&](const test::Point& c) { return test::near(c, r.w, 1e-9); });
    ASSERT_NE(w, corners.end()) << r.what;
    EXPECT_EQ(test::sliverapex(*w, planes(r.e), 3, 2e-7, 1e-5), r.missing) << r.what;
  }
}

// The oracle turns as the program does: by Rodrigues' formula with the program's
// seven-digit pi, to the rounding of the program's own turn, where the exact pi misses
// it by some 1e-8 at a half turn.
TEST_F(Sweep, TheOraclesTurnIsTheProgramsTurn)
{
  const std::vector<test::V3> axes = {{1, 2, 3}, {0, 0, 1}, {1, -1, 0}, {-0.3, 0.8, 0.52}};
  for (const test::V3& axis : axes)
    for (double angle : {180.0, 90.0, -90.0, 120.0, 72.0, 60.0, 37.5}) {
      double program[9];
      turnmatrix(axis.data(), angle, program);
      const test::M3 ours = test::programturn(axis, angle), exact = test::rodrigues(axis, angle);
      double off = 0, exactoff = 0;
      for (int k = 0; k < 9; k++) {
        off = std::max(off, std::fabs(ours[k] - program[k]));
        exactoff = std::max(exactoff, std::fabs(exact[k] - program[k]));
      }
      EXPECT_LT(off, 1e-15) << angle;
      if (angle == 180.0) {
        EXPECT_GT(exactoff, 1e-8);
      }
    }
}

// The oracle's tolerances that must be the engine's: the touch distance of the cut,
// the depth of a point strictly inside a crystal, the agreement of a plane a law leaves
// in place, the alignment's skip of a face already along y, the agreement of two faces
// in one plane, and the program's pi.
TEST_F(Sweep, TheOraclesTolerancesAreTheEnginesWhereTheyMustAgree)
{
  EXPECT_EQ(test::kOracleTouch, kCutTouch);
  EXPECT_EQ(test::kOracleStrict, kCut);
  EXPECT_EQ(test::kOracleSameTurn, kSameTurnedDir);
  EXPECT_EQ(test::kOracleAlignSkip, kAlignSkip);
  EXPECT_EQ(test::kOracleSamePlane, sb.eps);
  EXPECT_EQ(test::kOracleParallel, kSurfaceParallel);
  EXPECT_EQ(test::kProgramPi, sb.pi);
  EXPECT_NEAR(test::kProgramPi / 180, sb.degrad, 1e-18);
}

// The independent construction itself, against closed forms and against scipy's
// half-space intersection and union (support/oracle_union.h): a cube, a cube cut
// exactly through two of its edges, two cubes that meet in a face, two that share a
// face plane, and a corner of 1e-9.
TEST_F(Sweep, TheClippedSolidsMeasureAsClosedFormsAndAsQhull)
{
  auto cube = [](double h, double cx) {
    return std::vector<test::Plane>{{{1, 0, 0}, h + cx}, {{-1, 0, 0}, h - cx}, {{0, 1, 0}, h},
                                    {{0, -1, 0}, h},     {{0, 0, 1}, h},       {{0, 0, -1}, h}};
  };
  double v = 0, a = 0;
  test::unionmeasure({cube(1, 0)}, v, a);
  EXPECT_NEAR(v, 8, 1e-12);
  EXPECT_NEAR(a, 24, 1e-5);
  std::vector<test::Plane> half = cube(1, 0);
  half.push_back({{1, 1, 0}, 0});  // through the edges at (1, -1) and (-1, 1)
  const test::Polytope p = test::solidof(half);
  EXPECT_NEAR(test::volume(p), 4, 1e-12);
  EXPECT_NEAR(test::surface(p), 12 + 2 * std::sqrt(8.0), 1e-12);  // two triangles, two squares, the cut
  EXPECT_EQ(test::cornersof(p, 1e-9).size(), 6u);
  // Two cubes pressed together: the face between them is inside.
  test::unionmeasure({cube(1, 0), cube(1, 2)}, v, a);
  EXPECT_NEAR(v, 16, 1e-12);
  EXPECT_NEAR(a, 40, 1e-5);
  // Apart by 1e-10 they still press the face together; apart by 0.001 they do not.
  test::unionmeasure({cube(1, 0), cube(1, 2 + 1e-10)}, v, a);
  EXPECT_NEAR(a, 40, 1e-5);
  // A cube and the same cube turned by 1e-9: one cube.
  const double e = 1e-9;
  test::unionmeasure(
      {cube(1, 0),
       {{{1, e, 0}, 1}, {{-1, -e, 0}, 1}, {{-e, 1, 0}, 1}, {{e, -1, 0}, 1}, {{0, 0, 1}, 1}, {{0, 0, -1}, 1}}},
      v, a);
  EXPECT_NEAR(v, 8, 1e-6);
  EXPECT_NEAR(a, 24, 1e-6);
  test::unionmeasure({cube(1, 0), cube(1, 2.001)}, v, a);
  EXPECT_NEAR(v, 16, 1e-12);
  EXPECT_NEAR(a, 48, 1e-5);
  // A corner cut off by 1e-9: one corner becomes three.
  std::vector<test::Plane> cut = cube(1, 0);
  cut.push_back({{1, 1, 1}, std::sqrt(3.0) * (1 - 1e-9)});
  EXPECT_EQ(test::cornersof(test::solidof(cut), 1e-13).size(), 10u);

  // Two wedges that meet in the plane z = 0 only, one plane of each tilted by 1e-11
  // and 1e-16: nothing between them (a corner a rounding beyond a plane, inside by the
  // tolerance, once gave a crossing beyond it).
  const std::vector<test::Plane> wedges = {{{0.35682268883526319, 0.93417213014110678, 6.6298586876427729e-12}, 0},
                                           {{0.89442719099991597, 0.44721359549995798, 0}, 0},
                                           {{0, 0, 1}, 0},
                                           {{0.53324409081172774, 0.84596142915287498, -6.6298466098623001e-12}, 0},
                                           {{-0.17888543819998298, 0.98386991009990787, -7.3478807948841202e-17}, 0},
                                           {{1.0953573965284054e-16, -5.4767869826420269e-17, -1}, 0},
                                           {{1, 0, 0}, 1},
                                           {{-1, 0, 0}, 1},
                                           {{0, 1, 0}, 1},
                                           {{0, -1, 0}, 1},
                                           {{0, 0, 1}, 1},
                                           {{0, 0, -1}, 1}};
  const test::Polytope w = test::solidof(wedges);
  EXPECT_NEAR(test::volume(w), 0, 1e-12);
  EXPECT_NEAR(test::surface(w), 2.5 - 2.0 / 11, 1e-9);  // both sides of the quadrilateral in z = 0

  // Against scipy on a few unions of turned and moved boxes, in one run of the oracle
  // each.
  const std::vector<std::vector<std::vector<test::Plane>>> sets = {
      {cube(1, 0), cube(0.7, 0.9)},
      {cube(1, 0), half, cube(0.5, -0.8)},
      {half,
       {{{-1, -1, 0}, 0},
        {{1, 0, 0}, 1},
        {{-1, 0, 0}, 1},
        {{0, 1, 0}, 1},
        {{0, -1, 0}, 1},
        {{0, 0, 1}, 1},
        {{0, 0, -1}, 1},
        {{1, 1, 1}, 1.2}}},
  };
  for (const auto& s : sets) {
    double sv = 0, sa = 0;
    std::string err;
    ASSERT_TRUE(test::unionVolumeArea(s, sv, sa, err)) << err;
    test::unionmeasure(s, v, a);
    EXPECT_NEAR(v, sv, 1e-6);
    EXPECT_NEAR(a, sa, 1e-4);
  }
}

// The cut of a clip is the convex hull of the points where the solid's edges cross the
// plane. The box -1 <= x, y <= 1, -1 <= z <= 0, built by hand, cut by x <= 0: its face y
// = 1 holds its corners on the top z = 0 a rounding above it (1e-30), so that the points
// of the cut's side along the top differ by that rounding across the side (the cut's
// coordinates are -z and y). The cut is the square of the corners (0, +-1, 0), (0, +-1,
// -1), and what is left is the box -1 <= x <= 0: volume 2, surface 2 (1 x 2) + 2 (1 x 1)
// + 2 (2 x 1) = 10, eight corners (a scan of the points sorted by their first
// coordinate took (0, -1, 0) for a point between the others on that side and dropped
// it, and the solid came out 1.83 with a surface of 9).
TEST_F(Sweep, TheCutOfAClipKeepsEveryCornerOfASideAcrossItsCoordinates)
{
  const test::Polytope box = cubeby([](test::Polygon& f, test::Point c, int axis, double sign) {
    // The top at z = 0, the face y = 1's corners on it a rounding above.
    if (c[2] > 0) c[2] = axis == 1 && sign > 0 ? 1e-30 : 0.0;
    f.corner.push_back(c);
  });
  ASSERT_NEAR(test::volume(box), 4, 1e-12);
  const test::Polytope p = test::clipped(box, {{1, 0, 0}, 0});
  EXPECT_NEAR(test::volume(p), 2, 1e-12);
  EXPECT_NEAR(test::surface(p), 10, 1e-12);
  const std::vector<test::Point> corners = test::cornersof(p, 1e-12);
  EXPECT_EQ(corners.size(), 8u);
  for (const test::Point& w : std::vector<test::Point>{{0, -1, 0}, {0, 1, 0}, {0, -1, -1}, {0, 1, -1}})
    EXPECT_TRUE(
        std::any_of(corners.begin(), corners.end(), [&](const test::Point& c) { return test::near(c, w, 1e-12); }))
        << w[0] << " " << w[1] << " " << w[2];
}

// The cube |x|, |y|, |z| <= 1 cut by a plane z + a x <= 0 through its centre, tilted off
// z = 0 by a, and mirrored in z = 0: the two planes part by 2a. Up to the angle at which
// the program's surface takes two faces for parallel (1e-6) the faces press together and
// the union is the cube, volume 8, surface 24, whether or not the oracle takes an
// individual across such a plane for a contact (conesapart: while the wedge the two
// sides share lies within the touch distance, 2e-7, of both, up to 2a = 4e-7; beyond it
// the oracle cuts the individual by the main crystal's own plane, and where the cones
// of several planes share no room, as in case 8080:835 with 9.5e-7, the individual
// keeps its turned plane). Apart by more, the exact half-spaces overlap in a wedge
// where x < 0 and leave one open where x > 0: the cube less that wedge, volume 8 - 2a,
// surface 24 + 4 sqrt(1 + a^2) (the wedge's two sides) - 4a (its mouth in x = 1) - 2a
// (its ends in y = +-1). The union once pressed the faces together only within 2e-7 in
// each component of their normals, and measured the open wedge where the program's
// surface had them pressed together (at a tilt of 1.1e-7, 28 for 24).
TEST_F(Sweep, FacesOfAContactThatPartByUpToTheSurfacesParallelAnglePressTogetherInTheUnion)
{
  const std::vector<test::Plane> cube = {{{1, 0, 0}, 1},  {{-1, 0, 0}, 1}, {{0, 1, 0}, 1},
                                         {{0, -1, 0}, 1}, {{0, 0, 1}, 1},  {{0, 0, -1}, 1}};
  for (const double a : {0.0, 1.1e-7, 1.9e-7, 3e-7, 4.9e-7, 5.2e-7, 1e-5}) {
    SCOPED_TRACE(testing::Message() << "tilt " << a);
    const double l = std::sqrt(1 + a * a);
    const test::Point n{a / l, 0, 1 / l}, mirrored{a / l, 0, -1 / l};
    std::vector<test::Plane> main = cube, twin = cube;
    main.push_back({n, 0});
    twin.push_back({mirrored, 0});
    EXPECT_EQ(test::conesapart({n}, {mirrored}), 2 * a <= 2 * test::kOracleTouch);
    const bool pressed = 2 * a <= 1e-6;
    double v = 0, s = 0;
    test::unionmeasure({main, twin}, v, s);
    EXPECT_NEAR(v, pressed ? 8 : 8 - 2 * a, 1e-9);
    EXPECT_NEAR(s, pressed ? 24 : 24 + 4 * l - 6 * a, 1e-9);
  }
}

// The corners of the check's solids where more than three planes meet: the clip leaves
// such a corner in each of its faces as two or more points a rounding apart, and each
// is still the corner where the face's outline turns. A pyramid of four faces through
// its apex A = (-1, 0.06, 1) on the base z >= 0, cut by a plane through A, is the
// tetrahedron of A and the three corners on the base (each solved exactly, in
// rationals, from its three planes; two of the faces only touch at A); its clip holds A
// twice in the faces through it. The unit cube with its corner (1, 1, 1) given twice,
// 3e-14 apart, in each of its faces, has eight corners; a point along a side given
// twice is none.
TEST_F(Sweep, ACornerTheClipLeavesTwiceInEachOfItsFacesIsOneCorner)
{
  const test::Point apex = {-1, 0.06, 1};
  auto through = [&apex](const test::Point& n) {
    return test::Plane{n, n[0] * apex[0] + n[1] * apex[1] + n[2] * apex[2]};
  };
  const std::vector<test::Plane> pyramid = {
      through({0.9, -0.43, 0.55}),   through({0.02, 1, 0.93}), through({-0.95, 0.3, 1.46}),
      through({-0.37, -0.93, 0.34}), {{0, 0, -1}, 0},          through({0.66, 0.75, -0.15})};
  const std::vector<test::Point> want = {apex,
                                         {-2.467873303167421, 0.27840120663650075, 0},
                                         {-2.2520593080724876, 0.9618121911037891, 0},
                                         {-0.656556645851918, -0.4422301516503122, 0}};
  const test::Polytope p = test::solidof(pyramid);
  const std::vector<test::Point> got = test::cornersof(p, 1e-12 * 3);
  EXPECT_EQ(got.size(), want.size());
  for (const test::Point& w : want)
    EXPECT_TRUE(std::any_of(got.begin(), got.end(), [&](const test::Point& g) { return test::near(g, w, 1e-12); }))
        << w[0] << " " << w[1] << " " << w[2];
  // Its volume as that of the tetrahedron of the four corners.
  auto minus = [](const test::Point& a, const test::Point& b) {
    return test::Point{a[0] - b[0], a[1] - b[1], a[2] - b[2]};
  };
  const test::Point u = minus(want[1], want[0]), v = minus(want[2], want[0]), w = minus(want[3], want[0]);
  const double six =
      u[0] * (v[1] * w[2] - v[2] * w[1]) - u[1] * (v[0] * w[2] - v[2] * w[0]) + u[2] * (v[0] * w[1] - v[1] * w[0]);
  EXPECT_NEAR(test::volume(p), std::fabs(six) / 6, 1e-12);

  // The cube by hand.
  test::Polytope cube = cubeby([](test::Polygon& f, const test::Point& c, int, double) {
    f.corner.push_back(c);
    if (c == test::Point{1, 1, 1}) f.corner.push_back({1 - 2e-14, 1 + 2e-14, 1 - 1e-14});
  });
  EXPECT_EQ(test::cornersof(cube, 1e-12).size(), 8u);
  // The middle of a side of the face x = 1, given twice.
  test::Polygon& side = cube.faces[0];
  side.corner.insert(side.corner.begin() + 1, {{1, 0, -1}, {1, 1e-14, -1}});
  EXPECT_EQ(test::cornersof(cube, 1e-12).size(), 8u);
}

// The crossings oracle on two boxes: crystal 1 the cube |x|, |y|, |z| <= 1 with its
// face x <= 1 turned about the line x = 1, y = 0 (normal (r, sqrt(1 - r^2), 0)),
// crystal 2 the box 1 - len <= x <= 3, -2 <= y <= 0, -1.5 <= z <= 1 + top. Crystal 1's
// top (z <= 1) and crystal 2's face y <= 0 cross on the line y = 0, z = 1 from x = 1 -
// len to x = 1, a re-entrant edge of the whole crystal however short, unless it is
// shorter than 1e-6, lies within the engine's touch distance (2e-7 of the largest face
// distance, 3) of the turned face at both ends, or runs along crystal 2's edge at y = 0,
// z = 1 + top within 1e-6.
TEST_F(Sweep, TheCrossingsOracleKeepsAShortCrossingThatEndsAtFacesItCrosses)
{
  struct Row {
    double len, r, top;
    bool crossing;
  };
  const std::vector<Row> rows = {
      {1.5e-6, 1, 2, true},     // its middle 7.5e-7 from the faces at its ends
      {1e-4, 1, 2, true},       //
      {1.5e-6, 0.2, 2, false},  // 3e-7 from the turned face at its far end
      {1.5e-6, 0.5, 2, true},   // 7.5e-7
      {5e-7, 1, 2, false},      // shorter than 1e-6
      {1e-4, 1, 5e-7, false},   // along crystal 2's edge
      {1e-4, 1, 5e-6, true},
  };
  for (const Row& w : rows) {
    const double s = std::sqrt(1 - w.r * w.r);
    const test::FacePlanes planes = {
        {{0, 0, 1}, 1},  {{0, 0, -1}, 1},        {{0, 1, 0}, 1},
        {{0, -1, 0}, 1}, {{-1, 0, 0}, 1},        {{w.r, s, 0}, w.r},  // crystal 1
        {{0, 1, 0}, 0},  {{0, -1, 0}, 2},        {{-1, 0, 0}, -(1 - w.len)},
        {{1, 0, 0}, 3},  {{0, 0, 1}, 1 + w.top}, {{0, 0, -1}, 1.5},  // crystal 2
    };
    cb.nxtl = 2;
    for (int f = 1; f <= 12; f++) cb.facextl(f) = f <= 6 ? 1 : 2;
    int found = 0;
    for (const test::Crossing& c : test::expectedCrossings(planes)) {
      if (c.a != 1 || c.b != 7) continue;
      found++;
      const double x0 = std::min(c.p[0], c.q[0]), x1 = std::max(c.p[0], c.q[0]);
      EXPECT_NEAR(x0, 1 - w.len, 1e-12);
      EXPECT_NEAR(x1, 1, 1e-12);
      for (const test::Point& e : {c.p, c.q}) {
        EXPECT_NEAR(e[1], 0, 1e-12);
        EXPECT_NEAR(e[2], 1, 1e-12);
      }
    }
    EXPECT_EQ(found, w.crossing ? 1 : 0) << "len " << w.len << " r " << w.r << " top " << w.top;
  }
}

// The crossings check takes an end where a face meets the line of two others at a
// grazing angle as the program fixes it: a corner within the cut's touch distance of
// the three planes (2e-7 of the largest face distance, 3), as far along the line as
// moving each plane by that distance moves their point over the determinant of the
// three (6e-7 of 3 over 0.01: 1.8e-4). On the two boxes above (len 1e-3, top 2), the
// turned face at r = 0.01 ends the crossing at x = 1: an edge that ends 5e-6 farther,
// 5e-8 off the face (as a turn by a pi of seven digits, or the program's take of a point
// for one of the face, puts it), is the crossing, whether the check's planes are the
// program's to the rounding or to the shift of the exact pi's turns; 1e-4 farther, 1e-6
// off the face, it is not.
TEST_F(Sweep, TheCrossingsCheckKnowsAnEndAtASlantWithinTheTouchDistance)
{
  const double len = 1e-3, r = 0.01, s = std::sqrt(1 - r * r);
  const test::FacePlanes planes = {
      {{0, 0, 1}, 1}, {{0, 0, -1}, 1}, {{0, 1, 0}, 1},           {{0, -1, 0}, 1}, {{-1, 0, 0}, 1}, {{r, s, 0}, r},
      {{0, 1, 0}, 0}, {{0, -1, 0}, 2}, {{-1, 0, 0}, -(1 - len)}, {{1, 0, 0}, 3},  {{0, 0, 1}, 3},  {{0, 0, -1}, 1.5},
  };
  struct Row {
    double end, known;
    bool crossing;
  };
  const std::vector<Row> rows = {{1 + 5e-8 / r, 1e-9, true},
                                 {1 + 5e-8 / r, test::kExactPiShift, true},
                                 {1 + 1e-6 / r, 1e-9, false},
                                 {1 + 1e-6 / r, test::kExactPiShift, false}};
  for (const Row& w : rows) {
    cb.nxtl = 2;
    cb.nface = 12;
    for (int f = 1; f <= 12; f++) cb.facextl(f) = f <= 6 ? 1 : 2;
    cb.ncornind = 0;
    cb.nxedge = 0;
    cb.ncorn = 2;
    cb.nedge = 1;
    const double xyz[2][3] = {{1 - len, 0, 1}, {w.end, 0, 1}};
    const int faces[2][3] = {{1, 7, 9}, {1, 7, 6}};
    for (int c = 1; c <= 2; c++) {
      for (int k = 1; k <= 3; k++) cb.cornxyz(k, c) = xyz[c - 1][k - 1];
      cb.cornnf(c) = 3;
      for (int k = 1; k <= 3; k++) cb.cornface(k, c) = faces[c - 1][k - 1];
    }
    cb.edgecf(1, 1) = 1;
    cb.edgecf(2, 1) = 2;
    cb.edgecf(3, 1) = 1;
    cb.edgecf(4, 1) = 7;
    // Of the faults, those of the edge and of the crossing of faces 1 and 7 (the others
    // name crossings this edge does not stand for).
    std::vector<std::string> ours;
    for (const std::string& f : test::crossingFaults(planes, 100, w.known))
      if (f.rfind("faces 1, 7:", 0) == 0 || f.rfind("edge 1 ", 0) == 0 || f.rfind("corner ", 0) == 0) ours.push_back(f);
    if (w.crossing) {
      EXPECT_TRUE(ours.empty()) << w.end << " " << w.known << ": " << ours.front();
    } else {
      EXPECT_EQ(ours.size(), 2u) << w.end << " " << w.known;
    }
  }
}

// Two individuals of a twin alike (every plane of one among the other's, within tol
// in the normal and in the distance): "a b" from 1, or "".
std::string alike(double tol)
{
  const std::vector<std::vector<test::Plane>> s = test::individualPlanes();
  for (std::size_t a = 0; a < s.size(); a++)
    for (std::size_t b = a + 1; b < s.size(); b++) {
      bool same = s[a].size() == s[b].size();
      for (const test::Plane& p : s[a]) {
        if (!same) break;
        same = std::any_of(s[b].begin(), s[b].end(), [&](const test::Plane& q) {
          return std::fabs(p.d - q.d) <= tol * std::max(1.0, std::fabs(p.d)) && std::fabs(p.n[0] - q.n[0]) <= 1e-6 &&
                 std::fabs(p.n[1] - q.n[1]) <= 1e-6 && std::fabs(p.n[2] - q.n[2]) <= 1e-6;
        });
      }
      if (same) return std::to_string(a + 1) + " " + std::to_string(b + 1);
    }
  return "";
}

// The class of a failing case, for the summary: what of the case the fault goes with.
// The model holds the case as checked; a contact twin with two or more planes and
// Edges in faces off is checked again with it on.
std::string classof(const test::SweepCase& c, const std::vector<test::SweepFault>& faults, test::Recorder& ui,
                    const std::string& dir)
{
  bool crossings = false, other = false;
  for (const test::SweepFault& f : faults) (f.kind == "crossings" ? crossings : other) = true;
  if (crossings && !other) {
    if (!alike(1e-9).empty()) return "crossings: individuals that coincide";
    // Faces of two individuals along one normal: in one plane, or in planes apart by
    // up to 1e-3.
    const std::vector<std::vector<test::Plane>> s = test::individualPlanes();
    double nearest = HUGE_VAL;
    for (std::size_t a = 0; a < s.size(); a++)
      for (std::size_t b = a + 1; b < s.size(); b++)
        for (const test::Plane& p : s[a])
          for (const test::Plane& q : s[b])
            if (std::fabs(p.n[0] - q.n[0]) <= 1e-6 && std::fabs(p.n[1] - q.n[1]) <= 1e-6 &&
                std::fabs(p.n[2] - q.n[2]) <= 1e-6)
              nearest = std::min(nearest, std::fabs(p.d - q.d));
    if (nearest <= 1e-9) return "crossings: faces of two individuals in one plane";
    if (nearest <= 1e-3) return "crossings: faces of two individuals in parallel planes 1e-9 to 1e-3 apart";
    return "crossings: other";
  }
  if (c.kind != "contact") return c.kind + ": other";
  if (c.planes.size() >= 2) {
    test::SweepCase on = c;
    on.edgesinfaces = true;
    if (!c.edgesinfaces && test::sweepcheck(on, ui, dir).empty())
      return "contact: two or more planes with Edges in faces off (right with it on)";
    return "contact: two or more planes, wrong with Edges in faces on too";
  }
  const double off = std::fabs(c.offset);
  if (!c.target.empty() && off > 0) return "contact: one plane 1e-9 to 1e-3 off a corner or an edge";
  if (!c.target.empty()) return "contact: plane exactly through a corner or an edge";
  return "contact: other";
}

// The open faults: cases of the sweep's runs that still fail, each with the kind of its
// first fault, until the engine is mended for them. A listed case that passes, or fails
// otherwise, fails the run, so the list only shrinks; any other failing case fails it,
// a stop at a capacity of the model ("Limit reached for") among them.
// clang-format off
const std::vector<test::OpenFault> kOpenFaults = {
    // Cyclic twins of four to six individuals of a crystal of many faces, with
    // intercrystal edges: more corners than the model holds (800), or (1:866, 9001:724)
    // more faces on one corner (24). Every capacity stop of the long runs of seeds 1, 2,
    // 3, 5, 6, 15, 85, 100, 777, 2027, 4242, 4711, 5151, 8080, 9001, 12345, 31337,
    // 60606 and 8675309 (cases 0 to 999); a seed to a line.
    {1, 111, "capacity"}, {1, 866, "capacity"}, {1, 871, "capacity"},
    {2, 174, "capacity"}, {2, 182, "capacity"}, {2, 444, "capacity"}, {2, 765, "capacity"}, {2, 810, "capacity"},
    {3, 450, "capacity"}, {3, 561, "capacity"},
    {5, 394, "capacity"}, {5, 582, "capacity"},
    {6, 285, "capacity"}, {6, 471, "capacity"}, {6, 693, "capacity"}, {6, 871, "capacity"}, {6, 923, "capacity"},
    {15, 40, "capacity"}, {15, 471, "capacity"}, {15, 567, "capacity"}, {15, 999, "capacity"},
    {85, 403, "capacity"}, {85, 960, "capacity"},
    {100, 156, "capacity"},
    {777, 383, "capacity"}, {777, 553, "capacity"}, {777, 794, "capacity"},
    {2027, 7, "capacity"}, {2027, 48, "capacity"}, {2027, 111, "capacity"}, {2027, 718, "capacity"},
    {2027, 753, "capacity"}, {2027, 868, "capacity"},
    {4242, 241, "capacity"}, {4242, 736, "capacity"}, {4242, 911, "capacity"},
    {4711, 71, "capacity"}, {4711, 326, "capacity"}, {4711, 498, "capacity"}, {4711, 970, "capacity"},
    {8080, 37, "capacity"}, {8080, 58, "capacity"}, {8080, 564, "capacity"},
    {9001, 10, "capacity"}, {9001, 520, "capacity"}, {9001, 680, "capacity"}, {9001, 683, "capacity"},
    {9001, 724, "capacity"},
    {12345, 11, "capacity"}, {12345, 180, "capacity"}, {12345, 343, "capacity"}, {12345, 779, "capacity"},
    {31337, 192, "capacity"}, {31337, 650, "capacity"}, {31337, 834, "capacity"}, {31337, 981, "capacity"},
    {60606, 402, "capacity"}, {60606, 558, "capacity"},
    {8675309, 105, "capacity"},
};
// clang-format on

// The verdict of a case against a list of open faults, on a list of its own.
TEST_F(Sweep, AnOpenFaultMustStillFailAndNoOtherCaseMay)
{
  const std::vector<test::OpenFault> open = {{7, 12, "corners"}, {7, 13, "capacity"}};
  const std::vector<test::SweepFault> none, corners = {{"corners", "crystal 2: ..."}},
                                            capacity = {{"capacity", "Limit reached for corners: 20"}};
  EXPECT_EQ(test::verdict(7, 11, none, open), "");
  EXPECT_EQ(test::verdict(7, 12, corners, open), "");
  EXPECT_EQ(test::verdict(7, 13, capacity, open), "");
  EXPECT_NE(test::verdict(7, 11, corners, open), "");   // failing, not listed
  EXPECT_NE(test::verdict(7, 11, capacity, open), "");  // a capacity stop, not listed
  EXPECT_NE(test::verdict(7, 12, none, open), "");      // listed, passing
  EXPECT_NE(test::verdict(7, 12, capacity, open), "");  // listed, failing otherwise
  EXPECT_NE(test::verdict(8, 12, corners, open), "");   // another seed
}

// The sweep: every case agrees with its oracle. The default run is the one CI makes;
// the environment chooses another.
TEST_F(Sweep, CompositeCrystalsAgreeWithTheirIndividualsHalfSpaces)
{
  const unsigned seed = static_cast<unsigned>(envnumber("VORIX_SWEEP_SEED", 85));
  const int count = static_cast<int>(envnumber("VORIX_SWEEP_COUNT", 300));
  const int first = static_cast<int>(envnumber("VORIX_SWEEP_FIRST", 0));
  const std::string dir = test::tempDir("sweep");
  std::map<std::string, int> bykind;
  std::map<std::string, std::pair<int, std::string>> byclass;
  int failing = 0, beyond = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int i = first; i < first + count; i++) {
    const test::SweepCase c = test::sweepcase(seed, i, ui);
    bykind[c.kind]++;
    const std::vector<test::SweepFault> faults = test::sweepcheck(c, ui, dir);
    const std::string wrong = test::verdict(seed, i, faults, kOpenFaults);
    if (!faults.empty() && faults[0].kind == "capacity") beyond++;
    if (wrong.empty()) continue;
    failing++;
    std::string text = test::describe(c) + "\n    " + wrong;
    for (const test::SweepFault& f : faults) text += "\n    " + f.kind + ": " + f.text;
    const std::string cls = faults.empty() ? "" : classof(c, faults, ui, dir);
    if (!cls.empty()) text += "\n    class: " + cls;
    auto& [n, which] = byclass[faults.empty() ? "an open fault that passes" : cls];
    n++;
    if (which.size() < 400) which += " " + std::to_string(i);
    ADD_FAILURE() << text;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::string summary = "sweep seed " + std::to_string(seed) + ", cases " + std::to_string(first) + ".." +
                        std::to_string(first + count - 1) + ": " + std::to_string(failing) + " failing in " +
                        std::to_string(seconds) + " s, " + std::to_string(beyond) + " stopped at a capacity;";
  for (const auto& [k, n] : bykind) summary += " " + k + " " + std::to_string(n);
  for (const auto& [k, v] : byclass)
    summary += "\n  " + k + ": " + std::to_string(v.first) + " (cases" + v.second + ")";
  std::printf("%s\n", summary.c_str());
}

// Whether an individual across the composition planes leaves the main crystal room of
// its own: the two cones of the planes share nothing wider than the cut's touch distance
// (2e-7 at unit distance). x <= 0 against a plane tilted by a from x >= 0 shares the
// wedge -z tan a <= x <= 0 (z >= 0), whose middle lies sin(a/2) inside both; x <= 0,
// y <= 0 against x >= -e z, y >= -e z share a needle along z of width e z, whose axis
// lies e z / 2 inside the planes of both. Thin as the needle of e = 1e-3 and the wedge of
// 8e-7 are (a share of 3e-7 and 8e-7 of the unit box), the crystals overlap across them.
TEST_F(Sweep, ConesShareNoRoomOnlyWithinTheTouchDistance)
{
  auto wedge = [](double a) {
    return std::pair<std::vector<test::Point>, std::vector<test::Point>>{{{1, 0, 0}},
                                                                         {{-std::cos(a), 0, -std::sin(a)}}};
  };
  auto needle = [](double e) {
    return std::pair<std::vector<test::Point>, std::vector<test::Point>>{{{1, 0, 0}, {0, 1, 0}},
                                                                         {{-1, 0, -e}, {0, -1, -e}}};
  };
  struct Row {
    const char* what;
    std::pair<std::vector<test::Point>, std::vector<test::Point>> cones;
    bool apart;
  };
  const std::vector<Row> rows = {
      {"two sides of one plane", wedge(0.0), true}, {"a wedge of 3e-7", wedge(3e-7), true},
      {"a wedge of 8e-7", wedge(8e-7), false},      {"a needle of 2e-7", needle(2e-7), true},
      {"a needle of 1e-3", needle(1e-3), false},    {"a needle of 0.1", needle(0.1), false},
  };
  for (const Row& r : rows) EXPECT_EQ(test::conesapart(r.cones.first, r.cones.second), r.apart) << r.what;
}

// Cases of the long runs (other seeds than the CI run's) once wrong, each a row of
// seed and index: each agrees with its oracle now.
TEST_F(Sweep, CasesOfTheLongRunsAgree)
{
  struct Row {
    unsigned seed;
    int index;
  };
  const std::vector<Row> rows = {
      // Contact twins.
      {2, 411},  // one plane 1e-7 off a corner, the law's mirror 7e-8 off the plane
      {3, 806},  // one plane 2e-8 off a corner, the mirror 1.3e-8 off the plane
      {2, 975},  // three planes: the mirror 6.5e-7 off the first, the individual overlaps
      {3, 956},  // two planes, one 6e-5 off an edge: faces that shrink in the STL file
      // Crystals with faces of some 1e-7 to 1e-6 where a plane runs 3e-7 off them: the
      // cut took the small faces for ones that only touch the cut solid.
      {31337, 773},  // one plane 3.6e-7 off a corner
      {6, 382},
      // A plane 3.3e-7 off an edge of a crystal with faces 7.4e-7 wide at its corners: the
      // cut clipped the crystal's own faces at its wide touch distance and merged them,
      // where the uncut crystal keeps them.
      {31337, 717},
      // Two or three planes, the first 1.2e-7 to 2.6e-7 off an edge: the corners there
      // kept their place off the plane, and the faces of two individuals in it stood
      // apart and both showed; where the plane crossed an edge of 7e-7, a corner was left
      // on two faces in the middle of an edge.
      {5, 311},
      {9, 59},
      {9, 183},
      {6, 1129},
      {9, 1282},  // one plane 1.2e-7 off an edge
      {10, 72},   // one plane 1.1e-7 off two edges, the law's mirror in it
      {11, 675},
      {13, 558},
      {6, 441},
      // Two planes through a short edge of 6e-7: both its ends carried both planes and
      // the face beyond, and were left two corners on the same three faces.
      {5, 1360},
      // A turned individual with a face along a line that runs into the plane at a slant
      // of 1.2e-4: the turns' shift moves the corner there by 2.5e-4.
      {11, 709},
      // Three planes whose wedge is narrower than the touch distance: the main crystal
      // has no volume (a sheet or a needle), shows nothing, and its law is left out.
      {10, 848},
      {11, 950},
      {6, 363},
      // Two of the planes opposite (rhombic sections of one axis): the main crystal is a
      // sheet on which the clip cannot cut, and shows nothing.
      {14, 253},
      {14, 578},
      // An individual that would share a needle 7.5e-5 wide (17:240) or a wedge 7.8e-7 wide
      // (14:629) with the main crystal across the planes: its law is left out.
      {17, 240},
      {14, 629},
      // A half turn that takes the plane to 4.5e-7 of its far side: the turned main
      // crystal would share a wedge 2.2e-7 deep with it, so the individual is the whole
      // crystal turned and cut on the far side of the plane.
      {16, 124},
      // A plane 2.5e-7 off both ends of a short edge (1.4e-6) of the crystal, that it
      // crosses at a slant: its ends, each put on the plane, are one corner.
      {2027, 524},
      // Two planes, the first exactly through an edge, at whose end it meets four faces of
      // (211) and two of (221) (three of the faces bound the cut solid there): the check's
      // clip left that corner twice, 3e-14 apart, in each of its faces, and took it for
      // none (the engine's corner was right).
      {27, 987},
      // Three rhombic sections of [112], (1 1 2) and (1 1 -1) in one zone with it: two are
      // one plane, whose corners carried both, so that every two of them shared two faces.
      {24, 721},
      // Cartesian m-3m, three planes, the first two the same plane [0 1 0] but for a
      // rounding of 1.6e-16 (as a user may enter a plane twice).
      {30, 613},
      // Intercrystal edges whose ends lie where planes meet at a slant, within the check's
      // tolerance of the planes but 1e-6 to 2e-5 from where the test's planes put them.
      {1, 422},
      {2, 702},
      {3, 340},
      {3, 620},
      {3, 726},
      {3, 828},
      {3, 872},
      {3, 932},
      {4242, 68},
      {4242, 564},
      {4242, 666},
      {4242, 966},
      // Faces of two individuals in one plane, with one edge along the overlapping pieces
      // of a crossing line.
      {2, 210},
      {2, 479},
      {4242, 39},
      {4242, 471},
      // One crossing given twice: two corners some 1e-7 to 1e-6 apart at one end where an
      // edge of each of two individuals meet (both corners on the same two faces), or faces
      // of two individuals in one plane (an interpenetration or cyclic twin) whose edges
      // along one line were cut to the same ends. The last two rows: of two corners at one
      // end, the edge ends at the one where the other crossings end too; the faces of two
      // individuals in the planes of a third's edge cross along it.
      {1, 263},
      {1, 566},
      {1, 625},
      {1, 839},
      {2, 19},
      {2, 142},
      {2, 272},
      {2, 556},
      {2, 770},
      {3, 162},
      {3, 275},
      {4242, 115},
      {4242, 187},
      {4242, 633},
      {4242, 742},
      {4242, 770},
      {4242, 945},
      {4242, 702},
      // Three individuals a little apart in size: a corner of faces of three crystals
      // was merged into a corner of two of them some 1e-4 away, off the third's face.
      {1, 11},
      {1, 893},
      {2, 263},
      {2, 476},
      {2, 527},
      {2, 935},
      {3, 45},
      {3, 149},
      {3, 492},
      {3, 524},
      {3, 659},
      {3, 682},
      {4242, 531},
      // Intercrystal edges of 1e-6 to 3e-5 that end at faces they cross (the crossings
      // check once took them for pieces along those faces).
      {1, 177},
      {1, 205},
      {1, 237},
      {1, 309},
      {1, 854},
      {1, 928},
      {1, 960},
      {2, 201},
      {2, 259},
      {2, 264},
      {2, 427},
      {2, 535},
      {2, 647},
      {3, 53},
      {3, 85},
      {3, 553},
      {4242, 193},
      {4242, 826},
      // A crossing whose end three planes set at a small determinant, where the laws'
      // turns move it by more than 1e-6.
      {1, 919},
      // An edge of some 1e-6 where four planes meet in one point of the test's planes
      // and in two of the program's, turned with its seven-digit pi.
      {2, 933},
      {4242, 61},
      // Scaled twins: an intercrystal edge of 3e-7 to 1e-6 between two corners farther
      // apart than the touch distance (the crossings check once took it for no length).
      {5, 675},
      {6, 344},
      {8, 555},
      {31337, 960},
      // Faces of two individuals in one plane: the line where a face of one meets a face
      // of the other runs along the other's own edge, and is no intercrystal edge.
      {5, 192},
      {9, 135},
      // Faces of two individuals at a small angle (0.004 to 2e-4), or faces of two in
      // one plane: corners on both planes of an edge lay more than 1e-5 off the line
      // of the other corners there (within the touch distance of two planes at a
      // slant, a point lies far off their line), and an edge on them was given again
      // beside the one along it, or not joined into it.
      {15, 211},
      {15, 637},
      {100, 789},
      {16, 896},
      {2027, 820},
      // Scaled: the faces of two individuals 1.0019e-5 apart, a crossing of the inner
      // one with a face of a third individual inside the outer one by that much, which
      // the program's turned planes put 9.98e-6 deep: within the turns' shift of the
      // depth that cuts a crossing away (the crossings check once asked it to be cut).
      {100, 202},
      // Scaled by 1.12e-6: faces of two individuals 9.5e-7 apart, each crossed by a
      // face of a third; the program keeps a crossing on each (the crossings check
      // once asked for one edge; the scales of the test below).
      {21, 885},
      // A cyclic twin of a long triclinic crystal, two turns of 120 degrees: the third
      // individual's corners 17 units out lie 1.05e-6 off its exactly turned faces, the
      // seven-digit pi's 6.2e-8 radians over 240 degrees (the crossings check once held
      // them to 1e-6).
      {22, 425},
      // Scaled by 1.4e-6: faces 11 and 58 of two individuals cross along a piece of
      // 7.8e-7 whose far end lies 2.33e-7 inside face 24, just within the touch distance
      // (2.47e-7), where the program's mirrored planes put it 2.61e-7 inside and keep
      // the edge (the crossings check once took it for a point of face 24).
      {28, 825},
      // Pieces of some 2e-6 where four planes of three or four individuals meet in one
      // point all but the turns of the seven-digit pi, one of them running into the
      // line at a slant: an interpenetration twin of a monoclinic crystal (a turn of
      // 58.996 degrees about [100] and a mirror in (0 1 -1), whose zone holds [100]),
      // faces 7 and 35 (at 0.02 to each other) crossing for 2.66e-6 between face 9 and
      // face 21, where faces 7, 9 and 21 meet 3.6e-8 from face 35; and a cyclic twin of
      // six individuals of a triclinic crystal (-1, turns of 60 degrees about z), faces
      // 1 and 12 crossing for 2e-6 between faces 35 and 26 of two further individuals,
      // where faces 1, 12 and 26 meet 2.9e-8 from face 35, which runs into the line at
      // 0.015. The program puts one corner there on all four planes (the touch distance
      // 3.1e-7 and 3.4e-7); the crossings check once asked for an edge.
      {6, 678},
      {777, 147},
      // Two individuals that coincide (the first law a symmetry of the crystal) and a
      // third across them: its face 29 crosses their faces 1 and 11, in one plane, along
      // one line, whose end is also where its edge crosses their edge (faces 1 and 9):
      // solved on face 1 and on face 9, two corners 7e-7 apart, each carrying faces 1
      // and 11, listed in another order. The edge from each took a different one of
      // the two faces and was given twice.
      {8675309, 808},
      // Contact twins whose RESULTS the check's union once measured wrong: the dodecahedron
      // mirrored across a plane 1.1e-7 off its mirror, whose image parts from it by 2.4e-7
      // (the union took planes for one only within 2e-7 in each component, and opened the
      // wedge between the faces pressed together: area 11.5111 for 10.8336), and a
      // hexagonal crystal turned a quarter about c across (001), (010) and (210), whose cut
      // in (210) lost a corner to the rounding of its points along a side (volume 3.2953
      // for 3.3957).
      {4711, 57},
      {5151, 280},
      // Three composition planes through the centre all but in one zone, the third
      // bounding a sliver narrower than the touch distance that ends at the centre: an
      // orthorhombic crystal mirrored in (001) across (1 0 -1), (1 1 -1) and (0 1 0), of
      // one zone [1 0 1], whose second individual takes the plane (0 1 0) the law leaves
      // in place exactly and the other two turned with the seven-digit pi (a sliver of
      // (1 0 -1) 3.5e-8 wide); and a dodecahedron across x (tilted by 6.4e-8), y and x + 2
      // y (a sliver of x + 2 y of 8e-8). The program takes the sliver for no face and the
      // centre for a point along the edge of the other two planes; the check once asked
      // for a corner there.
      {8080, 275},
      {12345, 798},
      // A cube of {211} mirrored in (-1 1 1) across that plane tilted by 4.75e-7 and two
      // more, whose cones share no room: the individual keeps its turned plane, 9.5e-7
      // off the main crystal's, and the program's surface presses the two faces together
      // (area 2.3150, as scipy's union of the same half-spaces). The union once opened
      // the wedge between them (3.4752), and the cut of a clip that ordered the points
      // of its section by a coordinate took the cones for a contact.
      {8080, 835},
  };
  const std::string dir = test::tempDir("sweeprows");
  for (const Row& r : rows) {
    const test::SweepCase c = test::sweepcase(r.seed, r.index, ui);
    const std::vector<test::SweepFault> faults = test::sweepcheck(c, ui, dir);
    std::string text = test::verdict(r.seed, r.index, faults, kOpenFaults);
    for (const test::SweepFault& f : faults) text += "\n    " + f.kind + ": " + f.text;
    EXPECT_EQ(test::verdict(r.seed, r.index, faults, kOpenFaults), "") << test::describe(c) << text;
  }
}

// Case 21:885 (a scaled twin of three individuals of a tetragonal crystal, the first law
// a symmetry of the crystal) at scales from 1e-8 to 1e-4: individuals 1 and 2 differ in
// size only, their parallel faces s d apart (d from 0.84 to 1.59), and individual 3
// crosses both, its faces parallel to some of theirs at 2 s d. Up to the shift of the
// laws' turns the faces are one plane and their crossings one edge; from 1e-6 on two,
// each with its own; in between one plane or two to the program. The crossings of the
// inner individual lie inside the outer one by less than 1e-5 up to a scale of 1e-5,
// and are cut away beyond. At every scale the check agrees (it once failed from 2e-7
// to 1.12e-6, asking for one edge where the program keeps two planes).
TEST_F(Sweep, IndividualsALittleApartInSizeCrossAThirdAtEveryScale)
{
  const std::string dir = test::tempDir("sweepscales");
  for (double s : {1e-8, 1e-7, 2e-7, 3e-7, 4.5e-7, 6e-7, 8e-7, 1e-6, 1.12e-6, 1.5e-6, 3e-6, 1e-5, 2e-5, 1e-4}) {
    test::SweepCase c = test::sweepcase(21, 885, ui);
    c.scalex = s;
    std::string text;
    for (const test::SweepFault& f : test::sweepcheck(c, ui, dir)) text += "\n    " + f.kind + ": " + f.text;
    EXPECT_TRUE(text.empty()) << test::describe(c) << text;
  }
}

// Twins of three or four individuals a little apart in size (cases 85:3, 4711:27, 31 and
// 126 of the runs with intercrystal edges, scaled by 6e-6 to 1.2e-5): a face of one individual
// lies within the cut's depth of a point strictly inside (1e-5) of another's parallel
// face, so that an intercrystal edge of two individuals runs inside a third partly by
// less than that depth and partly by more. The whole edge within the third crystal's
// faces goes: a cut that took away only what lies deeper than 1e-5 would leave the
// pieces within that depth, with corners inside the third crystal by more than 1e-5
// where they end at its faces, or edges no crossing asks for.
TEST_F(Sweep, AnIntercrystalEdgePartlyWithinTheCutsDepthOfAThirdCrystalGoesWhole)
{
  struct Row {
    unsigned seed;
    int index;
    double scale;
  };
  const std::vector<Row> rows = {{85, 3, 9e-6},    {85, 3, 1.2e-5},   {4711, 27, 1.2e-5},
                                 {4711, 31, 6e-6}, {4711, 126, 9e-6}, {4711, 126, 1.2e-5}};
  const std::string dir = test::tempDir("sweepthird");
  for (const Row& r : rows) {
    test::SweepCase c = test::sweepcase(r.seed, r.index, ui);
    c.scalex = r.scale;
    c.mode = 2;
    std::string text;
    for (const test::SweepFault& f : test::sweepcheck(c, ui, dir)) text += "\n    " + f.kind + ": " + f.text;
    EXPECT_TRUE(text.empty()) << test::describe(c) << text;
  }
}

// A box whose corner (1, 1, 1) a face of (111) nicks off by 1e-7 (a triangle of sides
// 2.4e-7), mirrored across the plane (1 -1 0) that holds the edge where (100) meets
// (010), that edge moved off the plane by 3e-7 to 3e-6, about one to nine times the
// cut's touch distance (3.5e-7: 2e-7 of the largest face distance, the nick's 1.73): the
// cut takes the nick's corners within that distance of the plane for points of it and
// the nick for a face that only touches the cut solid, and each corner left must still
// be a corner of three faces, not a point along an edge.
TEST_F(Sweep, ACornerOfASmallFaceThePlaneTakesAwayLeavesNoPointAlongAnEdge)
{
  const std::string dir = test::tempDir("sweepnick");
  for (double off : {3e-7, 4e-7, 5e-7, 7e-7, 1e-6, 1.5e-6, 3e-6}) {
    SCOPED_TRACE("off " + std::to_string(off));
    test::SweepCase c;
    c.kind = "contact";
    c.system = 7;
    c.symmetry = "-1";
    c.cartforms = {{1, 0, 0, 1}, {0, 1, 0, 1 + off * std::sqrt(2.0)}, {0, 0, 1, 1}, {1, 1, 1, std::sqrt(3.0) - 1e-7}};
    c.mode = 0;
    c.laws = {{1, {1, -1, 0}, 180}};
    c.lawcart = {{std::sqrt(0.5), -std::sqrt(0.5), 0}};
    test::SweepPlane q;
    q.cart = {std::sqrt(0.5), -std::sqrt(0.5), 0};
    c.planes = {q};
    std::string text;
    for (const test::SweepFault& f : test::sweepcheck(c, ui, dir)) text += "\n    " + f.kind + ": " + f.text;
    EXPECT_TRUE(text.empty()) << test::describe(c) << text;
  }
}

// A cube cut through its centre by a plane along the diagonal plane x = y, the twin law
// the mirror in x = y: the plane tilted off the mirror by t. The individual is the cut
// cube mirrored, so its plane is the mirror image of the main crystal's, 2t away from
// it. Up to the touch distance the two faces press together (the union is the cube:
// area 24, volume 8), beyond it a wedge opens over half the section (2 sqrt 2 by 2)
// and both sides of it show; each against the individuals' half-spaces and union.
TEST_F(Sweep, AContactPlaneOffTheLawsMirrorPressesTheIndividualsTogetherWithinTheTouchDistance)
{
  const std::string dir = test::tempDir("sweeptilt");
  for (double t : {0.0, 1e-9, 1e-8, 3e-8, 9e-8, 2e-6, 1e-5, 1e-4, 1e-3}) {
    SCOPED_TRACE("tilt " + std::to_string(t));
    test::SweepCase c;
    c.kind = "contact";
    c.system = 7;
    c.symmetry = "m-3m";
    c.cartforms = {{1, 0, 0, 1}};
    c.mode = 0;
    c.laws = {{1, {1, -1, 0}, 180}};
    c.lawcart = {{std::sqrt(0.5), -std::sqrt(0.5), 0}};
    test::SweepPlane q;
    const double l = std::sqrt(2 + 2 * t * t);
    q.cart = {1 / l, -1 / l, std::sqrt(2.0) * t / l};
    c.planes = {q};
    std::string text;
    for (const test::SweepFault& f : test::sweepcheck(c, ui, dir)) text += "\n    " + f.kind + ": " + f.text;
    EXPECT_TRUE(text.empty()) << test::describe(c) << text;
    // The union by itself: the cube, or the cube and the two sides of half the section.
    std::vector<test::Plane> half = {{{1, 0, 0}, 1},
                                     {{-1, 0, 0}, 1},
                                     {{0, 1, 0}, 1},
                                     {{0, -1, 0}, 1},
                                     {{0, 0, 1}, 1},
                                     {{0, 0, -1}, 1},
                                     {{q.cart[0], q.cart[1], q.cart[2]}, 0}};
    std::vector<test::Plane> mirrored;
    for (const test::Plane& p : half) mirrored.push_back({{p.n[1], p.n[0], p.n[2]}, p.d});
    double v = 0, a = 0;
    test::unionmeasure({half, mirrored}, v, a);
    if (t <= 1e-7) {
      EXPECT_NEAR(v, 8, 1e-6);
      EXPECT_NEAR(a, 24, 1e-5);
      continue;
    }
    // Beyond it the wedge: its two sides are nearly the whole section (2 sqrt 8 less
    // what the tilt takes), as scipy's union of the same half-spaces has it where the
    // wedge is wide enough for its steps.
    EXPECT_NEAR(v, 8, 3 * t);
    EXPECT_NEAR(a, 24 + 2 * std::sqrt(8.0), 11 * t);
    if (t < 1e-4) continue;
    double sv = 0, sa = 0;
    std::string err;
    ASSERT_TRUE(test::unionVolumeArea({half, mirrored}, sv, sa, err)) << err;
    EXPECT_NEAR(v, sv, 1e-6);
    EXPECT_NEAR(a, sa, 1e-5);
  }
}

}  // namespace
}  // namespace vx
