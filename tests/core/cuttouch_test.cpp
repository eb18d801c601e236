// A composition plane that passes an edge of the crystal within the cut's touch
// distance: the cut takes the plane as through the edge, and the individuals on either
// side of it meet on the plane, with no face of it left between them.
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
#include "core/vec3.h"
#include "devsupport/crystal.h"
#include "files/startup.h"
#include "support/fixture.h"
#include "support/oracle_halfspace.h"
#include "support/oracle_union.h"

namespace vx {
namespace {

class CutTouch : public test::ModelTest {};

// A box of six pedions at 1 on cubic axes, (0-10) at 1 + off and, with both, (010) at
// 1 - off, twinned by reflection in (110), which is also the composition plane. The
// plane holds the edges where (100) meets (0-10) and (-100) meets (010); off moves the
// first, and with both the second too, to off / sqrt 2 on the main crystal's side of
// it.
void box(double off, bool both)
{
  clearmodel();
  initdefaults();
  std::vector<test::Form> forms = {{1, 0, 0, 1.0},        {-1, 0, 0, 1.0}, {0, 1, 0, both ? 1.0 - off : 1.0},
                                   {0, -1, 0, 1.0 + off}, {0, 0, 1, 1.0},  {0, 0, -1, 1.0}};
  test::loadCrystal(1, {1, 1, 1, 90, 90, 90}, false, forms);
  dev::setlaws({{1, {1, 1, 0}, 180}}, 0);
  cb.ncp = 1;
  cb.cpkind(1) = 1;
  cb.cphkl(1, 1) = 1;
  cb.cphkl(2, 1) = 1;
  cb.cphkl(3, 1) = 0;
  calcxtl();
}

// Within the touch distance (2e-7) the edge's corners go onto the plane: every corner
// of either individual that lies on the plane lies in it, and the surface and volume
// are those of the union of the individuals' half-spaces (the tests' own clipper, which
// qhull through scipy checks at every step), with nothing of the plane outside. The
// corners once kept their places off the plane, and the two individuals' faces in it
// stood 1.5e-7 to 2.7e-7 apart: the whole plane showed, twice.
TEST_F(CutTouch, APlaneWithinTheTouchDistanceOfAnEdgeIsWhereTheIndividualsMeet)
{
  test::UnionCheck scipy;
  for (bool both : {false, true})
    for (double edgeoff : {5e-8, 1.5e-7, 1.9e-7}) {
      char what[64];
      std::snprintf(what, sizeof what, "%s %g off the plane", both ? "two edges" : "an edge", edgeoff);
      SCOPED_TRACE(what);
      box(edgeoff * std::sqrt(2.0), both);
      ASSERT_EQ(sb.iabort, 0);
      ASSERT_EQ(cb.nxtl, 2);
      EXPECT_EQ(ui.count("message"), 0) << (ui.events.empty() ? "" : ui.events[0].text);
      ui.clear();
      int onplane = 0;
      for (int x = 1; x <= 2; x++) {
        const int p = cb.facelast(x);  // the plane, the individual's last face
        for (int c = cb.cornfirst(x); c <= cb.cornlast(x); c++)
          for (int s = 1; s <= cb.cornnf(c); s++)
            if (cb.cornface(s, c) == p) {
              onplane++;
              EXPECT_NEAR(dot3(cb.facenorm.ptr(1, p), cb.cornxyz.ptr(1, c)), cb.facedist(p), 1e-12)
                  << "crystal " << x << " corner " << c;
            }
      }
      EXPECT_EQ(onplane, 8);  // a rectangle in each
      const test::UnionFigures u = scipy.figures(what, {test::individualPlanes(), {}});
      const double volume = u.volume, area = u.area;
      const Surface s = surface();
      EXPECT_NEAR(s.total, area, 5e-5);
      EXPECT_NEAR(s.volume, volume, 1e-5);
      for (int x = 1; x <= 2; x++) EXPECT_NEAR(s.area[static_cast<std::size_t>(cb.facelast(x))], 0.0, 1e-6);
    }
  scipy.check();
}

}  // namespace
}  // namespace vx
