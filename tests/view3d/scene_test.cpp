// The 3D scene in OpenGL, drawn off screen with a plain orthographic view of the model
// (OpenGL x = model y across, y = model z up, the viewer on model +x): which faces a
// frame draws and in which order, blending of translucent faces, hidden edges, the
// crystal axes of the stereo pair; and the texts of the face labels.
#include "view3d/scene.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/modes.h"
#include "core/packedcolour.h"
#include "core/state_block.h"
#include "devsupport/crystal.h"
#include "files/startup.h"
#include "platform/gloff.h"
#include "platform/qd_png.h"
#include "platform/qd_raster.h"
#include "support/fixture.h"
#include "support/samples.h"
#include "view3d/glstate.h"
#include "view3d/prims.h"

namespace vx {
namespace {

constexpr int W = 120, H = 90;
constexpr double kHalf = 2.0;  // half height of the view in model units
constexpr double kAspect = static_cast<double>(W) / H;
constexpr std::uint32_t kBackground = 0xFFFFFF;

struct Rgb {
  int r, g, b;
};
Rgb rgb(std::uint32_t p) { return {static_cast<int>(p >> 16 & 255), static_cast<int>(p >> 8 & 255), static_cast<int>(p & 255)}; }

struct Frame {
  std::vector<std::uint32_t> px;
  GLenum error = GL_NO_ERROR;
  bool made = false;
  std::uint32_t at(int x, int y) const { return px[static_cast<std::size_t>(y) * W + x]; }
  // Pixel where the model point (y, z) of the picture plane shows.
  std::uint32_t model(double y, double z) const
  {
    const int col = static_cast<int>((y + kHalf * kAspect) / (2 * kHalf * kAspect) * W);
    const int row = static_cast<int>((kHalf - z) / (2 * kHalf) * H);
    return at(std::clamp(col, 0, W - 1), std::clamp(row, 0, H - 1));
  }
  // Pixels near (y, z) that are not the background.
  int marked(double y, double z, int radius) const
  {
    const int col = static_cast<int>((y + kHalf * kAspect) / (2 * kHalf * kAspect) * W);
    const int row = static_cast<int>((kHalf - z) / (2 * kHalf) * H);
    int n = 0;
    for (int r = row - radius; r <= row + radius; r++)
      for (int c = col - radius; c <= col + radius; c++)
        if (r >= 0 && r < H && c >= 0 && c < W) n += at(c, r) != kBackground;
    return n;
  }
  int allmarked() const
  {
    int n = 0;
    for (std::uint32_t p : px) n += p != kBackground;
    return n;
  }
};

// What a frame renderer sets up around the scene: a white background, depth test,
// back faces culled, one light from the viewer, a lit material of the test's own
// (a translucent red, so that blending shows whichever material the scene sets).
void setupview()
{
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-kHalf * kAspect, kHalf * kAspect, -kHalf, kHalf, -10, 10);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glEnable(GL_NORMALIZE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  const float pos[4] = {0, 0, 1, 0};
  glLightfv(GL_LIGHT0, GL_POSITION, pos);
  const float diffuse[4] = {0.8f, 0.1f, 0.1f, 0.5f}, ambient[4] = {0.2f, 0.02f, 0.02f, 0.5f};
  glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, diffuse);
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ambient);
}

// With VORIX_SHOTS set, the frame as VORIX_SHOTS/NAME.png, to look at.
void shot(const Frame& f, const char* name)
{
  const char* dir = std::getenv("VORIX_SHOTS");
  if (!dir || !f.made) return;
  qd::Raster r;
  if (!r.create(W, H, 32)) return;
  for (int y = 0; y < H; y++) std::memcpy(r.row(y), &f.px[static_cast<std::size_t>(y) * W], W * 4);
  std::string why;
  qd::writepng(r, (std::string(dir) + "/" + name + ".png").c_str(), why);
}

Frame render(const std::function<void()>& draw)
{
  Frame f;
  f.px.assign(static_cast<std::size_t>(W) * H, 0);
  gl::GlOff* ctx = gl::gloffcreate(f.px.data(), W * 4, W, H, 32);
  if (!ctx) return f;
  f.made = true;
  setupview();
  draw();
  f.error = glGetError();
  gl::gloffdestroy(ctx);
  return f;
}

// A polygon the frame sent down, in window coordinates.
struct Drawn {
  std::vector<std::array<float, 3>> pts;
  double depth() const
  {
    double d = 0;
    for (const auto& p : pts) d += p[2];
    return pts.empty() ? 0 : d / static_cast<double>(pts.size());
  }
};

