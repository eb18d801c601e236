// OpenGL primitives drawn off screen into a fixed orthographic frame: spheres and rods
// where they belong (rods straight up and straight down too), materials and their
// alpha, lines lifted off shown faces, labels at the viewport's edges, the label fonts.
#include "view3d/prims.h"

#include <GL/gl.h>

#include <cmath>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/modes.h"
#include "core/packedcolour.h"
#include "core/state_block.h"
#include "platform/glfont.h"
#include "support/fixture.h"
#include "view3d/glpixels.h"
#include "view3d/glstate.h"

namespace vx {
namespace {

using test::GlPicture;
using test::hex;
using test::kGlH;
using test::kGlW;

// Pixels read back compare as 0xRRGGBB, so rgbpack(0, 200, 40) is expected as 0x00C828. White is
// the default background of both frames, which lets a test take each pixel that differs from it as
// drawn.
constexpr std::uint32_t kWhite = 0xFFFFFFu;
constexpr GLenum kNoError = GL_NO_ERROR;

// OpenGL calls need a current context, so a test creates its GlPicture and checks ok() before it
// sets up a frame and draws. It calls finish() before reading pixels, and that also returns the
// OpenGL error to compare with GL_NO_ERROR. Tests of solids use unitframe(), tests of lines and
// text pixelframe(). The globals sb, cb and r3 steer the drawing, so the settings that matter are
// put back here for each test.
class PrimsTest : public test::ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    // At 72 dots an inch a point is one pixel, so the 12 point label font is 12 pixels high and
    // the text tests can reckon in pixels.
    sb.scrres = 72;
    sb.scrscale = 1;
    sb.degrad = 3.1415927 / 180;
    cb.labfontname = "Monaco";
    cb.labfontsize = 12;
    cb.axlabscale = 1;
    r3 = Render3d{};
  }
  void TearDown() override
  {
    // The quadrics go first because r3 holds the pointers to them; overwriting r3 before this call
    // would lose them.
    glfreequadrics();
    r3 = Render3d{};
    ModelTest::TearDown();
  }

