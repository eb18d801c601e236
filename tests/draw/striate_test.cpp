// Striated faces: the lines on a cube face along its edge with a second face, the
// faces turned away, random strokes from a seeded generator, the messages of faces
// that are missing or break the symmetry, twin individuals, the room the temporary
// crystals need, and the model left exactly as it was.
#include "draw/striate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/engine_classes.h"
#include "core/modes.h"
#include "core/packedcolour.h"
#include "core/palette.h"
#include "core/project.h"
#include "core/state_block.h"
#include "devsupport/crystal.h"
#include "draw/device.h"
#include "draw/hidden.h"
#include "draw/picture.h"
#include "files/datafile.h"
#include "files/startup.h"
#include "platform/qd_recordport.h"
#include "support/fixture.h"
#include "support/samples.h"

namespace vx {
namespace {

using V3 = std::array<double, 3>;
using Hkl = std::array<int, 3>;

struct Seg {
  V3 a, b;
};

// Records what the striations send to the scene.
struct Lines final : StrokeSink {
  std::vector<int> colours;
  std::vector<Seg> segs;
  void material(int colour) override { colours.push_back(colour); }
  void segment(const double* p, const double* q) override { segs.push_back({{p[0], p[1], p[2]}, {q[0], q[1], q[2]}}); }
};

double dist(const V3& a, const V3& b) { return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]); }

// The bytes of the whole crystal block.
std::vector<unsigned char> blockbytes()
{
  const auto* p = reinterpret_cast<const unsigned char*>(&cb);
  return {p, p + sizeof(CrystalBlock)};
}

// Offset of the first byte that differs, or -1.
long firstdiff(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b)
{
  for (std::size_t i = 0; i < a.size(); i++)
    if (a[i] != b[i]) return static_cast<long>(i);
  return -1;
}

class Striate : public test::ModelTest {
protected:
  void SetUp() override
  {
    test::ModelTest::SetUp();
    fresh();
  }
  // The start-up settings, straight view, whole lines unless a test asks for strokes.
  static void fresh()
  {
    clearmodel();
    initdefaults();
    setstrokerandom({});
    sb.persp = 0;
    sb.hidelines = 0;
    sb.drawmode = kDraw2D;
    cb.colstri = rgbpack(0, 160, 0);
    cb.strirand = 0;
  }
  void TearDown() override
  {
    setstrokerandom({});
    segdrawn = nullptr;
    test::ModelTest::TearDown();
  }

  // Crystal 1 of class cls with the given forms, calculated in the straight view
  // (the viewer on +x).
  static void crystal(int cls, const std::vector<dev::Form>& forms)
  {
    cb.nxtl = cb.ixtl = 1;
    dev::entercrystal(1, cls, {5, 5, 5, 90, 90, 90}, forms);
    cb.clinoinit = 0;
    calcxtl();
    ASSERT_EQ(sb.iabort, 0);
  }
  // The cube {100} of half edge 1 in class cls (29 m-3, 32 m3m, 1 triclinic with all six faces).
  static void cube(int cls)
  {
    if (cls == 1)
      crystal(1, {{1, 0, 0, 1.0}, {-1, 0, 0, 1.0}, {0, 1, 0, 1.0}, {0, -1, 0, 1.0}, {0, 0, 1, 1.0}, {0, 0, -1, 1.0}});
    else
      crystal(cls, {{1, 0, 0, 1.0}});
    ASSERT_EQ(cb.nface, 6);
    ASSERT_EQ(cb.ncorn, 8);
  }
  static int face(const Hkl& h)
  {
    for (int f = 1; f <= cb.nface; f++)
      if (cb.facehkl(f, 1) == h[0] && cb.facehkl(f, 2) == h[1] && cb.facehkl(f, 3) == h[2]) return f;
    return 0;
  }
  static void stri(int i, const Hkl& p, const Hkl& s, double space, int xtl = 0)
  {
    cb.nstri = std::max(cb.nstri, i);
    for (int k = 1; k <= 3; k++) {
      cb.strihkl(k, i) = p[static_cast<std::size_t>(k - 1)];
      cb.stridir(k, i) = s[static_cast<std::size_t>(k - 1)];
    }
    cb.strispace(i) = space;
    cb.strixtl(i) = xtl;
  }
  std::vector<std::string> messages() const
  {
    std::vector<std::string> out;
    for (const auto& e : ui.of("message")) out.push_back(e.text);
    return out;
  }
  // The face of the model whose plane holds both ends of s (0 when none).
  static int faceof(const Seg& s)
  {
    for (int f = 1; f <= cb.nface; f++) {
      const V3 n{cb.facenorm(1, f), cb.facenorm(2, f), cb.facenorm(3, f)};
      auto on = [&](const V3& p) { return std::fabs(n[0] * p[0] + n[1] * p[1] + n[2] * p[2] - cb.facedist(f)) < 1e-9; };
      if (on(s.a) && on(s.b)) return f;
    }
    return 0;
  }
};

