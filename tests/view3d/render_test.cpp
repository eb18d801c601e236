// The frame renderer off screen: backgrounds, the crystal in single and paired
// pictures, translucent faces, the light, the kept-bitmap and port outputs of the same
// picture, and an off-screen context that cannot be made.
#include "view3d/render.h"

#include <GL/gl.h>

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/modes.h"
#include "core/packedcolour.h"
#include "core/state_block.h"
#include "files/datafile.h"
#include "files/startup.h"
#include "platform/gloff.h"
#include "platform/qd_raster.h"
#include "support/fixture.h"
#include "support/samples.h"
#include "view3d/glpixels.h"
#include "view3d/glstate.h"

namespace vx {
namespace {

using test::GlPicture;
using test::hex;
using test::kGlH;
using test::kGlW;

constexpr std::uint32_t kWhite = 0xFFFFFFu;
constexpr GLenum kNoError = GL_NO_ERROR;
constexpr int kBackground = 0x00C81E14;  // packed: red 20, green 30, blue 200
constexpr std::uint32_t kBackgroundRgb = 0x141EC8u;

class RenderTest : public test::ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    initdefaults();
    r3 = Render3d{};
    load("halite.vxm");
    sb.drawwh[0] = kGlW;
    sb.drawwh[1] = kGlH;
    sb.xcen = kGlW / 2.0;
    sb.ycen = kGlH / 2.0;
    sb.drawmode = kDrawGL;
    sb.bgcolor = kBackground;
    sb.outmode = kOutScreen;
  }
  void TearDown() override
  {
    gl::gloffail = nullptr;
    ModelTest::TearDown();
  }

  static void load(const char* name) { ASSERT_TRUE(test::loadsample(name)) << name; }

  // The picture of the drawing area through the renderer, in a fresh raster.
  static qd::Raster frame()
  {
    GlPicture pic;
    EXPECT_TRUE(pic.ok());
    if (!pic.ok()) return {};
    glrenderframe(0, false);
    EXPECT_EQ(pic.finish(), kNoError);
    return pic.raster;
  }

  static bool differs(const qd::Raster& a, const qd::Raster& b)
  {
    for (int y = 0; y < a.height(); y++)
      for (int x = 0; x < a.width(); x++)
        if (a.rgb(x, y) != b.rgb(x, y)) return true;
    return false;
  }

  // Pixels of other than the background colour in the columns x0..x1.
  static int crystalpixels(const qd::Raster& r, int x0, int x1)
  {
    int n = 0;
    for (int y = 0; y < r.height(); y++)
      for (int x = x0; x <= x1; x++) n += r.rgb(x, y) != kBackgroundRgb;
    return n;
  }

  static std::vector<std::uint32_t> corners(const qd::Raster& r)
  {
    const int w = r.width() - 1, h = r.height() - 1;
    return {r.rgb(0, 0), r.rgb(w, 0), r.rgb(0, h), r.rgb(w, h)};
  }
};

TEST_F(RenderTest, CornersShowTheBackgroundOrWhite)
{
  struct Case {
    const char* what;
    int curmono, background;
    std::uint32_t want;
  } cases[] = {
      {"background colour", 0, 1, kBackgroundRgb},
      {"black and white", 1, 1, kWhite},
      {"no background", 0, 0, kWhite},
  };
  for (const Case& c : cases) {
    sb.curmono = c.curmono;
    GlPicture pic;
    ASSERT_TRUE(pic.ok());
    glrender(0, 0, kGlH, c.background);
    ASSERT_EQ(pic.finish(), kNoError) << c.what;
    for (std::uint32_t v : corners(pic.raster)) EXPECT_EQ(v, c.want) << c.what << ": " << hex(v);
  }
}

TEST_F(RenderTest, SingleShowsTheCrystalInTheMiddleAndPairsBesideEachOther)
{
  cb.glopacity = 1;
  struct Case {
    const char* what;
    int drawmode, persp;
    std::vector<int> crystal, empty;  // columns through the middle row
  } cases[] = {
      {"single", kDrawGL, 0, {60, 55, 65}, {5, 115}},
      {"single in perspective", kDrawGL, 1, {60, 55, 65}, {5, 115}},
      {"pair", kDrawGLStereo, 0, {30, 90}, {3, 60, 117}},
      {"pair in perspective", kDrawGLStereo, 1, {30, 90}, {3, 60, 117}},
      // Quad-buffered stereo on a context without left and right buffers: the pair.
      {"quad without buffers", kDrawQuadStereo, 0, {30, 90}, {3, 60, 117}},
  };
  for (const Case& c : cases) {
    sb.drawmode = c.drawmode;
    sb.persp = c.persp;
    const qd::Raster r = frame();
    ASSERT_FALSE(r.empty());
    for (int x : c.crystal) EXPECT_NE(r.rgb(x, 45), kBackgroundRgb) << c.what << " column " << x;
    for (int x : c.empty) EXPECT_EQ(r.rgb(x, 45), kBackgroundRgb) << c.what << " column " << x;
    for (std::uint32_t v : corners(r)) EXPECT_EQ(v, kBackgroundRgb) << c.what;
    if (c.drawmode != kDrawGL) {
      // The two eyes see the cube from slightly different sides; each half holds one.
      const int left = crystalpixels(r, 0, 59), right = crystalpixels(r, 60, 119);
      EXPECT_GT(left, 100) << c.what;
      EXPECT_NEAR(left, right, left / 5) << c.what;
    }
  }
}

