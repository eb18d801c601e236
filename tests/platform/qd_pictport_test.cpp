// The recording port: the version 2 picture it writes (header, opcodes, lengths,
// alignment), the PackBits encoding, and pixel copies that ImageMagick reads back
// pixel for pixel.
#include "platform/qd_pictport.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/qd_raster.h"
#include "platform/qd_rasterport.h"
#include "support/fixture.h"
#include "support/pictwalk.h"

namespace vx::qd {
namespace {

using test::be16;
using test::walkpict;

// Taking ints lets the tables mix hex, decimal and character values without a cast for each; every
// value is cut to its low byte.
std::vector<std::uint8_t> bytes(std::initializer_list<int> v)
{
  std::vector<std::uint8_t> b;
  for (int x : v) b.push_back(static_cast<std::uint8_t>(x));
  return b;
}

// The ops of a walked picture with the given code.
std::vector<test::PictOp> opsof(const test::PictWalk& w, int code)
{
  // The ops keep the order of the picture, so index 0 is the first one recorded with that code.
  std::vector<test::PictOp> r;
  for (const auto& op : w.ops)
    if (op.code == code) r.push_back(op);
  return r;
}

// A PICT file: 512 zero bytes and the picture.
std::string writepictfile(const std::string& dir, const std::string& name, const std::vector<std::uint8_t>& pict)
{
  const std::string path = dir + "/" + name;
  std::ofstream out(path, std::ios::binary);
  std::vector<char> header(512, 0);
  out.write(header.data(), 512);
  out.write(reinterpret_cast<const char*>(pict.data()), static_cast<std::streamsize>(pict.size()));
  return path;
}

TEST(PackBits, EncodesAsTheFormatDescribes)
{
  // A count byte n up to 127 announces n + 1 literal units, and one above 128 repeats the next
  // unit 257 - n times: 0xFE gives 3, 0xF7 gives 10. With units of two bytes the counts stay in
  // units, so three equal pixels become 0xFE, 1, 2.
  struct Case {
    const char* what;
    std::vector<std::uint8_t> in;
    int unit;
    std::vector<std::uint8_t> out;
  } cases[] = {
      // The worked example of Apple's Technical Note TN1023 (Understanding PackBits).
      {"technote",
       bytes({0xAA, 0xAA, 0xAA, 0x80, 0x00, 0x2A, 0xAA, 0xAA, 0xAA, 0xAA, 0x80, 0x00, 0x2A, 0x22, 0xAA, 0xAA, 0xAA,
              0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}),
       1, bytes({0xFE, 0xAA, 0x02, 0x80, 0x00, 0x2A, 0xFD, 0xAA, 0x03, 0x80, 0x00, 0x2A, 0x22, 0xF7, 0xAA})},
      {"one byte", bytes({7}), 1, bytes({0, 7})},
      {"pair stays literal", bytes({5, 5}), 1, bytes({1, 5, 5})},
      {"pixels of two bytes", bytes({1, 2, 1, 2, 1, 2, 3, 4}), 2, bytes({0xFE, 1, 2, 0, 3, 4})},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> out;
    // The length is passed in units, not bytes: eight bytes of two-byte pixels are 4.
    packbits(c.in.data(), static_cast<int>(c.in.size()) / c.unit, c.unit, out);
    EXPECT_EQ(out, c.out) << c.what;
  }
  // Runs and literals hold at most 128 units: 200 equal bytes are 128 + 72.
  std::vector<std::uint8_t> run(200, 9), out;
  packbits(run.data(), 200, 1, out);
  // 0x81 is 129 and repeats 257 - 129 = 128 times; 0xB9 is 185 and repeats the remaining 72.
  EXPECT_EQ(out, bytes({0x81, 9, 0xB9, 9}));
  std::vector<std::uint8_t> ramp;
  // No two neighbours are equal, so all 130 bytes must go out as literals.
  for (int k = 0; k < 130; k++) ramp.push_back(static_cast<std::uint8_t>(k));
  out.clear();
  packbits(ramp.data(), 130, 1, out);
  // Two literal blocks: a count and 128 bytes, then a count and 2 bytes, 132 in all. The second
  // count is therefore at index 129, and the value 128 follows it.
  ASSERT_EQ(out.size(), 132u);
  EXPECT_EQ(out[0], 127);
  EXPECT_EQ(out[129], 1);
  EXPECT_EQ(out[130], 128);
}

TEST(PictPort, HeaderIsTheExtendedVersion2Header)
{
  // A Rect is given as left, top, right, bottom, so the first frame is 80 wide and 120 high.
  struct Case {
    Rect frame;
    double dpi;
  } cases[] = {{{0, 0, 80, 120}, 72}, {{0, 0, 1200, 900}, 300}, {{0, 0, 31, 7}, 2540}};
  for (const Case& c : cases) {
    PictPort port(c.frame, c.dpi);
    const auto pict = port.close();
    const auto w = walkpict(pict);
    ASSERT_TRUE(w.ok) << w.error;
    // The size field is a 16-bit word, so it can hold only the low 16 bits of the length.
    EXPECT_EQ(w.size, static_cast<int>(pict.size() & 0xFFFF));
    EXPECT_EQ(w.top, 0);
    EXPECT_EQ(w.left, 0);
    EXPECT_EQ(w.bottom, c.frame.bottom);
    EXPECT_EQ(w.right, c.frame.right);
    // The version word -2 is what marks the extended header, the one that carries a resolution.
    EXPECT_EQ(w.headerversion, -2);
    EXPECT_EQ(w.hres, c.dpi);
    EXPECT_EQ(w.vres, c.dpi);
    ASSERT_GE(w.ops.size(), 3u);
    EXPECT_EQ(w.ops.front().code, 0x0C00);
    // The header's source rectangle is the frame.
    EXPECT_EQ(be16(w.ops.front().data, 12), c.frame.top);
    EXPECT_EQ(be16(w.ops.front().data, 18), c.frame.right);
    EXPECT_EQ(w.ops.back().code, 0x00FF);
    // The first bytes: size word, frame, then 0x0011 0x02FF.
    EXPECT_EQ(pict[10], 0x00);
    EXPECT_EQ(pict[11], 0x11);
    EXPECT_EQ(pict[12], 0x02);
    EXPECT_EQ(pict[13], 0xFF);
  }
}

// The words of a hex file, comments after "#" left out.
std::vector<std::uint8_t> hexfile(const std::string& path)
{
  std::ifstream in(path);
  EXPECT_TRUE(in) << path;
  std::vector<std::uint8_t> b;
  std::string line;
  while (std::getline(in, line)) {
    // Without a "#" find gives npos, and substr then keeps the whole line.
    line = line.substr(0, line.find('#'));
    // Digits are taken in pairs, with or without blanks between them, so each byte in the file
    // needs both of its digits. Testing k + 1 against the size also copes with an empty line.
    for (size_t k = 0; k + 1 < line.size();) {
      if (std::isxdigit(static_cast<unsigned char>(line[k]))) {
        b.push_back(static_cast<std::uint8_t>(std::stoi(line.substr(k, 2), nullptr, 16)));
        k += 2;
      } else {
        k++;
      }
    }
  }
  return b;
}

TEST(PictPort, ARectangleIsTheHandComposedPicture)
{
  PictPort port({0, 0, 20, 10}, 72);
  port.rgbforecolor({65535, 0, 0});
  port.paintrect({2, 2, 8, 6});
  // All bytes are compared, so any change in the opcodes the port writes, or in their order, shows
  // up here and needs the hex file composed anew.
  EXPECT_EQ(port.close(), hexfile(std::string(VORIX_TEST_DATA) + "/output/pict/redrect.hex"));
}

TEST(PictPort, RecordsDrawingWithStateOnlyWhenItChanges)
{
  PictPort port({0, 0, 200, 100}, 72);
  port.setorigin(10, 20);  // local (10, 20) is the picture's corner
  port.rgbforecolor({65535, 0, 0});
  port.pensize(2, 3);
  port.moveto(10, 20);
  port.lineto(60, 70);
  port.lineto(60, 90);  // same state: no state opcode between the lines
  // Setting the mode writes nothing yet; it is recorded just before the polygon that first uses
  // it.
  port.penmode(PenMode::adMin);
  const Point tri[] = {{10, 20}, {50, 20}, {30, 60}};
  port.paintpoly(tri, 3);
  port.fillpoly(tri, 3, patwhite);
  port.rgbbackcolor({0, 0, 65535});
  port.eraserect({10, 20, 30, 40});
  port.frameoval({20, 30, 40, 50});
  port.cliprect({10, 20, 110, 70});  // local, as the drawing
  port.paintrect({10, 20, 20, 30});
  const auto w = walkpict(port.close());
  ASSERT_TRUE(w.ok) << w.error;
  // State is written when a drawing call needs it, not when it is set: the pen size 0x0007 comes
  // before the colour 0x001A although the colour was set first. The moveto leaves no opcode of its
  // own, since each line carries its start point.
  EXPECT_EQ(w.codes(), (std::vector<int>{0x0C00, 0x001E, 0x0001, 0x0007, 0x001A, 0x0020, 0x0020, 0x0008, 0x0071,
                                         0x000A, 0x0074, 0x001B, 0x0032, 0x0050, 0x0001, 0x0031, 0x00FF}));
  const auto lines = opsof(w, 0x0020);
  // Picture points are v, h and lie in the port's pixels: local minus the origin.
  EXPECT_EQ(lines[0].data, bytes({0, 0, 0, 0, 0, 50, 0, 50}));
  EXPECT_EQ(lines[1].data, bytes({0, 50, 0, 50, 0, 70, 0, 50}));
  // The picture stores the pen's height before its width, so pensize(2, 3) becomes 3, 2.
  EXPECT_EQ(opsof(w, 0x0007)[0].data, bytes({0, 3, 0, 2}));
  EXPECT_EQ(opsof(w, 0x001A)[0].data, bytes({0xFF, 0xFF, 0, 0, 0, 0}));
  EXPECT_EQ(be16(opsof(w, 0x0008)[0].data, 0), 39);
  const auto poly = opsof(w, 0x0071)[0].data;
  // The size word counts itself (2 bytes), the bounding box (8) and 4 bytes for each point: 22 for
  // a triangle.
  EXPECT_EQ(be16(poly, 0), 10 + 4 * 3);
  EXPECT_EQ(poly, bytes({0, 22, 0, 0, 0, 0, 0, 40, 0, 40, 0, 0, 0, 0, 0, 0, 0, 40, 0, 40, 0, 20}));
  EXPECT_EQ(opsof(w, 0x0032)[0].data, bytes({0, 0, 0, 0, 0, 20, 0, 20}));
  EXPECT_EQ(opsof(w, 0x0050)[0].data, bytes({0, 10, 0, 10, 0, 30, 0, 30}));
  // Index 1, because the first clip op is the one written at the start of the picture. The clip,
  // too, is stored less the origin, as top, left, bottom, right: 0, 0, 50, 100.
  EXPECT_EQ(opsof(w, 0x0001)[1].data, bytes({0, 10, 0, 0, 0, 0, 0, 50, 0, 100}));
}

TEST(PictPort, TextCarriesTheFontNameAndMovesThePen)
{
  PictPort port({0, 0, 300, 100}, 72);
  port.textfont("Monaco");
  port.textsize(12);
  port.textface(facebold);
  port.moveto(20, 40);
  // The width is measured with font, size and face already set, because the pen position expected
  // below depends on all three.
  const int width = port.stringwidth("111");
  EXPECT_GT(width, 0);
  port.drawstring("111");
  EXPECT_EQ(port.getpen(), (Point{20 + width, 40}));
  port.textfont("Times New Roman");
  // There is no moveto before the second string, so it must start where the first one ended.
  port.drawstring("(100)");
  const auto w = walkpict(port.close());
  ASSERT_TRUE(w.ok) << w.error;
  const auto names = opsof(w, 0x002C);
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(be16(names[0].data, 2), 4);  // Monaco is font 4
  // The name op holds a length word, the font number and a count byte, so the characters begin at
  // byte 5.
  EXPECT_EQ(std::string(names[0].data.begin() + 5, names[0].data.end()), "Monaco");
  EXPECT_EQ(std::string(names[1].data.begin() + 5, names[1].data.end()), "Times New Roman");
  const auto fonts = opsof(w, 0x0003);
  ASSERT_EQ(fonts.size(), 2u);
  // The number selected by the font op must be the one the name op tied to the name, or a reader
  // would pick another font.
  EXPECT_EQ(be16(fonts[1].data, 0), be16(names[1].data, 2));
  EXPECT_EQ(be16(opsof(w, 0x000D)[0].data, 0), 12);
  EXPECT_EQ(opsof(w, 0x0004)[0].data, bytes({1}));
  const auto texts = opsof(w, 0x0028);
  ASSERT_EQ(texts.size(), 2u);
  // A text op holds the pen's v and h, a count byte and then the characters.
  EXPECT_EQ(texts[0].data, bytes({0, 40, 0, 20, 3, '1', '1', '1'}));
  EXPECT_EQ(be16(texts[1].data, 2), 20 + width);
}

TEST(PictPort, LongNamesAndTextsAreCutToWhatTheFormatHolds)
{
  PictPort port({0, 0, 300, 100}, 72);
  port.textfont(std::string(300, 'F').c_str());
  port.textsize(9);
  port.moveto(0, 50);
  const std::string text(300, 'x');
  port.drawstring(text.c_str());
  // The text is recorded in pieces of 255 and 45 characters, and the pen must have moved by the
  // widths of both.
  EXPECT_EQ(port.getpen().h, port.stringwidth(std::string(255, 'x').c_str()) + port.stringwidth(std::string(45, 'x').c_str()));
  const auto w = walkpict(port.close());
  ASSERT_TRUE(w.ok) << w.error;
  const auto names = opsof(w, 0x002C);
  ASSERT_EQ(names.size(), 1u);
  // The name is cut at 255 characters and the rest dropped, whereas a long text goes on in a
  // second op.
  EXPECT_EQ(names[0].data[4], 255);  // a Pascal string holds 255 characters
  const auto texts = opsof(w, 0x0028);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].data[4], 255);
  EXPECT_EQ(texts[1].data[4], 45);
}

