// The centring dialog without its window: the mode it opens on and what each mode
// stores.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "core/state_block.h"
#include "dialogs/view/centering_data.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

using CenteringData = ModelTest;

}  // namespace

TEST_F(CenteringData, OpensOnTheModeTheSettingsDescribe)
{
  // NaN compares unequal to zero, so with autocen at 0 an origin of (nan, 0) has to open as the
  // constant mode rather than as no centring.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Row {
    int autocen;
    double x, y;
    int mode;
  } rows[] = {{0, 0, 0, kCentreNone},     {0, 0, 1.5, kCentreConstant}, {0, -2, 0, kCentreConstant},
              {1, 0, 0, kCentreAuto},     {1, 3, 4, kCentreAuto},       {0, nan, 0, kCentreConstant}};
  for (const Row& r : rows) {
    sb.autocen = r.autocen;
    sb.origin[0] = r.x;
    sb.origin[1] = r.y;
    CenteringFields f = centering_copyin();
    EXPECT_EQ(f.mode, r.mode) << r.autocen << " " << r.x << " " << r.y;
    EXPECT_TRUE(f.replot);
  }
}

TEST_F(CenteringData, EachModeStoresItsDisplacements)
{
  struct Row {
    int mode;
    double x, y;          // typed
    int autocen;          // stored
    double ox, oy;        // stored
    // Only autocen and the two origin values are stored, not the mode itself. A constant
    // displacement of (0, 0) leaves the same settings as kCentreNone and therefore reopens as
    // that.
    int reopens;          // the mode of the next opening
  } rows[] = {{kCentreNone, 5, 6, 0, 0, 0, kCentreNone},
              {kCentreAuto, 5, 6, 1, 5, 6, kCentreAuto},
              {kCentreConstant, 5, -6, 0, 5, -6, kCentreConstant},
              {kCentreConstant, 0, 0, 0, 0, 0, kCentreNone}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.mode);
    // Start from the opposite flag and from displacements of 9, which no row expects, so a value
    // that centering_ok failed to write would show up.
    sb.autocen = 1 - r.autocen;
    sb.origin[0] = sb.origin[1] = 9;
    CenteringFields f;
    f.mode = r.mode;
    f.horizontal = r.x;
    f.vertical = r.y;
    centering_ok(f);
    EXPECT_EQ(sb.autocen, r.autocen);
    EXPECT_EQ(sb.origin[0], r.ox);
    EXPECT_EQ(sb.origin[1], r.oy);
    // Reading the settings back ties the two functions together: 5, -6 in constant mode must
    // reopen as constant.
    EXPECT_EQ(centering_copyin().mode, r.reopens);
  }
}

}  // namespace vx::test
