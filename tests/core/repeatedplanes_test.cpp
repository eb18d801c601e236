// Contact twins whose composition planes repeat a plane: two rhombic sections of one
// twin axis whose indices lie in one zone with the axis are one plane, as are two
// planes typed alike. The planes bound the main crystal in one face: the twin's surface
// and volume are those of the union of its individuals' half-spaces (the tests' own
// clipper, which qhull through scipy checks at every row), every edge lies between faces
// in two planes, and the STL file closes each individual.
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/state_block.h"
#include "core/surface.h"
#include "support/fixture.h"
#include "support/oracle_halfspace.h"
#include "support/oracle_union.h"
#include "support/stlsolids.h"
#include "support/twinbox.h"
#include "view3d/export3d.h"

namespace vx {
namespace {

class RepeatedPlanes : public test::ModelTest {};

// The edges of the last calculation between two faces in one plane (normals and
// central distances alike within 1e-9).
std::vector<int> edgesinoneplane()
{
  std::vector<int> bad;
  for (int e = 1; e <= cb.nedge; e++) {
    const int f = cb.edgecf(3, e), g = cb.edgecf(4, e);
    bool same = std::fabs(cb.facedist(f) - cb.facedist(g)) <= 1e-9;
    for (int k = 1; k <= 3; k++) same = same && std::fabs(cb.facenorm(k, f) - cb.facenorm(k, g)) <= 1e-9;
    if (same) bad.push_back(e);
  }
  return bad;
}

// With (110) twice, the main crystal is the half box x + y <= 0 and the individual, its
// mirror image, the other half: the twin is the box (volume 8, area 24). A third plane
// (-110), before, between or after the two, leaves the main crystal the quarter
// y <= -|x|, whose image is the quarter x >= |y|: the twin is the half box y <= x
// (volume 4, area 12 + 4 sqrt 2). With (001) and (110) twice the main crystal is the
// quarter z <= 0, x + y <= 0, its image the other quarter of z <= 0 (volume 4, area 16).
// The rhombic sections of [110] through (001) and (111), whose normals t x (t x n) both
// point along -z, are the plane (00-1) twice: the main crystal is the half z >= 0, which
// the mirror leaves in place, so the individual is the mirrored box cut on the far side,
// the half z <= 0 (volume 8, area 24). (0-10) moved by 2e-7 either way puts the edge
// where it meets (100) off (110) by 1.4e-7, within the cut's touch distance: the cut
// takes the plane through the edge and puts the corners there on the plane, as it
// does for the plane given once.
TEST_F(RepeatedPlanes, APlaneGivenTwiceBoundsTheCrystalInOneFace)
{
  struct Row {
    int kind;
    std::vector<std::array<int, 3>> planes;
    double volume, area;  // of the twin, by hand
  };
  const double half = 12.0 + 4.0 * std::sqrt(2.0);  // the half box y <= x
  const std::vector<Row> rows = {
      {1, {{1, 1, 0}, {1, 1, 0}}, 8.0, 24.0},
      {1, {{1, 1, 0}, {1, 1, 0}, {-1, 1, 0}}, 4.0, half},
      {1, {{1, 1, 0}, {-1, 1, 0}, {1, 1, 0}}, 4.0, half},
      {1, {{-1, 1, 0}, {1, 1, 0}, {1, 1, 0}}, 4.0, half},
      {1, {{0, 0, 1}, {1, 1, 0}, {1, 1, 0}}, 4.0, 16.0},
      {2, {{0, 0, 1}, {1, 1, 1}}, 8.0, 24.0},
  };
  const std::string stl = test::tempDir("repeatedplanes") + "/twin.stl";
  test::UnionCheck scipy;
  for (const Row& r : rows)
    for (double off : {0.0, 2e-7, -2e-7}) {
      std::string name = r.kind == 2 ? "rhombic sections" : "planes";
      for (const auto& p : r.planes)
        name += " (" + std::to_string(p[0]) + std::to_string(p[1]) + std::to_string(p[2]) + ")";
      char moved[48];
      std::snprintf(moved, sizeof moved, ", (0-10) moved by %g", off);
      SCOPED_TRACE(name + moved);
      test::mirroredbox(off, r.planes, r.kind);
      ASSERT_EQ(sb.iabort, 0);
      ASSERT_EQ(cb.nxtl, 2);
      const test::UnionFigures u = scipy.figures(name + moved, {test::individualPlanes(), {}});
      const double volume = u.volume, area = u.area;
      if (off == 0.0) {
        EXPECT_NEAR(volume, r.volume, 1e-6);
        EXPECT_NEAR(area, r.area, 1e-5);
      }
      const Surface s = surface();
      EXPECT_NEAR(s.total, area, 5e-5);  // as RESULTS prints it
      EXPECT_NEAR(s.volume, volume, 1e-5);
      EXPECT_EQ(edgesinoneplane(), std::vector<int>{});
      cb.p3dsepstl = 1;
      ASSERT_EQ(writestl(stl), 1);
      int solids = 0;
      EXPECT_EQ(test::opensolids(stl, solids), 0);
      EXPECT_EQ(solids, 2);
      // No message from the calculation or the STL file ("faces could not be closed").
      EXPECT_EQ(ui.count("message"), 0) << (ui.of("message").empty() ? "" : ui.of("message")[0].text);
      ui.clear();
    }
  scipy.check();
}

}  // namespace
}  // namespace vx
