// Hidden-line removal between crystals: the pieces of two boxes that one hides of the
// other, and an independent check by ray casting against the convex crystals.
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/deferred.h"
#include "core/engine.h"
#include "core/matrix.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "devsupport/crystal.h"
#include "draw/boxes.h"
#include "draw/device.h"
#include "draw/hidden.h"
#include "files/datafile.h"
#include "files/startup.h"
#include "platform/qd_recordport.h"
#include "support/fixture.h"
#include "support/oracle_halfspace.h"
#include "support/samples.h"
#include "support/turnmatrix.h"

namespace vx {
namespace {

using test::V3;
using test::addbox;

struct Piece {
  int edge;
  V3 a, b;
};

class Hidden : public test::ModelTest {
protected:
  qd::RecordingPort port;
  std::vector<Piece> drawn;

  void SetUp() override
  {
    test::ModelTest::SetUp();
    test::screen();
    sb.persp = 0;
    sb.hidelines = 1;
    cb.backedges = 0;
    setcurport(&port);
    segdrawn = [this](const double* p, const double* q) {
      drawn.push_back({cb.ewk, {p[0], p[1], p[2]}, {q[0], q[1], q[2]}});
    };
  }
  void TearDown() override
  {
    segdrawn = nullptr;
    setcurport(nullptr);
    test::ModelTest::TearDown();
  }
};

// The drawn pieces as (y1, z1, y2, z2) with the smaller end first, rounded to 1e-9.
std::vector<std::array<double, 4>> flat(const std::vector<Piece>& pieces)
{
  std::vector<std::array<double, 4>> out;
  auto r = [](double v) { return std::round(v * 1e9) / 1e9 + 0.0; };
  for (const Piece& p : pieces) {
    std::array<double, 2> a = {r(p.a[1]), r(p.a[2])}, b = {r(p.b[1]), r(p.b[2])};
    if (b < a) std::swap(a, b);
    out.push_back({a[0], a[1], b[0], b[1]});
  }
  std::sort(out.begin(), out.end());
  return out;
}

TEST_F(Hidden, TheFrontCubeCutsTheCornerOfTheOneBehind)
{
  addbox(1, {0, 0, 0}, 0.5);
  addbox(2, {-3, 0.5, 0.5}, 0.5);
  hiddenlines(1, cb.nedge);
  std::vector<std::array<double, 4>> want = {
      // A's front square, whole.
      {-0.5, -0.5, -0.5, 0.5},
      {-0.5, -0.5, 0.5, -0.5},
      {-0.5, 0.5, 0.5, 0.5},
      {0.5, -0.5, 0.5, 0.5},
      // B's front square: its bottom and left edges only outside A.
      {0, 0.5, 0, 1},
      {0, 1, 1, 1},
      {0.5, 0, 1, 0},
      {1, 0, 1, 1},
  };
  std::sort(want.begin(), want.end());
  EXPECT_EQ(flat(drawn), want);
  // Every piece reached the port as one line.
  int lines = 0;
  for (const std::string& l : port.lines) lines += l.rfind("line ", 0) == 0;
  EXPECT_EQ(lines, 8);
  EXPECT_EQ(ui.count("message"), 0);
}

TEST_F(Hidden, InPerspectiveASideFaceTowardsTheEyeHidesWhatLiesBehindIt)
{
  // The eye at x = 5 looks past box A onto its -y face, whose normal has no x part; a
  // small box B lies behind that face on the line of sight and is hidden whole.
  sb.persp = 1;
  sb.autocen = 0;
  sb.perspdist = 5;
  sb.projcen[0] = sb.projcen[1] = 0;
  addbox(1, {2, 3, 0}, 0.5);
  addbox(2, {0.2, 4, 0}, 0.1);
  hiddenlines(1, cb.nedge);
  ASSERT_FALSE(drawn.empty());
  for (const Piece& p : drawn) EXPECT_LE(p.edge, 12) << "an edge of B is drawn";
}

// An edge shorter than the tolerance (here the front edges of a box 1e-5 across, as a
// corner cut off by a hair leaves them) projects to a point: it crosses a line only
// where that point lies on the line, not anywhere in the line's box. A stroke in front
// of box A passes beside such a box B nearer still, and is drawn whole, along itself.
TEST_F(Hidden, AnEdgeSeenAsAPointCrossesOnlyTheLinesThroughIt)
{
  addbox(1, {0, 0, 0}, 0.5);
  addbox(2, {1, 0.2, -0.1}, 5e-6);
  const double a[3] = {0.6, -0.4, -0.4}, b[3] = {0.6, 0.4, 0.4};
  cb.ewk = 0;
  hidepieces(a, b);
  ASSERT_FALSE(drawn.empty());
  double along = 0;
  for (const Piece& p : drawn) {
    for (const V3& q : {p.a, p.b}) EXPECT_NEAR(q[2] - q[1], 0, 1e-9) << "a piece ends off the stroke";
    along += std::hypot(p.b[1] - p.a[1], p.b[2] - p.a[2]);
  }
  EXPECT_NEAR(along, 0.8 * std::sqrt(2.0), 1e-9);
}

TEST_F(Hidden, PointInFaceIsStrictlyInside)
{
  addbox(1, {0, 0, 0}, 0.5);
  struct Row {
    double y, z;
    int inside;
  } rows[] = {{0, 0, 1}, {0.49, -0.49, 1}, {0.5, 0, 0}, {0.6, 0, 0}, {0, -0.5, 0}, {-0.7, 0.7, 0}};
  for (const Row& r : rows) {
    int in = -1;
    ptinface(1, in, r.y, r.z);  // the +x face, seen head-on
    EXPECT_EQ(in, r.inside) << r.y << " " << r.z;
  }
}

TEST_F(Hidden, TheCrossingListLimitWarnsOnceAndWaitsDuringAPaint)
{
  // The top front edge of a large box runs behind 19 small ones, each of whose front
  // faces crosses it twice: 38 crossings, within the list of 50.
  addbox(1, {-30, 0, 0}, 10);
  for (int k = 0; k < 19; k++) addbox(k + 2, {0, -9.5 + k * 1.01, 10}, 0.3);
  hiddenlines(1, cb.nedge);
  EXPECT_EQ(ui.count("message"), 0);
  // With room for 10 the one line warns once, with the count that did not fit.
  cb.maxlint = 10;
  hiddenlines(1, 12);
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].title, "Warning");
  EXPECT_EQ(ui.of("message")[0].text, "Limit reached for line intersections: 11");
  // While the window paints, the warning waits for the paint to end.
  cb.inredraw = 1;
  hiddenlines(1, 12);
  EXPECT_EQ(ui.count("message"), 1);
  cb.inredraw = 0;
  showdeferred();
  EXPECT_EQ(ui.count("message"), 2);
  showdeferred();
  EXPECT_EQ(ui.count("message"), 2);
}

