// Off-screen rasters: sizes, row bytes, pixel formats and injected allocation failure.
#include "platform/qd_raster.h"

#include <gtest/gtest.h>

namespace vx::qd {
namespace {

TEST(Raster, RowBytesAreWholeWordsForEachDepth)
{
  struct Case {
    int width, depth, rowbytes;
  } cases[] = {{1, 1, 4}, {33, 1, 8}, {5, 8, 8}, {3, 16, 8}, {7, 32, 28}};
  for (const Case& c : cases) {
    Raster r;
    ASSERT_TRUE(r.create(c.width, 3, c.depth));
    EXPECT_EQ(r.rowbytes(), c.rowbytes) << c.width << " x " << c.depth;
    EXPECT_EQ(r.rgb(c.width - 1, 2), 0xFFFFFFu) << "a new raster is white";
  }
}

TEST(Raster, BadSizesAndDepthsAreRefused)
{
  struct Case {
    int width, height, depth;
  } cases[] = {{0, 5, 32}, {5, -1, 32}, {40000, 2, 32}, {5, 5, 24}, {5, 5, 0}};
  for (const Case& c : cases) {
    Raster r;
    EXPECT_FALSE(r.create(c.width, c.height, c.depth));
    EXPECT_TRUE(r.empty());
  }
}

// The hook stands for a failing Memory Manager: the band printer's halving path can be
// driven with it. It sees the byte count of each request.
TEST(Raster, AllocationFailureHookRefusesLargeRequests)
{
  std::size_t seen = 0;
  Raster::allocfail = [&](std::size_t bytes) {
    seen = bytes;
    return bytes > 1000;
  };
  Raster r;
  EXPECT_FALSE(r.create(100, 10, 32));
  EXPECT_EQ(seen, 4000u);
  EXPECT_TRUE(r.empty());
  EXPECT_TRUE(r.create(100, 2, 32));
  EXPECT_EQ(r.height(), 2);
  Raster::allocfail = nullptr;
  EXPECT_TRUE(r.create(100, 10, 32));
}

TEST(Raster, PixelsKeepTheirColourAtEachDepth)
{
  struct Case {
    int depth;
    RGBColor in;
    RGBColor out;
  } cases[] = {
      {32, {200 * 257, 100 * 257, 50 * 257}, {200 * 257, 100 * 257, 50 * 257}},
      {16, {65535, 0, 32768}, {65535, 0, 16 * 8 * 257 + 4 * 257}},  // 5 bits: 16 -> 132
      {1, {10000, 10000, 10000}, {0, 0, 0}},
      {1, {60000, 60000, 60000}, {65535, 65535, 65535}},
      {8, {0, 0, 0}, {0, 0, 0}},  // the grey ramp's black, entry 255
  };
  for (const Case& c : cases) {
    Raster r;
    ASSERT_TRUE(r.create(11, 2, c.depth));
    r.setpixel(9, 1, c.in);
    EXPECT_EQ(r.getpixel(9, 1), c.out) << "depth " << c.depth;
    EXPECT_EQ(r.getpixel(8, 1), (RGBColor{65535, 65535, 65535})) << "neighbour untouched, depth " << c.depth;
  }
  Raster r;
  ASSERT_TRUE(r.create(2, 1, 8));
  r.setpixel(1, 0, {0, 0, 0});
  EXPECT_EQ(r.row(0)[1], 255);
}

}  // namespace
}  // namespace vx::qd
