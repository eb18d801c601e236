// Symmetry elements of the 3D scene: axes with their symbol plates, rotoinversion marks,
// the centre sphere and the mirror planes, as VRML node text and as OpenGL pictures.
#include "view3d/symel.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/packedcolour.h"
#include "core/state_block.h"
#include "devsupport/oracle.h"
#include "files/datafile.h"
#include "files/startup.h"
#include "platform/gloff.h"
#include "support/fixture.h"
#include "support/samples.h"
#include "view3d/export3d.h"
#include "view3d/glstate.h"
#include "view3d/prims.h"
#include "view3d/vrmlnodes.h"

namespace vx {
namespace {

constexpr double kTol = 2e-6;  // VRML numbers carry six decimals

int occurrences(const std::string& text, const std::string& what)
{
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) n++;
  return n;
}

// The coordinate lists of the VRML text, each with the kind of set that uses it.
struct PointSet {
  bool faces = false;  // IndexedFaceSet, else IndexedLineSet
  std::vector<P3> pts;
};

std::vector<PointSet> pointsets(const std::string& text)
{
  std::vector<PointSet> sets;
  for (size_t at = text.find("Coordinate3"); at != std::string::npos; at = text.find("Coordinate3", at + 1)) {
    const size_t open = text.find('[', at), close = text.find(']', at);
    PointSet s;
    std::string body = text.substr(open + 1, close - open - 1);
    for (char& c : body)
      if (c == ',') c = ' ';
    const char* p = body.c_str();
    std::vector<double> v;
    for (char* end = nullptr;; p = end) {
      const double x = std::strtod(p, &end);
      if (end == p) break;
      v.push_back(x);
    }
    EXPECT_EQ(v.size() % 3, 0u) << body;
    for (size_t i = 0; i + 2 < v.size(); i += 3) s.pts.push_back({v[i], v[i + 1], v[i + 2]});
    const size_t face = text.find("IndexedFaceSet", close), line = text.find("IndexedLineSet", close);
    s.faces = face < line;
    sets.push_back(s);
  }
  return sets;
}

// Model-frame components of a point written in OpenGL order (model y, z, x).
double mx(const P3& p) { return p[2]; }
double my(const P3& p) { return p[0]; }
double mz(const P3& p) { return p[1]; }

class SymelTest : public test::ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    initdefaults();
    test::unitcrystal(32);  // m-3m: crystal 1 has a point group to set
    cb.maxrad = 1.5;
    cb.symaxscale = 1.2;
    cb.xtlscale3d = 0.6;  // half length of an axis 1.5 x 1.2 / 0.6 = 3
    cb.symaxrad = 0.02;
    cb.symsize = 0.25;
    cb.symaxcyl = 1;
    cb.mirscale = 0.8;  // half side of a square mirror 1.5 x 0.8 / 0.6 = 2
    cb.mirthick = 0.01;
    cb.mirropacity = 0.4;
    cb.mirsymb = 1;
    cb.glfaces = 1;
    cb.glopacity = 1;
    cb.acentric(1) = 1;
    cb.colsymax = rgbpack(255, 0, 0);
    cb.colmirror = rgbpack(0, 0, 255);
    static const double mat[5] = {0.8, 0.5, 0, 0.25, 64};
    std::memcpy(cb.matface, mat, sizeof mat);
    std::memcpy(cb.matedge, mat, sizeof mat);
    cb.nsymel = 0;
    r3 = Render3d{};
  }

  // Element k of the code along the model's z axis, with U = x and V = y.
  static void element(int k, int code, double dir[3] = nullptr, double u[3] = nullptr, double v[3] = nullptr)
  {
    static double z[3] = {0, 0, 1}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
    dir = dir ? dir : z;
    u = u ? u : x;
    v = v ? v : y;
    for (int i = 1; i <= 3; i++) {
      cb.symeldir(i, k) = dir[i - 1];
      cb.symelu(i, k) = u[i - 1];
      cb.symelv(i, k) = v[i - 1];
    }
    cb.symelcode(k) = code;
    cb.nsymel = std::max(cb.nsymel, k);
  }

  static std::string vrml(void (*build)(int))
  {
    vrmlbuf().clear();
    build(kOutVrml);
    std::string s = vrmlbuf();
    vrmlbuf().clear();
    return s;
  }

  static std::string axes() { return vrml(scenesymel); }
  static std::string mirrors() { return vrml(scenemirrors); }

  static std::string fmt(const char* f, double a, double b)
  {
    char buf[128];
    std::snprintf(buf, sizeof buf, f, a, b);
    return buf;
  }
};