TEST_F(Striate, CubeFaceAlongItsEdgeWithTheSecondFaceEightLines)
{
  cube(29);
  const int f = face({1, 0, 0});
  ASSERT_GT(f, 0);
  ASSERT_NEAR(cb.facenorm(1, f), 1.0, 1e-12);
  stri(1, {1, 0, 0}, {0, 1, 0}, 0.25);
  Lines lines;
  striations(kStriGL, &lines);
  EXPECT_EQ(lines.colours, std::vector<int>{cb.colstri});
  ASSERT_EQ(lines.segs.size(), 8u);
  for (std::size_t i = 0; i < 8; i++) {
    const Seg& s = lines.segs[i];
    const double y = 0.75 - 0.25 * static_cast<double>(i);
    SCOPED_TRACE(i);
    EXPECT_NEAR(s.a[0], 1.0, 1e-12);
    EXPECT_NEAR(s.b[0], 1.0, 1e-12);
    EXPECT_NEAR(s.a[1], y, 1e-12);
    EXPECT_NEAR(s.b[1], y, 1e-12);
    EXPECT_NEAR(std::max(s.a[2], s.b[2]), 1.0, 1e-12);
    EXPECT_NEAR(std::min(s.a[2], s.b[2]), -1.0, 1e-12);
  }
  EXPECT_TRUE(messages().empty());
}

TEST_F(Striate, PyriteCubeStriatedAlongThePyritohedronOnEveryFaceTowardsTheViewer)
{
  // Pyrite: the cube and the pyritohedron {210}; the lines on each cube face run along
  // its edge with the pyritohedron face. Turned so that three cube faces look forwards.
  crystal(29, {{1, 0, 0, 1.0}, {2, 1, 0, 1.12}});
  dev::turnmodel(0, 0, 1, 30);
  dev::turnmodel(0, 1, 0, 25);
  stri(1, {1, 0, 0}, {2, 1, 0}, 0.2);
  Lines lines;
  striations(kStriGL, &lines);
  EXPECT_EQ(messages(), std::vector<std::string>{});
  ASSERT_FALSE(lines.segs.empty());
  std::vector<int> perface(static_cast<std::size_t>(cb.nface) + 1, 0);
  for (const Seg& s : lines.segs) {
    const int f = faceof(s);
    ASSERT_GT(f, 0) << "a line off every face";
    EXPECT_EQ(cb.faceform(f), 1) << "a line on a face of the pyritohedron";
    EXPECT_GE(cb.facenorm(1, f), sb.eps) << "a line on a face turned away";
    perface[static_cast<std::size_t>(f)]++;
    // Parallel to the face's edge with its pyritohedron partner: perpendicular to
    // both normals' cross product's complement, i.e. along n_f x n_g of some partner.
    const V3 d{s.b[0] - s.a[0], s.b[1] - s.a[1], s.b[2] - s.a[2]};
    bool along = false;
    for (int g = 1; g <= cb.nface; g++) {
      if (cb.faceform(g) != 2) continue;
      const double n[3] = {cb.facenorm(1, f), cb.facenorm(2, f), cb.facenorm(3, f)};
      const double m[3] = {cb.facenorm(1, g), cb.facenorm(2, g), cb.facenorm(3, g)};
      const V3 z{n[1] * m[2] - n[2] * m[1], n[2] * m[0] - n[0] * m[2], n[0] * m[1] - n[1] * m[0]};
      const V3 c{d[1] * z[2] - d[2] * z[1], d[2] * z[0] - d[0] * z[2], d[0] * z[1] - d[1] * z[0]};
      along = along || std::hypot(c[0], c[1], c[2]) < 1e-9 * (1 + std::hypot(d[0], d[1], d[2]));
    }
    EXPECT_TRUE(along);
  }
  int front = 0;
  for (int f = 1; f <= cb.nface; f++)
    if (cb.faceform(f) == 1 && cb.facenorm(1, f) >= sb.eps) {
      front++;
      EXPECT_GE(perface[static_cast<std::size_t>(f)], 3) << "face " << f;
    }
  EXPECT_EQ(front, 3);
}

