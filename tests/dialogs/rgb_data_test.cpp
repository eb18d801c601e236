// A colour row's colour without a window: split from and packed into the settings'
// packed colours, and the message for a component outside 0..255.
#include <gtest/gtest.h>

#include "core/packedcolour.h"
#include "dialogs/base/rgb_data.h"

namespace vx::test {

namespace {

TEST(RgbData, SplitsAndPacksEachComponentInItsOwnByte)
{
  struct Case {
    int packed;
    Rgb rgb;
  } cases[] = {{0, {0, 0, 0}},
               {0xFFFFFF, {255, 255, 255}},
               {12 + 256 * 34 + 65536 * 56, {12, 34, 56}},
               {255, {255, 0, 0}},
               {65536 * 255, {0, 0, 255}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.packed);
    EXPECT_EQ(rgbof(c.packed), c.rgb);
    EXPECT_EQ(rgbpack(c.rgb), c.packed);
  }
}

TEST(RgbData, NamesTheFirstComponentOutOfRange)
{
  struct Case {
    Rgb rgb;
    const char* why;
  } cases[] = {{{0, 128, 255}, ""},
               {{256, -1, 0}, "Value of 256 is higher than limit of 255"},
               {{0, -1, 300}, "Value of -1 is lower than limit of 0"},
               {{0, 0, 300}, "Value of 300 is higher than limit of 255"}};
  for (const Case& c : cases) EXPECT_EQ(rgbrangemsg(c.rgb), c.why);
}

}  // namespace

}  // namespace vx::test