// The polygons a draw sends down, in order, through OpenGL's feedback mode; with
// bitmaps, also the raster places (window coordinates) of its bitmaps: one for each
// character of a label.
std::vector<Drawn> polygons(const std::function<void()>& draw, GLenum& error,
                            std::vector<std::array<float, 3>>* bitmaps = nullptr)
{
  std::vector<Drawn> out;
  std::vector<std::uint32_t> px(static_cast<std::size_t>(W) * H);
  gl::GlOff* ctx = gl::gloffcreate(px.data(), W * 4, W, H, 32);
  if (!ctx) {
    error = GL_INVALID_OPERATION;
    return out;
  }
  setupview();
  glDisable(GL_CULL_FACE);  // every polygon sent down is reported
  std::vector<GLfloat> buf(1 << 16);
  glFeedbackBuffer(static_cast<GLsizei>(buf.size()), GL_3D, buf.data());
  glRenderMode(GL_FEEDBACK);
  draw();
  const GLint n = glRenderMode(GL_RENDER);
  error = glGetError();
  gl::gloffdestroy(ctx);
  for (GLint i = 0; i < n;) {
    const auto token = static_cast<GLint>(buf[static_cast<std::size_t>(i++)]);
    if (token == GL_POLYGON_TOKEN) {
      const auto count = static_cast<GLint>(buf[static_cast<std::size_t>(i++)]);
      Drawn d;
      for (GLint k = 0; k < count; k++, i += 3)
        d.pts.push_back({buf[static_cast<std::size_t>(i)], buf[static_cast<std::size_t>(i) + 1],
                         buf[static_cast<std::size_t>(i) + 2]});
      out.push_back(d);
    } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
      i += 6;
    } else if (token == GL_POINT_TOKEN || token == GL_BITMAP_TOKEN || token == GL_DRAW_PIXEL_TOKEN ||
               token == GL_COPY_PIXEL_TOKEN) {
      if (token == GL_BITMAP_TOKEN && bitmaps)
        bitmaps->push_back({buf[static_cast<std::size_t>(i)], buf[static_cast<std::size_t>(i) + 1],
                            buf[static_cast<std::size_t>(i) + 2]});
      i += 3;
    } else if (token == GL_PASS_THROUGH_TOKEN) {
      i += 1;
    }
  }
  return out;
}

class SceneTest : public test::ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    initdefaults();
    // A cube of half edge 1 about the origin, seen straight on a face.
    cb.nxtl = cb.ixtl = 1;
    cb.xtlpgsym(1) = "m3m";
    dev::entercrystal(1, 32, {5, 5, 5, 90, 90, 90}, {{1, 0, 0, 1.0}});
    cb.clinoinit = 0;
    calcxtl();
    ASSERT_EQ(sb.iabort, 0);
    ASSERT_EQ(cb.nface, 6);
    ASSERT_EQ(cb.ncorn, 8);
    for (int c = 1; c <= 8; c++)
      for (int k = 1; k <= 3; k++) ASSERT_NEAR(std::fabs(cb.cornxyz(k, c)), 1.0, 1e-9);
    sb.persp = 0;
    sb.curmono = 0;
    sb.drawmode = kDrawGL;
    cb.showsym = 0;
    cb.labels = 0;
    cb.showaxes = 0;
    cb.glfacecol = 0;
    cb.xtlcolor(1) = rgbpack(220, 30, 30);
    cb.matface[1] = 0;  // no highlight in the middle of the front face
    // Lines in colours that stand out from the white background.
    cb.colfront = cb.colback = cb.colaxes = rgbpack(0, 0, 200);
    r3 = Render3d{};
    r3.gldepthmax = 2;
  }

  // Turned so that three faces look towards the viewer and three away.
  static void askew()
  {
    dev::turnmodel(0, 0, 1, 30);
    dev::turnmodel(0, 1, 0, 25);
  }

  static int frontfaces()
  {
    int n = 0;
    for (int f = 1; f <= cb.nface; f++) n += cb.facenorm(1, f) >= 0;
    return n;
  }
};