TEST_F(RenderTest, TranslucentFacesBlendWithTheBackground)
{
  cb.showsym = 0;  // the sample shows its symmetry elements: no centre sphere here
  cb.glopacity = 1;
  const qd::Raster opaque = frame();
  cb.glopacity = 0.5;
  const qd::Raster half = frame();
  ASSERT_FALSE(opaque.empty());
  ASSERT_FALSE(half.empty());
  const std::uint32_t o = opaque.rgb(60, 45), h = half.rgb(60, 45);
  // Red 20 and blue 200 in the background against a white cube.
  EXPECT_GT(test::red(o), test::red(h) + 20) << hex(o) << " " << hex(h);
  EXPECT_GT(test::red(h), 20 + 20) << hex(h);
  EXPECT_GT(test::blue(h), test::red(h)) << "the blue background shows through: " << hex(h);
}

TEST_F(RenderTest, NoLightDirectionLightsFromTheDefault)
{
  cb.glopacity = 1;
  cb.lightdir[0] = -0.2;
  cb.lightdir[1] = 0.2;
  cb.lightdir[2] = 0.6;
  const qd::Raster lit = frame();
  cb.lightdir[0] = cb.lightdir[1] = cb.lightdir[2] = 0;
  const qd::Raster none = frame();
  ASSERT_FALSE(lit.empty());
  EXPECT_FALSE(differs(lit, none));
  EXPECT_NE(none.rgb(60, 45), 0u);
  EXPECT_NE(none.rgb(60, 45), kBackgroundRgb);
  // Another light direction shades the faces otherwise.
  cb.lightdir[0] = 0;
  cb.lightdir[2] = -1;
  EXPECT_TRUE(differs(lit, frame()));
}

TEST_F(RenderTest, PortOfTheWholePictureEqualsTheKeptBitmap)
{
  cb.showsym = 0;  // translucent mirror planes would take each output's background
  // An opaque coloured crystal: its pixels do not depend on the background.
  cb.glopacity = 1;
  cb.xtlcolor(1) = rgbpack(200, 120, 40);
  struct Case {
    const char* what;
    int outmode, prbackgr;
    std::uint32_t corner;
  } cases[] = {
      {"screen", kOutScreen, 0, kBackgroundRgb},
      {"printing with background", kOutPrinter, 1, kBackgroundRgb},
      {"printing without background", kOutPrinter, 0, kWhite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sb.outmode = kOutScreen;
    qd::Raster bitmap, port;
    ASSERT_TRUE(bitmap.create(kGlW, kGlH, 32));
    ASSERT_TRUE(port.create(kGlW, kGlH, 32));
    ASSERT_TRUE(glrenderbitmap(bitmap.pixels(), bitmap.rowbytes(), 32));
    EXPECT_EQ(glframeerror(), kNoError);
    EXPECT_EQ(sb.outmode, kOutScreen);
    sb.outmode = c.outmode;
    sb.prbackgr = c.prbackgr;
    ASSERT_TRUE(glrenderport(kGlW / 2.0, 0, kGlH, kGlH, port.pixels(), port.rowbytes(), 32));
    EXPECT_EQ(glframeerror(), kNoError);
    EXPECT_EQ(sb.outmode, c.outmode) << "the port keeps the output kind";
    for (std::uint32_t v : corners(port)) EXPECT_EQ(v, c.corner) << hex(v);
    int crystal = 0, differ = 0;
    for (int y = 0; y < kGlH; y++)
      for (int x = 0; x < kGlW; x++) {
        const std::uint32_t a = bitmap.rgb(x, y), b = port.rgb(x, y);
        if (a == kBackgroundRgb) {
          differ += b != c.corner;
        } else {
          crystal++;
          differ += a != b;
        }
      }
    EXPECT_GT(crystal, 1000);
    EXPECT_EQ(differ, 0);
  }
}

TEST_F(RenderTest, NoContextSaysSoOnceAndLeavesThePixels)
{
  gl::gloffail = [](const char*) { return true; };
  struct Case {
    const char* what;
    bool port;
  } cases[] = {{"bitmap", false}, {"port", true}};
  for (const Case& c : cases) {
    ui.clear();
    std::vector<std::uint8_t> px(static_cast<std::size_t>(kGlW) * 4 * kGlH, 0xAB);
    const bool ok = c.port ? glrenderport(kGlW / 2.0, 0, kGlH, kGlH, px.data(), kGlW * 4, 32)
                           : glrenderbitmap(px.data(), kGlW * 4, 32);
    EXPECT_FALSE(ok) << c.what;
    const auto msgs = ui.of("message");
    ASSERT_EQ(msgs.size(), 1u) << c.what;
    EXPECT_EQ(msgs[0].title, "Message");
    EXPECT_EQ(msgs[0].text, "OpenGL setup failed");
    int touched = 0;
    for (std::uint8_t b : px) touched += b != 0xAB;
    EXPECT_EQ(touched, 0) << c.what;
  }
}

}  // namespace
}  // namespace vx