TEST_F(Striate, LinesStepAcrossTheFaceAtTheSpacing)
{
  // Seen askew, each line on a face lies one spacing from the next, and at most 100.
  cube(29);
  dev::turnmodel(0, 0, 1, 30);
  dev::turnmodel(0, 1, 0, 25);
  struct Case {
    double space;
    std::size_t perface;
  } cases[] = {{0.45, 4}, {0.3, 6}, {0.01, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.space);
    stri(1, {1, 0, 0}, {0, 1, 0}, c.space);
    Lines lines;
    striations(kStriGL, &lines);
    std::vector<std::vector<Seg>> byface(static_cast<std::size_t>(cb.nface) + 1);
    for (const Seg& s : lines.segs) byface[static_cast<std::size_t>(faceof(s))].push_back(s);
    EXPECT_TRUE(byface[0].empty());
    int faces = 0;
    for (const auto& segs : byface) {
      if (segs.empty()) continue;
      faces++;
      EXPECT_EQ(segs.size(), c.perface);
      for (std::size_t i = 1; i < segs.size(); i++) {
        // Distance between neighbouring parallel lines.
        const V3& p = segs[i - 1].a;
        const V3& a = segs[i].a;
        const V3& b = segs[i].b;
        const V3 u{b[0] - a[0], b[1] - a[1], b[2] - a[2]}, w{p[0] - a[0], p[1] - a[1], p[2] - a[2]};
        const V3 x{u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
        EXPECT_NEAR(std::hypot(x[0], x[1], x[2]) / std::hypot(u[0], u[1], u[2]), c.space, 1e-9);
        EXPECT_NEAR(dist(a, b), 2.0, 1e-9);
      }
    }
    EXPECT_EQ(faces, 3);
  }
}

TEST_F(Striate, RandomStrokesStayWithinTheirLengthsAndAlternateTheirStart)
{
  cube(29);
  stri(1, {1, 0, 0}, {0, 1, 0}, 0.25);
  Lines whole;
  striations(kStriGL, &whole);
  ASSERT_EQ(whole.segs.size(), 8u);

  cb.strirand = 1;
  cb.strilen = 0.3;
  cb.strigap = 0.2;
  std::mt19937_64 gen(12345);
  setstrokerandom([&gen] { return std::uniform_real_distribution<double>(0.0, 1.0)(gen); });
  Lines strokes;
  striations(kStriGL, &strokes);
  for (std::size_t i = 0; i < whole.segs.size(); i++) {
    SCOPED_TRACE(i);
    const Seg& line = whole.segs[i];
    const double length = dist(line.a, line.b);
    // The strokes on this line, as distances from its start, in order.
    std::vector<std::array<double, 2>> on;
    for (const Seg& s : strokes.segs)
      if (std::fabs(s.a[1] - line.a[1]) < 1e-9 && std::fabs(s.b[1] - line.a[1]) < 1e-9)
        on.push_back({dist(line.a, s.a), dist(line.a, s.b)});
    ASSERT_GE(on.size(), 2u) << "a line drawn as one stroke";
    double at = 0;
    for (std::size_t k = 0; k < on.size(); k++) {
      EXPECT_LT(on[k][0], on[k][1]);
      EXPECT_LE(on[k][1] - on[k][0], cb.strilen + 1e-12);
      EXPECT_LE(on[k][0] - at, cb.strigap + 1e-12);
      if (k > 0) {
        EXPECT_GT(on[k][0], at) << "strokes without a gap between them";
      }
      at = on[k][1];
    }
    EXPECT_LE(length - at, cb.strigap + 1e-12);
    // Line 1 starts with a gap, line 2 with a stroke, and so on.
    if (i % 2 == 0)
      EXPECT_GT(on[0][0], 0.0);
    else
      EXPECT_EQ(on[0][0], 0.0);
  }
}

TEST_F(Striate, StrokeLengthsThatAreNotPositiveDrawWholeLines)
{
  cube(29);
  stri(1, {1, 0, 0}, {0, 1, 0}, 0.25);
  Lines whole;
  striations(kStriGL, &whole);
  ASSERT_EQ(whole.segs.size(), 8u);
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const double cases[][2] = {{0, 0.2}, {-1, 0.2}, {0.3, 0}, {0.3, -0.5}, {nan, 0.2}, {0.3, nan}, {inf, 0.2}};
  cb.strirand = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c[0]) + " " + std::to_string(c[1]));
    cb.strilen = c[0];
    cb.strigap = c[1];
    Lines lines;
    striations(kStriGL, &lines);
    ASSERT_EQ(lines.segs.size(), whole.segs.size());
    for (std::size_t i = 0; i < lines.segs.size(); i++) {
      EXPECT_EQ(lines.segs[i].a, whole.segs[i].a);
      EXPECT_EQ(lines.segs[i].b, whole.segs[i].b);
    }
  }
}