  // 4 x 3 units over the 120 x 90 picture (30 pixels a unit), OpenGL's origin in the
  // middle; lighting on without lights, so a material shows its emission alone.
  static void unitframe(std::uint32_t background = kWhite)
  {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-2, 2, -1.5, 1.5, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(test::red(background) / 255.0f, test::green(background) / 255.0f,
                 test::blue(background) / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // Culling back faces hides the inside of an open tube, which the end-on rod test relies on,
    // and leaves a sphere as a single layer for the blending test.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glEnable(GL_LIGHTING);
    // OpenGL starts with a global ambient light of 0.2. Without this zero it would add to
    // materials with an ambient part even though no light is on, and exact colour comparisons
    // would fail.
    const GLfloat none[4] = {0, 0, 0, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);
    // Spheres and rods are drawn through the quadrics kept in r3, so they must exist before the
    // first glsphere or glrod. pixelframe() has no such call, since its tests draw only lines and
    // text.
    glmakequadrics();
  }

  // One unit per pixel, model (x, y, z) at window column 60 + y, row 45 - z.
  static void pixelframe()
  {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The depth range of 200 units gives a window depth of 0.5 - x / 200 for model x, so a point
    // at x = 30 has depth 0.35.
    glOrtho(-kGlW / 2.0, kGlW / 2.0, -kGlH / 2.0, kGlH / 2.0, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
  }

  // Pixel of an OpenGL point (x across, y up) in the unit frame.
  static std::uint32_t unitpixel(const GlPicture& pic, double x, double y)
  {
    // Picture rows count downwards while y counts upwards, hence the minus. The point (0.5, 0.25)
    // becomes column 75 and row 37, the fraction of 37.5 being dropped.
    return pic.at(static_cast<int>(60 + 30 * x), static_cast<int>(45 - 30 * y));
  }
};

// The limits are inclusive and start inside out, so the first add() sets all four. A box that took
// no pixel keeps n = 0 and right = -1, which is why tests look at n as well.
struct Box {
  int left = kGlW, right = -1, top = kGlH, bottom = -1;
  int n = 0;
  void add(int x, int y)
  {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
    n++;
  }
};

// Scans the whole picture and returns the extent of the pixels whose colour satisfies pred. As the
// last column and row are included, callers compare right + 1 and bottom + 1 with a geometric
// edge.
template <class Pred>
Box pixelsof(const GlPicture& pic, Pred pred)
{
  Box b;
  for (int y = 0; y < kGlH; y++)
    for (int x = 0; x < kGlW; x++)
      if (pred(pic.at(x, y))) b.add(x, y);
  return b;
}

TEST_F(PrimsTest, SphereLiesAtItsCentreInTheEmissiveColour)
{
  GlPicture pic;
  ASSERT_TRUE(pic.ok());
  unitframe();
  glmatcolor(rgbpack(0, 200, 40));
  glsphere(0.3, 1, 0.5, 0);  // 9 pixels round column 90, row 30
  ASSERT_EQ(pic.finish(), kNoError);
  const Box b = pixelsof(pic, [](std::uint32_t c) { return c != kWhite; });
  EXPECT_EQ(pic.at(90, 30), 0x00C828u) << hex(pic.at(90, 30));
  // The disc reaches from 90 - 9 = 81 to 90 + 9 = 99, and the last column wholly inside that is
  // 98. One pixel of slack covers the flat facets of the sphere.
  EXPECT_NEAR(b.left, 81, 1);
  EXPECT_NEAR(b.right, 98, 1);
  EXPECT_NEAR(b.top, 21, 1);
  EXPECT_NEAR(b.bottom, 38, 1);
}

TEST_F(PrimsTest, RodRunsFromPointTwoToPointOneWhicheverWayItPoints)
{
  // side: the model turned 90 degrees about y, so OpenGL's z runs across the picture.
  struct Case {
    const char* what;
    bool side;
    double p1[3], p2[3];
    std::vector<std::array<double, 2>> in, out;  // screen points inside and outside
  } cases[] = {
      {"straight up", true, {0, 0, 1}, {0, 0, 0}, {{0.5, 0}, {0.9, 0.1}}, {{-0.5, 0}, {1.3, 0}, {0.5, 0.35}}},
      {"straight down", true, {0, 0, -1}, {0, 0, 0}, {{-0.5, 0}, {-0.9, -0.1}}, {{0.5, 0}, {-1.3, 0}, {-0.5, 0.35}}},
      {"across", false, {1, 0.5, 0}, {-1, -0.5, 0}, {{0.5, 0.25}, {-0.5, -0.25}}, {{0.5, -0.25}, {1.3, 0.65}}},
      {"down and back", false, {0.2, -1, -0.8}, {0.2, 0.6, 0.8}, {{0.2, -0.8}, {0.2, 0.4}}, {{0.2, -1.3}, {0.6, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GlPicture pic;
    ASSERT_TRUE(pic.ok());
    unitframe();
    // The turn takes model z to picture x, so a rod from the origin to z = 1 covers x from 0 to 1.
    // Drawn the wrong way round it would fill the outside point at x = -0.5. It must follow
    // unitframe(), which loads the identity.
    if (c.side) glRotated(90, 0, 1, 0);
    glmatcolor(rgbpack(0, 0, 255));
    // glrod is handed the length along with the end points, so the two have to agree; for the rod
    // called across it is hypot(2, 1, 0), about 2.236.
    const double len = std::hypot(c.p1[0] - c.p2[0], c.p1[1] - c.p2[1], c.p1[2] - c.p2[2]);
    glrod(c.p1[0], c.p1[1], c.p1[2], c.p2[0], c.p2[1], c.p2[2], 0.2, len, 0);
    ASSERT_EQ(pic.finish(), kNoError);
    for (const auto& p : c.in)
      EXPECT_EQ(unitpixel(pic, p[0], p[1]), 0x0000FFu) << "inside at " << p[0] << "," << p[1];
    for (const auto& p : c.out)
      EXPECT_EQ(unitpixel(pic, p[0], p[1]), kWhite) << "outside at " << p[0] << "," << p[1];
  }
}

TEST_F(PrimsTest, RodEndsCloseTheTubeSeenEndOn)
{
  // Looking down a rod along OpenGL's z: the open tube shows only its culled inside.
  struct Case {
    double z1;
    int ends;
    bool closed;
  } cases[] = {{1, 0, false}, {1, 1, true}, {-1, 0, false}, {-1, 1, true}};
  for (const Case& c : cases) {
    GlPicture pic;
    ASSERT_TRUE(pic.ok());
    unitframe();
    glmatcolor(rgbpack(255, 0, 0));
    // The viewer looks from positive z. With z1 = 1 the cap in sight is the one at point one, with
    // z1 = -1 the one at point two, so the two signs together check that both caps face outwards
    // and survive the culling.
    glrod(0, 0, c.z1, 0, 0, 0, 0.5, 1, c.ends);
    ASSERT_EQ(pic.finish(), kNoError);
    EXPECT_EQ(pic.at(60, 45), c.closed ? 0xFF0000u : kWhite) << "z1 " << c.z1 << " ends " << c.ends;
  }
}

TEST_F(PrimsTest, MaterialAlphaBlendsOverTheBackground)
{
  struct Case {
    double alpha;
    // The result is alpha * colour + (1 - alpha) * background: red at 0.5 over white gives 255,
    // 127.5, 127.5, hence 0xFF8080.
    std::uint32_t background, want;
  } cases[] = {
      {1.0, kWhite, 0xFF0000u},
      {0.5, kWhite, 0xFF8080u},
      {0.5, 0x0000FFu, 0x800080u},
      {0.25, 0x000000u, 0x400000u},
  };
  // Only the third factor, emission, is set, so the sphere shows the plain material colour without
  // any light.
  const double emissive[5] = {0, 0, 1, 0, 0};
  for (const Case& c : cases) {
    GlPicture pic;
    ASSERT_TRUE(pic.ok());
    unitframe(c.background);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The alpha must be in r3 before glmaterial, which writes it into the material vectors. OpenGL
    // takes the alpha of a lit surface from the diffuse one.
    r3.glalpha = c.alpha;
    glmaterial(rgbpack(255, 0, 0), emissive);
    glsphere(0.5, 0, 0, 0);
    ASSERT_EQ(pic.finish(), kNoError);
    EXPECT_TRUE(test::near(pic.at(60, 45), c.want)) << c.alpha << ": " << hex(pic.at(60, 45));
    EXPECT_EQ(pic.at(2, 2), c.background);
  }
}

TEST_F(PrimsTest, MaterialVectorsScaleTheColourAndCarryTheAlpha)
{
  GlPicture pic;
  ASSERT_TRUE(pic.ok());
  r3.glalpha = 0.3;
  // The factors are diffuse, specular, emission and ambient, then the shininess. All but the
  // specular one multiply the colour: the green part 102 / 255 = 0.4 gives an ambient green of
  // 0.75 * 0.4 = 0.3, while specular stays a grey of 0.25.
  const double mat[5] = {0.5, 0.25, 0.1, 0.75, 300};  // shininess beyond OpenGL's 128
  glmaterial(rgbpack(255, 102, 0), mat);
  const double c[3] = {1, 0.4, 0};
  struct Want {
    GLenum what;
    double r, g, b;
  } wants[] = {{GL_AMBIENT, 0.75 * c[0], 0.75 * c[1], 0},
               {GL_DIFFUSE, 0.5 * c[0], 0.5 * c[1], 0},
               {GL_SPECULAR, 0.25, 0.25, 0.25},
               {GL_EMISSION, 0.1 * c[0], 0.1 * c[1], 0}};
  for (GLenum side : {GL_FRONT, GL_BACK})
    for (const Want& w : wants) {
      GLfloat v[4];
      glGetMaterialfv(side, w.what, v);
      EXPECT_NEAR(v[0], w.r, 1e-6) << side << " " << w.what;
      EXPECT_NEAR(v[1], w.g, 1e-6) << side << " " << w.what;
      EXPECT_NEAR(v[2], w.b, 1e-6) << side << " " << w.what;
      EXPECT_NEAR(v[3], 0.3, 1e-6) << side << " " << w.what;
    }
  // OpenGL refuses a shininess above 128 with an error and keeps the old value, so the 300 has to
  // be limited before it is passed on.
  GLfloat shine;
  glGetMaterialfv(GL_FRONT, GL_SHININESS, &shine);
  EXPECT_FLOAT_EQ(shine, 128);

  // Lines: black except the emission, opaque, on the front.
  glmatcolor(rgbpack(0, 51, 255));
  GLfloat v[4];
  glGetMaterialfv(GL_FRONT, GL_DIFFUSE, v);
  EXPECT_FLOAT_EQ(v[0] + v[1] + v[2] + v[3], 0);
  glGetMaterialfv(GL_FRONT, GL_EMISSION, v);
  EXPECT_NEAR(v[1], 0.2, 1e-6);
  EXPECT_FLOAT_EQ(v[2], 1);
  EXPECT_FLOAT_EQ(v[3], 1);
  EXPECT_EQ(pic.finish(), kNoError);
}

TEST_F(PrimsTest, SegmentIsLiftedOffShownFaces)
{
  struct Case {
    int glfaces;
    // With faces shown the segment is scaled by 1.002 about the origin, which moves it just
    // outside them. The point (30, 10, 20) becomes (30.06, 10.02, 20.04) and lands at window
    // (70.02, 65.04) with depth 0.3497.
    double scale;
  } cases[] = {{0, 1.0}, {1, 1.002}};
  for (const Case& c : cases) {
    GlPicture pic;
    ASSERT_TRUE(pic.ok());
    pixelframe();
    cb.glfaces = c.glfaces;
    GLfloat fb[64];
    // Feedback mode returns the transformed vertices instead of drawing them, so positions can be
    // checked more finely than a pixel. The buffer must be given before the mode is entered, and
    // the switch back to GL_RENDER returns the number of values written: 1 + 2 * 3 = 7.
    glFeedbackBuffer(64, GL_3D, fb);
    glRenderMode(GL_FEEDBACK);
    EXPECT_EQ(glsegment(30, 10, 20, -20, -30, 5), 1);
    const GLint n = glRenderMode(GL_RENDER);
    ASSERT_EQ(pic.finish(), kNoError);
    ASSERT_EQ(n, 7) << "one line token and two vertices";
    EXPECT_TRUE(fb[0] == GL_LINE_RESET_TOKEN || fb[0] == GL_LINE_TOKEN) << fb[0];
    // Model (x, y, z) lands at window (60 + y, 45 + z) with depth 0.5 - x / 200.
    const double p[2][3] = {{30, 10, 20}, {-20, -30, 5}};
    for (int i = 0; i < 2; i++) {
      const double x = p[i][0] * c.scale, y = p[i][1] * c.scale, z = p[i][2] * c.scale;
      EXPECT_NEAR(fb[1 + 3 * i], 60 + y, 1e-3) << c.glfaces;
      EXPECT_NEAR(fb[2 + 3 * i], 45 + z, 1e-3) << c.glfaces;
      EXPECT_NEAR(fb[3 + 3 * i], 0.5 - x / 200, 1e-5) << c.glfaces;
    }
  }
}

TEST_F(PrimsTest, TextAtTheViewportsEdgeStillDraws)
{
  // The anchor lies just outside the picture; the text reaches into it.
  struct Case {
    const char* what;
    // In pixelframe() y = -63 is column -3 and z = -53 is row 98, below the last row 89. OpenGL
    // drops a whole bitmap string when its raster position is set outside the view, so a plain
    // glRasterPos at the anchor would leave no ink.
    double y, z;
    bool left;  // ink along the left edge, else along the bottom
  } cases[] = {{"left", -63, 0, true}, {"below", 0, -53, false}};
  cb.labels = 1;
  for (const Case& c : cases) {
    GlPicture pic;
    ASSERT_TRUE(pic.ok());
    pixelframe();
    glfonts();
    gltext(0, c.y, c.z, 0, "HMHM", rgbpack(255, 255, 255), rgbpack(0, 0, 0), 0, 0, 0, 4, 0);
    glfreefonts();
    ASSERT_EQ(pic.finish(), kNoError);
    const Box ink = pixelsof(pic, [](std::uint32_t v) { return v == 0; });
    EXPECT_GT(ink.n, 20) << c.what;
    if (c.left)
      EXPECT_LE(ink.left, 2) << c.what;
    else
      EXPECT_EQ(ink.bottom, kGlH - 1) << c.what;
  }
}

TEST_F(PrimsTest, TextBoxSurroundsTheMeasuredText)
{
  struct Case {
    int centred;
    double offright, offup;
  } cases[] = {{1, 0, 0}, {1, 10, 5}, {0, 0, 0}, {0, -20, 8}};
  cb.labels = 2;
  for (const Case& c : cases) {
    GlPicture pic;
    ASSERT_TRUE(pic.ok());
    pixelframe();
    glfonts();
    int w, h;
    qdtextsize("Hq", w, h);
    ASSERT_GT(w, 0);
    gltext(0, 0, 0, 0, "Hq", rgbpack(255, 0, 0), rgbpack(0, 0, 0), c.offright, c.offup, 1, 2, c.centred);
    glfreefonts();
    ASSERT_EQ(pic.finish(), kNoError);
    // The box counts both the red fill and the black letters, the ink only the letters, so the ink
    // has to lie within the box.
    const Box box = pixelsof(pic, [](std::uint32_t v) { return v != kWhite; });
    const Box ink = pixelsof(pic, [](std::uint32_t v) { return v == 0; });
    // Offsets go right and up in pixels, and up means a smaller row: -20 and 8 move the reference
    // point to column 40, row 37.
    const int x0 = 60 + static_cast<int>(c.offright), y0 = 45 - static_cast<int>(c.offup);
    const double hw = 0.5 * w, hh = 0.5 * h;
    SCOPED_TRACE(testing::Message() << "centred " << c.centred << " offsets " << c.offright << "," << c.offup);
    if (c.centred) {
      // A centred box is expected two columns further out on the left than half the text width,
      // but not on the right.
      EXPECT_NEAR(box.left, x0 - hw - 2, 1.01);
      EXPECT_NEAR(box.right + 1, x0 + hw, 1.01);
      EXPECT_NEAR(box.top, y0 - hh, 1.01);
      EXPECT_NEAR(box.bottom + 1, y0 + hh, 1.01);
    } else {
      // Without centring the reference point is the lower left corner of the box, which extends by
      // the full measured width and height to the right and up.
      EXPECT_NEAR(box.left, x0, 1.01);
      EXPECT_NEAR(box.right + 1, x0 + 2 * hw, 1.01);
      EXPECT_NEAR(box.top, y0 - 2 * hh, 1.01);
      EXPECT_NEAR(box.bottom + 1, y0, 1.01);
    }
    EXPECT_GT(ink.n, 10);
    EXPECT_GE(ink.left, box.left);
    EXPECT_LE(ink.right, box.right);
    EXPECT_GE(ink.top, box.top);
    EXPECT_LE(ink.bottom, box.bottom);
  }
}

TEST_F(PrimsTest, LabelBarsGoOneLineAboveOnlyForMillerIndices)
{
  struct Case {
    int labels;
    bool bars;
  } cases[] = {{1, true}, {2, false}};
  for (const Case& c : cases) {
    cb.labels = c.labels;
    GlPicture pic;
    ASSERT_TRUE(pic.ok());
    pixelframe();
    glfonts();
    // glfonts() sets gllabsize, so this copy has to come after it.
    r3.gllabcur = r3.gllabsize;
    // Blanks for the indices: only the bar line can leave ink.
    gllabel(0, 0, 0, 0, "   ", "_ _", 0, rgbpack(0, 0, 0), 0, 0, 0, 3, 1);
    int w, h;
    qdtextsize("   ", w, h);
    glfreefonts();
    ASSERT_EQ(pic.finish(), kNoError);
    const Box ink = pixelsof(pic, [](std::uint32_t v) { return v == 0; });
    if (!c.bars) {
      EXPECT_EQ(ink.n, 0);
      continue;
    }
    // Text baseline 3 rows below the centre (half of hs = 6), bars 12 rows higher.
    EXPECT_GT(ink.n, 4);
    EXPECT_NEAR(ink.top, 45 + 3 - 12, 2);
    EXPECT_LE(ink.bottom, 45 + 3 - 12 + 3);
    // Three characters of the monospaced font centred on column 60: the middle one is blank.
    ASSERT_GT(w, 0);
    // Each character is w / 3 wide, so the middle one reaches w / 6 to either side of column 60.
    // One column is trimmed at each end against rounding: w = 21 checks columns 58 to 61.
    int middle = 0;
    for (int x = 60 - w / 6 + 1; x < 60 + w / 6 - 1; x++)
      for (int y = 0; y < kGlH; y++) middle += pic.at(x, y) == 0;
    EXPECT_EQ(middle, 0);
    EXPECT_NEAR(ink.left, 60 - w / 2, 2);
  }
}

TEST_F(PrimsTest, FontsAreMadeOnlyForTheLabelsShown)
{
  struct Case {
    // Any nonzero labels value calls for the face font, but the axis font needs showaxes and
    // axlabels together; the second and third cases set just one of them.
    int labels, showaxes, axlabels;
    bool face, axis;
  } cases[] = {{0, 0, 0, false, false}, {1, 0, 1, true, false}, {2, 1, 0, true, false},
               {0, 1, 1, false, true},  {1, 1, 1, true, true}};
  for (const Case& c : cases) {
    GlPicture pic;
    ASSERT_TRUE(pic.ok());
    cb.labels = c.labels;
    cb.showaxes = c.showaxes;
    cb.axlabels = c.axlabels;
    EXPECT_EQ(glfonts(), 1);
    // A character's display list is numbered by its code plus 1000 for face labels or 2000 for
    // axis labels, so the list of one letter tells whether that font was made.
    EXPECT_EQ(static_cast<bool>(glIsList(1000 + 'A')), c.face) << c.labels << c.showaxes << c.axlabels;
    EXPECT_EQ(static_cast<bool>(glIsList(2000 + 'A')), c.axis) << c.labels << c.showaxes << c.axlabels;
    GLint base = 0;
    glGetIntegerv(GL_LIST_BASE, &base);
    // The list base is added to each character code when a string is drawn. It is expected to be
    // 1000 even in the cases that make no face font.
    EXPECT_EQ(base, 1000);
    glfreefonts();
    EXPECT_FALSE(glIsList(1000 + 'A'));
    EXPECT_FALSE(glIsList(2000 + 'A'));
    EXPECT_EQ(pic.finish(), kNoError);
  }
}

TEST_F(PrimsTest, FontSizesFollowTheResolution)
{
  // Printing at 300 dpi: 12 points are 50 pixels; axis labels scaled 1.5. A stored
  // negative size counts as its magnitude.
  sb.scrres = 300;
  cb.labfontsize = -12;
  cb.axlabscale = 1.5;
  cb.labels = 1;
  cb.showaxes = cb.axlabels = 1;
  GlPicture pic;
  ASSERT_TRUE(pic.ok());
  glfonts();
  // The label size stays in points, with the sign removed; only the fonts themselves are scaled,
  // 12 * 300 / 72 = 50 pixels and 50 * 1.5 = 75 for the axes.
  EXPECT_EQ(r3.gllabsize, 12);
  EXPECT_EQ(gl::glfontpixels(1000), 50);
  EXPECT_EQ(gl::glfontpixels(2000), 75);
  glfreefonts();
  EXPECT_EQ(pic.finish(), kNoError);
}

TEST_F(PrimsTest, LightDirectionIsNormalisedInOpenGLOrder)
{
  struct Case {
    double l[3];
    // OpenGL order is model y, z, x. The direction (0, 3, 4) has length 5 and gives (0.6, 0.8, 0),
    // and the default has length sqrt(0.04 + 0.04 + 0.36) = sqrt(0.44).
    double want[3];  // OpenGL order
  } cases[] = {
      {{2, 0, 0}, {0, 0, 1}},
      {{0, 3, 4}, {0.6, 0.8, 0}},
      // Nothing to normalise: the default direction (-0.2, 0.2, 0.6).
      {{0, 0, 0}, {0.2 / std::sqrt(0.44), 0.6 / std::sqrt(0.44), -0.2 / std::sqrt(0.44)}},
      {{NAN, 1, 0}, {0.2 / std::sqrt(0.44), 0.6 / std::sqrt(0.44), -0.2 / std::sqrt(0.44)}},
  };
  for (const Case& c : cases) {
    for (int k = 0; k < 3; k++) cb.lightdir[k] = c.l[k];
    const P3 got = gllightdir();
    for (int k = 0; k < 3; k++) EXPECT_NEAR(got[k], c.want[k], 1e-12) << c.l[0] << c.l[1] << c.l[2];
  }
  // The band renderer's first light takes it; detail and projection centre are reset.
  GlPicture pic;
  ASSERT_TRUE(pic.ok());
  cb.lightdir[0] = 0;
  cb.lightdir[1] = 3;
  cb.lightdir[2] = 4;
  // These start away from zero, and sphslices away from 20, so that the checks below prove
  // glquadrics() sets them.
  sb.projcen[0] = sb.projcen[1] = sb.cendepth = 5;
  r3.sphslices = 3;
  glquadrics();
  // Elements 12 to 14 of a light hold its direction, here in the same OpenGL order as gllightdir()
  // returns.
  EXPECT_NEAR(sb.lights[0][12], 0.6, 1e-12);
  EXPECT_NEAR(sb.lights[0][13], 0.8, 1e-12);
  EXPECT_NEAR(sb.lights[0][14], 0, 1e-12);
  EXPECT_EQ(sb.projcen[0] + sb.projcen[1] + sb.cendepth, 0);
  EXPECT_EQ(r3.sphslices, 20);
  EXPECT_NE(r3.quadsphere, nullptr);
  EXPECT_NE(r3.quadcyl, nullptr);
  EXPECT_NE(r3.quaddisk, nullptr);
  EXPECT_EQ(pic.finish(), kNoError);
}

}  // namespace
}  // namespace vx
