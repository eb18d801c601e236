// The frame renderer off screen: backgrounds, the crystal in single and paired
// pictures, translucent faces, the faces two individuals share, the light, the
// kept-bitmap and port outputs of the same picture, and an off-screen context that
// cannot be made.
#include "view3d/render.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/modes.h"
#include "core/packedcolour.h"
#include "core/state_block.h"
#include "devsupport/crystal.h"
#include "files/datafile.h"
#include "files/startup.h"
#include "platform/gloff.h"
#include "platform/qd_png.h"
#include "platform/qd_raster.h"
#include "support/fixture.h"
#include "support/hull2d.h"
#include "support/samples.h"
#include "view3d/frame.h"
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

// The faces of the individuals of a twin that lie in one plane: where they overlap, the
// later face lies evenly over the earlier one, at every pixel: opaque it covers it,
// translucent it blends over it as over any face behind it. Drawn at one depth the two
// fought over the pixels: speckles of the earlier face alone in the blend of both, or
// in the later face's colour opaque. The colour of the overlap follows from the colours
// of the two faces where each shows alone and the opacity.
class SharedFaceTest : public RenderTest {
protected:
  static constexpr int kW = 400, kH = 300;
  static constexpr double kMargin = 2.5;  // pixels kept clear of every outline

  // The view of the pictures, once the crystal is calculated.
  static void view()
  {
    sb.drawwh[0] = kW;
    sb.drawwh[1] = kH;
    sb.xcen = kW / 2.0;
    sb.ycen = kH / 2.0;
    sb.persp = 0;
    sb.drawmode = kDrawGL;
    sb.outmode = kOutScreen;
    sb.curmono = 0;
    sb.bgcolor = rgbpack(255, 255, 255);
    cb.showsym = 0;
    cb.labels = 0;
    cb.showaxes = 0;
    cb.gledges = 0;  // the faces alone: no outlines over them
  }

  // Where the model point (y across, z up) shows in a single orthographic frame, in
  // pixels from the top left corner of the picture.
  static test::Pt pixelof(const GlFrame& fr, double y, double z)
  {
    const GlEye& e = fr.eyes[0];
    const double x = e.viewport[0] + (y - fr.box[0]) / (fr.box[1] - fr.box[0]) * e.viewport[2];
    const double up = e.viewport[1] + (z - fr.box[2]) / (fr.box[3] - fr.box[2]) * e.viewport[3];
    return {x, kH - up};
  }

  // The outline of face f on the picture: the hull of the corners on it.
  static test::Hull outline(const GlFrame& fr, int f)
  {
    std::vector<test::Pt> pts;
    for (int c = 1; c <= cb.ncorn; c++)
      for (int s = 1; s <= cb.cornnf(c); s++)
        if (cb.cornface(s, c) == f) pts.push_back(pixelof(fr, cb.cornxyz(2, c), cb.cornxyz(3, c)));
    return test::hull(pts);
  }

  static bool oneplane(int f, int g)
  {
    for (int k = 1; k <= 3; k++)
      if (std::fabs(cb.facenorm(k, f) - cb.facenorm(k, g)) > 1e-6) return false;
    return std::fabs(cb.facedist(f) - cb.facedist(g)) < 1e-6;
  }

  static void keep(const qd::Raster& r, const std::string& name)
  {
    const char* dir = std::getenv("VORIX_SHOTS");
    std::string why;
    if (dir) qd::writepng(r, (std::string(dir) + "/" + name + ".png").c_str(), why);
  }

  // The one colour of a set of pixels (0 when they are not even).
  static std::uint32_t even(const std::map<std::uint32_t, int>& counts)
  {
    return counts.size() == 1 ? counts.begin()->first : 0;
  }

  // What the overlaps of the picture hold: the pairs looked at, those of them whose
  // colour follows from the faces alone, their pixels, and the speckles: pixels not in
  // the colour of the later face over the earlier one.
  struct Overlaps {
    int pairs = 0, known = 0, pixels = 0, speckles = 0;
    std::string says;
  };

