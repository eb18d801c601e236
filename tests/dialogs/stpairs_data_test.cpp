// "Stereopair Angle" without its window: the angle copied in and stored back,
// redrawing asked for each time; the angle's range.
#include <gtest/gtest.h>

#include "core/state_block.h"
#include "dialogs/base/validators_data.h"
#include "dialogs/view/stpairs_data.h"
#include "files/startup.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

class StpairsData : public ModelTest {};

}  // namespace

TEST_F(StpairsData, CopyInAndOkStoreBack)
{
  for (double angle : {3.0, -7.25, 90.0, 0.0}) {
    SCOPED_TRACE(angle);
    sb.stangle = angle;
    StpairsFields f = stpairs_copyin();
    EXPECT_EQ(f.angle, angle);
    EXPECT_TRUE(f.replot);

    f.angle = -angle / 4 + 0.5;
    f.replot = false;
    stpairs_ok(f);
    EXPECT_EQ(sb.stangle, -angle / 4 + 0.5);
    EXPECT_TRUE(stpairs_copyin().replot);  // asked for afresh each time
  }
}

// Up to a right angle either way, both ends included; the fresh program's angle passes.
TEST_F(StpairsData, AngleRange)
{
  const struct {
    double value;
    const char* message;
  } rows[] = {{-90, ""},
              {90, ""},
              {0, ""},
              {-90.5, "Value of -90.5 is lower than limit of -90"},
              {91, "Value of 91 is higher than limit of 90"}};
  for (const auto& r : rows) EXPECT_EQ(realrangemsg(r.value, -kStereoAngleMax, kStereoAngleMax), r.message) << r.value;

  initdefaults();
  EXPECT_EQ(realrangemsg(stpairs_copyin().angle, -kStereoAngleMax, kStereoAngleMax), "");
}

}  // namespace vx::test
