// Off-screen OpenGL contexts: read-back into the caller's pixels (colour, row order, row
// bytes, both depths), one kept context per size with a fresh state each use, the
// maximum viewport query and refusals. Runs without a display.
#include "platform/gloff.h"

#include <gtest/gtest.h>

#define EGL_NO_X11
#define MESA_EGL_NO_X11_HEADERS
#include <EGL/egl.h>
#include <GL/gl.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/state_block.h"
#include "output/bands.h"
#include "platform/qd_raster.h"

namespace vx::gl {
namespace {

// Unequal sides, so a read-back that swapped width and height would not pass. A tightly packed
// 32-bit row is W * 4 = 480 bytes.
constexpr int W = 120, H = 90;

std::uint32_t pixel32(const std::vector<std::uint8_t>& buf, int rowbytes, int x, int y)
{
  // The buffer is plain bytes, so the pixel is copied out as a word in the machine's own byte
  // order and compared whole, top byte included.
  std::uint32_t v;
  std::memcpy(&v, buf.data() + static_cast<std::size_t>(y) * rowbytes + 4 * x, 4);
  return v;
}

TEST(GlOff, ClearedColourFillsEveryPixelAndLeavesRowPaddingAlone)
{
  // The fourth colour has three different components (51, 153, 204, which is 0x3399CC), so
  // exchanged channels show up; the primaries alone show which channel is wrong.
  struct Case {
    int r, g, b;
  } cases[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {51, 153, 204}, {255, 255, 255}};
  const int rowbytes = W * 4 + 20;  // padded rows: the read-back must follow the row bytes
  for (const Case& c : cases) {
    // 0xA5 marks bytes nobody has written: bytes 480 to 499 of each 500-byte row must still hold
    // it at the end.
    std::vector<std::uint8_t> buf(static_cast<std::size_t>(rowbytes) * H, 0xA5);
    GlOff* ctx = gloffcreate(buf.data(), rowbytes, W, H, 32);
    ASSERT_NE(ctx, nullptr) << "no off-screen context";
    glClearColor(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // The buffer is inspected only after this call; by then the pixels must have reached the
    // caller's memory and no context may be left current.
    gloffdestroy(ctx);
    EXPECT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT);
    // The whole word is compared, so the top byte must be zero although the clear used an alpha of
    // 1.
    const std::uint32_t want = (static_cast<std::uint32_t>(c.r) << 16) | (c.g << 8) | c.b;
    int wrong = 0, padding = 0;
    for (int y = 0; y < H; y++) {
      for (int x = 0; x < W; x++) wrong += pixel32(buf, rowbytes, x, y) != want;
      for (int k = W * 4; k < rowbytes; k++) padding += buf[static_cast<std::size_t>(y) * rowbytes + k] != 0xA5;
    }
    EXPECT_EQ(wrong, 0) << c.r << " " << c.g << " " << c.b;
    EXPECT_EQ(padding, 0) << "bytes past the row's pixels were written";
  }
}

// The 16-bit band of the printer: each pixel the raster's own x-5-5-5 of the colour.
TEST(GlOff, SixteenBitBandHoldsTheRastersOwnPixels)
{
  const qd::RGBColor colours[] = {{65535, 0, 0}, {0x3333, 0x9999, 0xCCCC}, {0x0808, 0xF0F0, 0x7878}};
  for (const qd::RGBColor& col : colours) {
    // The one-pixel raster turns the same colour into 16 bits through setpixel, so the expected
    // value follows the raster's own rounding instead of a formula repeated here.
    qd::Raster band, want;
    ASSERT_TRUE(band.create(W, H, 16));
    ASSERT_TRUE(want.create(1, 1, 16));
    want.setpixel(0, 0, col);
    // The row bytes come from the raster, which decides how its rows are laid out, and are not
    // worked out from W.
    GlOff* ctx = gloffcreate(band.pixels(), band.rowbytes(), W, H, 16);
    ASSERT_NE(ctx, nullptr);
    glClearColor(col.red / 65535.0f, col.green / 65535.0f, col.blue / 65535.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    gloffdestroy(ctx);
    int wrong = 0;
    for (int y = 0; y < H; y++)
      for (int x = 0; x < W; x++) wrong += band.rgb(x, y) != want.rgb(0, 0);
    EXPECT_EQ(wrong, 0) << std::hex << want.rgb(0, 0);
  }
}

// A right triangle over the upper left quarter of the picture (OpenGL's y runs upwards):
// read back top row first it lies in the left half, its wide side at the top.
TEST(GlOff, TriangleInTheLeftHalfReadsBackUprightAndOnlyThere)
{
  qd::Raster r;
  ASSERT_TRUE(r.create(W, H, 32));
  GlOff* ctx = gloffcreate(r.pixels(), r.rowbytes(), W, H, 32);
  ASSERT_NE(ctx, nullptr);
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // One unit is one pixel with y = 0 at the bottom, so the vertices below are the top left corner,
  // the middle of the top edge and the bottom left corner.
  glOrtho(0, W, 0, H, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glColor3f(0, 0, 1);
  glBegin(GL_TRIANGLES);
  glVertex2f(0, H);
  glVertex2f(W / 2.0f, H);
  glVertex2f(0, 0);
  glEnd();
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  gloffdestroy(ctx);

  int blue = 0, outside = 0;
  for (int y = 0; y < H; y++)
    for (int x = 0; x < W; x++) {
      const std::uint32_t v = r.rgb(x, y);
      if (v == 0x0000FFu) {
        blue++;
        if (x >= W / 2) outside++;
      } else {
        // Each pixel that is not the triangle's blue must be pure white, so a blended edge pixel
        // fails as well.
        EXPECT_EQ(v, 0xFFFFFFu) << x << "," << y;
      }
    }
  EXPECT_EQ(outside, 0) << "triangle pixels in the right half";
  // The area is 60 * 90 / 2 = 2700 pixels; the slack of 60 + 90 = 150 allows for how pixels along
  // the slanted edge are counted.
  EXPECT_NEAR(blue, W / 2 * H / 2, W / 2 + H) << "area of the triangle";
  EXPECT_EQ(r.rgb(5, 5), 0x0000FFu) << "top left corner inside";
  // Row 5 lies near y = 84.5, where the slanted edge is at about x = 56, so x = 30 is inside; row
  // 80 lies near y = 9.5 with the edge at about x = 6, so it is outside. An upside-down read-back
  // would fail both checks.
  EXPECT_EQ(r.rgb(30, 5), 0x0000FFu) << "the wide side is at the top";
  EXPECT_EQ(r.rgb(30, 80), 0xFFFFFFu) << "the narrow end is at the bottom";
}

TEST(GlOff, OneContextIsKeptPerSizeAndEachUseStartsFresh)
{
  std::vector<std::uint32_t> big(W * H), small(60 * 40);
  // Contexts kept by earlier tests are dropped first, otherwise the count of 2 further down would
  // include them.
  gloffreleaseall();

  GlOff* a = gloffcreate(big.data(), W * 4, W, H, 32);
  ASSERT_NE(a, nullptr);
  const EGLContext ea = eglGetCurrentContext();
  // Leave changed state behind: the next use of this size must not see it.
  glClearColor(1, 0, 0, 1);
  glEnable(GL_DEPTH_TEST);
  glMatrixMode(GL_PROJECTION);
  glOrtho(0, 10, 0, 10, -1, 1);
  gloffdestroy(a);

  // A second size is used in between, so the first context has to be found again among the kept
  // ones and not merely be the last one used.
  GlOff* b = gloffcreate(small.data(), 60 * 4, 60, 40, 32);
  ASSERT_NE(b, nullptr);
  const EGLContext eb = eglGetCurrentContext();
  GLint vp[4] = {};
  // The viewport must follow the new band of 60 x 40 and not stay at the larger size used before.
  glGetIntegerv(GL_VIEWPORT, vp);
  EXPECT_EQ(vp[2], 60);
  EXPECT_EQ(vp[3], 40);
  gloffdestroy(b);

  GlOff* c = gloffcreate(big.data(), W * 4, W, H, 32);
  ASSERT_NE(c, nullptr);
  // The pointer can be compared after gloffdestroy because that call puts the context by for its
  // size instead of freeing it.
  EXPECT_EQ(c, a) << "the same size reuses its context";
  EXPECT_EQ(eglGetCurrentContext(), ea);
  EXPECT_NE(a, b);
  EXPECT_NE(ea, eb) << "two sizes, two contexts";
  EXPECT_EQ(gloffkept(), 2);

  GLfloat clear[4] = {-1, -1, -1, -1};
  // OpenGL's initial clear colour is zero in all four components, so the red and the alpha of 1
  // set in the first use must both be gone.
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
  EXPECT_EQ(clear[0], 0.0f);
  EXPECT_EQ(clear[3], 0.0f);
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
  GLfloat proj[16];
  glGetFloatv(GL_PROJECTION_MATRIX, proj);
  // The glOrtho call of the first use would have left 2 / 10 = 0.2 here.
  EXPECT_EQ(proj[0], 1.0f) << "projection back to identity";
  GLint mode = 0;
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  EXPECT_EQ(mode, GL_MODELVIEW);
  glGetIntegerv(GL_VIEWPORT, vp);
  EXPECT_EQ(vp[2], W);
  EXPECT_EQ(vp[3], H);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  gloffdestroy(c);
}

TEST(GlOff, MaximumViewportIsStoredOnlyAbove2048)
{
  // The limits sit in the shared state block, so they are saved here and put back at the end for
  // the tests that follow.
  const int saved[2] = {sb.glmaxwh[0], sb.glmaxwh[1]};
  struct Case {
    int dims[2];
    int want[2];
  } cases[] = {{{4096, 4096}, {4096, 4096}}, {{1024, 1024}, {2048, 2048}},
               {{16384, 2048}, {16384, 2048}}, {{0, 8192}, {2048, 8192}}};
  for (const Case& c : cases) {
    // Both limits go back to 2048 for each case, and each dimension is judged by itself: {0, 8192}
    // keeps 2048 for the width and stores 8192 for the height.
    sb.glmaxwh[0] = sb.glmaxwh[1] = 2048;
    storemaxviewport(c.dims);
    EXPECT_EQ(sb.glmaxwh[0], c.want[0]) << c.dims[0];
    EXPECT_EQ(sb.glmaxwh[1], c.want[1]) << c.dims[1];
  }

  // What this machine's OpenGL reports, asked through a context of our own.
  std::vector<std::uint32_t> px(W * H);
  GlOff* ctx = gloffcreate(px.data(), W * 4, W, H, 32);
  ASSERT_NE(ctx, nullptr);
  GLint dims[2] = {};
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, dims);
  gloffdestroy(ctx);
  ASSERT_GT(dims[0], 0);

  // Counted after our own context has been put by, so that equality later shows that the query
  // added none.
  const int kept = gloffkept();
  int got[2] = {0, 0};
  EXPECT_TRUE(glmaxviewport(got));
  EXPECT_EQ(got[0], dims[0]);
  EXPECT_EQ(got[1], dims[1]);
  sb.glmaxwh[0] = sb.glmaxwh[1] = 2048;
  storemaxviewport(got);
  EXPECT_EQ(sb.glmaxwh[0], std::max(2048, dims[0]));
  EXPECT_EQ(sb.glmaxwh[1], std::max(2048, dims[1]));
  EXPECT_EQ(gloffkept(), kept) << "the query's context is not kept";
  EXPECT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT);

  // Without a context the query fails and leaves the dimensions as they were.
  gloffreleaseall();
  // The hook is asked with the name of a step, and returning true makes that step fail.
  gloffail = [](const char* step) { return std::strcmp(step, "context") == 0; };
  // No real query gives -1, so finding it afterwards proves that the array was not touched.
  int none[2] = {-1, -1};
  EXPECT_FALSE(glmaxviewport(none));
  gloffail = nullptr;
  EXPECT_EQ(none[0], -1);
  EXPECT_EQ(none[1], -1);
  sb.glmaxwh[0] = saved[0];
  sb.glmaxwh[1] = saved[1];
}

// Each refused step gives null and no current context, and the next attempt works.
TEST(GlOff, FailingStepGivesNullAndTheNextAttemptWorks)
{
  std::vector<std::uint32_t> px(W * H);
  for (const char* step : {"display", "init", "config", "context", "current", "framebuffer"}) {
    // With a context of this size still kept, creation could reuse it and never reach the step
    // that is meant to fail.
    gloffreleaseall();
    gloffail = [step](const char* s) { return std::strcmp(s, step) == 0; };
    EXPECT_EQ(gloffcreate(px.data(), W * 4, W, H, 32), nullptr) << step;
    gloffail = nullptr;
    EXPECT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT) << step;
    // A context that failed halfway must not be counted among the kept ones.
    EXPECT_EQ(gloffkept(), 0) << step;
    GlOff* ctx = gloffcreate(px.data(), W * 4, W, H, 32);
    ASSERT_NE(ctx, nullptr) << "after " << step;
    gloffdestroy(ctx);
  }
  // A kept context that cannot be made current again.
  gloffail = [](const char* s) { return std::strcmp(s, "current") == 0; };
  // The last round of the loop left a context of this size behind, so this call takes the reuse
  // path, where making it current can still fail.
  EXPECT_EQ(gloffcreate(px.data(), W * 4, W, H, 32), nullptr);
  gloffail = nullptr;
  EXPECT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT);
  gloffreleaseall();
}

