// PNG files of rasters (written through savepng, which reports failures): read back
// with libpng's own reader and checked by pngcheck.
#include "platform/qd_png.h"

#include <png.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "draw/pngfile.h"
#include "platform/qd_rasterport.h"
#include "support/fixture.h"

namespace vx::test {
namespace {

using namespace vx::qd;

// A picture using every kind of drawing of the port.
void testdrawing(Raster& r)
{
  RasterPort port(r);
  port.rgbforecolor({60000, 60000, 50000});
  port.paintrect({0, 0, r.width(), r.height()});
  // Corners in order round the hexagon, so a prefix of the array is a shape too: the pattern fill
  // below takes the first three as a triangle.
  const Point hex[] = {{60, 20}, {100, 40}, {100, 80}, {60, 100}, {20, 80}, {20, 40}};
  // Multiplying by 257 repeats a byte in both halves of the 16-bit component (200 gives 0xC8C8),
  // so the 8-bit value is exact.
  port.rgbforecolor({200 * 257, 100 * 257, 50 * 257});
  port.paintpoly(hex, 6);
  port.rgbbackcolor({65535, 65535, 65535});
  port.rgbforecolor({0, 0, 40000});
  port.fillpoly(hex, 3, {{0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11}});
  port.rgbforecolor({0, 0, 0});
  port.pensize(2, 2);
  for (int i = 0; i < 6; i++) {
    port.moveto(hex[i].h, hex[i].v);
    // The modulo closes the outline: at i = 5 the line runs from (20, 40) back to (60, 20).
    port.lineto(hex[(i + 1) % 6].h, hex[(i + 1) % 6].v);
  }
  port.pensize(1, 1);
  port.frameoval({110, 10, 190, 90});
  // adMin keeps the lesser of each component, so the red and cyan lines come out black where they
  // cross, near (150, 105).
  port.penmode(PenMode::adMin);
  port.rgbforecolor({65535, 0, 0});
  port.moveto(120, 100);
  port.lineto(180, 110);
  port.rgbforecolor({0, 65535, 65535});
  port.moveto(120, 110);
  port.lineto(180, 100);
  port.penmode(PenMode::copy);
  port.rgbforecolor({0, 0, 0});
  port.textfont("Times");
  port.textsize(14);
  port.moveto(40, 118);
  port.drawstring("(100)");
}

class Png : public ModelTest {};

TEST_F(Png, RoundTripKeepsEveryPixelAndPassesPngcheck)
{
  Raster r;
  ASSERT_TRUE(r.create(200, 125, 32));
  testdrawing(r);
  const std::string path = tempDir("png") + "/qd_testdrawing.png";
  ASSERT_EQ(savepng(r, path.c_str()), 1);
  EXPECT_EQ(ui.count("message"), 0);
  // With VORIX_SHOTS set to a folder the picture is also kept there, to be looked at.
  if (const char* shots = std::getenv("VORIX_SHOTS")) {
    std::error_code ec;
    // The error_code overload doesn't throw, and ec is ignored, so a folder that can't be written
    // doesn't fail the test.
    std::filesystem::copy_file(path, std::string(shots) + "/qd_testdrawing.png",
                               std::filesystem::copy_options::overwrite_existing, ec);
  }

  // libpng's simplified reader needs a zeroed struct with the version set before the first call.
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&img, path.c_str())) << img.message;
  // Set between the two read calls: the first fills in the file's own format, and this asks for
  // conversion to 3 bytes a pixel. PNG_IMAGE_SIZE depends on it, here 200 * 125 * 3 = 75000 bytes.
  img.format = PNG_FORMAT_RGB;
  std::vector<png_byte> px(PNG_IMAGE_SIZE(img));
  ASSERT_TRUE(png_image_finish_read(&img, nullptr, px.data(), 0, nullptr)) << img.message;
  // Both sizes are asserted before the loop because its index assumes rows of 200 pixels.
  ASSERT_EQ(img.width, 200u);
  ASSERT_EQ(img.height, 125u);
  for (int y = 0; y < 125; y++)
    for (int x = 0; x < 200; x++) {
      // A row stride of 0 packed the rows without gaps, so pixel (1, 2) starts at byte (2 * 200 +
      // 1) * 3 = 1203.
      const png_byte* p = &px[(static_cast<std::size_t>(y) * 200 + x) * 3];
      ASSERT_EQ((static_cast<std::uint32_t>(p[0]) << 16) | (p[1] << 8) | p[2], r.rgb(x, y)) << x << "," << y;
    }
  EXPECT_EQ(std::system(("pngcheck -q '" + path + "' > /dev/null").c_str()), 0);
}

// 1- and 8-bit rasters are written through their colours too.
TEST_F(Png, OtherDepthsAreWrittenAsTheirColours)
{
  Raster r;
  ASSERT_TRUE(r.create(9, 2, 1));
  // At 1 bit a pixel, x = 8 is the first pixel of the row's second byte, and x = 7 the last of the
  // first.
  r.setpixel(8, 1, {0, 0, 0});
  const std::string path = tempDir("png") + "/bits.png";
  ASSERT_EQ(savepng(r, path.c_str()), 1);
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&img, path.c_str()));
  img.format = PNG_FORMAT_GRAY;
  std::vector<png_byte> px(PNG_IMAGE_SIZE(img));
  ASSERT_TRUE(png_image_finish_read(&img, nullptr, px.data(), 0, nullptr));
  // Grey is one byte a pixel, so row 1 starts at index 9 and this is pixel (8, 1).
  EXPECT_EQ(px[9 + 8], 0);
  EXPECT_EQ(px[9 + 7], 255);
}

TEST_F(Png, FailureIsReportedAndLeavesNoFile)
{
  Raster r;
  ASSERT_TRUE(r.create(4, 4, 32));
  const std::string dir = tempDir("pngfail");
  const std::string path = dir + "/missing/out.png";
  EXPECT_EQ(savepng(r, path.c_str()), 0);
  // Asserted, since the next line indexes the first message.
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].text, "Could not write the picture file " + path + ": No such file or directory");

  // the platform writer only gives the reason; showing it is the caller's part
  ui.clear();
  std::string why;
  EXPECT_EQ(writepng(r, path.c_str(), why), 0);
  EXPECT_EQ(why, "Could not write the picture file " + path + ": No such file or directory");
  EXPECT_EQ(ui.count("message"), 0);

  ui.clear();
  // Never created, so it has no pixels: saving it must fail with one message and leave no file.
  Raster none;
  EXPECT_EQ(savepng(none, (dir + "/none.png").c_str()), 0);
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_FALSE(std::filesystem::exists(dir + "/none.png"));

  // a full disk: /dev/full accepts the open and fails the writes
  ui.clear();
  if (std::filesystem::exists("/dev/full")) {
    EXPECT_EQ(savepng(r, "/dev/full"), 0);
    EXPECT_EQ(ui.count("message"), 1);
  }
}

}  // namespace
}  // namespace vx::test
