// Scene set-up of the tiles of a banded OpenGL output: the projection of each tile and
// eye, how tiles join, the light table, the background, and where a short band's rows
// land. Rendered off screen; every frame checks glGetError and probes pixels.
#include "view3d/band3d.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/modes.h"
#include "core/packedcolour.h"
#include "core/state_block.h"
#include "platform/gloff.h"
#include "platform/qd_raster.h"
#include "support/fixture.h"

namespace vx {
namespace {

constexpr int W = 120, H = 90;
constexpr double kTol = 1e-9;
// The fitted half height of a +-1 extent at fit margin 0.96.
constexpr double kV = 1 / 0.96;

class BandSceneTest : public test::ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    sb.drawwh[0] = 400;  // the screen's drawing area: a tile must not take it over
    sb.drawwh[1] = 300;
    sb.drawmode = kDrawGL;
    sb.fitmarg = 0.96;
    sb.rescale = 1;
    sb.autocen = 1;
    sb.scalemode = 1;
    sb.stangle = 6;
    sb.perspdist = 10;
    sb.maxdepth = 1;
    sb.bbox[0] = sb.bbox[2] = 1;
    sb.bbox[1] = sb.bbox[3] = -1;
    sb.bgcolor = rgbpack(20, 40, 200);
    sb.nlight = 0;
  }
  void TearDown() override
  {
    gl::gloffail = nullptr;
    ModelTest::TearDown();
  }

  // A light record: colour, divisor (field 9), position or direction, kind.
  static void light(int i, double r, double g, double b, double divisor, double x, double y, double z, double kind)
  {
    double* l = sb.lights[i];
    for (int k = 0; k < 16; k++) l[k] = 0;
    l[3] = r;
    l[4] = g;
    l[5] = b;
    l[9] = divisor;
    l[12] = x;
    l[13] = y;
    l[14] = z;
    l[15] = kind;
  }

  // Renders a tile of the whole picture W x H into a fresh raster; `after` runs with the
  // tile's context still current (to read state or draw a probe).
  template <typename After>
  void tile(qd::Raster& px, double firstrow, double lastrow, double firstcol, double lastcol, int background,
            After after)
  {
    ASSERT_TRUE(px.create(W, H, 32));
    gl::GlOff* ctx = gl::gloffcreate(px.pixels(), px.rowbytes(), W, H, 32);
    ASSERT_NE(ctx, nullptr) << "no off-screen context";
    glscene(0, W / 2.0, H / 2.0, firstrow, lastrow, firstcol, lastcol, background);
    after();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    gl::gloffdestroy(ctx);
  }

  // An unlit square over the whole view at depth 0 in the colour given, drawn through the
  // tile's own projection: it shows exactly where the tile's viewports are.
  static void probe(float r, float g, float b)
  {
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glColor3f(r, g, b);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glBegin(GL_QUADS);
    glVertex3d(-100, -100, 0);
    glVertex3d(100, -100, 0);
    glVertex3d(100, 100, 0);
    glVertex3d(-100, 100, 0);
    glEnd();
  }

  // A lit square facing the viewer with a white diffuse material and no other light
  // than the table's: its colour is what the lights give.
  static void litprobe()
  {
    const GLfloat none[4] = {0, 0, 0, 1}, white[4] = {1, 1, 1, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, white);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, white);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, none);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, none);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glNormal3d(0, 0, 1);
    glBegin(GL_QUADS);
    glVertex3d(-100, -100, 0);
    glVertex3d(100, -100, 0);
    glVertex3d(100, 100, 0);
    glVertex3d(-100, 100, 0);
    glEnd();
  }

  // left, right, bottom, top of the orthographic box now on the projection matrix.
  static void orthobox(double box[4])
  {
    GLdouble m[16];
    glGetDoublev(GL_PROJECTION_MATRIX, m);
    box[0] = (-1 - m[12]) / m[0];
    box[1] = (1 - m[12]) / m[0];
    box[2] = (-1 - m[13]) / m[5];
    box[3] = (1 - m[13]) / m[5];
  }
};

// --- the tile's projection, without OpenGL -----------------------------------------------

