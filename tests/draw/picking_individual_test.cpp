// Forms proposed at an edge or a corner of a twin individual or an epitaxial crystal:
// the distance is the one the same edge or corner of the crystal whose form it is
// gives, measured from that crystal's own centre.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/state_block.h"
#include "core/vec3.h"
#include "draw/picking.h"
#include "support/fixture.h"
#include "support/model.h"
#include "support/samples.h"

namespace vx {
namespace {

using V3 = std::array<double, 3>;

class PickIndividual : public test::ModelTest {};

V3 normalof(int f) { return {cb.facenorm(1, f), cb.facenorm(2, f), cb.facenorm(3, f)}; }

// The faces named by the hits of a pick, each once.
std::vector<int> pickfaces(const EdgePick& p)
{
  std::vector<int> faces;
  for (int i = 0; i < p.nhit; i++)
    for (int j = 3; j <= 4; j++) {
      const int f = cb.edgecf(j, p.hits[i]);
      bool listed = false;
      for (int g : faces) listed = listed || g == f;
      if (!listed) faces.push_back(f);
    }
  return faces;
}

// The pick at the drawing point of each edge middle (edge) or corner of crystal x, until
// one proposes a form there with only x's edges: the first such pick.
EdgePick pickon(int x, bool edge)
{
  const int first = edge ? cb.edgefirst(x) : cb.cornfirst(x), last = edge ? cb.edgelast(x) : cb.cornlast(x);
  for (int i = first; i <= last; i++) {
    double t = 0, v = 0;
    if (edge) {
      t = (cb.cornxyz(2, cb.edgecf(1, i)) + cb.cornxyz(2, cb.edgecf(2, i))) / 2;
      v = (cb.cornxyz(3, cb.edgecf(1, i)) + cb.cornxyz(3, cb.edgecf(2, i))) / 2;
    } else {
      t = cb.cornxyz(2, i);
      v = cb.cornxyz(3, i);
    }
    EdgePick p = pickedges(t, v);
    if (p.xtl == x && p.kind == (edge ? EdgePick::kEdge : EdgePick::kCorner) && (!edge || p.hits[0] == i)) return p;
  }
  ADD_FAILURE() << "no " << (edge ? "edge" : "corner") << " of crystal " << x << " to pick";
  return {};
}

// The unit normal of the proposed form through the reciprocal axes of crystal a.
V3 formnormal(const EdgePick& p, int a)
{
  V3 n{};
  for (int j = 1; j <= 3; j++)
    for (int k = 1; k <= 3; k++) n[j - 1] += p.hkl[k - 1] * cb.axisinv(k, j, a);
  normalise3(n.data());
  return n;
}

// The distance 0.96 x that crystal 1 gives the edge or corner of its faces `faces`
// (numbered as crystal 1 has them), along the form's normal from its centre: to a
// point of the line where the first two planes meet, or to the point where the first
// three planes with a corner meet.
double crystal1dist(const EdgePick& p, const std::vector<int>& faces)
{
  const V3 a = normalof(faces[0]), b = normalof(faces[1]);
  if (p.kind == EdgePick::kEdge) {
    V3 axb, x{};
    cross3(a.data(), b.data(), axb.data());
    meet3(a.data(), cb.facedist(faces[0]), b.data(), cb.facedist(faces[1]), axb.data(), 0.0, x.data());
    const V3 n = formnormal(p, 1);
    return 0.96 * std::fabs(dot3(n.data(), x.data()));
  }
  for (std::size_t i = 2; i < faces.size(); i++) {
    const V3 c = normalof(faces[i]);
    V3 x{};
    if (std::fabs(meet3(a.data(), cb.facedist(faces[0]), b.data(), cb.facedist(faces[1]), c.data(),
                        cb.facedist(faces[i]), x.data())) < 1e-6)
      continue;
    const V3 n = formnormal(p, 1);
    return 0.96 * std::fabs(dot3(n.data(), x.data()));
  }
  ADD_FAILURE() << "the corner's planes do not meet in a point";
  return 0;
}

// An edge or a corner of a twin individual proposes the distance the same edge or
// corner of crystal 1 gives: a contact twin, an interpenetration twin, and one whose
// second individual is scaled by 0.8 (the scale of the individual made by the first law).
TEST_F(PickIndividual, FormOnATwinIndividualIsPlacedAsOnCrystalOne)
{
  const struct {
    const char* file;
    double scale;
    bool edge;
  } rows[] = {{"spinel-twin.vxm", 1.0, false},   {"spinel-twin.vxm", 1.0, true},
              {"fluorite-twin.vxm", 1.0, false}, {"fluorite-twin.vxm", 0.8, false},
              {"fluorite-twin.vxm", 0.8, true},  {"orthoclase-carlsbad.vxm", 1.0, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.file) + (r.edge ? " edge" : " corner") + " scale " + std::to_string(r.scale));
    ASSERT_TRUE(test::opensample(r.file));
    if (r.scale != 1.0) {
      cb.twinscaleon = 1;
      for (int t = 1; t <= 20; t++) cb.twinscale(t) = 1.0 - (1.0 - r.scale) * t;
      calcxtl();
      ASSERT_EQ(sb.iabort, 0);
    }
    sb.calcstate = 2;
    test::turn(3, 21.0);
    test::turn(2, -13.0);
    const EdgePick p = pickon(2, r.edge);
    if (p.kind == EdgePick::kNone) continue;
    std::vector<int> faces = pickfaces(p);
    for (int& f : faces) f -= cb.twinnface;  // the same faces of crystal 1
    EXPECT_NEAR(p.dist, crystal1dist(p, faces), 1e-9);
  }
}

// A form proposed at an edge or a corner of an epitaxial crystal is measured from that
// crystal's centre, where its relation puts it on its host face, not from the host's.
TEST_F(PickIndividual, FormOnAnEpitaxialCrystalIsMeasuredFromItsCentre)
{
  ASSERT_TRUE(test::opensample("rutile-on-hematite.vxm"));
  sb.calcstate = 2;
  test::turn(3, 40.0);
  test::turn(2, 30.0);
  for (int x = 2; x <= cb.nxtl; x++) {
    SCOPED_TRACE(x);
    for (bool edge : {false, true}) {
      const EdgePick p = pickon(x, edge);
      if (p.kind == EdgePick::kNone) continue;
      const V3 o = test::guestcentre(x);
      const int g = p.hits[0];
      V3 c1, c2;
      for (int k = 0; k < 3; k++) {
        c1[k] = cb.cornxyz(k + 1, cb.edgecf(1, g)) - o[k];
        c2[k] = cb.cornxyz(k + 1, cb.edgecf(2, g)) - o[k];
      }
      double want = 0;
      if (edge) {
        // Along the form's normal to either corner of the edge.
        const V3 n = formnormal(p, x);
        want = 0.96 * std::fabs(dot3(n.data(), c1.data()));
        EXPECT_NEAR(want, 0.96 * std::fabs(dot3(n.data(), c2.data())), 1e-9);
      } else {
        // The corner the first two hits share.
        const int a = p.hits[0], b = p.hits[1];
        int c = 0;
        for (int i = 1; i <= 2 && !c; i++)
          for (int j = 1; j <= 2 && !c; j++)
            if (cb.edgecf(i, a) == cb.edgecf(j, b)) c = cb.edgecf(i, a);
        ASSERT_NE(c, 0);
        V3 q;
        for (int k = 0; k < 3; k++) q[k] = cb.cornxyz(k + 1, c) - o[k];
        const V3 n = formnormal(p, x);
        want = 0.96 * std::fabs(dot3(n.data(), q.data()));
      }
      EXPECT_NEAR(p.dist, want, 1e-9) << (edge ? "edge" : "corner");
    }
  }
}

}  // namespace
}  // namespace vx