// --- independent check by ray casting ---------------------------------------------------

// A model point is hidden when the ray from it to the viewer (+x) runs through the
// inside of some crystal (beyond 1e-3 from the point) by more than tol; visible when
// it clears every crystal by tol.
// 1 hidden, 0 visible, -1 too close to tell.
int raycast(const V3& p, double tol)
{
  auto interval = [&](int k, double margin) {
    double lo = 1e-3, hi = 1e30;  // start the ray clear of the point's own faces
    for (int f = cb.facefirst(k); f <= cb.facelast(k); f++) {
      double nx = cb.facenorm(1, f);
      double slack = cb.facedist(f) - margin -
                     (cb.facenorm(1, f) * p[0] + cb.facenorm(2, f) * p[1] + cb.facenorm(3, f) * p[2]);
      if (nx > 0)
        hi = std::min(hi, slack / nx);
      else if (nx < 0)
        lo = std::max(lo, slack / nx);
      else if (slack <= 0)
        return false;
    }
    return lo < hi;
  };
  bool robust = false, maybe = false;
  for (int k = 1; k <= cb.nxtl; k++) {
    robust = robust || interval(k, tol);
    maybe = maybe || interval(k, -tol);
  }
  return robust ? 1 : maybe ? -1 : 0;
}

void rotate(V3& v, const double* m)
{
  V3 r{};
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) r[i] += m[i + 3 * j] * v[j];
  v = r;
}