TEST_F(BandSceneTest, SingleTileOverTheWholePictureIsTheWholeView)
{
  const BandTile t = bandtile(0, W / 2.0, H / 2.0, 0, H - 1, 0, W);
  ASSERT_EQ(t.steye, 1);
  EXPECT_FALSE(t.pair);
  const double U = kV * W / H;
  EXPECT_NEAR(t.halfheight, kV, kTol);
  EXPECT_NEAR(t.halfwidth, U, kTol);
  const BandEye& e = t.eyes[0];
  ASSERT_TRUE(e.drawn);
  const double box[6] = {-U, U, -kV, kV, -41, 41};  // orthographic depth room 40
  for (int k = 0; k < 6; k++) EXPECT_NEAR(e.box[k], box[k], kTol) << k;
  const int vp[4] = {0, 0, W, H};
  for (int k = 0; k < 4; k++) EXPECT_EQ(e.viewport[k], vp[k]) << k;
  EXPECT_EQ(sb.drawwh[0], 400);  // the screen's area is left as it was
  EXPECT_EQ(sb.drawwh[1], 300);
}

// Bands of 23 rows (the last 21) and two strips: each tile starts where the one above
// or to its left ended, so the rows and columns add up to the picture exactly.
TEST_F(BandSceneTest, TilesJoinWithoutLostOrDoubledRowsOrColumns)
{
  for (int mode : {kDrawGL, kDrawGLStereo}) {
    sb.drawmode = mode;
    const BandTile whole = bandtile(0, W / 2.0, H / 2.0, 0, H - 1, 0, W);
    const int F = 23, cut = 53;
    int rows = 0;
    double top = whole.halfheight;
    for (int first = 0; first < H; first += F) {
      const int last = std::min(first + F - 1, H - 1);
      const BandTile l = bandtile(0, W / 2.0, H / 2.0, first, last, 0, cut);
      const BandTile r = bandtile(0, W / 2.0, H / 2.0, first, last, cut, W);
      EXPECT_NEAR(l.eyes[0].box[3], top, kTol) << mode << " band from " << first;
      top = l.eyes[0].box[2];
      rows += l.eyes[0].viewport[3];
      // Across: the strips' pixels add up to the picture's and the seam is one line.
      int cols = 0;
      for (const BandTile* s : {&l, &r})
        for (int i = 0; i < s->steye; i++) cols += s->eyes[i].drawn ? s->eyes[i].viewport[2] : 0;
      EXPECT_EQ(cols, W) << mode;
      // The cut lies in the first eye's picture (of a pair too): one edge for both.
      EXPECT_NEAR(l.eyes[0].box[1], r.eyes[0].box[0], kTol) << mode;
    }
    EXPECT_NEAR(top, -whole.halfheight, kTol) << mode;
    EXPECT_EQ(rows, H) << mode;
  }
}

// Modes 3 and 4 in a band: a pair side by side, each eye on its own half, the columns of
// a tile clipped to each eye's half (never one eye stretched over the tile).
TEST_F(BandSceneTest, StereoModesAreSideBySidePairsClippedToEachHalf)
{
  struct Case {
    int mode;
    double firstcol, lastcol;
    bool drawn[2];
    int vp[2][4];        // viewports of the eyes drawn
    double lr[2][2];     // left and right of each eye's box, in units of U
  } cases[] = {
      {kDrawGLStereo, 0, W, {true, true}, {{0, 0, 60, H}, {60, 0, 60, H}}, {{-1, 1}, {-1, 1}}},
      {kDrawQuadStereo, 0, W, {true, true}, {{0, 0, 60, H}, {60, 0, 60, H}}, {{-1, 1}, {-1, 1}}},
      {kDrawGLStereo, 30, 90, {true, true}, {{0, 0, 30, H}, {30, 0, 30, H}}, {{0, 1}, {-1, 0}}},
      {kDrawQuadStereo, 0, 60, {true, false}, {{0, 0, 60, H}, {}}, {{-1, 1}, {}}},
      {kDrawGLStereo, 75, 120, {false, true}, {{}, {0, 0, 45, H}}, {{}, {-0.5, 1}}},
  };
  for (const Case& c : cases) {
    sb.drawmode = c.mode;
    const BandTile t = bandtile(0, W / 2.0, H / 2.0, 0, H - 1, c.firstcol, c.lastcol);
    ASSERT_EQ(t.steye, 2) << c.mode;
    EXPECT_TRUE(t.pair);
    // Each eye's picture is half as wide (60 x 90), fitted with the pair's margin: the
    // width decides.
    const double U = 1 / (0.96 * 0.92);
    EXPECT_NEAR(t.halfwidth, U, kTol);
    EXPECT_NEAR(t.halfheight, U * H / 60, kTol);
    EXPECT_NEAR(t.stlabshift, std::sin(6 * sb.degrad) * 1.3, 1e-12);
    for (int i = 0; i < 2; i++) {
      const BandEye& e = t.eyes[i];
      ASSERT_EQ(e.drawn, c.drawn[i]) << c.mode << " " << c.firstcol << " eye " << i;
      EXPECT_NEAR(e.eye.turn, i == 0 ? 6 : -6, kTol);  // without perspective the model turns
      if (!e.drawn) continue;
      for (int k = 0; k < 4; k++) EXPECT_EQ(e.viewport[k], c.vp[i][k]) << c.firstcol << " eye " << i;
      EXPECT_NEAR(e.box[0], c.lr[i][0] * U, kTol);
      EXPECT_NEAR(e.box[1], c.lr[i][1] * U, kTol);
    }
  }
}

