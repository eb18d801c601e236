// Set-up of an OpenGL frame: projection, viewports, eye shifts, model-view moves and
// the fit of the model into the view.
#include "view3d/frame.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "support/fixture.h"

namespace vx {
namespace {

constexpr double kTol = 1e-7;
// tan(6 degrees) x 10, the eye shift of a pair at the default stereo angle and distance 10.
constexpr double kShift6 = 1.0510424;

class FrameTest : public test::ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    sb.drawwh[0] = 400;
    sb.drawwh[1] = 300;
    sb.drawmode = kDrawGL;
    sb.fitmarg = 0.96;
    sb.rescale = 1;
    sb.autocen = 1;
    sb.scalemode = 1;
    sb.stangle = 6;
    sb.perspdist = 10;
    sb.maxdepth = 1;
    box(1, -1, 1, -1);
  }

  static void box(double maxx, double minx, double maxy, double miny)
  {
    sb.bbox[0] = maxx;
    sb.bbox[1] = minx;
    sb.bbox[2] = maxy;
    sb.bbox[3] = miny;
  }

  static FrameArgs full(bool stereobuffers = false)
  {
    FrameArgs a;
    a.lastrow = sb.drawwh[1];
    a.stereobuffers = stereobuffers;
    return a;
  }

  // Corners of a cube of half edge 1 about the origin, with one face so that the
  // extents count them.
  static void cube()
  {
    cb.nface = 1;
    cb.ncorn = 0;
    for (int x = -1; x <= 1; x += 2)
      for (int y = -1; y <= 1; y += 2)
        for (int z = -1; z <= 1; z += 2) {
          cb.ncorn++;
          cb.cornxyz(1, cb.ncorn) = x;
          cb.cornxyz(2, cb.ncorn) = y;
          cb.cornxyz(3, cb.ncorn) = z;
        }
  }
};

void expectViewport(const GlEye& e, const int (&vp)[4], const char* what)
{
  for (int k = 0; k < 4; k++) EXPECT_EQ(e.viewport[k], vp[k]) << what << " viewport " << k;
}

TEST_F(FrameTest, EachDrawModeSharesTheDrawingAreaAmongItsEyes)
{
  // Orthographic, centred, extent +-1, 400 x 300. A pair halves the width (aspect 2/3)
  // and fits with 0.92 x 0.96; V = 1 / (0.96 x 0.92) / (2/3) = 1.6983696.
  struct Row {
    const char* what;
    int drawmode;
    bool stereobuffers;
    int steye;
    bool glstereo, clearonce;
    double v;
    int vp[2][4];
    double shift, turn;  // of eye 0; eye 1 has the opposite
    GlBuffer buffer[2];
    bool clear;          // each eye clears its own buffer
  } rows[] = {
      {"single", kDrawGL, false, 1, false, true, 1.0416667, {{0, 0, 400, 301}, {}}, 0, 0,
       {GlBuffer::kBack, GlBuffer::kBack}, false},
      {"pair", kDrawGLStereo, false, 2, true, true, 1.6983696,
       {{0, 0, 200, 300}, {200, 0, 200, 300}}, kShift6, 6,
       {GlBuffer::kBack, GlBuffer::kBack}, false},
      {"quad buffers", kDrawQuadStereo, true, 2, false, false, 1.0416667,
       {{0, 0, 400, 301}, {0, 0, 400, 301}}, kShift6, 6,
       {GlBuffer::kBackLeft, GlBuffer::kBackRight}, true},
      // Without left and right buffers the quad mode is drawn as the side-by-side pair.
      {"quad without buffers", kDrawQuadStereo, false, 2, true, true, 1.6983696,
       {{0, 0, 200, 300}, {200, 0, 200, 300}}, kShift6, 6,
       {GlBuffer::kBack, GlBuffer::kBack}, false},
  };
  for (const Row& r : rows) {
    sb.drawmode = r.drawmode;
    GlFrame f = glframe(full(r.stereobuffers));
    ASSERT_EQ(f.steye, r.steye) << r.what;
    EXPECT_EQ(f.glstereo, r.glstereo) << r.what;
    EXPECT_EQ(f.clear, r.clearonce) << r.what;
    EXPECT_EQ(f.projection, GlProjection::kOrtho) << r.what;
    EXPECT_NEAR(f.halfheight, r.v, kTol) << r.what;
    EXPECT_NEAR(f.eyeshift, r.shift, kTol) << r.what;
    // Orthographic box: +-V x aspect across, +-V up, depth +-(1 + 2).
    const double u = r.v * f.aspect;
    const double want[6] = {-u, u, -r.v, r.v, -3, 3};
    for (int k = 0; k < 6; k++) EXPECT_NEAR(f.box[k], want[k], 1e-6) << r.what << " box " << k;
    for (int i = 0; i < f.steye; i++) {
      const GlEye& e = f.eyes[i];
      const double sign = i == 0 ? 1 : -1;
      expectViewport(e, r.vp[i], r.what);
      EXPECT_NEAR(e.shift, -sign * r.shift, kTol) << r.what << " eye " << i;
      // Without perspective the pair is made by turning the model, not the eye.
      EXPECT_DOUBLE_EQ(e.turn, sign * r.turn) << r.what << " eye " << i;
      EXPECT_EQ(e.buffer, r.buffer[i]) << r.what << " eye " << i;
      EXPECT_EQ(e.clear, r.clear) << r.what << " eye " << i;
      EXPECT_DOUBLE_EQ(e.depth, 0) << r.what << " eye " << i;
    }
    // Labels of a pair move sideways by sin(6 degrees) x 1.3.
    EXPECT_NEAR(f.stlabshift, r.steye == 2 ? 0.1358870 : 0, kTol) << r.what;
  }
}