TEST_F(Striate, AGeneratorOfZerosNeitherHangsNorDrawsMoreThanTheLine)
{
  // Every piece of length 0: the walk still ends, and nothing runs past the line.
  cube(29);
  stri(1, {1, 0, 0}, {0, 1, 0}, 0.25);
  cb.strirand = 1;
  cb.strilen = 0.3;
  cb.strigap = 0.2;
  setstrokerandom([] { return 0.0; });
  Lines lines;
  striations(kStriGL, &lines);
  for (const Seg& s : lines.segs) {
    EXPECT_LE(std::max(std::fabs(s.a[2]), std::fabs(s.b[2])), 1.0 + 1e-12);
    EXPECT_NEAR(s.a[0], 1.0, 1e-12);
  }
}

TEST_F(Striate, MessagesOfMissingFacesAndBrokenSymmetry)
{
  struct Case {
    const char* name;
    int cls;
    Hkl p, s;
    std::string text;  // every message shown
    std::size_t lines;
  } cases[] = {
      {"primary missing", 1, {1, 1, 0}, {0, 1, 0}, "Striation number 2: Primary face not found", 0},
      {"secondary missing", 1, {1, 0, 0}, {1, 1, 0}, "Striation number 2: Secondary face not found", 0},
      {"primary 0 0 0", 1, {0, 0, 0}, {0, 1, 0}, "Striation number 2: Primary face not found", 0},
      {"secondary 0 0 0", 1, {1, 0, 0}, {0, 0, 0}, "Striation number 2: Secondary face not found", 0},
      {"no common edge", 1, {1, 0, 0}, {-1, 0, 0}, "Striation number 2: Striation edge not found", 0},
      {"four-fold axis", 32, {1, 0, 0}, {0, 1, 0}, "Striations on (1 0 0) inconsistent with symmetry", 0},
      {"triclinic cube", 1, {1, 0, 0}, {0, 1, 0}, "", 8},
  };
  // Each case is striation 2, after one that draws nothing and says nothing (its
  // spacing 0), so that the message has to name the striation it is about.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    cube(c.cls);
    stri(1, {1, 0, 0}, {0, 1, 0}, 0.0);
    stri(2, c.p, c.s, 0.25);
    ui.clear();
    Lines lines;
    striations(kStriGL, &lines);
    EXPECT_EQ(lines.segs.size(), c.lines);
    const std::vector<std::string> got = messages();
    if (c.text.empty()) {
      EXPECT_TRUE(got.empty());
    } else {
      ASSERT_FALSE(got.empty());
      for (const auto& m : got) EXPECT_EQ(m, c.text);
      for (const auto& e : ui.of("message")) EXPECT_EQ(e.title, "Message");
    }
  }
}

TEST_F(Striate, BrokenSymmetryEndsTheStriationsThatFollow)
{
  // The first striation breaks the cube's four-fold axis; the second, fine on its
  // own, is not drawn either. In the opposite order the good one is drawn first.
  cube(32);
  cb.colstri = rgbpack(1, 2, 3);
  stri(1, {1, 0, 0}, {0, 1, 0}, 0.25);
  stri(2, {1, 0, 0}, {1, 0, 0}, 0.25);  // a zero zone: consistent, no edge
  Lines lines;
  striations(kStriGL, &lines);
  EXPECT_EQ(lines.colours.size(), 1u);
  ASSERT_EQ(messages().size(), 1u);

  // A consistent definition first: triclinic faces of the same cube in class 1.
  fresh();
  cube(1);
  stri(1, {1, 0, 0}, {0, 1, 0}, 0.25);
  stri(2, {1, 0, 0}, {0, 0, 1}, 0.5);
  Lines both;
  striations(kStriGL, &both);
  EXPECT_EQ(both.colours.size(), 2u);
  EXPECT_EQ(both.segs.size(), 8u + 4u);
}