// Each axis is one open rod with a symbol plate at both ends: a plate is its front, its
// back and one rim quadrilateral per side of the symbol (8 for the two-fold lens).
TEST_F(SymelTest, EachAxisIsARodWithAPlateAtBothEnds)
{
  struct Case {
    int code, facesets, marks;
  } cases[] = {{2, 20, 0}, {3, 10, 0}, {4, 12, 0}, {6, 16, 0}, {-3, 10, 12}, {-4, 12, 16}, {-6, 16, 24}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    cb.nsymel = 0;
    element(1, c.code);
    const std::string text = axes();
    EXPECT_EQ(occurrences(text, "IndexedFaceSet"), c.facesets);
    EXPECT_EQ(occurrences(text, "IndexedLineSet"), c.marks);
    EXPECT_EQ(occurrences(text, fmt("Cylinder { height %f radius %f parts SIDES}", 6.0, 0.02)), 1);
    EXPECT_EQ(occurrences(text, "Cylinder"), 1);
    EXPECT_EQ(occurrences(text, "Sphere"), 0) << "acentric: no centre";
    EXPECT_EQ(text.find("nan"), std::string::npos);
  }
}

// The symbol plates lie across the axis at its ends (+-3), symaxrad thick; the polygon's
// corners are symsize from the axis, the lens reaches symsize along U and 0.4 symsize
// along V.
TEST_F(SymelTest, SymbolPlatesSitAcrossTheAxisEnds)
{
  for (int code : {4, 2, 6}) {
    SCOPED_TRACE(code);
    cb.nsymel = 0;
    element(1, code);
    const auto sets = pointsets(axes());
    ASSERT_FALSE(sets.empty());
    int top = 0, bottom = 0;
    double farx = 0, fary = 0;
    for (const PointSet& s : sets) {
      ASSERT_TRUE(s.faces);
      for (const P3& p : s.pts) {
        const double h = std::abs(mz(p));
        EXPECT_TRUE(std::abs(h - 2.98) < kTol || std::abs(h - 3.02) < kTol) << mz(p);
        (mz(p) > 0 ? top : bottom)++;
        const double r = std::hypot(mx(p), my(p));
        EXPECT_LE(r, 0.25 + kTol);
        if (code != 2) {
          EXPECT_NEAR(r, 0.25, kTol);
        }
        farx = std::max(farx, std::abs(mx(p)));
        fary = std::max(fary, std::abs(my(p)));
      }
    }
    EXPECT_EQ(top, bottom);
    if (code == 2) {
      EXPECT_NEAR(farx, 0.25, kTol);
      EXPECT_NEAR(fary, 0.1, kTol);
    }
  }
}

// Without rods the axis is one emissive line from end to end.
TEST_F(SymelTest, AxisAsLineRunsFromEndToEnd)
{
  cb.symaxcyl = 0;
  element(1, 3);
  const std::string text = axes();
  EXPECT_EQ(occurrences(text, "Cylinder"), 0);
  EXPECT_EQ(occurrences(text, " Material { emissiveColor 1.000000 0.000000 0.000000 }"), 1);
  std::vector<PointSet> lines;
  for (const PointSet& s : pointsets(text))
    if (!s.faces) lines.push_back(s);
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0].pts.size(), 2u);
  EXPECT_NEAR(mz(lines[0].pts[0]), 3, kTol);
  EXPECT_NEAR(mz(lines[0].pts[1]), -3, kTol);
  EXPECT_NEAR(std::hypot(mx(lines[0].pts[0]), my(lines[0].pts[0])), 0, kTol);
}