// With perspective: the frustum's depth room is 2, a distance of 0 (or below) counts as
// 50, and the eyes of a pair move sideways instead of turning.
TEST_F(BandSceneTest, PerspectiveFrustumAndViewingDistance)
{
  sb.persp = 1;
  struct Case {
    double dist, used;
  } cases[] = {{10, 10}, {0, 50}, {-3, 50}};
  for (const Case& c : cases) {
    sb.perspdist = c.dist;
    sb.drawmode = kDrawGL;
    const BandTile t = bandtile(0, W / 2.0, H / 2.0, 0, H - 1, 0, W);
    ASSERT_EQ(t.projection, GlProjection::kFrustum);
    EXPECT_DOUBLE_EQ(t.perspdist, c.used);
    const double nearp = std::max(2.0, c.used - 1 - 2), farp = c.used + 1 + 2;
    const double r = nearp / c.used;
    const BandEye& e = t.eyes[0];
    EXPECT_NEAR(e.box[4], nearp, kTol) << c.dist;
    EXPECT_NEAR(e.box[5], farp, kTol) << c.dist;
    EXPECT_NEAR(e.box[3], kV * r, kTol) << c.dist;
    EXPECT_NEAR(e.box[2], -kV * r, kTol) << c.dist;
    EXPECT_NEAR(e.eye.eye[2], c.used, kTol);

    sb.drawmode = kDrawGLStereo;
    const BandTile p = bandtile(0, W / 2.0, H / 2.0, 0, H - 1, 0, W);
    const double shift = std::tan(6 * sb.degrad) * c.used;
    EXPECT_NEAR(p.eyes[0].eye.eye[0], -shift, kTol);
    EXPECT_NEAR(p.eyes[1].eye.eye[0], shift, kTol);
    EXPECT_EQ(p.eyes[0].eye.turn, 0);
  }
}

// --- the tile in OpenGL ----------------------------------------------------------------

TEST_F(BandSceneTest, WholeTileProjectionViewportAndBackground)
{
  struct Case {
    int curmono, background;
    std::uint32_t want;
  } cases[] = {{0, 1, 0x1428C8u}, {1, 1, 0xFFFFFFu}, {0, 0, 0xFFFFFFu}};
  for (const Case& c : cases) {
    sb.curmono = c.curmono;
    qd::Raster px;
    double box[4] = {};
    GLint vp[4] = {};
    tile(px, 0, H - 1, 0, W, c.background, [&] {
      orthobox(box);
      glGetIntegerv(GL_VIEWPORT, vp);
    });
    const double U = kV * W / H;
    const double want[4] = {-U, U, -kV, kV};
    for (int k = 0; k < 4; k++) EXPECT_NEAR(box[k], want[k], 1e-6) << k;
    const GLint wantvp[4] = {0, 0, W, H};
    for (int k = 0; k < 4; k++) EXPECT_EQ(vp[k], wantvp[k]) << k;
    const std::pair<int, int> spots[] = {{0, 0}, {W - 1, 0}, {0, H - 1}, {W - 1, H - 1}, {W / 2, H / 2}};
    for (auto [x, y] : spots)
      EXPECT_EQ(px.rgb(x, y), c.want) << c.curmono << c.background << " at " << x << "," << y;
  }
}

