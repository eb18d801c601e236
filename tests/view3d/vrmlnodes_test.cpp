// VRML node texts of the 3D scene.
#include "view3d/vrmlnodes.h"

#include <cmath>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "core/packedcolour.h"
#include "support/turnmatrix.h"

namespace vx {
namespace {

// v turned by angle (radians) about the axis k, by the tests' turn matrix.
P3 turn(const P3& v, const P3& k, double angle)
{
  // The matrix is stored column by column: row i, column j sits at r[i + 3 * j]. Reading it row by
  // row would give the transpose, which turns the other way.
  const test::M3 r = test::turnmatrix({k[0], k[1], k[2]}, angle);
  P3 t;
  for (int i = 0; i < 3; i++) t[i] = r[i] * v[0] + r[i + 3] * v[1] + r[i + 6] * v[2];
  return t;
}

// A cylinder node stands on point 2 and reaches point 1, whatever the direction: the
// turned cylinder axis (+y) and its centre, read back from the node text.
TEST(VrmlNodes, CylinderReachesFromPoint2ToPoint1)
{
  struct Case {
    P3 p1, p2;
  };
  const Case cases[] = {
      {{0, 2, 0}, {0, 0, 0}},    // straight up
      {{0, -2, 0}, {0, 0, 0}},   // straight down: the turning axis vanishes
      {{1, 1, 1}, {1, 3, 1}},    // down, away from the origin
      {{2, 0, 0}, {0, 0, 0}},
      {{0, 0, -1}, {0, 0, 1}},
      {{1, 2, 3}, {-1, 0.5, 2}},
  };
  for (const Case& c : cases) {
    const P3 d = {c.p1[0] - c.p2[0], c.p1[1] - c.p2[1], c.p1[2] - c.p2[2]};
    const double h = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    // The node functions append to this one shared buffer, and sscanf below reads from its start,
    // so a node left from the previous case would be parsed in place of the new one.
    vrmlbuf().clear();
    vrmlcylinder(c.p1[0], c.p1[1], c.p1[2], c.p2[0], c.p2[1], c.p2[2], 0.02, h, 0);
    P3 t, k;
    double angle, half, height, radius;
    ASSERT_EQ(std::sscanf(vrmlbuf().c_str(),
                          "Separator { Translation { translation %lf %lf %lf } \nRotation { rotation %lf %lf %lf %lf } \n"
                          "Translation { translation 0 %lf 0 }\nCylinder { height %lf radius %lf parts SIDES} }\n",
                          &t[0], &t[1], &t[2], &k[0], &k[1], &k[2], &angle, &half, &height, &radius),
              10)
        << vrmlbuf();
    // Going straight down, +y and the wanted direction are opposite, so their cross product is
    // zero and a turning axis has to come from elsewhere. A zero axis would leave the rotation
    // undefined.
    ASSERT_GT(std::hypot(k[0], k[1], k[2]), 0) << "a zero turning axis";
    const P3 axis = turn({0, 1, 0}, k, angle);
    for (int i = 0; i < 3; i++) {
      EXPECT_NEAR(axis[i], d[i] / h, 1e-5) << vrmlbuf();
      // The inner translation acts before the rotation, so the centre lies half along the turned
      // axis from t. From (1,3,1) down to (1,1,1), h is 2 and the axis (0,-1,0); starting at y = 3
      // with half 1, the centre is at y = 2, the midpoint.
      EXPECT_NEAR(t[i] + axis[i] * half, 0.5 * (c.p1[i] + c.p2[i]), 1e-5);
    }
    EXPECT_NEAR(height, h, 1e-6);
  }
  vrmlbuf().clear();
  // With a last argument of 1 the node has no "parts SIDES", so VRML's default applies and the end
  // caps are drawn too.
  vrmlcylinder(0, 1, 0, 0, 0, 0, 0.5, 1, 1);
  EXPECT_NE(vrmlbuf().find("Cylinder { height 1.000000 radius 0.500000 } }\n"), std::string::npos);
}

TEST(VrmlNodes, MaterialLinesFollowTheRecord)
{
  const int red = rgbpack(255, 0, 0);
  struct Case {
    // Factors in order: diffuse, specular, emissive, ambient, shininess. Diffuse, emissive and
    // ambient scale the colour, while specular is written as a grey. Shininess is divided by 128
    // (64 gives 0.5) and appears only along with a specular part.
    double mat[5];
    // When 1, a transparency of 1 - opacity is written, even if it is 0: opacity 0.4 gives 0.6.
    int transp;
    double opacity;
    const char* text;
  };
  const Case cases[] = {
      {{1, 0, 0, 0.2, 20}, 0, 1,
       " Material { diffuseColor 1.000000 0.000000 0.000000 ambientColor 0.200000 0.000000 0.000000 }\n"},
      {{0.5, 0.3, 0, 0.2, 64}, 1, 1,
       " Material { diffuseColor 0.500000 0.000000 0.000000 ambientColor 0.200000 0.000000 0.000000\n"
       " specularColor 0.300000 0.300000 0.300000 shininess 0.500000\n transparency 0.000000 }\n"},
      {{1, 0, 0.5, 0, 0}, 1, 0.4,
       " Material { diffuseColor 1.000000 0.000000 0.000000 ambientColor 0.000000 0.000000 0.000000\n"
       " emissiveColor 0.500000 0.000000 0.000000\n transparency 0.600000 }\n"},
  };
  for (const Case& c : cases) {
    vrmlbuf().clear();
    vrmlmaterial(red, c.mat, c.transp, c.opacity);
    EXPECT_EQ(vrmlbuf(), c.text);
  }
  vrmlbuf().clear();
  // Channels are divided by 255, so 51 becomes 0.2.
  vrmlemissive(rgbpack(0, 51, 255));
  EXPECT_EQ(vrmlbuf(), " Material { emissiveColor 0.000000 0.200000 1.000000 }\n");
}

TEST(VrmlNodes, LineSphereAndFaceSets)
{
  // Cleared only once: the three nodes must follow each other in call order.
  vrmlbuf().clear();
  vrmlline(1, 2, 3, -1, -2, -3);
  vrmlsphere(0, 0.5, 0, 0.02);
  vrmlfaceset({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  EXPECT_EQ(vrmlbuf(),
            "Coordinate3 {point [ 1.000000 2.000000 3.000000, -1.000000 -2.000000 -3.000000 ] } \n"
            "IndexedLineSet{coordIndex[0,1]}\n"
            "Separator { Translation { translation 0.000000 0.500000 0.000000 } Sphere { radius 0.020000 } }\n"
            "Coordinate3{point[\n 0.000000 0.000000 0.000000,\n 1.000000 0.000000 0.000000,\n"
            " 0.000000 1.000000 0.000000,\n]}IndexedFaceSet {coordIndex[  0,  1,  2,  ]}\n");
}

}  // namespace
}  // namespace vx
