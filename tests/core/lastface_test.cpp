// The angle "Face at Cursor" shows between a face and the face shown before it: the
// angle between the faces' calculated normals, for faces of one crystal or of two, of
// twin individuals, epitaxial crystals and in the Cartesian mode; kept across a turn
// of the view and a recalculation; forgotten by a new data set and a switch of mode,
// and kept by a read that fails and leaves the data set as it was.
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/cartswitch.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/freshstart.h"
#include "core/lastface.h"
#include "core/state_block.h"
#include "files/datafile.h"
#include "support/fixture.h"
#include "support/model.h"
#include "support/oracle_halfspace.h"
#include "support/samples.h"

namespace vx {
namespace {

class LastFaceAngle : public test::ModelTest {
protected:
  void SetUp() override
  {
    test::ModelTest::SetUp();
    forgetlastface();
  }
};

// The angle as the box prints it.
std::string printed(double degrees)
{
  char text[32];
  std::snprintf(text, sizeof text, "%f", degrees);
  return text;
}

// Shows face f, then face g; the angle the second shows.
double shown(int f, int g)
{
  lastfaceangle(f);
  rememberface(f);
  return lastfaceangle(g);
}

// The first face of crystal x with the indices (h k l); 0 when none.
int faceof(int x, int h, int k, int l)
{
  for (int f = cb.facefirst(x); f <= cb.facelast(x); f++)
    if (cb.facehkl(f, 1) == h && cb.facehkl(f, 2) == k && cb.facehkl(f, 3) == l) return f;
  return 0;
}

// Every pair of faces, of one individual or of two, in a twin, an intergrowth, a
// Cartesian crystal and a twin calculated in the Cartesian mode: the angle between
// their normals as calculated; 0 for a face shown twice.
TEST_F(LastFaceAngle, AngleBetweenTheCalculatedNormalsOfAnyTwoFaces)
{
  const struct {
    const char* file;
    bool cartesian;  // switched to the Cartesian mode and calculated there
  } rows[] = {{"spinel-twin.vxm", false},      {"orthoclase-carlsbad.vxm", false}, {"rutile-on-hematite.vxm", false},
              {"staurolite-cross.vxm", false}, {"spinel-twin.vxm", true},          {"fluorite-twin.vxm", true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.file) + (r.cartesian ? " Cartesian" : ""));
    ASSERT_TRUE(test::opensample(r.file));
    if (r.cartesian) {
      ASSERT_TRUE(tocartesian());
      calcxtl();
      ASSERT_EQ(sb.iabort, 0);
      ASSERT_GT(cb.nxtl, 1);
    }
    const int last = cb.facelast(cb.nxtl);
    int pairs = 0;
    for (int f = 1; f <= last; f += 3)
      for (int g = last; g >= 1; g -= 5) {
        ASSERT_NEAR(shown(f, g), test::normalangle(f, g), 1e-6) << "faces " << f << " and " << g;
        pairs += cb.facextl(f) != cb.facextl(g);
      }
    EXPECT_GT(pairs, 0);
    for (int f : {1, last}) EXPECT_EQ(printed(shown(f, f)), "0.000000") << "face " << f;
  }
}

// The spinel twin: {111} faces meet at 70.5288 or 109.4712 degrees (arccos of 1/3 and
// of -1/3 in the program's degrees), within an individual and across the twin plane;
// the Carlsbad twin, the half turn about [001]: (0 0 1) of the one individual and of the
// other meet at twice the angle between c and the normal of (0 0 1), 2 (beta - 90).
TEST_F(LastFaceAngle, AnglesAUserReadsOnTwins)
{
  ASSERT_TRUE(test::opensample("spinel-twin.vxm"));
  ASSERT_EQ(cb.nxtl, 2);
  const int a = faceof(2, -1, -1, -1), b = faceof(1, 1, 1, -1), c = faceof(2, 1, 1, -1);
  ASSERT_TRUE(a && b && c);
  const double deg = 3.1415927 / 180.0;
  const std::string acute = printed(std::acos(1.0 / 3) / deg), obtuse = printed(std::acos(-1.0 / 3) / deg);
  ASSERT_EQ(acute, "70.528778");
  EXPECT_EQ(printed(shown(a, a)), "0.000000");
  for (int g : {b, c}) {
    const std::string want = test::normalangle(a, g) < 90 ? acute : obtuse;
    EXPECT_EQ(printed(shown(a, g)), want) << "faces " << a << " and " << g;
    EXPECT_EQ(printed(shown(g, a)), want) << "faces " << g << " and " << a;
  }

  ASSERT_TRUE(test::opensample("orthoclase-carlsbad.vxm"));
  const int f = faceof(1, 0, 0, 1), g = faceof(2, 0, 0, 1);
  ASSERT_TRUE(f && g);
  EXPECT_NEAR(shown(f, g), 2 * (cb.cellbe(1) - 90.0), 1e-4);
  EXPECT_NEAR(shown(g, f), 2 * (116.01 - 90.0), 1e-4);
}

// The last face keeps its meaning when the view turns between two clicks and when the
// crystal is calculated again (in the orientation of the start, or the one shown).
TEST_F(LastFaceAngle, KeepsItsMeaningAcrossATurnAndARecalculation)
{
  ASSERT_TRUE(test::opensample("spinel-twin.vxm"));
  const int a = faceof(2, -1, -1, -1), b = faceof(1, 1, 1, -1);
  ASSERT_TRUE(a && b);
  const double ab = test::normalangle(a, b);
  const std::vector<std::pair<const char*, std::function<void()>>> between = {
      {"turn", [] { test::turn(3, 35.0), test::turn(1, -50.0); }},
      {"calculation", [] { calcxtl(); }},
      {"calculation in the view", [] {
         test::turn(2, 75.0);
         cb.keeporient = 1;
         calcxtl();
       }}};
  for (const auto& [what, step] : between) {
    SCOPED_TRACE(what);
    lastfaceangle(a);
    rememberface(a);
    step();
    ASSERT_EQ(sb.iabort, 0);
    EXPECT_EQ(printed(lastfaceangle(a)), "0.000000");
    rememberface(a);
    step();
    EXPECT_EQ(printed(lastfaceangle(b)), printed(ab));
  }
}

// Every road to a new data set, and the switch between the modes, start without a last
// face: the first face shown after it shows 0, as at start-up. New and Import go on
// with a crystal of their own (here a cuboid entered into the emptied model).
TEST_F(LastFaceAngle, ANewDataSetAndASwitchOfModeStartWithoutOne)
{
  const std::string spinel = test::samplepath("spinel-twin.vxm");
  const auto entered = [] {
    test::loadCrystal(32, {5, 5, 5, 90, 90, 90}, false, {{1, 0, 0, 1.0}, {1, 1, 1, 1.5}});
    calcxtl();
  };
  const std::vector<std::pair<const char*, std::function<void()>>> roads = {{"Open",
                                                                             [&] {
                                                                               int status = 1;
                                                                               readcryst(0, spinel.c_str(), status);
                                                                               ASSERT_EQ(status, 0);
                                                                               calcxtl();
                                                                             }},
                                                                            {"New",
                                                                             [&] {
                                                                               resetnewmodel();
                                                                               entered();
                                                                             }},
                                                                            {"Import",
                                                                             [&] {
                                                                               resetforimport();
                                                                               entered();
                                                                             }},
                                                                            {"to the Cartesian mode",
                                                                             [] {
                                                                               ASSERT_TRUE(tocartesian());
                                                                               calcxtl();
                                                                             }},
                                                                            {"back to the standard mode", [] {
                                                                               tostandard();
                                                                               calcxtl();
                                                                             }}};
  for (const auto& [road, take] : roads) {
    SCOPED_TRACE(road);
    if (std::string(road) != "back to the standard mode") {
      ASSERT_TRUE(test::opensample("spinel-twin.vxm"));
    } else {
      ASSERT_TRUE(tocartesian());
      calcxtl();
    }
    ASSERT_EQ(sb.iabort, 0);
    rememberface(cb.facelast(cb.nxtl));
    take();
    ASSERT_EQ(sb.iabort, 0);
    ASSERT_GT(cb.nface, 1);
    // Two faces of other normals: a last face kept would make one of them show more.
    EXPECT_EQ(printed(lastfaceangle(1)), "0.000000");
    EXPECT_EQ(printed(lastfaceangle(cb.nface)), "0.000000");
  }
}

// A data file that fails to read leaves the data set as it was, and with it the last
// face: the next face shows its angle with the face shown before the Open.
TEST_F(LastFaceAngle, AFailedReadKeepsIt)
{
  ASSERT_TRUE(test::opensample("spinel-twin.vxm"));
  const int a = faceof(2, -1, -1, -1), b = faceof(1, 1, 1, -1);
  ASSERT_TRUE(a && b);
  const std::string ab = printed(test::normalangle(a, b));
  ASSERT_NE(ab, "0.000000");
  lastfaceangle(a);
  rememberface(a);
  int status = 0;
  readcryst(0, VORIX_TEST_DATA "/fuzz/datafile/miller-index-2147483647.vxm", status);
  ASSERT_NE(status, 0);
  ASSERT_EQ(cb.nxtl, 2);
  EXPECT_EQ(printed(lastfaceangle(b)), ab);
}

}  // namespace
}  // namespace vx
