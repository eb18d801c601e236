// The individuals of a calculation answered for in one place: which faces and edges
// are an individual's, the turn of a twin individual against the twin law it was made
// by, and the centre of an epitaxial crystal on its host face.
#include <array>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/individual.h"
#include "core/state_block.h"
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

}  // namespace
}  // namespace vx
