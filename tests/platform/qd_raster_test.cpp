// Off-screen rasters: sizes, row bytes, pixel formats and injected allocation failure.
#include "platform/qd_raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "platform/qd_ctable.h"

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

// A raster made again (the window's next picture in the same memory) is the raster a
// new one would be: white, of the new size and depth, whatever the old one held, and
// an 8-bit raster gets the fresh grey table back.
TEST(Raster, ARasterMadeAgainIsWhiteAtItsNewSizeAndDepth)
{
  const RGBColor red{0xFFFF, 0, 0};
  struct Case {
    int width, height, depth;
  } cases[] = {{40, 30, 32}, {40, 30, 32}, {20, 10, 32}, {70, 50, 32}, {9, 9, 8},
               {9, 9, 8},    {33, 7, 1},   {12, 5, 16},  {2, 2, 32}};
  Raster r;
  ASSERT_TRUE(r.create(40, 30, 32));
  for (const Case& c : cases) {
    // Every pixel of the old picture painted, and an 8-bit table changed.
    for (int y = 0; y < r.height(); y++)
      for (int x = 0; x < r.width(); x++) r.setpixel(x, y, red);
    if (r.depth() == 8) r.ctable()[0] = red;
    ASSERT_TRUE(r.create(c.width, c.height, c.depth)) << c.width << " x " << c.height << " x " << c.depth;
    EXPECT_EQ(r.width(), c.width);
    EXPECT_EQ(r.height(), c.height);
    EXPECT_EQ(r.depth(), c.depth);
    int notwhite = 0;
    for (int y = 0; y < c.height; y++)
      for (int x = 0; x < c.width; x++) notwhite += r.rgb(x, y) != 0xFFFFFFu;
    EXPECT_EQ(notwhite, 0) << c.width << " x " << c.height << " x " << c.depth;
    EXPECT_EQ(r.ctable().size(), c.depth == 8 ? 256u : 0u);
  }
  // Refused, the raster is empty, as a new one refused is.
  EXPECT_FALSE(r.create(5, 5, 24));
  EXPECT_TRUE(r.empty());
  EXPECT_EQ(r.width(), 0);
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

// The entry an 8-bit pixel takes, searched here over the whole table: the lowest
// index among those at the least squared distance in 8-bit components.
int nearestentry(const std::vector<RGBColor>& table, RGBColor c)
{
  long least = -1;
  int at = 0;
  for (int i = 0; i < static_cast<int>(table.size()); i++) {
    const long dr = table[i].red / 256 - c.red / 256, dg = table[i].green / 256 - c.green / 256;
    const long db = table[i].blue / 256 - c.blue / 256;
    const long d = dr * dr + dg * dg + db * db;
    if (least < 0 || d < least) {
      least = d;
      at = i;
    }
  }
  return at;
}

// Every pixel of an 8-bit raster takes the nearest entry of its table, however often
// its colour comes again, on the program's table and on the grey ramp, and after the
// table is changed.
TEST(Raster, EightBitPixelsTakeTheNearestEntryOfTheirTable)
{
  std::mt19937 rng(86);
  std::uniform_int_distribution<int> comp(0, 65535);
  std::vector<RGBColor> colours;
  for (int r = 0; r < 256; r += 17)
    for (int g = 0; g < 256; g += 51)
      for (int b = 0; b < 256; b += 15)
        colours.push_back({std::uint16_t(r * 257), std::uint16_t(g * 257), std::uint16_t(b * 257)});
  for (int i = 0; i < 2000; i++)
    colours.push_back({std::uint16_t(comp(rng)), std::uint16_t(comp(rng)), std::uint16_t(comp(rng))});
  // The same 8-bit colour with other low bytes, and ties between entries.
  colours.push_back({0x80FF, 0x8000, 0x80AB});
  colours.push_back({0x8000, 0x80FF, 0x8012});
  colours.push_back({0xE600, 0xE600, 0xE600});
  const int w = static_cast<int>(colours.size());
  struct Table {
    const char* what;
    std::vector<RGBColor> entries;
  } tables[] = {{"grey ramp", {}}, {"the program's table", ctable8()}};
  for (const Table& t : tables) {
    SCOPED_TRACE(t.what);
    Raster r;
    ASSERT_TRUE(r.create(w, 3, 8));
    if (!t.entries.empty()) r.ctable() = t.entries;
    const std::vector<RGBColor> table = r.ctable();
    for (int pass = 0; pass < 2; pass++)  // the second pass finds every colour known
      for (int x = 0; x < w; x++) r.setpixel(x, pass, colours[x]);
    for (int x = 0; x < w; x++) {
      const int want = nearestentry(table, colours[x]);
      ASSERT_EQ(r.row(0)[x], want) << x;
      ASSERT_EQ(r.row(1)[x], want) << x;
    }
    // A changed table: the same colours take the new table's entries.
    std::vector<RGBColor>& changed = r.ctable();
    std::reverse(changed.begin(), changed.end());
    const std::vector<RGBColor> reversed = changed;
    for (int x = 0; x < w; x++) r.setpixel(x, 2, colours[x]);
    for (int x = 0; x < w; x++) ASSERT_EQ(r.row(2)[x], nearestentry(reversed, colours[x])) << x;
  }
}

// A row copied from a 32-bit raster takes at each depth the pixels that setpixel gives
// the same colours one by one, runs of one colour and changes from pixel to pixel alike.
TEST(Raster, RowsFromA32BitRasterAreSetAsPixelByPixel)
{
  std::mt19937 rng(8);
  Raster src;
  const int w = 300;
  ASSERT_TRUE(src.create(w, 1, 32));
  for (int x = 0; x < w; x++) {
    const std::uint32_t v = x < 100 ? 0x336699 : x < 200 ? rng() & 0xFFFFFF : (x / 7 % 2 ? 0xFFFFFF : 0x102030);
    src.setpixel(x, 0,
                 {std::uint16_t((v >> 16) * 257), std::uint16_t((v >> 8 & 255) * 257), std::uint16_t((v & 255) * 257)});
  }
  for (int depth : {1, 8, 16, 32}) {
    SCOPED_TRACE(depth);
    Raster a, b;
    ASSERT_TRUE(a.create(w + 5, 1, depth));
    ASSERT_TRUE(b.create(w + 5, 1, depth));
    if (depth == 8) a.ctable() = b.ctable() = ctable8();
    a.setrow(5, 0, src.row(0), w);
    for (int x = 0; x < w; x++) b.setpixel(5 + x, 0, src.getpixel(x, 0));
    for (int x = 0; x < w + 5; x++) ASSERT_EQ(a.rgb(x, 0), b.rgb(x, 0)) << x;
    if (depth == 8) {
      for (int x = 0; x < w + 5; x++) ASSERT_EQ(a.row(0)[x], b.row(0)[x]) << x;
    }
  }
}

}  // namespace
}  // namespace vx::qd