// A band of 30 rows in a 90-row raster: the tile's rows are the raster's bottom 30 rows.
TEST_F(BandSceneTest, ShortBandFillsTheBottomRows)
{
  qd::Raster px;
  GLint vp[4] = {};
  tile(px, 60, 89, 0, W, 1, [&] {
    glGetIntegerv(GL_VIEWPORT, vp);
    probe(1, 0, 0);
  });
  EXPECT_EQ(vp[3], 30);
  int wrong = 0;
  for (int y = 0; y < H; y++)
    for (int x = 0; x < W; x++) wrong += px.rgb(x, y) != (y >= 60 ? 0xFF0000u : 0x1428C8u);
  EXPECT_EQ(wrong, 0);
}

// Draw mode 4 renders its second eye beside the first: the last eye's viewport is the
// right half, and a square drawn through it covers exactly that half.
TEST_F(BandSceneTest, QuadBufferModeDrawsItsSecondEyeOnTheRightHalf)
{
  sb.drawmode = kDrawQuadStereo;
  qd::Raster px;
  GLint vp[4] = {};
  tile(px, 0, H - 1, 0, W, 1, [&] {
    glGetIntegerv(GL_VIEWPORT, vp);
    probe(0, 1, 0);
  });
  const GLint want[4] = {60, 0, 60, H};
  for (int k = 0; k < 4; k++) EXPECT_EQ(vp[k], want[k]) << k;
  int wrong = 0;
  for (int y = 0; y < H; y++)
    for (int x = 0; x < W; x++) wrong += px.rgb(x, y) != (x >= 60 ? 0x00FF00u : 0x1428C8u);
  EXPECT_EQ(wrong, 0);
}

// The light table: records up to the eighth light the scene; a divisor below 0.01 is
// 1.0 and stays so in the table; the colour a white surface facing the viewer gets shows
// what each light gave.
TEST_F(BandSceneTest, LightTableSetsTheLights)
{
  struct Case {
    const char* what;
    int nlight;
    double divisor;   // field 9 of every record
    double kind;
    double dir[3];
    double stored;    // field 9 of record 0 afterwards
    int enabled;      // lights on
    std::uint32_t centre;
  } cases[] = {
      // One directional light straight at the surface, colour (1, 0.5, 0.25).
      {"divisor 0", 1, 0, 0, {0, 0, 1}, 1.0, 1, 0xFF8040u},
      {"divisor 0.005", 1, 0.005, 0, {0, 0, 1}, 1.0, 1, 0xFF8040u},
      {"divisor 2", 1, 2, 0, {0, 0, 1}, 2.0, 1, 0x804020u},
      {"ambient, divisor 2", 1, 2, 2, {0, 0, 1}, 2.0, 1, 0x804020u},
      {"zero direction", 1, 1, 0, {0, 0, 0}, 1.0, 1, 0},
      // Ten records asked for, eight read: each gives an eighth of the colour.
      {"nlight 10", 10, 8, 0, {0, 0, 1}, 8.0, 8, 0xFF8040u},
      {"nlight 0", 0, 1, 0, {0, 0, 1}, 1.0, 0, 0x000000u},
  };
  for (const Case& c : cases) {
    sb.nlight = c.nlight;
    for (int i = 0; i < StateBlock::kMaxLights; i++) light(i, 1, 0.5, 0.25, c.divisor, c.dir[0], c.dir[1], c.dir[2], c.kind);
    qd::Raster px;
    int on = 0;
    GLfloat diffuse[4] = {}, position[4] = {};
    tile(px, 0, H - 1, 0, W, 1, [&] {
      for (int i = 0; i < 8; i++) on += glIsEnabled(GL_LIGHT0 + i) ? 1 : 0;
      glGetLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
      glGetLightfv(GL_LIGHT0, GL_POSITION, position);
      litprobe();
    });
    EXPECT_EQ(on, c.enabled) << c.what;
    EXPECT_EQ(sb.lights[0][9], c.stored) << c.what;
    const std::uint32_t got = px.rgb(W / 2, H / 2);
    if (c.dir[2] == 0) {
      // A light without a direction shines from the start-up light's direction.
      EXPECT_GT(std::hypot(position[0], position[1], position[2]), 0.1f) << c.what;
      EXPECT_NE(got, 0u) << c.what;
      continue;
    }
    for (int k = 0; k < 3; k++) {
      const int want = (c.centre >> (16 - 8 * k)) & 0xFF, have = (got >> (16 - 8 * k)) & 0xFF;
      EXPECT_NEAR(have, want, 1) << c.what << " component " << k << std::hex << " got " << got;
    }
  }
}

}  // namespace
}  // namespace vx
