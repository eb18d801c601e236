// Projection, extents, scale fitting, edge classes and dash lengths.
#include "core/project.h"

#include <cmath>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/state_block.h"
#include "draw/device.h"
#include "platform/qd_recordport.h"
#include "support/fixture.h"

namespace vx {
namespace {

class ProjectTest : public test::ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    cb.aspect = 1;
    sb.fitmarg = 0.96;
    sb.rescale = 1;
    sb.spherefit = 1;
  }

  // Corners of the given points, with one face so that the extents count them.
  static void corners(std::initializer_list<std::array<double, 3>> pts)
  {
    cb.nface = 1;
    cb.ncorn = 0;
    for (const auto& p : pts) {
      cb.ncorn++;
      for (int j = 1; j <= 3; j++) cb.cornxyz(j, cb.ncorn) = p[static_cast<size_t>(j - 1)];
    }
  }
};

TEST_F(ProjectTest, PerspprojScalesTowardsTheCentreOfProjection)
{
  // f = e / (d - x) with d = perspdist (+ cendepth when centred automatically).
  struct Row {
    int autocen;
    double cendepth, pc0, pc1, x, y, z, h, v;
  } rows[] = {
      {0, 0, 0, 0, 5, 1, 1, 2, 2},               // the classic case: 10 / (10 - 5) = 2
      {0, 3, 0, 0, 5, 1, 1, 2, 2},               // cendepth counts only with autocen
      {1, 5, 0, 0, 5, 1, 1, 1, 1},               // d = 15, f = 10 / 10
      {0, 0, 1, -1, 5, 2, 0, 3, 1},              // about (1, -1): 1 + 1 * 2, -1 + 1 * 2
      {0, 0, 0, 0, -10, 4, -2, 2, -1},           // behind the centre: f = 1/2
  };
  sb.perspdist = 10;
  for (const Row& r : rows) {
    sb.autocen = r.autocen;
    sb.cendepth = r.cendepth;
    sb.projcen[0] = r.pc0;
    sb.projcen[1] = r.pc1;
    double h = 0, v = 0;
    perspproj(r.x, r.y, r.z, h, v);
    EXPECT_DOUBLE_EQ(h, r.h) << r.x << " " << r.y << " " << r.z;
    EXPECT_DOUBLE_EQ(v, r.v) << r.x << " " << r.y << " " << r.z;
  }
}

TEST_F(ProjectTest, SphereFitFillsTheFrameWithTheFarthestCorner)
{
  sb.scalemode = 0;
  sb.autocen = 1;
  sb.boxcen[0] = 1;
  sb.boxcen[1] = 1;
  sb.boxcen[2] = 1;
  corners({{3, 1, 1}, {1, -1, 1}, {1, 1, 2}});  // distances 2, 2, 1 from the box centre
  double scale = 0;
  perspset(480, 480, scale);
  EXPECT_DOUBLE_EQ(scale, 0.96 * 480 / 2);
  EXPECT_DOUBLE_EQ(sb.devscl, scale);
  EXPECT_DOUBLE_EQ(sb.origin[0], -1);  // the box centre goes to the drawing centre
  EXPECT_DOUBLE_EQ(sb.origin[1], -1);
  EXPECT_DOUBLE_EQ(sb.maxdepth, 2);
  EXPECT_TRUE(ui.events.empty());
}

TEST_F(ProjectTest, ExtentFitUsesTheNarrowerDirection)
{
  sb.scalemode = 1;
  sb.autocen = 1;
  corners({{0, -4, -1}, {0, 2, 1}, {1, 0, 0}});
  double scale = 0;
  perspset(600, 300, scale);
  // bbox y -4..2 (half 3), z -1..1 (half 1): min(0.96*600/3, 0.96*300/1).
  EXPECT_DOUBLE_EQ(scale, 0.96 * 600 / 3);
  EXPECT_DOUBLE_EQ(sb.origin[0], 1);
  EXPECT_DOUBLE_EQ(sb.origin[1], 0);
}