TEST(PictPort, TheWalkerRefusesBrokenPictures)
{
  PictPort port({0, 0, 50, 50}, 72);
  const Point tri[] = {{1, 1}, {40, 1}, {20, 30}};
  port.paintpoly(tri, 3);
  const auto good = port.close();
  ASSERT_TRUE(walkpict(good).ok);
  auto cut = good;
  cut.resize(cut.size() - 2);  // no OpEndPic
  EXPECT_FALSE(walkpict(cut).ok);
  // The polygon's size word one point short: the next opcode is read from its data.
  auto shortpoly = good;
  // Opcodes in a version 2 picture start on even offsets, so the scan goes in steps of two.
  for (size_t k = 0; k + 3 < shortpoly.size(); k += 2)
    if (shortpoly[k] == 0x00 && shortpoly[k + 1] == 0x71) {
      // The low byte of the polygon's size drops from 22 to 18, which leaves the last point
      // standing where the next opcode is expected.
      shortpoly[k + 3] -= 4;
      break;
    }
  EXPECT_FALSE(walkpict(shortpoly).ok);
  auto unknown = good;
  // Inserted before the two bytes of the closing opcode, so the picture still ends properly and
  // only the unknown opcode can be the reason for refusal.
  unknown.insert(unknown.end() - 2, {0x00, 0x5F});  // not an opcode this program writes
  EXPECT_FALSE(walkpict(unknown).ok);
}

