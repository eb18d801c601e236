// Contact twins with two or more composition planes where the first runs within the
// cut's touch distance of an edge of the crystal: the faces the planes make lie in the
// planes, so that those of two individuals pressed together cover each other, and the
// twin's surface and volume are those of the union of its individuals' half-spaces
// (the tests' own clipper, which qhull through scipy checks at every step); planes that
// leave the main crystal no room make no individual.
#include <array>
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
#include "support/polytope.h"
#include "support/twinbox.h"

namespace vx {
namespace {

class TwoPlanes : public test::ModelTest {};

// The planes (110) and (-110) leave the main crystal the quarter x >= |y| of the box
// less the half beyond (110): the wedge between the planes whose face in (110) runs from
// the axis to the edge where (100) meets (0-10), which (0-10) moved by off puts off the
// plane by off / sqrt 2. The reflection carries the wedge across (110); the two faces in
// (110) press together and show nothing, so the twin is the half box y <= x. Within the
// touch distance (2e-7) the cut takes the plane through the edge, and the corners there
// keep their place off the plane unless the cut puts them on it: the two faces then
// stand apart by up to the touch distance, and show.
TEST_F(TwoPlanes, FacesInAPlaneNearAnEdgeCoverEachOther)
{
  test::UnionCheck scipy;
  for (double off : {0.0, 1e-9, 1e-8, 1e-7, 2e-7, 2.5e-7, -1e-7, -2e-7, -2.5e-7}) {
    char trace[64];
    std::snprintf(trace, sizeof trace, "(0-10) moved by %g", off);
    SCOPED_TRACE(trace);
    test::mirroredbox(off, {{1, 1, 0}, {-1, 1, 0}});
    ASSERT_EQ(sb.iabort, 0);
    ASSERT_EQ(cb.nxtl, 2);
    EXPECT_EQ(ui.count("message"), 0) << (ui.events.empty() ? "" : ui.events[0].text);
    ui.clear();
    const test::UnionFigures u = scipy.figures(trace, {test::individualPlanes(), {}});
    const double volume = u.volume, area = u.area;
    const Surface s = surface();
    EXPECT_NEAR(s.total, area, 5e-5);  // as RESULTS prints it
    EXPECT_NEAR(s.volume, volume, 1e-5);
    // What the two faces in (110) show (the last faces of each individual's first plane).
    const int f1 = cb.twinnface - 1, f2 = 2 * cb.twinnface - 1;
    EXPECT_NEAR(s.area[static_cast<std::size_t>(f1)], 0.0, 1e-6);
    EXPECT_NEAR(s.area[static_cast<std::size_t>(f2)], 0.0, 1e-6);
  }
  scipy.check();
}

// The planes (100), (-110) and (0-10) have normals that add up to nothing: the main
// crystal's side of all three is the line x = y = 0, no solid, and so is the individual
// the law would turn from it. The law is left out saying so.
TEST_F(TwoPlanes, PlanesThatLeaveTheMainCrystalNoRoomMakeNoIndividual)
{
  test::mirroredbox(0.0, {{1, 0, 0}, {-1, 1, 0}, {0, -1, 0}});
  ASSERT_EQ(sb.iabort, 0);
  // The half-spaces of the main crystal close no volume.
  std::vector<test::Plane> main = test::individualPlanes()[0];
  EXPECT_NEAR(test::volume(test::solidof(main)), 0.0, 1e-12);
  std::vector<std::string> texts;
  for (const auto& m : ui.of("message")) texts.push_back(m.text);
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "Twin law 1 leaves nothing on the far side of the composition planes - it is left out"}));
  EXPECT_EQ(cb.nxtl, 1);
}

}  // namespace
}  // namespace vx
