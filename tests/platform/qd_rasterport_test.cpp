// The raster drawing port: pixel-exact lines, fills, patterns across bands, pen
// modes, clipping, origin, ovals, copies and text.
#include "platform/qd_rasterport.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/qd_raster.h"

namespace vx::qd {
namespace {

constexpr std::uint32_t white = 0xFFFFFF;
constexpr RGBColor red = {65535, 0, 0};
constexpr RGBColor cyan = {0, 65535, 65535};
constexpr RGBColor black = {0, 0, 0};
constexpr RGBColor whitec = {65535, 65535, 65535};

using Pixels = std::set<std::pair<int, int>>;

Raster blank(int w, int h)
{
  Raster r;
  EXPECT_TRUE(r.create(w, h, 32));
  return r;
}

Pixels inked(const Raster& r)
{
  Pixels p;
  for (int y = 0; y < r.height(); y++)
    for (int x = 0; x < r.width(); x++)
      if (r.rgb(x, y) != white)
        p.insert({x, y});
  return p;
}

Pixels block(int left, int top, int right, int bottom)
{
  Pixels p;
  for (int y = top; y < bottom; y++)
    for (int x = left; x < right; x++)
      p.insert({x, y});
  return p;
}

TEST(RasterPort, LinesCoverPenSquaresAlongTheirPath)
{
  struct Case {
    Point from, to;
    int pen;
    Rect covered;  // QuickDraw: pen hangs below-right, both ends included
  } cases[] = {
      {{10, 10}, {20, 10}, 1, {10, 10, 21, 11}},
      {{10, 10}, {20, 10}, 3, {10, 10, 23, 13}},
      {{20, 10}, {10, 10}, 3, {10, 10, 23, 13}},
      {{5, 2}, {5, 12}, 2, {5, 2, 7, 14}},
      {{7, 7}, {7, 7}, 1, {7, 7, 8, 8}},
      {{7, 7}, {7, 7}, 4, {7, 7, 11, 11}},
  };
  for (const Case& c : cases) {
    Raster r = blank(40, 30);
    RasterPort port(r);
    port.pensize(c.pen, c.pen);
    port.moveto(c.from.h, c.from.v);
    port.lineto(c.to.h, c.to.v);
    EXPECT_EQ(inked(r), block(c.covered.left, c.covered.top, c.covered.right, c.covered.bottom))
        << c.from.h << "," << c.from.v << " - " << c.to.h << "," << c.to.v << " pen " << c.pen;
    EXPECT_EQ(port.getpen(), c.to);
  }
}

// A thin line has one pixel per step of its longer axis, joined corner to corner,
// and runs from end to end: the exact diagonal and a shallow slope in both directions.
TEST(RasterPort, ThinSlopedLineIsOnePixelPerStep)
{
  struct Case {
    Point from, to;
  } cases[] = {{{0, 0}, {5, 5}}, {{2, 1}, {22, 7}}, {{22, 7}, {2, 1}}, {{3, 20}, {9, 2}}};
  for (const Case& c : cases) {
    Raster r = blank(30, 30);
    RasterPort port(r);
    port.moveto(c.from.h, c.from.v);
    port.lineto(c.to.h, c.to.v);
    const Pixels p = inked(r);
    const int steps = std::max(std::abs(c.to.h - c.from.h), std::abs(c.to.v - c.from.v));
    EXPECT_EQ(static_cast<int>(p.size()), steps + 1);
    EXPECT_TRUE(p.count({c.from.h, c.from.v}));
    EXPECT_TRUE(p.count({c.to.h, c.to.v}));
    for (const auto& [x, y] : p) {
      // every pixel lies within half a pixel of the true line along the minor axis
      const double t = steps == 0 ? 0 : (std::abs(c.to.h - c.from.h) >= std::abs(c.to.v - c.from.v)
                                             ? double(x - c.from.h) / (c.to.h - c.from.h)
                                             : double(y - c.from.v) / (c.to.v - c.from.v));
      EXPECT_LE(std::abs(c.from.h + t * (c.to.h - c.from.h) - x), 0.5 + 1e-9);
      EXPECT_LE(std::abs(c.from.v + t * (c.to.v - c.from.v) - y), 0.5 + 1e-9);
    }
  }
}

// Pattern bit of a local point: row y mod 8, high bit leftmost.
bool patbit(const Pattern& p, int x, int y) { return (p.bits[((y % 8) + 8) % 8] >> (7 - ((x % 8) + 8) % 8)) & 1; }

constexpr Pattern diagonal = {{0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x81}};

// The same picture in local coordinates, as the band printer draws it into each band.
void drawpatterned(Port& port)
{
  port.rgbforecolor(red);
  port.rgbbackcolor({0, 0, 65535});
  port.penpat(diagonal);
  port.paintrect({3, 2, 37, 31});
  const Point tri[] = {{5, 33}, {38, 20}, {20, 39}};
  port.fillpoly(tri, 3, diagonal);
  port.pensize(3, 3);
  port.moveto(1, 1);
  port.lineto(35, 36);
}

TEST(RasterPort, PatternFillJoinsAcrossBands)
{
  Raster one = blank(40, 40);
  {
    RasterPort port(one);
    drawpatterned(port);
  }
  // pattern phase follows local coordinates (rectangle, line and triangle all take
  // the same pattern): check against the pattern itself
  for (int y = 2; y < 31; y++)
    for (int x = 3; x < 37; x++)
      ASSERT_EQ(one.rgb(x, y), patbit(diagonal, x, y) ? 0xFF0000u : 0x0000FFu) << x << "," << y;

  // bands of 11, 11 and 18 rows: origins that are not multiples of 8
  const int first[] = {0, 11, 22};
  const int rows[] = {11, 11, 18};
  for (int b = 0; b <= 2; b++) {
    Raster band = blank(40, rows[b]);
    RasterPort port(band);
    port.setorigin(0, first[b]);
    drawpatterned(port);
    for (int y = 0; y < rows[b]; y++)
      for (int x = 0; x < 40; x++)
        ASSERT_EQ(band.rgb(x, y), one.rgb(x, first[b] + y)) << "band " << b << " row " << y << " col " << x;
  }
}

// Red and cyan lines crossing: adMin on white makes black, addOver on black white.
TEST(RasterPort, AnaglyphPenModesMixColours)
{
  struct Case {
    PenMode mode;
    RGBColor background;
    std::uint32_t crossing;
  } cases[] = {
      {PenMode::adMin, whitec, 0x000000},
      {PenMode::addOver, black, 0xFFFFFF},
      {PenMode::copy, whitec, 0x00FFFF},
  };
  for (const Case& c : cases) {
    Raster r = blank(30, 30);
    RasterPort port(r);
    port.rgbforecolor(c.background);
    port.paintrect({0, 0, 30, 30});
    port.penmode(c.mode);
    port.rgbforecolor(red);
    port.moveto(2, 10);
    port.lineto(25, 10);
    port.rgbforecolor(cyan);
    port.moveto(10, 2);
    port.lineto(10, 25);
    EXPECT_EQ(r.rgb(10, 10), c.crossing) << static_cast<int>(c.mode);
    EXPECT_EQ(r.rgb(20, 10), 0xFF0000u);
    EXPECT_EQ(r.rgb(10, 20), 0x00FFFFu);
    EXPECT_EQ(r.rgb(20, 20), comp8(c.background.red) == 255 ? 0xFFFFFFu : 0u);
  }
}

// addOver holds at full intensity instead of wrapping round.
TEST(RasterPort, AddOverSaturates)
{
  Raster r = blank(10, 10);
  RasterPort port(r);
  port.rgbforecolor(black);
  port.paintrect({0, 0, 10, 10});
  port.penmode(PenMode::addOver);
  port.rgbforecolor({200 * 257, 100 * 257, 0});
  port.paintrect({0, 0, 10, 10});
  EXPECT_EQ(r.rgb(5, 5), 0xC86400u);
  port.paintrect({0, 0, 10, 10});
  EXPECT_EQ(r.rgb(5, 5), 0xFFC800u);
}

TEST(RasterPort, EraseRectUsesBackColourWhateverThePen)
{
  Raster r = blank(10, 10);
  RasterPort port(r);
  port.rgbforecolor(red);
  port.rgbbackcolor({0, 65535, 0});
  port.penmode(PenMode::adMin);
  port.penpat(diagonal);
  port.eraserect({2, 3, 6, 5});
  for (int y = 0; y < 10; y++)
    for (int x = 0; x < 10; x++)
      EXPECT_EQ(r.rgb(x, y), x >= 2 && x < 6 && y >= 3 && y < 5 ? 0x00FF00u : white) << x << "," << y;
}

// A polygon covers the pixels whose centres lie inside it (no centre lies on these
// edges, so the set is exact).
TEST(RasterPort, PolygonCoversPixelsWithCentresInside)
{
  const Point tri[] = {{0, 0}, {8, 0}, {0, 4}};
  const Point box[] = {{2, 3}, {7, 3}, {7, 6}, {2, 6}};
  Pixels tripix;
  for (int j = 0; j < 4; j++)
    for (int i = 0; i < 8; i++)
      if ((i + 0.5) + 2 * (j + 0.5) < 8)  // inside x + 2y < 8
        tripix.insert({i, j});
  struct Case {
    const Point* pts;
    int n;
    Pixels expected;
  } cases[] = {{tri, 3, tripix}, {box, 4, block(2, 3, 7, 6)}};
  for (const Case& c : cases) {
    Raster painted = blank(12, 12);
    Raster filled = blank(12, 12);
    RasterPort pp(painted);
    pp.paintpoly(c.pts, c.n);
    RasterPort fp(filled);
    fp.fillpoly(c.pts, c.n, patblack);
    EXPECT_EQ(inked(painted), c.expected);
    EXPECT_EQ(inked(filled), c.expected);
  }
}

// A polygon of several loops: a square with a hole run the same way round and a piece
// apart, each loop closed by its first point. The even-odd rule leaves the hole open,
// and no pixel between the pieces is painted.
TEST(RasterPort, LoopsArePaintedAsOneShapeByTheEvenOddRule)
{
  const Point pts[] = {{0, 0},  {20, 0}, {20, 20}, {0, 20}, {0, 0},   {5, 5},   {15, 5}, {15, 15},
                       {5, 15}, {5, 5},  {25, 5},  {35, 5}, {35, 10}, {25, 10}, {25, 5}};
  const int counts[] = {5, 5, 5};
  Pixels expected = block(0, 0, 20, 20);
  for (const auto& p : block(5, 5, 15, 15)) expected.erase(p);
  for (const auto& p : block(25, 5, 35, 10)) expected.insert(p);
  Raster painted = blank(40, 24);
  Raster filled = blank(40, 24);
  RasterPort pp(painted);
  pp.rgbforecolor(red);
  pp.paintpolys(pts, counts, 3);
  RasterPort fp(filled);
  fp.fillpolys(pts, counts, 3, patblack);
  EXPECT_EQ(inked(painted), expected);
  EXPECT_EQ(inked(filled), expected);
}

TEST(RasterPort, ClipAndOriginWorkInLocalCoordinates)
{
  Raster r = blank(20, 20);
  RasterPort port(r);
  port.cliprect({5, 5, 15, 12});
  port.paintrect({0, 0, 20, 20});
  port.moveto(0, 17);
  port.lineto(19, 17);
  EXPECT_EQ(inked(r), block(5, 5, 15, 12));

  Raster s = blank(20, 20);
  RasterPort moved(s);
  moved.setorigin(100, 50);  // local (100, 50) is the top-left pixel
  moved.cliprect({100, 55, 120, 58});
  moved.paintrect({103, 40, 105, 70});
  EXPECT_EQ(inked(s), block(3, 5, 5, 8));
}

TEST(RasterPort, FrameOvalStaysInsideItsRectangle)
{
  Raster r = blank(30, 30);
  RasterPort port(r);
  port.pensize(2, 2);
  port.frameoval({4, 4, 25, 25});
  const Pixels p = inked(r);
  for (const auto& [x, y] : p) {
    EXPECT_TRUE(x >= 4 && x < 25 && y >= 4 && y < 25) << x << "," << y;
    // a ring of the pen's width: centre distances between 8.5 and 10.5 pixels
    const double d = std::hypot(x + 0.5 - 14.5, y + 0.5 - 14.5);
    EXPECT_GE(d, 10.5 - 2 - 0.75);
    EXPECT_LE(d, 10.5);
  }
  for (const auto& q : {std::pair{14, 4}, {14, 5}, {4, 14}, {24, 14}, {14, 24}})
    EXPECT_TRUE(p.count(q)) << q.first << "," << q.second;
  EXPECT_FALSE(p.count({14, 14}));
}

TEST(RasterPort, CopyBitsCopiesAndScales)
{
  Raster src;
  ASSERT_TRUE(src.create(4, 2, 8));
  src.ctable()[7] = red;
  src.row(0)[1] = 7;
  src.row(1)[3] = 7;
  Raster r = blank(20, 20);
  RasterPort port(r);
  port.copybits(src, {0, 0, 4, 2}, {10, 10, 18, 14});  // twice the size
  Pixels expected = block(12, 10, 14, 12);
  const Pixels second = block(16, 12, 18, 14);
  expected.insert(second.begin(), second.end());
  EXPECT_EQ(inked(r), expected);
  EXPECT_EQ(r.rgb(12, 10), 0xFF0000u);
  EXPECT_EQ(r.rgb(17, 13), 0xFF0000u);
}

TEST(RasterPort, TextIsDrawnAtTheBaseLineAndMovesThePen)
{
  Raster r = blank(120, 40);
  RasterPort port(r);
  port.textfont("Monaco");
  port.textsize(12);
  const FontInfo fi = port.getfontinfo();
  EXPECT_GT(fi.ascent, 6);
  EXPECT_GT(fi.descent, 0);
  const int w = port.stringwidth("(100)");
  EXPECT_EQ(port.stringwidth("(100)(100)"), 2 * w);  // a fixed-width family stands in for Monaco
  EXPECT_GT(w, 5 * 5);
  port.moveto(10, 25);
  port.drawstring("(100)");
  EXPECT_EQ(port.getpen(), (Point{10 + w, 25}));
  const Pixels p = inked(r);
  EXPECT_GT(p.size(), 20u);
  for (const auto& [x, y] : p) {
    EXPECT_TRUE(x >= 10 && x < 10 + w + 1) << x;
    EXPECT_TRUE(y >= 25 - fi.ascent && y < 25 + fi.descent) << y;
  }
  // unsmoothed glyphs: only the two colours
  for (const auto& [x, y] : p)
    EXPECT_EQ(r.rgb(x, y), 0u);
}

// Bytes that are not UTF-8 must not put Cairo in its error state for good.
TEST(RasterPort, NonAsciiTextDoesNotStopDrawing)
{
  Raster r = blank(60, 30);
  RasterPort port(r);
  port.moveto(2, 20);
  port.drawstring("\xE9t\xE9 \xB0");
  EXPECT_TRUE(port.ok());
  port.moveto(0, 28);
  port.lineto(59, 28);
  EXPECT_EQ(r.rgb(30, 28), 0u);
}

TEST(RasterPort, OtherDepthsGiveAPortThatDrawsNothing)
{
  Raster r;
  ASSERT_TRUE(r.create(10, 10, 8));
  RasterPort port(r);
  EXPECT_FALSE(port.ok());
  port.paintrect({0, 0, 10, 10});
  port.moveto(0, 0);
  port.lineto(9, 9);
  port.drawstring("x");
  EXPECT_EQ(r.row(5)[5], 0);
}

}  // namespace
}  // namespace vx::qd