// A test picture at 32 bits: colour bands, a diagonal, a pattern and a label.
Raster testpicture(int w, int h)
{
  Raster r;
  EXPECT_TRUE(r.create(w, h, 32));
  RasterPort port(r);
  const RGBColor cols[] = {{65535, 0, 0}, {0, 40000, 0}, {0, 0, 65535}, {65535, 65535, 0}, {30000, 30000, 30000}};
  for (int k = 0; k < 5; k++) {
    port.rgbforecolor(cols[k]);
    // Both edges come from the same integer division, so neighbouring bands meet without a gap at
    // any width: 97 pixels split at 0, 19, 38, 58, 77 and 97.
    port.paintrect({k * w / 5, 0, (k + 1) * w / 5, h / 3});
  }
  port.rgbforecolor({0, 0, 0});
  port.pensize(2, 2);
  port.moveto(0, h - 1);
  port.lineto(w - 1, h / 3);
  const Point tri[] = {{w / 4, h - 2}, {w / 2, h / 2}, {3 * w / 4, h - 2}};
  port.rgbforecolor({50000, 10000, 60000});
  // The pattern alternates from pixel to pixel, which gives the packing short changes to encode
  // besides the long runs of the bands.
  port.fillpoly(tri, 3, Pattern{{0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA}});
  port.textfont("Monaco");
  port.textsize(10);
  port.moveto(3, h - 4);
  port.drawstring("PICT");
  return r;
}