  // The picture at the opacity (kept as NAME.png with VORIX_SHOTS set) and its
  // overlaps.
  static Overlaps look(const std::string& name, double opacity)
  {
    Overlaps out;
    cb.glopacity = opacity;
    GlPicture pic(kW, kH);
    EXPECT_TRUE(pic.ok());
    if (!pic.ok()) return out;
    glrenderframe(0, false);
    EXPECT_EQ(pic.finish(), kNoError);
    keep(pic.raster, name);
    FrameArgs args;
    args.lastrow = kH;
    const GlFrame fr = glframe(args);
    EXPECT_EQ(fr.projection, GlProjection::kOrtho);

    std::vector<int> front;
    std::vector<test::Hull> hulls(static_cast<std::size_t>(cb.nface) + 1);
    for (int f = 1; f <= cb.nface; f++)
      if (cb.facenorm(1, f) > 0.01) {
        front.push_back(f);
        hulls[static_cast<std::size_t>(f)] = outline(fr, f);
      }
    // The projection places the crystal where the picture has it: no crystal pixel
    // lies outside every face turned to the viewer.
    int stray = 0;
    for (int y = 0; y < kH; y++)
      for (int x = 0; x < kW; x++) {
        if (pic.at(x, y) == kWhite) continue;
        bool in = false;
        for (int f : front) in = in || test::depthin(hulls[static_cast<std::size_t>(f)], {x + 0.5, y + 0.5}) > -1.5;
        stray += !in;
      }
    EXPECT_EQ(stray, 0) << "the picture and the projection of the corners disagree";
    if (stray) return out;

    for (int f : front)
      for (int g : front) {
        if (f >= g || cb.facextl(f) == cb.facextl(g) || !oneplane(f, g)) continue;
        // g is drawn after f. Pixels of each face alone and of the overlap, clear of
        // every other face turned to the viewer and of the outlines.
        std::map<std::uint32_t, int> fonly, gonly;
        std::vector<std::uint32_t> overlap;
        for (int y = 0; y < kH; y++)
          for (int x = 0; x < kW; x++) {
            const test::Pt p{x + 0.5, y + 0.5};
            const double inf = test::depthin(hulls[static_cast<std::size_t>(f)], p);
            const double ing = test::depthin(hulls[static_cast<std::size_t>(g)], p);
            if (std::fabs(inf) < kMargin || std::fabs(ing) < kMargin || (inf < 0 && ing < 0)) continue;
            bool clear = true;
            for (int h : front)
              if (h != f && h != g) clear = clear && test::depthin(hulls[static_cast<std::size_t>(h)], p) < -kMargin;
            if (!clear) continue;
            if (inf < 0)
              gonly[pic.at(x, y)]++;
            else if (ing < 0)
              fonly[pic.at(x, y)]++;
            else
              overlap.push_back(pic.at(x, y));
          }
        if (overlap.size() < 50) continue;
        const std::string faces = "faces " + std::to_string(f) + " and " + std::to_string(g);
        // Where each face shows alone somewhere, the colour of the overlap follows: g's
        // own colour blends over f's picture as g alone blends over the white
        // background. Otherwise the overlap is in one colour at least: its commonest.
        std::uint32_t colour = 0;
        if (!fonly.empty() && !gonly.empty()) {
          const std::uint32_t fcol = even(fonly), gcol = even(gonly);
          EXPECT_NE(fcol, 0u) << faces << ": face " << f << " alone is not even";
          EXPECT_NE(gcol, 0u) << faces << ": face " << g << " alone is not even";
          if (!fcol || !gcol) continue;
          for (int shift : {16, 8, 0}) {
            const double fc = (fcol >> shift) & 255, gc = (gcol >> shift) & 255;
            colour |= static_cast<std::uint32_t>(std::clamp(std::lround(gc + (1 - opacity) * (fc - 255)), 0L, 255L))
                      << shift;
          }
          out.known++;
        } else {
          std::map<std::uint32_t, int> counts;
          for (std::uint32_t c : overlap) counts[c]++;
          int most = 0;
          for (const auto& [c, n] : counts)
            if (n > most) most = n, colour = c;
        }
        int speckles = 0;
        for (std::uint32_t c : overlap) speckles += !test::near(c, colour, 2);
        out.pairs++;
        out.pixels += static_cast<int>(overlap.size());
        out.speckles += speckles;
        out.says += faces + ": " + std::to_string(speckles) + " of " + std::to_string(overlap.size()) + " pixels not " +
                    hex(colour) + "; ";
      }
    return out;
  }
};

// The orthoclase Carlsbad twin as it opens and turned, and the Dauphine twin of quartz,
// whose prism faces the two individuals share.
TEST_F(SharedFaceTest, OverlapShowsTheLaterFaceEvenlyOverTheEarlier)
{
  struct Case {
    const char* name;
    bool quartz;
    double axis[3], degrees;
  } cases[] = {
      {"carlsbad", false, {0, 0, 1}, 0},
      {"carlsbad-turned", false, {0, 0, 1}, 25},
      {"dauphine", true, {0, 1, 1}, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.quartz)
      ASSERT_TRUE(test::opendauphine());
    else
      load("orthoclase-carlsbad.vxm");
    ASSERT_EQ(cb.nxtl, 2);
    if (c.degrees != 0) dev::turnmodel(c.axis[0], c.axis[1], c.axis[2], c.degrees);
    view();
    for (double opacity : {0.5, 1.0}) {
      const Overlaps o = look(std::string("shared-") + c.name + (opacity < 1 ? "-translucent" : "-opaque"), opacity);
      EXPECT_GE(o.pairs, 1) << "opacity " << opacity << ": no pair of faces in one plane to look at";
      if (!c.quartz) {
        EXPECT_GE(o.known, 1) << "opacity " << opacity << ": no face alone to compare with";
      }
      EXPECT_EQ(o.speckles, 0) << "opacity " << opacity << ": " << o.says;
    }
  }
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