TEST(GlOff, BadBandsAreRefused)
{
  std::vector<std::uint32_t> px(W * H);
  // The row bytes of 479 and 238 fall just short of the 480 and 240 that W pixels need. The last
  // case has consistent row bytes but is 1048576 pixels wide, far beyond px, so it must be refused
  // before anything is written.
  struct Case {
    bool null;
    int rowbytes, width, height, bits;
  } cases[] = {{true, W * 4, W, H, 32},   {false, W * 4, 0, H, 32},   {false, W * 4, W, -1, 32},
               {false, W * 4, W, H, 24},  {false, W * 4, W, H, 8},    {false, W * 4 - 1, W, H, 32},
               {false, W * 2 - 2, W, H, 16}, {false, (1 << 20) * 4, 1 << 20, 1, 32}};
  for (const Case& c : cases) {
    GlOff* ctx = gloffcreate(c.null ? nullptr : px.data(), c.rowbytes, c.width, c.height, c.bits);
    EXPECT_EQ(ctx, nullptr) << c.width << "x" << c.height << " bits " << c.bits << " rowbytes " << c.rowbytes;
    EXPECT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT);
  }
  // Destroying null must be harmless, and reading back from null must report failure.
  gloffdestroy(nullptr);
  EXPECT_FALSE(gloffread(nullptr));
}

}  // namespace
}  // namespace vx::gl