// A -4 axis: each face of each plate is crossed by black lines from the plate's centre to
// its four corners, 1.1 symaxrad off the symbol's plane; the plates keep the element's
// colour (the face material comes back after the black lines).
TEST_F(SymelTest, RotoinversionMarksCrossBothFacesOfBothPlates)
{
  element(1, -4);
  const std::string text = axes();
  EXPECT_EQ(occurrences(text, "IndexedLineSet"), 16);
  EXPECT_EQ(occurrences(text, " Material { emissiveColor 0.000000 0.000000 0.000000 }"), 2);
  const size_t last = text.rfind("emissiveColor 0.000000 0.000000 0.000000");
  const size_t facemat = text.find("diffuseColor 0.800000 0.000000 0.000000", last);
  ASSERT_NE(facemat, std::string::npos) << "no face material after the marks";
  EXPECT_LT(text.rfind("IndexedLineSet"), facemat);
  std::map<long, int> levels;  // height of the marks (in 1e-5) -> count
  for (const PointSet& s : pointsets(text)) {
    if (s.faces) continue;
    ASSERT_EQ(s.pts.size(), 2u);
    EXPECT_NEAR(std::hypot(mx(s.pts[0]), my(s.pts[0])), 0, kTol) << "starts at the centre";
    EXPECT_NEAR(std::hypot(mx(s.pts[1]), my(s.pts[1])), 0.25, kTol) << "ends at a corner";
    EXPECT_NEAR(mz(s.pts[0]), mz(s.pts[1]), kTol);
    levels[std::lround(mz(s.pts[0]) * 1e5)]++;
  }
  const std::map<long, int> want = {{-302200, 4}, {-297800, 4}, {297800, 4}, {302200, 4}};
  EXPECT_EQ(levels, want);
}

// The centre: a sphere of 6 symaxrad at the origin for a centrosymmetric crystal whose
// faces are hidden or translucent, with or without other elements.
TEST_F(SymelTest, CentreSphereOnlyWhenFacesDoNotHideIt)
{
  struct Case {
    int acentric, glfaces;
    double opacity;
    int elements;
    int spheres;
  } cases[] = {
      {0, 0, 1.0, 0, 1}, {0, 1, 0.5, 0, 1}, {0, 1, 0.5, 1, 1}, {0, 0, 1.0, 1, 1},
      {0, 1, 1.0, 0, 0}, {0, 1, 0.999, 1, 0}, {1, 0, 1.0, 1, 0}, {1, 1, 0.5, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.acentric << " " << c.glfaces << " " << c.opacity << " " << c.elements);
    cb.nsymel = 0;
    if (c.elements) element(1, 4);
    cb.acentric(1) = c.acentric;
    cb.glfaces = c.glfaces;
    cb.glopacity = c.opacity;
    const std::string text = axes();
    EXPECT_EQ(occurrences(text, "Sphere"), c.spheres);
    if (c.spheres) {
      EXPECT_EQ(occurrences(text, "Separator { Translation { translation 0.000000 0.000000 0.000000 } "
                                  "Sphere { radius 0.120000 } }"),
                1);
      EXPECT_NE(text.find("Material"), std::string::npos) << "the sphere has a material";
    }
  }
}