TEST_F(SceneTest, OpaqueFacesLeaveOutThoseTurnedAwayTranslucentOnesDrawThemFirst)
{
  askew();
  ASSERT_EQ(frontfaces(), 3);
  cb.glfaces = 1;
  cb.gledges = 0;
  struct Case {
    double opacity;
    int faces;
  } cases[] = {{1.0, 3}, {0.5, 6}};
  for (const Case& c : cases) {
    cb.glopacity = c.opacity;
    GLenum error = GL_NO_ERROR;
    GLboolean blending = GL_TRUE;
    const std::vector<Drawn> drawn = polygons(
        [&] {
          scenefaces(kOutGL);
          blending = glIsEnabled(GL_BLEND);
        },
        error);
    EXPECT_EQ(error, static_cast<GLenum>(GL_NO_ERROR));
    // OpenGL may hand the squares back as triangles: count triangles either way.
    std::vector<double> depths;
    for (const Drawn& d : drawn)
      for (size_t k = 2; k < d.pts.size(); k++) depths.push_back(d.depth());
    ASSERT_EQ(depths.size(), static_cast<size_t>(2 * c.faces)) << "opacity " << c.opacity;
    if (c.faces == 6) {
      // The faces turned away lie behind (larger window depth) and go first.
      for (size_t i = 0; i < 6; i++)
        for (size_t j = 6; j < 12; j++) EXPECT_GT(depths[i], depths[j]) << i << " before " << j;
    }
    EXPECT_EQ(blending, GL_FALSE) << "blending left on";
    EXPECT_EQ(r3.glalpha, 1.0);
  }
  // The opaque frame itself: the crystal in the middle, background at the corners;
  // faces wound the wrong way would be culled and leave the middle empty.
  cb.glopacity = 1.0;
  const Frame f = render([] { scenefaces(kOutGL); });
  shot(f, "scene-opaque");
  ASSERT_TRUE(f.made);
  EXPECT_EQ(f.error, static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_NE(f.model(0, 0), kBackground);
  EXPECT_EQ(f.at(0, 0), kBackground);
  EXPECT_EQ(f.at(W - 1, H - 1), kBackground);
}

TEST_F(SceneTest, TranslucentFacesBlendWithTheBackground)
{
  cb.glfaces = 1;
  cb.gledges = 0;
  cb.glopacity = 1.0;
  const Frame opaque = render([] { scenefaces(kOutGL); });
  cb.glopacity = 0.5;
  const Frame clear = render([] { scenefaces(kOutGL); });
  shot(clear, "scene-translucent");
  ASSERT_TRUE(opaque.made && clear.made);
  EXPECT_EQ(opaque.error, static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_EQ(clear.error, static_cast<GLenum>(GL_NO_ERROR));
  // The front face of the cube straight ahead: red when opaque; half way to white when
  // translucent.
  const Rgb o = rgb(opaque.model(0, 0)), t = rgb(clear.model(0, 0));
  EXPECT_LT(o.g, 120) << "opaque face not in its colour";
  EXPECT_GT(t.g, o.g + 40) << "translucent face not blended";
  EXPECT_LT(t.g, 255 - 40) << "translucent face missing";
  EXPECT_EQ(clear.at(0, 0), kBackground);
}

TEST_F(SceneTest, HiddenEdgesShowOnlyWithBackEdges)
{
  askew();
  cb.glfaces = 0;
  cb.gledges = 1;
  cb.glcyl = 0;
  // The corner farthest from the viewer ends only hidden edges; the nearest only
  // visible ones.
  int back = 1, front = 1;
  for (int c = 1; c <= cb.ncorn; c++) {
    if (cb.cornxyz(1, c) < cb.cornxyz(1, back)) back = c;
    if (cb.cornxyz(1, c) > cb.cornxyz(1, front)) front = c;
  }
  for (int backedges : {0, 1}) {
    cb.backedges = backedges;
    const Frame f = render([] { sceneedges(kOutGL); });
    shot(f, backedges ? "scene-backedges" : "scene-nobackedges");
    ASSERT_TRUE(f.made);
    EXPECT_EQ(f.error, static_cast<GLenum>(GL_NO_ERROR));
    const int atback = f.marked(cb.cornxyz(2, back), cb.cornxyz(3, back), 1);
    EXPECT_GT(f.marked(cb.cornxyz(2, front), cb.cornxyz(3, front), 1), 0) << "backedges " << backedges;
    if (backedges)
      EXPECT_GT(atback, 0) << "hidden edges missing";
    else
      EXPECT_EQ(atback, 0) << "hidden edges drawn";
  }
}

TEST_F(SceneTest, TheStereoPairShowsNoCrystalAxes)
{
  cb.glfaces = 0;
  cb.gledges = 0;
  cb.glcyl = 0;
  cb.showaxes = 1;
  cb.axlabels = 0;
  sb.drawmode = kDrawGL;
  const Frame single = render([] { sceneedges(kOutGL); });
  shot(single, "scene-axes");
  sb.drawmode = kDrawGLStereo;
  const Frame pair = render([] { sceneedges(kOutGL); });
  ASSERT_TRUE(single.made && pair.made);
  EXPECT_EQ(single.error, static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_EQ(pair.error, static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_GT(single.allmarked(), 20) << "axes missing from the single picture";
  EXPECT_EQ(pair.allmarked(), 0);
}

TEST_F(SceneTest, StriationLinesLieOverTheFrontFace)
{
  // The cube in class m-3, whose cube faces can carry lines along one edge; lines on
  // (100) parallel to z every 0.25 from y = 0.75 to -1, drawn over the opaque faces.
  cb.xtlclass(1) = 29;
  calcxtl();
  ASSERT_EQ(sb.iabort, 0);
  ASSERT_EQ(cb.nface, 6);
  cb.glfaces = 1;
  cb.gledges = 0;
  cb.glopacity = 1.0;
  cb.colstri = rgbpack(0, 170, 0);
  cb.nstri = 1;
  const int p[3] = {1, 0, 0}, s[3] = {0, 1, 0};
  for (int k = 1; k <= 3; k++) {
    cb.strihkl(k, 1) = p[k - 1];
    cb.stridir(k, 1) = s[k - 1];
  }
  cb.strispace(1) = 0.25;
  cb.strixtl(1) = 0;
  cb.strirand = 0;
  const auto green = [](std::uint32_t px) {
    const Rgb c = rgb(px);
    return c.g > 120 && c.r < 60 && c.b < 60;
  };
  // Striation pixels in the columns nearest model y, along the row of z.
  const double pixel = 2 * kHalf * kAspect / W;
  const auto near = [&](const Frame& f, double y, double z) {
    int n = 0;
    for (double dy : {-0.6 * pixel, 0.0, 0.6 * pixel}) n += green(f.model(y + dy, z));
    return n;
  };
  const Frame f = render([] { scenebuild(); });
  shot(f, "scene-striations");
  ASSERT_TRUE(f.made);
  EXPECT_EQ(f.error, static_cast<GLenum>(GL_NO_ERROR));
  for (int i = 0; i < 8; i++) {
    const double y = 0.75 - 0.25 * i;
    for (double z : {-0.6, 0.0, 0.7}) {
      EXPECT_GT(near(f, y, z), 0) << "line " << i << " at z " << z;
      EXPECT_EQ(green(f.model(y + 0.125, z)), false) << "between lines " << i << " at z " << z;
    }
  }
  EXPECT_FALSE(green(f.model(0.9, 0.0)));
  cb.nstri = 0;
  const Frame none = render([] { scenebuild(); });
  int left = 0;
  for (std::uint32_t px : none.px) left += green(px);
  EXPECT_EQ(left, 0);
}

TEST_F(SceneTest, FaceLabelsMoveByTheirOffsetInInches)
{
  // The letters of the faces seen straight and edge-on, without faces or edges; the
  // offsets are lengths on the output, so the labels move by the output's dots per inch.
  cb.glfaces = 0;
  cb.gledges = 0;
  cb.labels = 2;
  cb.formletter(1) = "m";
  sb.scrscale = H / (2 * kHalf);  // the frame's pixels per model unit
  struct Ink {
    int left = W, right = -1, top = H, bottom = -1;
  };
  const auto ink = [](double right, double up) {
    cb.laboffx = right;
    cb.laboffy = up;
    const Frame f = render([] {
      glfonts();
      scenefaces(kOutGL);
      glfreefonts();
    });
    EXPECT_TRUE(f.made);
    EXPECT_EQ(f.error, static_cast<GLenum>(GL_NO_ERROR));
    Ink b;
    for (int y = 0; f.made && y < H; y++)
      for (int x = 0; x < W; x++)
        if (f.at(x, y) != kBackground) {
          b.left = std::min(b.left, x);
          b.right = std::max(b.right, x);
          b.top = std::min(b.top, y);
          b.bottom = std::max(b.bottom, y);
        }
    return b;
  };
  struct Case {
    double res, right, up;
    int dx, dy;  // pixels right and down
  } cases[] = {{72, 0.25, 0.125, 18, -9}, {144, 0.125, -0.0625, 18, 9}, {72, -0.25, 0, -18, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.res << " dpi, " << c.right << ", " << c.up);
    sb.scrres = c.res;
    const Ink at = ink(0, 0), moved = ink(c.right, c.up);
    ASSERT_GE(at.right, at.left) << "no labels drawn";
    EXPECT_NEAR(moved.left - at.left, c.dx, 1);
    EXPECT_NEAR(moved.right - at.right, c.dx, 1);
    EXPECT_NEAR(moved.top - at.top, c.dy, 1);
    EXPECT_NEAR(moved.bottom - at.bottom, c.dy, 1);
  }
}

// The faces of the given forms that have edges: how many, in how many directions
// (normals within 1e-6), and how many of those look at the viewer.
struct Directions {
  int faces = 0, all = 0, front = 0;
};
Directions directions(std::initializer_list<int> forms)
{
  Directions d;
  std::vector<int> seen;
  for (int f = 1; f <= cb.nface; f++) {
    if (std::find(forms.begin(), forms.end(), cb.faceform(f)) == forms.end() || cb.facecen(f, 4) < 2) continue;
    d.faces++;
    if (std::any_of(seen.begin(), seen.end(), [f](int g) {
          for (int k = 1; k <= 3; k++)
            if (std::abs(cb.facenorm(k, f) - cb.facenorm(k, g)) > 1e-6) return false;
          return true;
        }))
      continue;
    seen.push_back(f);
    d.front += cb.facenorm(1, f) >= 0;
  }
  d.all = static_cast<int>(seen.size());
  return d;
}

// The labels a twin's OpenGL frame draws of the given forms alone, in letters, with
// or without back labels: one raster place for each (each letter one bitmap).
int twinletters(std::initializer_list<int> forms, int back)
{
  for (int form = 1; form <= cb.nform; form++)
    cb.formon(form) = std::find(forms.begin(), forms.end(), form) != forms.end();
  cb.labback = back;
  GLenum error = GL_NO_ERROR;
  std::vector<std::array<float, 3>> letters;
  polygons(
      [] {
        glfonts();
        scenefaces(kOutGL);
        glfreefonts();
      },
      error, &letters);
  EXPECT_EQ(error, static_cast<GLenum>(GL_NO_ERROR));
  return static_cast<int>(letters.size());
}

// A Dauphine twin of quartz: the second individual turned 180 degrees about [001].
TEST_F(SceneTest, TwinLabelsOneInEachPlaneTheIndividualsShare)
{
  ASSERT_TRUE(test::opendauphine());
  sb.persp = 0;
  sb.drawmode = kDrawGL;
  cb.showsym = 0;
  cb.showaxes = 0;
  cb.glfaces = 0;
  cb.gledges = 0;
  cb.labels = 2;
  for (int form = 1; form <= cb.nform; form++) cb.formletter(form) = std::string(1, "mrzx"[form - 1]).c_str();
  r3 = Render3d{};
  r3.gldepthmax = 2;
  // The prism faces {1 0 0} of both individuals lie in the same planes: one label in
  // each plane, where both individuals' labels were drawn over each other.
  const Directions prism = directions({1});
  ASSERT_EQ(prism.faces, 12);
  ASSERT_EQ(prism.all, 6);
  EXPECT_EQ(twinletters({1}, 0), prism.front);
  EXPECT_EQ(twinletters({1}, 1), prism.all);
  // The turn takes the rhombohedron r {1 0 1} (central distance 1.2) onto the
  // directions of z {0 1 1} (1.3): no face of r or z shares its plane, and each has
  // its label.
  const Directions rz = directions({2, 3});
  ASSERT_EQ(rz.faces, 2 * rz.all);
  EXPECT_EQ(twinletters({2, 3}, 0), 2 * rz.front);
  EXPECT_EQ(twinletters({2, 3}, 1), rz.faces);
}

TEST(FaceLabelText, IndicesCommasParenthesesAndBars)
{
  struct Case {
    int h, k, l;
    bool parens, bars;
    const char* text;
    const char* barline;
  } cases[] = {
      {1, 0, 12, false, true, "1,0,12", "      "},
      {1, 0, 12, true, true, "(1,0,12)", "        "},
      {1, -1, 0, false, true, "110", " _ "},
      {1, -1, 0, false, false, "1-10", ""},
      {-10, 2, 0, true, true, "(10,2,0)", " __     "},
      {-1, -1, -1, true, false, "(-1-1-1)", ""},
      {0, 0, -12, false, false, "0,0,-12", ""},
  };
  for (const Case& c : cases) {
    const FaceLabelText l = facelabeltext(c.h, c.k, c.l, c.parens, c.bars);
    EXPECT_EQ(l.text, c.text) << c.h << " " << c.k << " " << c.l;
    EXPECT_EQ(l.bars, c.barline) << c.h << " " << c.k << " " << c.l;
  }
}

}  // namespace
}  // namespace vx
