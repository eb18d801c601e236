// "Perspective" without its window: perspective viewing and the eye's distance copied
// in and stored back, redrawing asked for each time; the distance's range.
#include <gtest/gtest.h>

#include "core/state_block.h"
#include "dialogs/base/validators_data.h"
#include "dialogs/view/perspective_data.h"
#include "files/startup.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

class PerspectiveData : public ModelTest {};

}  // namespace

TEST_F(PerspectiveData, CopyInAndOkStoreBack)
{
  const struct {
    int persp;
    double dist;
  } rows[] = {{0, 40}, {1, 0}, {1, 1000}, {0, 12.75}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.persp << " " << r.dist);
    sb.persp = r.persp;
    sb.perspdist = r.dist;
    PerspectiveFields f = perspective_copyin();
    EXPECT_EQ(f.persp, r.persp == 1);
    EXPECT_EQ(f.distance, r.dist);
    EXPECT_TRUE(f.replot);

    // OK stores what the fields hold, the switch as 0 or 1.
    f.persp = !f.persp;
    f.distance = r.dist / 2 + 1;
    f.replot = false;
    perspective_ok(f);
    EXPECT_EQ(sb.persp, r.persp == 1 ? 0 : 1);
    EXPECT_EQ(sb.perspdist, r.dist / 2 + 1);
    EXPECT_TRUE(perspective_copyin().replot);  // asked for afresh each time
  }
}

// The distance from 0 to 1000, both ends included; the fresh program's value passes.
TEST_F(PerspectiveData, DistanceRange)
{
  const struct {
    double value;
    const char* message;
  } rows[] = {{0, ""},
              {1000, ""},
              {40, ""},
              {-0.5, "Value of -0.5 is lower than limit of 0"},
              {1000.5, "Value of 1000.5 is higher than limit of 1000"}};
  for (const auto& r : rows) EXPECT_EQ(realrangemsg(r.value, kPerspDistMin, kPerspDistMax), r.message) << r.value;

  initdefaults();
  const PerspectiveFields f = perspective_copyin();
  EXPECT_FALSE(f.persp);
  EXPECT_EQ(realrangemsg(f.distance, kPerspDistMin, kPerspDistMax), "");
}

}  // namespace vx::test