// Square planes: a plate of side 2a (a = maxrad x mirscale / xtlscale3d) in the plane,
// mirthick thick, in a face material translucent by 1 - mirropacity; opaque planes write
// no transparency. Circular planes: one closed cylinder of radius a.
TEST_F(SymelTest, MirrorPlanesAsSquaresOrDiscs)
{
  element(1, -2);
  element(2, 4);  // axes are not the mirrors' business
  std::string text = mirrors();
  EXPECT_EQ(occurrences(text, "IndexedFaceSet"), 6);
  EXPECT_EQ(occurrences(text, "Material"), 1);
  EXPECT_NE(text.find("diffuseColor 0.000000 0.000000 0.800000"), std::string::npos);
  EXPECT_NE(text.find("\n transparency 0.600000 }"), std::string::npos);
  for (const PointSet& s : pointsets(text))
    for (const P3& p : s.pts) {
      EXPECT_NEAR(std::abs(mx(p)), 2, kTol);
      EXPECT_NEAR(std::abs(my(p)), 2, kTol);
      EXPECT_NEAR(std::abs(mz(p)), 0.005, kTol);
    }
  EXPECT_EQ(r3.mirtransp, 1);
  EXPECT_EQ(r3.glalpha, 1.0);

  cb.mirropacity = 1;
  text = mirrors();
  EXPECT_EQ(occurrences(text, "IndexedFaceSet"), 6);
  EXPECT_EQ(text.find("transparency"), std::string::npos);
  EXPECT_EQ(r3.mirtransp, 0);

  cb.mirropacity = 0.4;
  cb.mirsymb = 0;
  text = mirrors();
  EXPECT_EQ(occurrences(text, "IndexedFaceSet"), 0);
  EXPECT_EQ(occurrences(text, "Cylinder"), 1);
  EXPECT_EQ(occurrences(text, fmt("Cylinder { height %f radius %f } ", 0.01, 2.0)), 1);
  EXPECT_EQ(text.find("parts SIDES"), std::string::npos);
  EXPECT_NE(text.find("translation 0.000000 -0.005000 0.000000"), std::string::npos) << text
      << "stands on the lower face of the disc";
}

// Black-and-white output: axes grey 128, mirrors grey 127, whatever their colours.
TEST_F(SymelTest, BlackAndWhiteOutputDrawsGrey)
{
  sb.curmono = 1;
  element(1, 4);
  element(2, -2);
  const std::string a = axes(), m = mirrors();
  const std::string grey128 = fmt("diffuseColor %f %f", 0.8 * 128 / 255, 0.8 * 128 / 255);
  const std::string grey127 = fmt("diffuseColor %f %f", 0.8 * 127 / 255, 0.8 * 127 / 255);
  EXPECT_EQ(occurrences(a, "Material"), occurrences(a, grey128));
  EXPECT_EQ(occurrences(a, grey128), 2) << "rod, then plates";
  EXPECT_EQ(occurrences(m, grey127), 1);
  EXPECT_EQ(occurrences(m, "Material"), 1);
}

TEST_F(SymelTest, NoElementsNoMirrors)
{
  EXPECT_EQ(mirrors(), "");
  element(1, 3);
  EXPECT_EQ(mirrors(), "") << "no mirror among the elements";
  EXPECT_EQ(r3.glalpha, 1.0);
}