TEST_F(ProjectTest, FixedScalesSetTheDeviceScalesAndLeaveTheOutValue)
{
  sb.scalemode = 2;
  sb.scalescr = 2;
  sb.scrres = 72;
  sb.scalepr = 3;
  sb.devresx = 300;
  sb.scalepl = 4;
  sb.plunits = 1016;
  double scale = 77;
  perspset(100, 100, scale);
  EXPECT_DOUBLE_EQ(scale, 77);
  EXPECT_DOUBLE_EQ(sb.scrscale, 144);
  EXPECT_DOUBLE_EQ(sb.plscale, 4064);
  EXPECT_DOUBLE_EQ(sb.devscl, 77);  // devscl takes the out-value last
}

TEST_F(ProjectTest, NoCornersLeaveTheScaleAlone)
{
  sb.scalemode = 1;
  sb.autocen = 1;
  double scale = 5;
  perspset(480, 480, scale);
  EXPECT_DOUBLE_EQ(scale, 5);
  EXPECT_DOUBLE_EQ(sb.bbox[0], -99999);
  EXPECT_DOUBLE_EQ(sb.bbox[1], 99999);
}

TEST_F(ProjectTest, EyeTooCloseIsCorrectedBeforeAnythingIsProjected)
{
  // The deepest corner lies 12 in front, the eye at 10: corrected to 14.5 before the
  // corners are projected, so every extent is finite and matches the corrected eye.
  sb.scalemode = 1;
  sb.persp = 1;
  sb.perspdist = 10;
  corners({{12, 1, 1}, {10, -1, 2}, {-12, 2, -2}});
  double scale = 0;
  perspset(200, 200, scale);  // the drivers pass half the drawing area
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].text, "Perspective distance too small - corrected");
  EXPECT_DOUBLE_EQ(sb.perspdist, 14.5);
  auto proj = [](double x, double y) { return y * 14.5 / (14.5 - x); };
  EXPECT_DOUBLE_EQ(sb.bbox[0], std::max({proj(12, 1), proj(10, -1), proj(-12, 2)}));
  EXPECT_DOUBLE_EQ(sb.bbox[3], std::min({proj(12, 1), proj(10, 2), proj(-12, -2)}));
  EXPECT_TRUE(std::isfinite(scale));
  EXPECT_GT(scale, 0);

  // The picture drawn with it has finite device points only.
  qd::RecordingPort port;
  PortScope scope(&port);
  sb.xcen = 200;
  sb.ycen = 200;
  sb.scrscale = scale;
  for (int i = 1; i <= cb.ncorn; i++) {
    int k = i % cb.ncorn + 1;
    double h1, v1, h2, v2;
    perspproj(cb.cornxyz(1, i), cb.cornxyz(2, i), cb.cornxyz(3, i), h1, v1);
    perspproj(cb.cornxyz(1, k), cb.cornxyz(2, k), cb.cornxyz(3, k), h2, v2);
    scrline(h1, v1, h2, v2, 0);
  }
  ASSERT_EQ(port.lines.size(), 6u);
  for (const auto& l : port.lines) {
    int a, b, c, d;
    if (std::sscanf(l.c_str(), "line %d %d %d %d", &a, &b, &c, &d) == 4) {
      for (int w : {a, b, c, d}) EXPECT_TRUE(w >= 0 && w <= 400) << l;
    }
  }
}

TEST_F(ProjectTest, EyeAtTheDeepestCornerIsCorrectedToo)
{
  // Equal depth would put the corner at the eye: an infinite projection.
  sb.scalemode = 1;
  sb.persp = 1;
  sb.perspdist = 4;
  corners({{4, 1, 1}, {-4, -1, -1}});
  double scale = 0;
  perspset(100, 100, scale);
  EXPECT_DOUBLE_EQ(sb.perspdist, 6.5);
  for (double b : sb.bbox) EXPECT_TRUE(std::isfinite(b));
}

TEST_F(ProjectTest, SphereFitChecksTheEyeAfterFitting)
{
  sb.scalemode = 0;
  sb.persp = 1;
  sb.perspdist = 10;
  corners({{12, 0, 0}, {-1, 0, 1}});
  double scale = 0;
  perspset(480, 480, scale);
  EXPECT_EQ(ui.count("message"), 1);
  EXPECT_DOUBLE_EQ(sb.perspdist, 14.5);
  EXPECT_DOUBLE_EQ(scale, 0.96 * 480 / 12);
}