TEST_F(FrameTest, PerspectivePairLooksFromTwoEyesAtOnePoint)
{
  sb.drawmode = kDrawGLStereo;
  sb.persp = 1;
  sb.cendepth = 2;
  sb.projcen[0] = 0.5;
  sb.projcen[1] = -0.25;
  sb.origin[0] = 0.1;
  sb.origin[1] = 0.2;
  struct Row {
    int autocen;
    double depth;  // model-view move of each eye: -cendepth under automatic centring
  } rows[] = {{1, -2}, {0, 0}};
  for (const Row& r : rows) {
    sb.autocen = r.autocen;
    GlFrame f = glframe(full());
    ASSERT_EQ(f.steye, 2);
    EXPECT_EQ(f.projection, GlProjection::kFrustum);
    // near = max(2, 10 - 1 - 6) = 3, far = 10 + 1 + 6 = 17, r = 3 / 10; the frustum is the
    // view's box (+-V x aspect, +-V) scaled to the near plane, whatever the origin.
    const double v = f.halfheight, rr = 0.3, u = v * 2.0 / 3.0;
    const double want[6] = {-u * rr, u * rr, -v * rr, v * rr, 3, 17};
    for (int k = 0; k < 6; k++) EXPECT_NEAR(f.box[k], want[k], 1e-12) << "box " << k;
    for (int i = 0; i < 2; i++) {
      const GlEye& e = f.eyes[i];
      const double sign = i == 0 ? -1 : 1;
      EXPECT_NEAR(e.eye[0], 0.5 + sign * kShift6, kTol) << "eye " << i;
      EXPECT_DOUBLE_EQ(e.eye[1], -0.25);
      EXPECT_DOUBLE_EQ(e.eye[2], 10);
      EXPECT_DOUBLE_EQ(e.centre[0], -0.1);
      EXPECT_DOUBLE_EQ(e.centre[1], -0.2);
      EXPECT_DOUBLE_EQ(e.centre[2], 0);
      EXPECT_DOUBLE_EQ(e.turn, 0) << "eye " << i;  // the eyes move, the model stays
      EXPECT_DOUBLE_EQ(e.depth, r.depth) << "autocen " << r.autocen;
    }
  }
}

