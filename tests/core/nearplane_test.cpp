// A composition plane from exactly through an edge or a corner of the crystal to 1e-3
// off it, either way: at every step the twin's surface and volume (what RESULTS
// prints) are those of the union of its individuals' half-spaces (the test's clipper,
// and qhull through scipy at a few steps),
// and the STL file closes each individual. Typed distances and saved vectors put planes
// anywhere in that range; no distance may leave the cut half merged and half kept.
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/state_block.h"
#include "core/surface.h"
#include "devsupport/crystal.h"
#include "files/startup.h"
#include "support/fixture.h"
#include "support/oracle_halfspace.h"
#include "support/oracle_union.h"
#include "support/polytope.h"
#include "support/stlsolids.h"
#include "view3d/export3d.h"

namespace vx {
namespace {

class NearPlane : public test::ModelTest {};

// A box of six pedions at 1 on cubic axes, one of them (`moved`, an index 0..5 of
// (100), (-100), (010), (0-10), (001), (00-1)) at 1 + off, twinned by reflection in the
// plane `plane`, which is also the composition plane. nick > 0: the pedion (111) cuts
// the corner (1, 1, 1) off by nick, leaving a small triangle of sides nick sqrt 6.
void box(int moved, double off, std::array<int, 3> plane, double nick = 0.0)
{
  clearmodel();
  initdefaults();
  std::vector<test::Form> forms = {{1, 0, 0, 1.0},  {-1, 0, 0, 1.0}, {0, 1, 0, 1.0},
                                   {0, -1, 0, 1.0}, {0, 0, 1, 1.0},  {0, 0, -1, 1.0}};
  forms[static_cast<std::size_t>(moved)].d += off;
  if (nick > 0.0) forms.push_back({1, 1, 1, std::sqrt(3.0) - nick});
  test::loadCrystal(1, {1, 1, 1, 90, 90, 90}, false, forms);
  dev::setlaws({{1, {plane[0], plane[1], plane[2]}, 180}}, 0);
  cb.ncp = 1;
  cb.cpkind(1) = 1;
  for (int k = 1; k <= 3; k++) cb.cphkl(k, 1) = plane[static_cast<std::size_t>(k - 1)];
  calcxtl();
}

// The plane (110) holds the edges where (100) meets (0-10) and (-100) meets (010);
// (0-10) moved by off puts the first off it by off / sqrt 2. The plane (11-2) holds
// the corners (1, 1, 1) and (-1, -1, -1) and no edge; (001) moved by off puts the first
// off it by 2 off / sqrt 6. The plane (1-10) holds the edge where (100) meets (010),
// whose end at (1, 1, 1) a face of (111) nicks off by 1e-7 (less than the cut's touch
// distance, more than the corner search's); (010) moved by off puts the edge off the
// plane by off / sqrt 2, through the small triangle. The offsets run densely through
// the band from the cut's touch distance (2e-7 of the largest central distance) to
// some ten times it, where the cut once left corners it took as on the plane off it,
// merged the crystal's small faces that the single crystal keeps, or left two corners
// of a short edge across the plane on the same three planes.
TEST_F(NearPlane, APlaneNearAnEdgeOrACornerGivesTheUnionOfTheIndividualsAtEveryDistance)
{
  struct Row {
    const char* name;
    int moved;
    std::array<int, 3> plane;
    double nick;
  };
  const Row rows[] = {
      {"edge", 3, {1, 1, 0}, 0.0}, {"corner", 4, {1, 1, -2}, 0.0}, {"nicked edge", 2, {1, -1, 0}, 1e-7}};
  const std::string stl = test::tempDir("nearplane") + "/twin.stl";
  test::UnionCheck scipy;
  for (const Row& r : rows)
    for (int sign : {1, -1})
      for (double off : {0.0,  1e-9, 1e-8, 1e-7, 1.5e-7, 2e-7, 2.5e-7, 3e-7, 3.3e-7, 4e-7,
                         5e-7, 6e-7, 8e-7, 1e-6, 1.5e-6, 2e-6, 3e-6,   1e-5, 1e-4,   1e-3}) {
        if (off == 0.0 && sign < 0) continue;
        char off_[32];
        std::snprintf(off_, sizeof off_, "%g", sign * off);
        SCOPED_TRACE(std::string(r.name) + " off by " + off_);
        box(r.moved, sign * off, r.plane, r.nick);
        ASSERT_EQ(sb.iabort, 0);
        ASSERT_EQ(cb.nxtl, 2);
        EXPECT_EQ(ui.count("message"), 0) << (ui.events.empty() ? "" : ui.events[0].text);
        ui.clear();
        double volume = 0, area = 0;
        test::unionmeasure(test::individualPlanes(), volume, area);
        // The test's own clipper gives the union at every step; qhull (through scipy)
        // checks it at the ends of the range and in the band, all at once at the end.
        if (off == 0.0 || off == 2.5e-7 || off == 1e-3)
          scipy.add(std::string(r.name) + " off by " + off_, {test::individualPlanes(), {}}, {volume, area, {}});
        const Surface s = surface();
        EXPECT_NEAR(s.total, area, 5e-5);  // as RESULTS prints it
        EXPECT_NEAR(s.volume, volume, 1e-5);
        cb.p3dsepstl = 1;
        ASSERT_EQ(writestl(stl), 1);
        int solids = 0;
        EXPECT_EQ(test::opensolids(stl, solids), 0);
        EXPECT_EQ(solids, 2);
      }
  scipy.check();
}

}  // namespace
}  // namespace vx