TEST_F(ProjectTest, EdgeClassesFollowTheFacingOfBothFaces)
{
  // Face normals (x components are the facing values without perspective).
  const double normals[][3] = {
      {1, 0, 0},     // 1 towards the viewer
      {-1, 0, 0},    // 2 away
      {0, 1, 0},     // 3 edge-on
      {-0.6, 0.8, 0} // 4 away
  };
  cb.nface = 4;
  for (int f = 1; f <= 4; f++)
    for (int j = 1; j <= 3; j++) cb.facenorm(j, f) = normals[f - 1][j - 1];
  cb.nxtl = 1;
  struct Row {
    int f1, f2, cls;
  } rows[] = {
      {1, 2, 0}, {2, 1, 0}, {2, 4, 1}, {3, 4, 2}, {3, 2, 2}, {3, 0, 1}, {1, 0, 0}, {2, 0, 1},
  };
  for (const Row& r : rows) {
    cb.nedge = 1;
    cb.edgecf(1, 1) = 5;
    cb.edgecf(2, 1) = 6;
    cb.edgecf(3, 1) = r.f1;
    cb.edgecf(4, 1) = r.f2;
    int cls = -1;
    edgevis(1, cls, 0, 0, 0);
    EXPECT_EQ(cls, r.cls) << r.f1 << " " << r.f2;
    EXPECT_EQ(cb.iwk, 5);
    EXPECT_EQ(cb.jwk, r.f1);
  }
}

TEST_F(ProjectTest, EdgeClassWithPerspectiveLooksFromTheEye)
{
  // Face 3 (normal +y) is edge-on in parallel view, but seen from an eye at
  // (10, 0, 0) a point at y = -5 sees its front side.
  cb.nface = 3;
  cb.facenorm(2, 3) = 1;
  cb.facenorm(1, 2) = -1;
  cb.nxtl = 1;
  cb.edgecf(3, 1) = 3;
  cb.edgecf(4, 1) = 2;
  sb.persp = 1;
  sb.perspdist = 10;
  int cls = -1;
  edgevis(1, cls, 0, -5, 0);
  EXPECT_EQ(cls, 0);
  EXPECT_DOUBLE_EQ(cb.wvec1[1], 5);
  edgevis(1, cls, 0, 5, 0);
  EXPECT_EQ(cls, 1);
}

TEST_F(ProjectTest, IntercrystalEdgesNeedBothFacesInFront)
{
  cb.nface = 2;
  cb.facenorm(1, 1) = 0.6;
  cb.facenorm(2, 1) = 0.8;
  cb.facenorm(1, 2) = 0.8;
  cb.facenorm(3, 2) = 0.6;
  cb.facextl(1) = 1;
  cb.facextl(2) = 2;
  cb.nxtl = 2;
  cb.twinmode = 2;
  cb.edgecf(3, 1) = 1;
  cb.edgecf(4, 1) = 2;
  int cls = -1;
  edgevis(1, cls, 0, 0, 0);
  EXPECT_EQ(cls, 0);
  EXPECT_EQ(cb.nwk2, 1);
  cb.facenorm(1, 2) = -0.8;
  edgevis(1, cls, 0, 0, 0);
  EXPECT_EQ(cls, 1);
  EXPECT_EQ(cb.nwk2, 0);
}

TEST_F(ProjectTest, MaxradiusAndDashLengths)
{
  corners({{1, 2, 2}, {0, -4, 0}});
  maxradius();
  EXPECT_DOUBLE_EQ(cb.maxcornr, 4);

  sb.dashlength = 0;
  sb.dashratio = 0;
  sb.scrres = 72;
  sb.devresx = 300;
  sb.plunits = 1016;
  dashlen();
  EXPECT_DOUBLE_EQ(sb.dashlength, 0.20000000298023224);
  EXPECT_DOUBLE_EQ(sb.dashratio, 0.5);
  EXPECT_DOUBLE_EQ(sb.scrdash, 0.20000000298023224 * 72);
  EXPECT_DOUBLE_EQ(sb.devdash, 0.20000000298023224 * 300);
  EXPECT_DOUBLE_EQ(cb.dashplt, 0.20000000298023224 * 1016);
}

}  // namespace
}  // namespace vx