// Settings that would divide by zero or shrink the symbols to nothing: a crystal scale
// that is not positive counts as 0.6; a symbol size below 0.001 becomes 0.02 and stays so.
TEST_F(SymelTest, UnusableSizesFallBackToDefaults)
{
  element(1, 4);
  element(2, -2);
  const std::string axes06 = axes(), mirrors06 = mirrors();
  for (double scale : {0.0, -2.0}) {
    cb.xtlscale3d = scale;
    EXPECT_EQ(axes(), axes06) << scale;
    EXPECT_EQ(mirrors(), mirrors06) << scale;
  }
  cb.xtlscale3d = 0.6;

  struct Case {
    double size, stored;
  } cases[] = {{0, 0.02}, {-1, 0.02}, {0.0009, 0.02}, {NAN, 0.02}, {0.001, 0.001}, {0.3, 0.3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    cb.symsize = c.size;
    const auto sets = pointsets(axes());
    EXPECT_EQ(cb.symsize, c.stored);
    ASSERT_FALSE(sets.empty());
    EXPECT_NEAR(std::hypot(mx(sets[0].pts[0]), my(sets[0].pts[0])), c.stored, kTol);
  }
}

// An element without a direction or without its perpendicular vectors draws nothing
// (rather than NaN coordinates); the others still draw.
TEST_F(SymelTest, DegenerateElementsDrawNothing)
{
  double zero[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, z[3] = {0, 0, 1};
  double* vecs[][3] = {{zero, x, y}, {z, zero, y}, {z, x, zero}};
  for (auto& v : vecs)
    for (int code : {4, -4, 2, -2}) {
      SCOPED_TRACE(code);
      cb.nsymel = 0;
      element(1, code, v[0], v[1], v[2]);
      for (int mirsymb : {0, 1}) {
        cb.mirsymb = mirsymb;
        EXPECT_EQ(axes(), "");
        EXPECT_EQ(mirrors(), "");
      }
      element(2, code);
      EXPECT_EQ(occurrences(axes() + mirrors(), "nan"), 0);
      EXPECT_NE(axes() + mirrors(), "");
    }
}

// The elements the engine makes for real crystals: the cube's m-3m has 3 four-fold,
// 4 three-fold and 6 two-fold axes and 9 mirror planes; quartz (32) one three-fold and
// three two-fold axes, no centre.
TEST_F(SymelTest, ElementsOfSampleCrystals)
{
  struct Case {
    const char* file;
    std::map<int, int> codes;
    bool centric;
  } cases[] = {
      {"halite.vxm", {{4, 3}, {3, 4}, {2, 6}, {-2, 9}}, true},
      {"quartz.vxm", {{3, 1}, {2, 3}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ASSERT_TRUE(test::opensample(c.file));
    std::map<int, int> codes;
    int facesets = 0, mirrorsets = 0;
    for (int k = 1; k <= cb.nsymel; k++) {
      const int code = cb.symelcode(k);
      codes[code]++;
      facesets += code == -2 ? 0 : code == 2 ? 20 : 2 * (2 + std::abs(code));
      mirrorsets += code == -2 ? 6 : 0;
    }
    EXPECT_EQ(codes, c.codes);
    EXPECT_EQ(cb.acentric(1) == 0, c.centric);
    cb.glfaces = 0;
    cb.mirsymb = 1;
    const std::string a = axes(), m = mirrors();
    EXPECT_EQ(occurrences(a, "IndexedFaceSet"), facesets);
    EXPECT_EQ(occurrences(a, "Sphere"), c.centric ? 1 : 0);
    EXPECT_EQ(occurrences(m, "IndexedFaceSet"), mirrorsets);
    EXPECT_EQ(occurrences(a + m, "nan"), 0);
  }
}

// The VRML file with the elements shown, read back by Coin: the element nodes parse into
// the face sets, cylinders, line sets and spheres they were written as.
TEST_F(SymelTest, CoinReadsTheElementsOfTheVrmlFile)
{
  struct Case {
    int code, mirsymb, acentric;
    int facesets, cylinders, linesets, spheres;
  } cases[] = {
      {4, 1, 1, 12, 1, 0, 0},  {2, 1, 1, 20, 1, 0, 0}, {-4, 1, 1, 12, 1, 16, 0}, {6, 1, 0, 16, 1, 0, 1},
      {-2, 1, 1, 6, 0, 0, 0},  {-2, 0, 1, 0, 1, 0, 0},
  };
  cb.nxtl = 1;
  cb.showsym = 1;
  cb.gledges = 0;
  cb.glfaces = 0;
  cb.showaxes = 0;
  sb.perspdist = 10;
  const std::string path = test::tempDir("symel") + "/elements.wrl";
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " " << c.mirsymb << " " << c.acentric);
    cb.nsymel = 0;
    element(1, c.code);
    cb.mirsymb = c.mirsymb;
    cb.acentric(1) = c.acentric;
    ASSERT_EQ(writevrml(path), 1);
    const dev::Run run = dev::runcommand(std::string(VORIX_TOOLS_DIR) + "/vrmlprobe '" + path + "' 2>&1");
    ASSERT_TRUE(run.ok) << run.out;
    std::map<std::string, int> counts;
    std::istringstream in(run.out);
    for (std::string key; in >> key;) {
      int n = -1;
      if ((key == "facesets" || key == "cylinders" || key == "linesets" || key == "spheres") && in >> n) counts[key] = n;
      in.ignore(1 << 20, '\n');
    }
    const std::map<std::string, int> want = {
        {"facesets", c.facesets}, {"cylinders", c.cylinders}, {"linesets", c.linesets}, {"spheres", c.spheres}};
    EXPECT_EQ(counts, want) << run.out;
  }
}

// ---- OpenGL -----------------------------------------------------------------------------

constexpr int W = 120, H = 90;

struct Rgb {
  int r, g, b;
};

class SymelGlTest : public SymelTest {
protected:
  void SetUp() override
  {
    SymelTest::SetUp();
    pixels.assign(static_cast<size_t>(W) * H, 0);
    ctx = gl::gloffcreate(pixels.data(), W * 4, W, H, 32);
    ASSERT_NE(ctx, nullptr) << "no off-screen context";
    // x -4..4 and y -3..3 over the 120 x 90 pixels (15 pixels a unit), looking down -z.
    glViewport(0, 0, W, H);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-4, 4, -3, 3, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Unlit, everything takes this colour (materials act only under lighting).
    glColor4d(1, 1, 0, 0.5);
    glmakequadrics();
  }

  void TearDown() override
  {
    glfreequadrics();
    if (ctx) gl::gloffdestroy(ctx);
    SymelTest::TearDown();
  }

  // Reads the picture back (and keeps the context for more drawing).
  void read()
  {
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    ASSERT_TRUE(gl::gloffread(ctx));
  }

  // Pixel at OpenGL point (x, y) of the ortho box.
  Rgb at(double x, double y) const
  {
    const int px = static_cast<int>(std::floor((x + 4) * W / 8.0));
    const int py = H - 1 - static_cast<int>(std::floor((y + 3) * H / 6.0));
    const std::uint32_t v = pixels[static_cast<size_t>(py) * W + px];
    return {static_cast<int>(v >> 16 & 255), static_cast<int>(v >> 8 & 255), static_cast<int>(v & 255)};
  }

  static bool black(Rgb c) { return c.r == 0 && c.g == 0 && c.b == 0; }

  std::vector<std::uint32_t> pixels;
  gl::GlOff* ctx = nullptr;
};

// An axis along the model's z axis (OpenGL's vertical), as a line or as a rod: the
// pixels along it show, the pixels beside it and beyond its ends do not.
TEST_F(SymelGlTest, AxisShowsAtItsPlace)
{
  cb.maxrad = 1.0;  // half length 1 x 1.2 / 0.6 = 2
  cb.symaxrad = 0.1;
  element(1, 4);
  for (int rods : {0, 1}) {
    SCOPED_TRACE(rods);
    cb.symaxcyl = rods;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    scenesymel(kOutGL);
    read();
    // A line runs between two pixel columns: either may hold it.
    auto online = [&](double y) { return !black(at(-0.01, y)) || !black(at(0.01, y)); };
    for (double y : {-1.5, -0.5, 0.5, 1.5}) {
      SCOPED_TRACE(y);
      EXPECT_TRUE(online(y)) << "on the axis";
      EXPECT_TRUE(black(at(1.0, y))) << "beside it";
    }
    EXPECT_FALSE(online(2.6)) << "beyond the top end";
    EXPECT_FALSE(online(-2.6)) << "beyond the bottom end";
  }
}

// The centre sphere (6 symaxrad) at the origin of a centrosymmetric crystal, hidden by
// opaque faces.
TEST_F(SymelGlTest, CentreSphereAtTheOrigin)
{
  cb.symaxrad = 0.1;  // sphere radius 0.6
  cb.acentric(1) = 0;
  for (double opacity : {0.5, 1.0}) {
    SCOPED_TRACE(opacity);
    cb.glopacity = opacity;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    scenesymel(kOutGL);
    read();
    EXPECT_EQ(black(at(0.4, 0.01)), opacity == 1.0);
    EXPECT_EQ(black(at(-0.01, -0.4)), opacity == 1.0);
    EXPECT_TRUE(black(at(0.8, 0.01)));
  }
}

// An axis pointing at the viewer (model x is OpenGL z): its square symbol plate faces the
// viewer, symsize from the axis to each corner.
TEST_F(SymelGlTest, SymbolPlateFacesAlongItsAxis)
{
  double x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, z[3] = {0, 0, 1};
  element(1, 4, x, y, z);
  cb.symsize = 1.0;
  scenesymel(kOutGL);
  read();
  EXPECT_FALSE(black(at(0.01, 0.01)));
  EXPECT_FALSE(black(at(0.3, 0.3))) << "inside the square (corners at distance 1 on the axes)";
  EXPECT_FALSE(black(at(-0.3, 0.5)));
  EXPECT_TRUE(black(at(0.6, 0.6))) << "outside the square";
  EXPECT_TRUE(black(at(1.5, 0.01)));
}

// A mirror facing the viewer: a disc of radius a or a square of half side a (a = 2).
TEST_F(SymelGlTest, MirrorOutlineIsADiscOrASquare)
{
  double x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, z[3] = {0, 0, 1};
  element(1, -2, x, y, z);
  cb.mirropacity = 1;
  for (int square : {0, 1}) {
    SCOPED_TRACE(square);
    cb.mirsymb = square;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    scenemirrors(kOutGL);
    read();
    EXPECT_FALSE(black(at(0.01, 0.01)));
    EXPECT_FALSE(black(at(1.8, 0.01)));
    EXPECT_FALSE(black(at(-0.01, -1.8)));
    EXPECT_EQ(black(at(1.7, 1.7)), square == 0) << "a corner of the square, outside the disc";
    EXPECT_TRUE(black(at(2.3, 0.01)));
  }
}

// A translucent mirror blends with what lies behind and lets later objects behind it
// show (no depth written); an opaque one covers and hides them. Blending and depth
// writes are restored afterwards. Unlit, the mirror takes the translucent current colour;
// lit, its material alone (mirropacity) makes it translucent.
TEST_F(SymelGlTest, TranslucentMirrorBlendsOpaqueMirrorCovers)
{
  double x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, z[3] = {0, 0, 1};
  element(1, -2, x, y, z);  // square of half side 2 facing the viewer
  cb.maxrad = 1.5;
  cb.mirscale = 0.8;
  cb.matface[1] = 0;  // no white highlight on the blue
  auto frame = [&](bool lit, double opacity) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // A red square in front on the left half and behind it, later, a green one on the
    // right half, both within the mirror.
    glColor4d(1, 0, 0, 1);
    glRectd(-1.5, -1, -0.5, 1);
    cb.mirropacity = opacity;
    glColor4d(0, 0, 1, lit ? 1.0 : 0.5);
    if (lit) {
      glEnable(GL_LIGHTING);
      glEnable(GL_LIGHT0);  // white, from the viewer
    }
    scenemirrors(kOutGL);
    glDisable(GL_LIGHTING);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    GLboolean mask = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
    EXPECT_TRUE(mask);
    EXPECT_EQ(r3.glalpha, 1.0);
    glColor4d(0, 1, 0, 1);
    glBegin(GL_QUADS);
    glVertex3d(0.5, -1, -5);
    glVertex3d(1.5, -1, -5);
    glVertex3d(1.5, 1, -5);
    glVertex3d(0.5, 1, -5);
    glEnd();
    read();
  };
  for (bool lit : {false, true}) {
    SCOPED_TRACE(lit ? "lit" : "unlit");
    frame(lit, 1.0);
    const Rgb solid = at(-1.8, 1.8), covered = at(-1, 0), hidden = at(1, 0);
    EXPECT_GT(solid.b, 150);
    EXPECT_EQ(solid.r, 0);
    EXPECT_EQ(covered.r, 0) << "the opaque mirror covers the red square";
    EXPECT_EQ(hidden.g, 0) << "the opaque mirror hides the green square behind it";
    frame(lit, 0.4);
    const Rgb blend = at(-1.8, 1.8), through = at(-1, 0), green = at(1, 0);
    EXPECT_GT(blend.b, 0);
    EXPECT_LT(blend.b, solid.b) << "between the background and the mirror's colour";
    EXPECT_GT(through.r, 0) << "the red square shows through the mirror";
    EXPECT_GT(through.b, 0);
    EXPECT_EQ(green.g, 255) << "no depth written: the later green square is drawn";
  }
}

}  // namespace
}  // namespace vx
