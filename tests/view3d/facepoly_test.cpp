// Face outlines of the 3D view and exports, and the plates of symbols and mirror planes.
#include "view3d/facepoly.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/state_block.h"
#include "files/datafile.h"
#include "files/startup.h"
#include "support/fixture.h"
#include "support/samples.h"
#include "view3d/vrmlnodes.h"

namespace vx {
namespace {

class FacePolyTest : public test::ModelTest {
protected:
  void load(const char* name)
  {
    initdefaults();
    ASSERT_TRUE(test::loadsample(name));
  }

  // Every face of the model closes, counter-clockwise seen from outside: the outline's
  // normal points along the face normal and each point lies on the face's plane.
  static void expectclosed()
  {
    for (int f = 1; f <= cb.nface; f++) {
      FacePoly p;
      const PolyStatus st = facepolygon(f, p);
      if (st == PolyStatus::kNoEdges) continue;
      ASSERT_EQ(st, PolyStatus::kOk) << "face " << f;
      ASSERT_GE(p.pts.size(), 3u);
      ASSERT_EQ(p.pts.size(), p.corners.size());
      const P3 n = glorder(cb.facenorm(1, f), cb.facenorm(2, f), cb.facenorm(3, f));
      const double len = std::sqrt(p.normal[0] * p.normal[0] + p.normal[1] * p.normal[1] + p.normal[2] * p.normal[2]);
      ASSERT_GT(len, 0);
      for (int k = 0; k < 3; k++) EXPECT_NEAR(p.normal[k] / len, n[k], 1e-9) << "face " << f;
      double d0 = n[0] * p.pts[0][0] + n[1] * p.pts[0][1] + n[2] * p.pts[0][2];
      for (const P3& q : p.pts) EXPECT_NEAR(n[0] * q[0] + n[1] * q[1] + n[2] * q[2], d0, 1e-9);
    }
  }
};

TEST_F(FacePolyTest, CubeFacesAreSquaresWoundOutwards)
{
  load("halite.vxm");
  int squares = 0;
  for (int f = 1; f <= cb.nface; f++) {
    FacePoly p;
    if (facepolygon(f, p) == PolyStatus::kOk && p.pts.size() == 4) squares++;
  }
  EXPECT_EQ(squares, 6);
  expectclosed();
}

// The bodies of a twin cross; each face is drawn whole from its own body's edges, not
// cut by the intercrystal edges.
TEST_F(FacePolyTest, TwinFacesCloseFromTheirOwnBodysEdges)
{
  for (const char* name : {"fluorite-twin.vxm", "spinel-twin.vxm", "staurolite-cross.vxm", "rutile-on-hematite.vxm"}) {
    SCOPED_TRACE(name);
    load(name);
    expectclosed();
  }
}

// A square whose first edge is split at its middle: the first three points are
// collinear, and the outline's normal must still be the face's.
TEST_F(FacePolyTest, CollinearFirstPointsKeepTheNormal)
{
  const double c[5][3] = {{0, -1, -1}, {0, 0, -1}, {0, 1, -1}, {0, 1, 1}, {0, -1, 1}};
  cb.ncorn = 5;
  for (int i = 0; i < 5; i++)
    for (int k = 0; k < 3; k++) cb.cornxyz(k + 1, i + 1) = c[i][k];
  cb.nedge = 5;
  for (int e = 1; e <= 5; e++) {
    cb.edgecf(1, e) = e;
    cb.edgecf(2, e) = e % 5 + 1;
    cb.edgecf(3, e) = 1;
    cb.edgecf(4, e) = 2;
  }
  cb.nface = 2;
  cb.facenorm(1, 1) = 1;  // towards the viewer
  cb.facenorm(1, 2) = -1;
  for (int f = 1; f <= 2; f++) {
    FacePoly p;
    ASSERT_EQ(facepolygon(f, p), PolyStatus::kOk);
    EXPECT_EQ(p.pts.size(), 5u);
    // OpenGL's z is the model's x.
    EXPECT_GT(p.normal[2] * cb.facenorm(1, f), 0) << "face " << f;
    EXPECT_NEAR(p.normal[0], 0, 1e-12);
    EXPECT_NEAR(p.normal[1], 0, 1e-12);
  }
}

TEST_F(FacePolyTest, StatusesOfFacesThatCannotBeDrawn)
{
  // Too many edges on one face.
  cb.ncorn = 2;
  cb.cornxyz(2, 2) = 1;
  cb.nedge = kMaxFaceSegs + 1;
  for (int e = 1; e <= cb.nedge; e++) {
    cb.edgecf(1, e) = 1;
    cb.edgecf(2, e) = 2;
    cb.edgecf(3, e) = 1;
    cb.edgecf(4, e) = 3;
  }
  cb.nface = 3;
  FacePoly p;
  EXPECT_EQ(facepolygon(1, p), PolyStatus::kTooMany);
  EXPECT_EQ(facepolygon(2, p), PolyStatus::kNoEdges);
  // Three edges that do not meet.
  cb.ncorn = 6;
  for (int i = 1; i <= 6; i++) cb.cornxyz(1, i) = i;
  cb.nedge = 3;
  for (int e = 1; e <= 3; e++) {
    cb.edgecf(1, e) = 2 * e - 1;
    cb.edgecf(2, e) = 2 * e;
    cb.edgecf(3, e) = 2;
  }
  EXPECT_EQ(facepolygon(2, p), PolyStatus::kOpen);
  EXPECT_TRUE(p.pts.empty());
  // A triangle whose sides are shorter than the merge distance: one point, no area.
  const double tiny[3][3] = {{1, 1, 1}, {1 + 1e-8, 1, 1}, {1, 1 + 3e-5, 1}};
  cb.ncorn = 3;
  for (int i = 0; i < 3; i++)
    for (int k = 0; k < 3; k++) cb.cornxyz(k + 1, i + 1) = tiny[i][k];
  for (int e = 1; e <= 3; e++) {
    cb.edgecf(1, e) = e;
    cb.edgecf(2, e) = e % 3 + 1;
    cb.edgecf(3, e) = 2;
  }
  EXPECT_EQ(facepolygon(2, p), PolyStatus::kFlat);
  EXPECT_TRUE(p.pts.empty());
}

// A square plate: front and back face sets and four rim quadrilaterals, each wound
// so that its normal points out of the plate.
TEST_F(FacePolyTest, PlateIsAClosedSlab)
{
  polypts3d = {{1, 1, 0}, {-1, 1, 0}, {-1, -1, 0}, {1, -1, 0}};  // counter-clockwise about +z
  vrmlbuf().clear();
  scenepoly(0.1, kOutVrml);
  const std::string& t = vrmlbuf();
  size_t sets = 0;
  for (size_t at = t.find("IndexedFaceSet"); at != std::string::npos; at = t.find("IndexedFaceSet", at + 1)) sets++;
  EXPECT_EQ(sets, 6u);
  // The front lies at +0.1, the back at -0.1, in reverse order.
  EXPECT_EQ(t.find("Coordinate3{point[\n 1.000000 1.000000 0.100000,\n -1.000000 1.000000 0.100000,"), 0u);
  EXPECT_NE(t.find(" 1.000000 -1.000000 -0.100000,\n -1.000000 -1.000000 -0.100000,\n"), std::string::npos);
  // First rim: from (1,1) to (-1,1) below, then above: its normal is +y.
  EXPECT_NE(t.find(" 1.000000 1.000000 -0.100000,\n -1.000000 1.000000 -0.100000,\n -1.000000 1.000000 0.100000,\n"
                   " 1.000000 1.000000 0.100000,\n]}IndexedFaceSet {coordIndex[ 0, 1, 2, 3 ]}"),
            std::string::npos);
  // Fewer than three points: nothing.
  polypts3d.resize(2);
  vrmlbuf().clear();
  scenepoly(0.1, kOutVrml);
  EXPECT_TRUE(vrmlbuf().empty());
}

}  // namespace
}  // namespace vx