Raster atdepth(const Raster& src, int depth)
{
  Raster r;
  EXPECT_TRUE(r.create(src.width(), src.height(), depth));
  // Copying pixel by pixel lets setpixel reduce each colour to the new depth; the tests compare
  // with this reduced raster, not with the 32-bit source.
  for (int y = 0; y < src.height(); y++)
    for (int x = 0; x < src.width(); x++) r.setpixel(x, y, src.getpixel(x, y));
  return r;
}

using test::magickrgb;

TEST(PictPort, PixelCopiesReadBackPixelForPixel)
{
  const std::string dir = test::tempDir("pictport");
  struct Case {
    int depth, w, h;
    int bits;  // significant bits of each component in the picture
  } cases[] = {
      {32, 97, 41, 8},   // rows over 250 bytes: two-byte counts
      {32, 40, 30, 8},   // one-byte counts
      {32, 70, 12, 8},   // 280-byte rows whose three planes are 210 bytes: the count is still a word
      {16, 150, 33, 5},  // 300-byte rows
      {16, 50, 20, 5},
      {1, 203, 37, 1},
      {1, 40, 9, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.depth) + " bits " + std::to_string(c.w) + "x" + std::to_string(c.h));
    const Raster pic = atdepth(testpicture(c.w, c.h), c.depth);
    // The resolution of 300 must not change the size in pixels that the reader reports.
    PictPort port({0, 0, c.w, c.h}, 300);
    port.copybits(pic, {0, 0, c.w, c.h}, {0, 0, c.w, c.h});
    const auto pict = port.close();
    const auto walk = walkpict(pict);
    ASSERT_TRUE(walk.ok) << walk.error;
    // Depth and width together differ in all the cases, so no picture overwrites another.
    const std::string path = writepictfile(dir, "copy" + std::to_string(c.depth) + "_" + std::to_string(c.w) + ".pict", pict);
    int w = 0, h = 0;
    const auto rgb = magickrgb(path, w, h);
    ASSERT_EQ(w, c.w);
    ASSERT_EQ(h, c.h);
    ASSERT_EQ(rgb.size(), static_cast<size_t>(3 * w * h));
    // Only the significant bits are compared, because a reader may widen them in its own way: the
    // 5-bit value 25 can come back as 200 or as 206, and both give 25 when shifted right by 3.
    const int shift = 8 - c.bits;
    int bad = 0;
    for (int y = 0; y < h; y++)
      for (int x = 0; x < w; x++) {
        const RGBColor p = pic.getpixel(x, y);
        const int want[3] = {comp8(p.red) >> shift, comp8(p.green) >> shift, comp8(p.blue) >> shift};
        for (int k = 0; k < 3; k++)
          if ((rgb[static_cast<size_t>(3 * (y * w + x) + k)] >> shift) != want[k]) bad++;
      }
    EXPECT_EQ(bad, 0);
  }
}

