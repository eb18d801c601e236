// The individuals of a calculation answered for in one place: which faces and edges
// are an individual's, the turn of a twin individual against the twin law it was made
// by, and the centre of an epitaxial crystal on its host face.
#include <array>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/cartswitch.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/individual.h"
#include "core/state_block.h"
#include "core/symfile.h"
#include "support/fixture.h"
#include "support/model.h"
#include "support/samples.h"

namespace vx {
namespace {

using V3 = std::array<double, 3>;

class Individuals : public test::ModelTest {};

bool onface(int e, int f) { return cb.edgecf(3, e) == f || cb.edgecf(4, e) == f; }

// Every edge of the tables is an individual's own, with both its faces of that
// individual, or an intercrystal edge after all of them; the edges of a face are the
// ones that name it, its own ones first.
TEST_F(Individuals, EveryEdgeIsOneIndividualsOwnOrWhereTwoCross)
{
  for (const char* file : {"halite.vxm", "spinel-twin.vxm", "fluorite-twin.vxm", "quartz-japan-twin.vxm",
                           "staurolite-cross.vxm", "orthoclase-carlsbad.vxm", "rutile-on-hematite.vxm"}) {
    SCOPED_TRACE(file);
    ASSERT_TRUE(test::opensample(file));
    std::vector<int> owner(static_cast<std::size_t>(cb.nedge) + 1, 0);
    for (int x = 1; x <= cb.nxtl; x++) {
      const Individual i = individual(x);
      EXPECT_EQ(i.xtl, x);
      for (int e = i.edges.first; e <= i.edges.last; e++) {
        EXPECT_EQ(owner[e], 0) << "edge " << e << " in two runs";
        owner[e] = x;
        EXPECT_TRUE(i.faces.has(cb.edgecf(3, e)) && i.faces.has(cb.edgecf(4, e))) << "edge " << e;
      }
    }
    const vx::Run cross = crossedges();
    EXPECT_EQ(cross.last, cb.nedge);
    for (int e = 1; e <= cb.nedge; e++) EXPECT_NE(owner[e] != 0, cross.has(e)) << "edge " << e;
    for (int f = 1; f <= cb.nface; f++) {
      std::vector<int> want, own;
      for (int e = 1; e <= cb.nedge; e++)
        if (onface(e, f)) (cross.has(e) ? want : own).push_back(e);
      want.insert(want.begin(), own.begin(), own.end());
      EXPECT_EQ(faceedges(f, false), own) << "face " << f;
      EXPECT_EQ(faceedges(f, true), want) << "face " << f;
    }
  }
}

// v = m u for a matrix stored column by column.
V3 apply(const double* m, const V3& u)
{
  V3 v{};
  for (int r = 0; r < 3; r++) v[r] = m[r] * u[0] + m[r + 3] * u[1] + m[r + 6] * u[2];
  return v;
}

// The turn of law t as the twin law says it: twinangle about the axis [u v w] through
// crystal 1's axes, or the reflection in the plane (h k l) through its reciprocal axes
// (the half turn about the plane's normal, negated). Rodrigues' formula.
std::array<double, 9> lawof(int t)
{
  V3 a{};
  for (int k = 1; k <= 3; k++)
    for (int i = 1; i <= 3; i++)
      a[k - 1] += cb.twinhkl(i, t) * (cb.twinkind(t) == 2 ? cb.axismat(i, k, 1) : cb.axisinv(i, k, 1));
  const double len = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
  for (double& c : a) c /= len;
  const double w = cb.twinangle(t) * std::acos(-1.0) / 180.0, c = std::cos(w), s = std::sin(w);
  const double sign = cb.twinkind(t) == 1 ? -1.0 : 1.0;
  std::array<double, 9> m{};
  for (int r = 0; r < 3; r++)
    for (int k = 0; k < 3; k++) {
      const double cross = r == k ? 0.0 : (((k - r + 3) % 3 == 1) ? -a[3 - r - k] : a[3 - r - k]);
      m[r + 3 * k] = sign * ((r == k ? c : 0.0) + (1 - c) * a[r] * a[k] + s * cross);
    }
  return m;
}

// A twin individual lies against crystal 1 as its law turns it, in the view as it
// stands: the turn, scale and centre of placement() take crystal 1's corners onto its
// own (an interpenetration twin copies the whole crystal, corner by corner).
TEST_F(Individuals, TurnOfATwinIndividualIsItsLawInTheViewShown)
{
  const struct {
    const char* file;
    bool scaled;  // the interpenetration individuals scaled by 0.8
  } rows[] = {{"spinel-twin.vxm", false},       {"fluorite-twin.vxm", false},    {"fluorite-twin.vxm", true},
              {"quartz-japan-twin.vxm", false}, {"staurolite-cross.vxm", false}, {"orthoclase-carlsbad.vxm", false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.file) + (r.scaled ? " scaled" : ""));
    ASSERT_TRUE(test::opensample(r.file));
    if (r.scaled) {
      cb.twinscaleon = 1;
      for (int t = 1; t <= 20; t++) cb.twinscale(t) = 1.0 - 0.2 * t;
      calcxtl();
      ASSERT_EQ(sb.iabort, 0);
    }
    test::turn(3, 31.0);
    test::turn(1, -17.0);
    ASSERT_EQ(cb.nxtl, cb.ntwin + 1);
    EXPECT_FALSE(twinindividual(1));
    const Placement one = placement(1);
    for (int k = 0; k < 9; k++) EXPECT_EQ(one.turn[k], k % 4 == 0 ? 1.0 : 0.0);
    for (int x = 2; x <= cb.nxtl; x++) {
      EXPECT_TRUE(twinindividual(x));
      EXPECT_EQ(individual(x).axes, 1);
      const Placement p = placement(x);
      const std::array<double, 9> law = lawof(x - 1);
      // The engine turns by the program's pi, 3.1415927.
      for (int k = 0; k < 9; k++) EXPECT_NEAR(p.turn[k], law[k], 1e-6) << "element " << k;
      EXPECT_DOUBLE_EQ(p.scale, r.scaled ? 1.0 - 0.2 * (x - 1) : 1.0);
      if (cb.twinmode == 0) continue;
      for (int c = 1; c <= cb.cornlast(1); c++) {
        const int d = cb.cornfirst(x) + c - 1;
        const V3 q = apply(p.turn, {cb.cornxyz(1, c), cb.cornxyz(2, c), cb.cornxyz(3, c)});
        for (int k = 0; k < 3; k++) EXPECT_NEAR(p.scale * q[k], cb.cornxyz(k + 1, d), 1e-9) << "corner " << d;
        V3 back{};
        intoaxes(p, cb.cornxyz.ptr(1, d), back.data());
        for (int k = 0; k < 3; k++) EXPECT_NEAR(back[k], cb.cornxyz(k + 1, c), 1e-9) << "corner " << c;
      }
    }
  }
}

// An epitaxial crystal has axes of its own and is no copy; its centre lies on the
// normal of its host face, beyond the face by its distance (and the gap of 0.001 of a
// contact), as the crystal was moved onto it.
TEST_F(Individuals, CentreOfAnEpitaxialCrystalLiesOnItsHostFace)
{
  ASSERT_TRUE(test::opensample("rutile-on-hematite.vxm"));
  test::turn(2, 23.0);
  ASSERT_EQ(cb.nxtl, 4);
  for (int x = 2; x <= cb.nxtl; x++) {
    SCOPED_TRACE(x);
    EXPECT_FALSE(twinindividual(x));
    EXPECT_EQ(individual(x).axes, x);
    EXPECT_EQ(individualface(x, 1), 0);
    const V3 centre = test::guestcentre(x);
    const Placement p = placement(x);
    for (int k = 0; k < 3; k++) EXPECT_NEAR(p.origin[k], centre[k], 1e-9) << k;
    for (int k = 0; k < 9; k++) EXPECT_EQ(p.turn[k], k % 4 == 0 ? 1.0 : 0.0);
  }
}

// Each face of crystal 1 has its copy in every twin individual, made from it: the same
// indices and form, the normal turned by the law.
TEST_F(Individuals, FacesOfATwinIndividualAreCrystalOnesCopies)
{
  ASSERT_TRUE(test::opensample("orthoclase-carlsbad.vxm"));
  const Placement p = placement(2);
  for (int f = 1; f <= cb.facelast(1); f++) {
    EXPECT_EQ(individualface(1, f), f);
    const int g = individualface(2, f);
    ASSERT_TRUE(individual(2).faces.has(g)) << f;
    EXPECT_EQ(cb.faceform(g), cb.faceform(f));
    for (int k = 1; k <= 3; k++) EXPECT_EQ(cb.facehkl(g, k), cb.facehkl(f, k));
    double n[3], m[3];
    facenormal(f, n);
    facenormal(g, m);
    const V3 turned = apply(p.turn, {n[0], n[1], n[2]});
    for (int k = 0; k < 3; k++) EXPECT_NEAR(turned[k], m[k], 1e-12);
  }
  EXPECT_EQ(individualface(2, cb.facelast(1) + 1), 0);
  EXPECT_EQ(individualface(3, 1), 0);
}

// Which way a face looks, on faces set by hand: normals of whole-numbered triangles
// (3 4 5, 5 12 13) and centres placed so that the line of sight to the eye is one too.
// The eye stands at (perspdist, projcen) = (10, 1, 2).
TEST_F(Individuals, FacingIsTheCosineTowardsTheViewer)
{
  cb.nface = 3;
  const struct {
    V3 normal, centre;
  } faces[] = {
      {{0.6, 0, 0.8}, {-2, 1, 7}},     // eye - centre = (12, 0, -5), length 13
      {{-0.6, 0, -0.8}, {-2, 1, 7}},   // the same turned round
      {{-0.28, 0.96, 0}, {4, -7, 2}},  // eye - centre = (6, 8, 0), length 10
  };
  for (int f = 1; f <= 3; f++)
    for (int k = 1; k <= 3; k++) {
      cb.facenorm(k, f) = faces[f - 1].normal[k - 1];
      cb.facecen(f, k) = faces[f - 1].centre[k - 1];
    }
  sb.perspdist = 10;
  sb.projcen[0] = 1;
  sb.projcen[1] = 2;
  const double far[3] = {7, -3, 2};  // eye - far = (3, 4, 0), length 5
  const double eye[3] = {3, 1, 19};  // eye - centre of face 1 = (5, 0, 12), length 13
  const double ateye[3] = {10, 1, 2};
  const struct {
    const char* what;
    int persp, f;
    const double *p, *eye;
    double want;
  } rows[] = {
      {"parallel, towards", 0, 1, nullptr, nullptr, 0.6},
      {"parallel, away", 0, 2, nullptr, nullptr, -0.6},
      {"parallel, a side face turned a little away", 0, 3, nullptr, nullptr, -0.28},
      {"parallel: the point and the eye change nothing", 0, 1, far, eye, 0.6},
      {"perspective, towards", 1, 1, nullptr, nullptr, (0.6 * 12 - 0.8 * 5) / 13},
      {"perspective, away", 1, 2, nullptr, nullptr, -(0.6 * 12 - 0.8 * 5) / 13},
      {"perspective shows the side face", 1, 3, nullptr, nullptr, (-0.28 * 6 + 0.96 * 8) / 10},
      {"perspective from another point", 1, 1, far, nullptr, 0.6 * 3 / 5},
      {"perspective from another eye", 1, 1, nullptr, eye, (0.6 * 5 + 0.8 * 12) / 13},
      {"perspective from the eye itself: the parallel view", 1, 1, ateye, nullptr, 0.6},
      {"no face 0", 0, 0, nullptr, nullptr, -1},
      {"no face past the last", 1, 4, nullptr, nullptr, -1},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    sb.persp = r.persp;
    if (r.p || r.eye) {
      const double* p = r.p;
      const double centre[3] = {cb.facecen(1, 1), cb.facecen(1, 2), cb.facecen(1, 3)};
      EXPECT_NEAR(facing(r.f, p ? p : centre, r.eye), r.want, 1e-15);
    } else {
      EXPECT_NEAR(facing(r.f), r.want, 1e-15);
    }
  }
}

// In the Cartesian mode: a cube on the normals (1 0 0) turned by 30 degrees about the
// viewer's vertical, its front moving to the right. The front face then looks out at
// cos 30, a side face turned towards the viewer at sin 30; with the eye 5 out from the
// centre, face n, whose centre is n itself, at (5 n.x - 1) / |e - n| with
// |e - n|^2 = 26 - 10 n.x.
TEST_F(Individuals, FacingInTheCartesianMode)
{
  cb.cartmode = 1;
  cb.ixtl = cb.nxtl = 1;
  cb.xtlsys(1) = 8;
  ASSERT_EQ(readsymfile(std::string(VORIX_TEST_DATA) + "/cubic_m3m.sym", 1), 1);
  cb.nform = 1;
  cb.formfirst(1) = cb.formlast(1) = 1;
  for (int k = 1; k <= 3; k++) cb.formcart(1, k) = k == 1 ? 1.0 : 0.0;
  cb.formdist(1) = 1.0;
  calcxtl();
  ASSERT_EQ(sb.iabort, 0);
  ASSERT_EQ(cb.nface, 6);
  test::turn(3, 30.0);
  const double c = std::cos(30 * std::acos(-1.0) / 180), s = 0.5;
  for (int persp = 0; persp <= 1; persp++) {
    sb.persp = persp;
    sb.perspdist = 5;
    sb.projcen[0] = sb.projcen[1] = 0;
    for (int f = 1; f <= 6; f++) {
      const V3 v{cb.facecart(f, 1), cb.facecart(f, 2), cb.facecart(f, 3)};
      SCOPED_TRACE(::testing::Message() << (persp ? "perspective " : "parallel ") << v[0] << " " << v[1] << " "
                                        << v[2]);
      const double x = c * v[0] - s * v[1];  // the normal's x component after the turn
      const double want = persp ? (5 * x - 1) / std::sqrt(26 - 10 * x) : x;
      EXPECT_NEAR(facing(f), want, 1e-6);  // the program turns by its pi, 3.1415927
    }
  }
}

// The faces made from a composition plane: in the spinel twin the octahedron's eight
// faces and then the plane (111) in each individual, faces 9 and 18, and no other,
// though an octahedron face of each individual has the plane's indices. The same after
// the switch to the Cartesian mode, and in a crystal without planes none.
TEST_F(Individuals, CompositionPlaneFacesAreTheLastOfEachIndividual)
{
  for (int cart = 0; cart <= 1; cart++) {
    SCOPED_TRACE(cart ? "Cartesian" : "standard");
    ASSERT_TRUE(test::opensample("spinel-twin.vxm"));
    if (cart) {
      ASSERT_TRUE(tocartesian());
      calcxtl();
      ASSERT_EQ(sb.iabort, 0);
    }
    ASSERT_EQ(cb.nxtl, 2);
    ASSERT_EQ(cb.nface, 18);
    int likeplane = 0;
    for (int f = 1; f <= cb.nface; f++) {
      EXPECT_EQ(iscpface(f), f == 9 || f == 18) << "face " << f;
      if (f != 9 && f != 18 && cb.facehkl(f, 1) == 1 && cb.facehkl(f, 2) == 1 && cb.facehkl(f, 3) == 1) likeplane++;
    }
    if (!cart) {
      EXPECT_EQ(likeplane, 2);  // (111) of the octahedron, once in each individual
    }
    EXPECT_FALSE(iscpface(0));
    EXPECT_FALSE(iscpface(19));
  }
  ASSERT_TRUE(test::opensample("fluorite-twin.vxm"));
  for (int f = 0; f <= cb.nface + 1; f++) EXPECT_FALSE(iscpface(f)) << "face " << f;
}

}  // namespace
}  // namespace vx