// Crystal k := a copy of crystal 1 turned by m and moved by t.
void copycrystal(int k, const double* m, V3 t)
{
  int nf = cb.facelast(1) - cb.facefirst(1) + 1;
  int nc = cb.cornlast(1) - cb.cornfirst(1) + 1;
  int ne = cb.edgelast(1) - cb.edgefirst(1) + 1;
  int f0 = cb.nface, c0 = cb.ncorn, e0 = cb.nedge;
  for (int i = 1; i <= nf; i++) {
    V3 n = {cb.facenorm(1, i), cb.facenorm(2, i), cb.facenorm(3, i)};
    rotate(n, m);
    for (int j = 1; j <= 3; j++) cb.facenorm(j, f0 + i) = n[j - 1];
    cb.facedist(f0 + i) = cb.facedist(i) + n[0] * t[0] + n[1] * t[1] + n[2] * t[2];
    cb.facextl(f0 + i) = k;
    cb.faceform(f0 + i) = cb.faceform(i);
  }
  for (int i = 1; i <= nc; i++) {
    V3 p = {cb.cornxyz(1, i), cb.cornxyz(2, i), cb.cornxyz(3, i)};
    rotate(p, m);
    for (int j = 1; j <= 3; j++) cb.cornxyz(j, c0 + i) = p[j - 1] + t[j - 1];
  }
  for (int i = 1; i <= ne; i++) {
    cb.edgecf(1, e0 + i) = cb.edgecf(1, i) + c0;
    cb.edgecf(2, e0 + i) = cb.edgecf(2, i) + c0;
    cb.edgecf(3, e0 + i) = cb.edgecf(3, i) + f0;
    cb.edgecf(4, e0 + i) = cb.edgecf(4, i) ? cb.edgecf(4, i) + f0 : 0;
  }
  cb.facefirst(k) = f0 + 1;
  cb.facelast(k) = f0 + nf;
  cb.cornfirst(k) = c0 + 1;
  cb.cornlast(k) = c0 + nc;
  cb.edgefirst(k) = e0 + 1;
  cb.edgelast(k) = e0 + ne;
  cb.nface += nf;
  cb.ncorn += nc;
  cb.nedge += ne;
  cb.nxtl = k;
  cb.nrealface = cb.nface;
}

using dev::turnmodel;

// Samples 99 points along every edge that its own faces do not hide, away from the
// ends of the drawn pieces, and checks each against the ray cast: points on drawn
// pieces must be visible, the others hidden. Counts the points checked and hidden.
void checkpieces(const std::vector<Piece>& drawn, int& checked, int& hiddenpts)
{
  checked = 0;
  hiddenpts = 0;
  for (int e = 1; e <= cb.nedge; e++) {
    int f1 = cb.edgecf(3, e), f2 = cb.edgecf(4, e);
    double n1 = cb.facenorm(1, f1), n2 = f2 ? cb.facenorm(1, f2) : -1;
    if (n1 <= 1e-6 && n2 <= 1e-6) continue;  // not visible by its own faces
    V3 a = {cb.cornxyz(1, cb.edgecf(1, e)), cb.cornxyz(2, cb.edgecf(1, e)), cb.cornxyz(3, cb.edgecf(1, e))};
    V3 b = {cb.cornxyz(1, cb.edgecf(2, e)), cb.cornxyz(2, cb.edgecf(2, e)), cb.cornxyz(3, cb.edgecf(2, e))};
    V3 d = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    double len2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    std::vector<std::array<double, 2>> spans;
    for (const Piece& p : drawn) {
      if (p.edge != e) continue;
      auto par = [&](const V3& q) {
        return ((q[0] - a[0]) * d[0] + (q[1] - a[1]) * d[1] + (q[2] - a[2]) * d[2]) / len2;
      };
      double t1 = par(p.a), t2 = par(p.b);
      spans.push_back({std::min(t1, t2), std::max(t1, t2)});
    }
    const double guard = 0.02;  // stay away from crossings and piece ends (edge fraction)
    for (int i = 1; i < 100; i++) {
      double t = i / 100.0;
      bool near = false, in = false;
      for (auto& sp : spans) {
        near = near || std::fabs(t - sp[0]) < guard || std::fabs(t - sp[1]) < guard;
        in = in || (t > sp[0] && t < sp[1]);
      }
      if (near) continue;
      V3 p = {a[0] + t * d[0], a[1] + t * d[1], a[2] + t * d[2]};
      int vis = raycast(p, 1e-6);
      if (vis < 0) continue;
      checked++;
      hiddenpts += vis;
      EXPECT_EQ(vis, in ? 0 : 1) << "edge " << e << " at " << t << (in ? " drawn but hidden" : " hidden but visible");
    }
  }
}