TEST(PictPort, CopiesLandAtTheirDestination)
{
  // A 20 x 10 part of a raster, copied to (100, 60) of a 200 x 100 picture whose port
  // has its origin moved: the picture holds it at the destination less the origin.
  const std::string dir = test::tempDir("pictport");
  const Raster pic = testpicture(60, 40);
  PictPort port({0, 0, 200, 100}, 72);
  port.rgbbackcolor({65535, 65535, 65535});
  // The white ground is laid before the origin moves, so these coordinates are still those of the
  // picture.
  port.eraserect({0, 0, 200, 100});
  port.setorigin(0, 10);
  // Source and destination are both 20 x 10, so nothing is scaled. With the origin at (0, 10),
  // rows 70 to 79 of the port are rows 60 to 69 of the picture.
  port.copybits(pic, {10, 5, 30, 15}, {100, 70, 120, 80});
  const auto pict = port.close();
  ASSERT_TRUE(walkpict(pict).ok);
  int w = 0, h = 0;
  const auto rgb = magickrgb(writepictfile(dir, "placed.pict", pict), w, h);
  ASSERT_EQ(w, 200);
  ASSERT_EQ(rgb.size(), static_cast<size_t>(3 * 200 * 100));
  int bad = 0;
  for (int y = 0; y < 10; y++)
    for (int x = 0; x < 20; x++) {
      const std::uint32_t want = pic.rgb(10 + x, 5 + y);
      // Three bytes for each pixel and 200 pixels in a row: the copy's first pixel is at 3 * (60 *
      // 200 + 100) = 36300.
      const size_t at = static_cast<size_t>(3 * ((60 + y) * 200 + 100 + x));
      const std::uint32_t got = (static_cast<std::uint32_t>(rgb[at]) << 16) | (rgb[at + 1] << 8) | rgb[at + 2];
      if (got != want) bad++;
    }
  EXPECT_EQ(bad, 0);
}

}  // namespace
}  // namespace vx::qd