TEST_F(FrameTest, TheModelIsFittedIntoTheView)
{
  // Draw mode 2, 400 x 300: aspect 4/3, h2 = 150.
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kNone = 99999;  // extents before any corner widened them
  struct Row {
    const char* what;
    int autocen, scalemode;
    double bbox[4], fitmarg, rescale, scrscale;
    double v;
  } rows[] = {
      {"centred +-1: 1 / 0.96", 1, 1, {1, -1, 1, -1}, 0.96, 1, 0, 1.0416667},
      {"wide: V from the width, 1 / 0.96 x 3/4", 1, 1, {3, 1, 0.5, -0.5}, 0.96, 1, 0, 0.78125},
      {"not centred: farthest side 2, rescale 0.5", 0, 1, {2, -0.5, 0.3, -1}, 0.96, 0.5, 0, 3.125},
      {"fixed scales: 150 / 50", 1, 2, {1, -1, 1, -1}, 0.96, 1, 50, 3},
      {"flat line: fitted by the width", 1, 1, {1, -1, 0, 0}, 0.96, 1, 0, 0.78125},
      // Stored values that would divide by zero.
      {"fit margin 0 counts as 0.96", 1, 1, {1, -1, 1, -1}, 0, 1, 0, 1.0416667},
      {"negative fit margin", 1, 1, {1, -1, 1, -1}, -2, 1, 0, 1.0416667},
      {"rescale 0 counts as 1", 1, 1, {1, -1, 1, -1}, 0.96, 0, 0, 1.0416667},
      {"fixed scale 0: fitted", 1, 2, {1, -1, 1, -1}, 0.96, 1, 0, 1.0416667},
      // Nothing to fit: the screen scale as it stands, else one unit.
      {"no corners: 150 / 75", 1, 1, {-kNone, kNone, -kNone, kNone}, 0.96, 1, 75, 2},
      {"no corners, no scale", 1, 1, {-kNone, kNone, -kNone, kNone}, 0.96, 1, 0, 1},
      {"one point", 1, 1, {0.5, 0.5, 0.2, 0.2}, 0.96, 1, 75, 2},
      {"extents not numbers", 0, 1, {kNaN, kNaN, kNaN, kNaN}, 0.96, 1, 75, 2},
  };
  for (const Row& r : rows) {
    sb.autocen = r.autocen;
    sb.scalemode = r.scalemode;
    box(r.bbox[0], r.bbox[1], r.bbox[2], r.bbox[3]);
    sb.fitmarg = r.fitmarg;
    sb.rescale = r.rescale;
    sb.scrscale = r.scrscale;
    GlFrame f = glframe(full());
    EXPECT_NEAR(f.halfheight, r.v, kTol) << r.what;
    for (double b : f.box) EXPECT_TRUE(std::isfinite(b)) << r.what;
  }
}

TEST_F(FrameTest, ABandOfRowsNarrowsTheBoxAndTheViewport)
{
  sb.origin[0] = 0.1;
  sb.origin[1] = 0.2;
  sb.autocen = 0;  // the origin shifts the orthographic box
  box(1, -1, 1, -1);
  // V as for the centred +-1 extent: 1 / 0.96 single; 1 / (0.96 x 0.92) / (2/3) a pair.
  struct Row {
    int drawmode, xoffset;
    double first, last;
    double v;
    double bottom, top;  // before the origin's shift, in units of V
    int x0, x1, width, height;
  } rows[] = {
      {kDrawGL, 0, 0, 300, 1.0416667, -1, 1, 0, 0, 400, 301},
      {kDrawGL, 30, 100, 200, 1.0416667, -1.0 / 3, 1.0 / 3, 30, 30, 400, 101},
      {kDrawGL, 0, 0, 150, 1.0416667, 0, 1, 0, 0, 400, 151},
      // Rows are doubles: the height rounds up from half a row (trunc(299.5 + 1.51)).
      {kDrawGL, 0, 0, 299.5, 1.0416667, -299.0 / 300, 1, 0, 0, 400, 301},
      {kDrawGLStereo, 30, 100, 200, 1.6983696, -1.0 / 3, 1.0 / 3, 30, 230, 200, 100},
  };
  for (const Row& r : rows) {
    sb.drawmode = r.drawmode;
    FrameArgs a;
    a.xoffset = r.xoffset;
    a.firstrow = r.first;
    a.lastrow = r.last;
    GlFrame f = glframe(a);
    const double vv = f.halfheight;
    EXPECT_NEAR(vv, r.v, kTol);
    EXPECT_NEAR(f.box[2], r.bottom * vv - 0.2, 1e-12) << r.first << ".." << r.last;
    EXPECT_NEAR(f.box[3], r.top * vv - 0.2, 1e-12) << r.first << ".." << r.last;
    EXPECT_NEAR(f.box[0], -vv * f.aspect - 0.1, 1e-12);
    expectViewport(f.eyes[0], {r.x0, 0, r.width, r.height}, "eye 0");
    if (f.steye == 2) expectViewport(f.eyes[1], {r.x1, 0, r.width, r.height}, "eye 1");
  }
}