TEST_F(Striate, SpacingsAndCrystalsFromBadFilesAreDrawnSafely)
{
  cube(29);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double space;
    std::size_t most;  // lines at most
  } cases[] = {{0.0, 0}, {-0.25, 0}, {nan, 0}, {1e-300, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.space);
    ui.clear();
    stri(1, {1, 0, 0}, {0, 1, 0}, c.space);
    Lines lines;
    striations(kStriGL, &lines);
    EXPECT_LE(lines.segs.size(), c.most);
    EXPECT_TRUE(messages().empty());
  }
  // A crystal beyond the model, with a guest present so that the number counts.
  cb.epion = 1;
  for (int xtl : {2, 21, 1000, -3}) {
    SCOPED_TRACE(xtl);
    ui.clear();
    stri(1, {1, 0, 0}, {0, 1, 0}, 0.25, xtl);
    Lines lines;
    striations(kStriGL, &lines);
    EXPECT_TRUE(lines.segs.empty());
    EXPECT_EQ(messages(), std::vector<std::string>{"Striation number 1: Primary face not found"});
  }
}

TEST_F(Striate, NoRoomForTheTemporaryCrystalsDrawsNothingAndSaysWhy)
{
  cube(29);
  stri(1, {1, 0, 0}, {0, 1, 0}, 0.25);
  // Class m-3 expands each form to 32 faces with the repeats kept: 64 for the pair.
  ASSERT_EQ(keptformfaces(29, false), 32);
  struct Case {
    const char* what;
    int* field;
    int value;
    std::string text;
  } cases[] = {
      {"faces", &cb.maxface, 6 + 63, "Limit reached for faces: 69 - striations not drawn"},
      {"forms", &cb.maxform, 2, "Limit reached for forms: 2 - striations not drawn"},
      {"crystals", &cb.nxtl, 20, "Limit reached for crystals: 21 - striations not drawn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui.clear();
    const int saved = *c.field;
    *c.field = c.value;
    const auto before = blockbytes();
    Lines lines;
    striations(kStriGL, &lines);
    EXPECT_EQ(firstdiff(before, blockbytes()), -1);
    *c.field = saved;
    EXPECT_TRUE(lines.segs.empty());
    EXPECT_EQ(messages(), std::vector<std::string>{c.text});
  }
  // One face more and it fits.
  cb.maxface = 6 + 64;
  ui.clear();
  Lines lines;
  striations(kStriGL, &lines);
  EXPECT_EQ(lines.segs.size(), 8u);
  EXPECT_TRUE(messages().empty());
}

TEST_F(Striate, TheModelIsTheSameAfterwardsOnEveryWayOut)
{
  struct Case {
    const char* name;
    int cls;
    Hkl p, s;
    int rand;
  } cases[] = {
      {"lines", 29, {1, 0, 0}, {0, 1, 0}, 0},
      {"strokes", 29, {1, 0, 0}, {0, 1, 0}, 1},
      {"inconsistent", 32, {1, 0, 0}, {0, 1, 0}, 0},
      {"secondary missing", 29, {1, 0, 0}, {2, 1, 0}, 0},
      {"primary missing", 29, {2, 1, 0}, {1, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    cube(c.cls);
    dev::turnmodel(0, 0, 1, 30);
    stri(1, c.p, c.s, 0.25);
    cb.strirand = c.rand;
    cb.strilen = 0.3;
    cb.strigap = 0.2;
    cb.keeprep = 0;
    cb.edgesinfaces = 0;
    const auto before = blockbytes();
    Lines lines;
    striations(kStriGL, &lines);
    EXPECT_EQ(firstdiff(before, blockbytes()), -1);
    striations(kStriHook);
    EXPECT_EQ(firstdiff(before, blockbytes()), -1);
  }
}

TEST_F(Striate, KeptFacesOfAFormMatchTheExpansion)
{
  // The room the temporary crystals need is counted before the expansion writes them.
  for (int cls = 1; cls <= kNumClasses; cls++)
    for (bool rhomb : {false, true}) {
      if (rhomb && (cls < 9 || cls > 13)) continue;
      SCOPED_TRACE(std::to_string(cls) + (rhomb ? " rhombohedral" : ""));
      clearmodel();
      initdefaults();
      cb.nxtl = cb.ixtl = 1;
      dev::entercrystal(1, cls, {5, 6, 7, 90, 90, 90}, {{1, 2, 3, 1.0}}, rhomb);
      cb.keeprep = 1;
      expandforms();
      EXPECT_EQ(cb.nface, keptformfaces(cls, rhomb));
    }
}

class StriateTwin : public Striate {
protected:
  void SetUp() override
  {
    Striate::SetUp();
    // Two cubes of class m-3 grown through each other, the second turned 180 degrees
    // about [111]: no face of one lies in a plane of the other.
    cb.nxtl = cb.ixtl = 1;
    dev::entercrystal(1, 29, {5, 5, 5, 90, 90, 90}, {{1, 0, 0, 1.0}});
    dev::setlaws({{2, {1, 1, 1}, 180.0}}, 1);
    cb.clinoinit = 0;
    calcxtl();
    ASSERT_EQ(sb.iabort, 0);
    ASSERT_EQ(cb.nxtl, 2);
    dev::turnmodel(0, 0, 1, 10);
    dev::turnmodel(0, 1, 0, 20);
  }
};

TEST_F(StriateTwin, EveryIndividualOrTheOneNamed)
{
  struct Case {
    int xtl;
    std::vector<int> individuals;  // those whose faces get lines
  } cases[] = {{0, {1, 2}}, {1, {1}}, {2, {2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xtl);
    ui.clear();
    stri(1, {1, 0, 0}, {0, 1, 0}, 0.3, c.xtl);
    Lines lines;
    striations(kStriGL, &lines);
    EXPECT_TRUE(messages().empty());
    std::vector<int> seen;
    for (const Seg& s : lines.segs) {
      // The face of the individual whose plane holds the line, and it faces the viewer.
      int f = 0;
      for (int g = 1; g <= cb.nface && !f; g++) {
        auto on = [&](const V3& p) {
          return std::fabs(cb.facenorm(1, g) * p[0] + cb.facenorm(2, g) * p[1] + cb.facenorm(3, g) * p[2] -
                           cb.facedist(g)) < 1e-9;
        };
        if (on(s.a) && on(s.b)) f = g;
      }
      ASSERT_GT(f, 0);
      EXPECT_GE(cb.facenorm(1, f), sb.eps);
      if (std::find(seen.begin(), seen.end(), cb.facextl(f)) == seen.end()) seen.push_back(cb.facextl(f));
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, c.individuals);
  }
}

TEST_F(Striate, LinesAlongTheCompositionPlaneOfAContactTwin)
{
  // The spinel twin: two halves of an octahedron joined on (111). Striations on {111}
  // along the secondary face (111), which is the composition plane: every primary
  // face pairs with the plane, and the lines run parallel to it on both individuals.
  ASSERT_TRUE(test::loadsample("spinel-twin.vxm"));
  ASSERT_EQ(cb.nxtl, 2);
  ASSERT_GE(cb.ncpface, 1);
  const int plane = cb.cpface(1);
  ASSERT_EQ(cb.facehkl(plane, 1), 1);
  ASSERT_EQ(cb.facehkl(plane, 2), 1);
  ASSERT_EQ(cb.facehkl(plane, 3), 1);
  const V3 n{cb.facenorm(1, plane), cb.facenorm(2, plane), cb.facenorm(3, plane)};
  cb.nstri = 0;
  cb.strirand = 0;
  stri(1, {1, 1, 1}, {1, 1, 1}, 0.1);
  ui.clear();
  Lines lines;
  striations(kStriGL, &lines);
  EXPECT_TRUE(messages().empty());
  ASSERT_FALSE(lines.segs.empty());
  std::vector<int> individuals;
  for (const Seg& s : lines.segs) {
    const V3 d{s.b[0] - s.a[0], s.b[1] - s.a[1], s.b[2] - s.a[2]};
    EXPECT_NEAR((d[0] * n[0] + d[1] * n[1] + d[2] * n[2]) / std::hypot(d[0], d[1], d[2]), 0.0, 1e-9);
    const int f = faceof(s);
    ASSERT_GT(f, 0);
    EXPECT_GE(cb.facenorm(1, f), sb.eps);
    if (std::find(individuals.begin(), individuals.end(), cb.facextl(f)) == individuals.end())
      individuals.push_back(cb.facextl(f));
  }
  std::sort(individuals.begin(), individuals.end());
  EXPECT_EQ(individuals, (std::vector<int>{1, 2}));
}

TEST_F(Striate, AGuestIsStriatedInItsOwnSymmetry)
{
  // Rutile needles (4/mmm) on hematite (-3m): lines on the guests' {110} prism faces
  // along their edges with {100}, that is along each needle.
  ASSERT_TRUE(test::loadsample("rutile-on-hematite.vxm"));
  ASSERT_EQ(cb.nxtl, 4);
  cb.nstri = 0;
  cb.strirand = 0;
  stri(1, {1, 1, 0}, {1, 0, 0}, 0.01, 2);
  ui.clear();
  Lines lines;
  striations(kStriGL, &lines);
  // A prism face whose edge with its partner the host cut away says so; nothing else.
  for (const auto& m : messages()) EXPECT_EQ(m, "Striation number 1: Striation edge not found");
  ASSERT_FALSE(lines.segs.empty());
  // The needle axis: where the guest's (110) and (100) planes meet.
  int f110 = 0, f100 = 0;
  for (int f = cb.facefirst(2); f <= cb.facelast(2); f++) {
    if (cb.facehkl(f, 1) == 1 && cb.facehkl(f, 2) == 1 && cb.facehkl(f, 3) == 0) f110 = f;
    if (cb.facehkl(f, 1) == 1 && cb.facehkl(f, 2) == 0 && cb.facehkl(f, 3) == 0) f100 = f;
  }
  ASSERT_TRUE(f110 && f100);
  const V3 a{cb.facenorm(1, f110), cb.facenorm(2, f110), cb.facenorm(3, f110)};
  const V3 b{cb.facenorm(1, f100), cb.facenorm(2, f100), cb.facenorm(3, f100)};
  const V3 axis{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  for (const Seg& s : lines.segs) {
    const int f = faceof(s);
    ASSERT_GT(f, 0);
    EXPECT_EQ(cb.facextl(f), 2);
    const V3 d{s.b[0] - s.a[0], s.b[1] - s.a[1], s.b[2] - s.a[2]};
    const V3 c{d[1] * axis[2] - d[2] * axis[1], d[2] * axis[0] - d[0] * axis[2], d[0] * axis[1] - d[1] * axis[0]};
    EXPECT_NEAR(std::hypot(c[0], c[1], c[2]), 0.0, 1e-9 * std::hypot(d[0], d[1], d[2]) * std::hypot(axis[0], axis[1], axis[2]));
  }
}

TEST_F(Striate, WithPerspectiveTheEyeMustBeInFrontOfTheFace)
{
  cube(29);
  stri(1, {1, 0, 0}, {0, 1, 0}, 0.25);
  sb.persp = 1;
  struct Case {
    double eye;
    std::size_t lines;
  } cases[] = {{10.0, 8}, {1.5, 8}, {0.5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.eye);
    sb.perspdist = c.eye;
    Lines lines;
    striations(kStriGL, &lines);
    EXPECT_EQ(lines.segs.size(), c.lines);
  }
}

// --- the two-dimensional picture ---------------------------------------------------------

class StriatePicture : public Striate {
protected:
  qd::RecordingPort port;
  void SetUp() override
  {
    Striate::SetUp();
    test::screen();
    sb.origin[0] = sb.origin[1] = 0;
    cb.showaxes = 0;
    cb.labels = 0;
    cb.nfill = 0;
    cb.shadeon = 0;
    dashlen();
    setcurport(&port);
  }
  void TearDown() override
  {
    setcurport(nullptr);
    Striate::TearDown();
  }
  // The line records drawn in colour c ("line h1 v1 h2 v2").
  std::vector<std::array<int, 4>> linesin(int c) const
  {
    const qd::RGBColor want = qdrgb(c);
    char fore[64];
    std::snprintf(fore, sizeof fore, "forecolor %d %d %d", want.red, want.green, want.blue);
    std::vector<std::array<int, 4>> out;
    bool in = false;
    for (const std::string& l : port.lines) {
      if (l.rfind("forecolor ", 0) == 0) in = l == fore;
      std::array<int, 4> v{};
      if (in && std::sscanf(l.c_str(), "line %d %d %d %d", &v[0], &v[1], &v[2], &v[3]) == 4) out.push_back(v);
    }
    return out;
  }
};

TEST_F(StriatePicture, ThePictureDrawsTheLinesInTheStriationColour)
{
  cube(29);
  stri(1, {1, 0, 0}, {0, 1, 0}, 0.25);
  drawxtl();
  const auto lines = linesin(cb.colstri);
  ASSERT_EQ(lines.size(), 8u);
  for (std::size_t i = 0; i < 8; i++) {
    SCOPED_TRACE(i);
    const int h = devround(400 + 100 * (0.75 - 0.25 * static_cast<double>(i)));
    EXPECT_EQ(lines[i][0], h);
    EXPECT_EQ(lines[i][2], h);
    EXPECT_EQ(std::min(lines[i][1], lines[i][3]), 200);
    EXPECT_EQ(std::max(lines[i][1], lines[i][3]), 400);
  }
  // Filled faces without edges: nothing but the fills.
  port.lines.clear();
  cb.shadeon = 1;
  cb.noedges = 1;
  drawxtl();
  EXPECT_TRUE(linesin(cb.colstri).empty());
}

TEST_F(StriatePicture, HiddenLinesBetweenIndividualsSplitTheStrokes)
{
  // Two interpenetrating cubes with hidden lines removed: the lines go through the
  // hidden-line pass, which hands every piece it draws to segdrawn; the pieces lie on
  // faces towards the viewer and none lies behind a face of the other cube.
  cb.nxtl = cb.ixtl = 1;
  dev::entercrystal(1, 29, {5, 5, 5, 90, 90, 90}, {{1, 0, 0, 1.0}});
  dev::setlaws({{2, {1, 1, 1}, 180.0}}, 1);
  cb.clinoinit = 0;
  calcxtl();
  ASSERT_EQ(sb.iabort, 0);
  dev::turnmodel(0, 1, 0, 20);
  sb.hidelines = 1;
  stri(1, {1, 0, 0}, {0, 1, 0}, 0.1);
  std::vector<Seg> pieces;
  segdrawn = [&](const double* p, const double* q) { pieces.push_back({{p[0], p[1], p[2]}, {q[0], q[1], q[2]}}); };
  const int edgesinfaces = cb.edgesinfaces;
  striations(kStri2D);
  segdrawn = nullptr;
  EXPECT_EQ(cb.edgesinfaces, edgesinfaces);
  ASSERT_FALSE(pieces.empty());
  Lines whole;
  striations(kStriGL, &whole);
  // Some line is cut by the other cube: fewer drawn length than the lines hold.
  double drawn = 0, full = 0;
  for (const Seg& s : pieces) drawn += dist(s.a, s.b);
  for (const Seg& s : whole.segs) full += dist(s.a, s.b);
  EXPECT_LT(drawn, full - 0.1);
  EXPECT_GT(drawn, 0.1 * full);
  for (const Seg& s : pieces) {
    // No face of either cube lies in front of the piece's midpoint.
    const V3 m{0.5 * (s.a[0] + s.b[0]), 0.5 * (s.a[1] + s.b[1]), 0.5 * (s.a[2] + s.b[2])};
    for (int x = 1; x <= 2; x++) {
      // The ray from m towards the viewer (+x) enters cube x's solid when m lies
      // behind a front face within that cube's outline: test by the half-spaces.
      double tin = 1e-9, tout = 1e300;
      bool miss = false;
      for (int f = cb.facefirst(x); f <= cb.facelast(x) && !miss; f++) {
        const double nx = cb.facenorm(1, f);
        const double s0 = cb.facedist(f) - (cb.facenorm(1, f) * m[0] + cb.facenorm(2, f) * m[1] + cb.facenorm(3, f) * m[2]);
        if (std::fabs(nx) < 1e-12) {
          if (s0 < -1e-9) miss = true;
        } else if (nx > 0) {
          tout = std::min(tout, s0 / nx);
        } else {
          tin = std::max(tin, s0 / nx);
        }
      }
      EXPECT_TRUE(miss || tin >= tout - 1e-6) << "a piece behind cube " << x;
    }
  }
}

}  // namespace
}  // namespace vx
