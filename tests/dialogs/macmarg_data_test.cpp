// "Print Page Margins" without its window: inches shown as whole millimetres and
// stored back, each margin in its own element.
#include <gtest/gtest.h>

#include <limits>

#include "core/state_block.h"
#include "dialogs/output/macmarg_data.h"
#include "support/fixture.h"

namespace vx::test {

class PageMargins : public ModelTest {};

TEST_F(PageMargins, InchesShowAsWholeMillimetresRoundedAwayFromZero)
{
  struct Case {
    double inches;
    int mm;
  } cases[] = {
      {0.5, 13},     {-0.5, -13},   {0, 0},  {1.0, 25},         {0.0196850394, 1},  // 0.5 mm rounds up
      {-0.0196850394, -1}, {1e10, 65535}, {-1e10, -65535}, {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(inchestomm(c.inches), c.mm) << c.inches;
}

TEST_F(PageMargins, EachMarginGoesToItsOwnElement)
{
  // sb.margins: right, left, top, bottom.
  sb.margins[0] = 0.5;
  sb.margins[1] = 1.0;
  sb.margins[2] = -0.5;
  sb.margins[3] = 2.0;
  MacmargFields f = macmarg_copyin();
  EXPECT_EQ(f.left, 25);
  EXPECT_EQ(f.right, 13);
  EXPECT_EQ(f.top, -13);
  EXPECT_EQ(f.bottom, 51);

  f.left = 10;
  f.right = 20;
  f.top = 15;
  f.bottom = 25;
  macmarg_ok(f);
  const double want[4] = {0.787402, 0.393701, 0.590551, 0.984252};
  for (int k = 0; k < 4; k++) EXPECT_NEAR(sb.margins[k], want[k], 5e-7) << k;
}

// Confirming without a change brings every margin to whole millimetres.
TEST_F(PageMargins, OkWithoutChangeRoundsToWholeMillimetres)
{
  for (double& m : sb.margins) m = 0.5;
  macmarg_ok(macmarg_copyin());
  for (double m : sb.margins) EXPECT_DOUBLE_EQ(m, 13 / 25.4);
  MacmargFields again = macmarg_copyin();
  EXPECT_EQ(again.left, 13);
  EXPECT_EQ(again.bottom, 13);
}

}  // namespace vx::test