TEST_F(FrameTest, ViewingDistanceAtOrBelowZeroCountsAsFifty)
{
  sb.drawmode = kDrawGLStereo;
  sb.persp = 1;
  struct Row {
    double stored, used, nearp, farp;
  } rows[] = {
      {10, 10, 3, 17},
      {4, 4, 2, 11},     // the near plane stays 2 in front of the eye
      {0, 50, 43, 57},
      {-5, 50, 43, 57},  // a negative distance would put the eye behind the model
  };
  for (const Row& r : rows) {
    sb.perspdist = r.stored;
    GlFrame f = glframe(full());
    EXPECT_DOUBLE_EQ(f.perspdist, r.used) << r.stored;
    EXPECT_DOUBLE_EQ(f.box[4], r.nearp) << r.stored;
    EXPECT_DOUBLE_EQ(f.box[5], r.farp) << r.stored;
    EXPECT_DOUBLE_EQ(f.eyes[1].eye[2], r.used) << r.stored;
    // The eyes of the pair sit apart by the distance in use.
    EXPECT_NEAR(f.eyeshift, kShift6 * r.used / 10, 1e-6) << r.stored;
    EXPECT_NEAR(f.eyes[1].eye[0] - f.eyes[0].eye[0], 2 * f.eyeshift, 1e-12) << r.stored;
  }
}

TEST_F(FrameTest, AnEmptyDrawingAreaDrawsNothing)
{
  const int sizes[][2] = {{0, 300}, {400, 0}, {-4, 300}};
  for (const auto& s : sizes) {
    sb.drawwh[0] = s[0];
    sb.drawwh[1] = s[1];
    sb.scrscale = 5;
    EXPECT_EQ(glframe(full()).steye, 0) << s[0] << " x " << s[1];
    glframefit(false);
    EXPECT_DOUBLE_EQ(sb.scrscale, 5) << s[0] << " x " << s[1];
  }
}

TEST_F(FrameTest, FitSetsTheScaleForOneEyesPicture)
{
  cube();
  sb.stangle = 0;  // the pair's extents are then those of the unturned cube
  sb.spherefit = 1;
  cb.xtlscale3d = 0.6;
  const double pair = 0.96 * 0.92, r = std::sqrt(3.0) / 0.6;
  struct Row {
    const char* what;
    int drawmode, scalemode, showsym;
    int glstereo;
    double scale;
  } rows[] = {
      // Scale mode 1 fits the projected extent +-1 into 200 x 150 or, for a pair, 100 x 150.
      {"single", kDrawGL, 1, 0, 0, 0.96 * 150},
      {"pair", kDrawGLStereo, 1, 0, 1, pair * 100},
      // With symmetry elements the fit is by the sphere of mode 0 through the corners
      // scaled by xtlscale3d: radius sqrt(3) / 0.6.
      {"symmetry elements", kDrawGLStereo, 1, 1, 1, pair * 100 / r},
      {"quad mode drawn as a pair", kDrawQuadStereo, 1, 0, 1, pair * 100},
  };
  for (const Row& row : rows) {
    sb.drawmode = row.drawmode;
    sb.scalemode = row.scalemode;
    cb.showsym = row.showsym;
    sb.scrscale = 0;
    glframefit(false);
    EXPECT_EQ(sb.glstereo, row.glstereo) << row.what;
    EXPECT_NEAR(sb.scrscale, row.scale, 1e-9) << row.what;
    EXPECT_EQ(sb.scalemode, row.scalemode) << row.what << ": scale mode restored";
  }

  // Fixed scales stay fixed with symmetry elements shown.
  sb.drawmode = kDrawGL;
  sb.scalemode = 2;
  cb.showsym = 1;
  sb.scalescr = 2;
  sb.scrres = 72;
  glframefit(false);
  EXPECT_EQ(sb.scalemode, 2);
  EXPECT_DOUBLE_EQ(sb.scrscale, 144);
  EXPECT_NEAR(glframe(full()).halfheight, 150.0 / 144, 1e-12);
}

}  // namespace
}  // namespace vx
