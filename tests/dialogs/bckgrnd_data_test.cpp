// The background colour without a window: split into its components and packed back.
#include <gtest/gtest.h>

#include "core/state_block.h"
#include "dialogs/view/bckgrnd_data.h"
#include "support/fixture.h"

namespace vx::test {

using Background = ModelTest;

TEST_F(Background, ComponentsOfTheColourAndBack)
{
  // Red is the lowest byte and blue the highest: 3678732 = 12 + 34 * 256 + 56 * 65536, so 0xff0000
  // is pure blue.
  const struct {
    int packed, red, green, blue;
  } cases[] = {{3678732, 12, 34, 56}, {0, 0, 0, 0}, {0xffffff, 255, 255, 255}, {0xff0000, 0, 0, 255},
               {0x0000ff, 255, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.packed);
    sb.bgcolor = c.packed;
    BckgrndFields f = bckgrnd_copyin();
    EXPECT_TRUE(f.replot);
    EXPECT_EQ(f.colour.red, c.red);
    EXPECT_EQ(f.colour.green, c.green);
    EXPECT_EQ(f.colour.blue, c.blue);
    // Overwrites the packed colour with a value no row expects, so the last check passes only if
    // bckgrnd_ok really stores it.
    sb.bgcolor = -1;
    bckgrnd_ok(f);
    EXPECT_EQ(sb.bgcolor, c.packed);
  }
}

}  // namespace vx::test