struct Scene {
  const char* name;
  int cls;
  test::Cell cell;
  std::vector<test::Form> forms;
  V3 axis2;
  double angle2;
  V3 shift2, shift3;
};

TEST_F(Hidden, DrawnPiecesAreVisibleAndUndrawnOnesHiddenByRayCasting)
{
  const Scene scenes[] = {
      {"cube and octahedron", 32, {5, 5, 5, 90, 90, 90}, {{1, 0, 0, 1.0}, {1, 1, 1, 1.4}}, {1, 2, 3}, 37,
       {-4.5, 0.7, 0.4}, {4.5, -0.8, -0.3}},
      {"triclinic", 2, {5.1, 6.3, 7.7, 81, 97.5, 104},
       {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1.3}, {1, -1, 0, 1.2}, {-1, 0, 1, 1.2}}, {-2, 1, 1},
       71, {-4.5, 0.9, -0.2}, {-9.0, -0.5, 0.6}},
      {"hexagonal prism", 27, {3, 3, 6, 90, 90, 120}, {{1, 0, 0, 1}, {0, 0, 1, 1.6}, {1, 0, 1, 1.5}}, {0, 1, 0},
       50, {-4.5, 1.1, 0.2}, {4.5, 0.3, 1.0}},
  };
  for (const Scene& s : scenes) {
    SCOPED_TRACE(s.name);
    clearmodel();
    test::screen();
    sb.hidelines = 1;
    test::loadCrystal(s.cls, s.cell, false, s.forms);
    calcxtl();
    ASSERT_EQ(sb.iabort, 0);
    turnmodel(0.3, 1, 0.2, 23);
    // The copies stand apart in depth (no interpenetration: no intercrystal edges
    // here) but overlap in the picture.
    double rmax = 0;
    for (int c = 1; c <= cb.ncorn; c++)
      rmax = std::max(rmax, std::hypot(cb.cornxyz(1, c), cb.cornxyz(2, c), cb.cornxyz(3, c)));
    ASSERT_LT(2 * rmax, 4.5);
    auto m2 = test::rodrigues(s.axis2, s.angle2);
    auto m3 = test::rodrigues({1, 0, 0}, 0);
    copycrystal(2, m2.data(), s.shift2);
    copycrystal(3, m3.data(), s.shift3);
    drawn.clear();
    hiddenlines(1, cb.nedge);
    ASSERT_FALSE(drawn.empty());
    int checked = 0, hiddenpts = 0;
    checkpieces(drawn, checked, hiddenpts);
    EXPECT_GT(checked, 500);
    EXPECT_GT(hiddenpts, 20);  // some pieces are hidden by the other crystals
    EXPECT_GT(checked - hiddenpts, 20);
  }
}

// The sample crystals (single crystals: twins and intergrowths have intercrystal edges
// of their own) in their initial orientation: every piece drawn is visible, every
// part left out is hidden behind the crystal.
TEST_F(Hidden, SampleCrystalsDrawExactlyTheirVisibleEdges)
{
  namespace fs = std::filesystem;
  int samples = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(VORIX_SOURCE_DIR) / "data" / "samples")) {
    if (entry.path().extension() != ".vxm") continue;
    SCOPED_TRACE(entry.path().filename().string());
    clearmodel();
    initdefaults();
    ASSERT_TRUE(test::readdata(entry.path().string()));
    if (cb.twinon || cb.epion) continue;
    calcxtl();
    ASSERT_EQ(sb.iabort, 0);
    test::screen();
    sb.hidelines = 1;
    drawn.clear();
    hiddenlines(1, cb.nedge);
    ASSERT_FALSE(drawn.empty());
    int checked = 0, hiddenpts = 0;
    checkpieces(drawn, checked, hiddenpts);
    EXPECT_GT(checked, 300);
    // Edges whose two faces both turn away are hidden by the crystal itself.
    for (const Piece& p : drawn) {
      int f1 = cb.edgecf(3, p.edge), f2 = cb.edgecf(4, p.edge);
      EXPECT_TRUE(cb.facenorm(1, f1) > -1e-6 || (f2 && cb.facenorm(1, f2) > -1e-6)) << "back edge " << p.edge;
    }
    samples++;
  }
  EXPECT_GE(samples, 12);
}

}  // namespace
}  // namespace vx
