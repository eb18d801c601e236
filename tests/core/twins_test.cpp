// Twins through the whole calculation: the contact cut against an independent
// half-space intersection (qhull through scipy), the individuals against twin matrices
// built here from the law (Rodrigues' formula), the intercrystal edges of interpenetration
// twins against an independent clipping of every line where two individuals' faces meet,
// and the capacities of twinxtl.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/engine_twins_solve.h"
#include "core/state_block.h"
#include "devsupport/crystal.h"
#include "files/datafile.h"
#include "files/startup.h"
#include "support/crossings.h"
#include "support/fixture.h"
#include "support/oracle_halfspace.h"
#include "support/samples.h"
#include "support/solid.h"
#include "support/turnmatrix.h"

namespace vx {
namespace {

using test::Cell;
using test::corner;
using test::Form;
using test::near;
using test::Plane;
using test::Point;
using Mat = std::array<double, 9>;  // column by column

class Twins : public test::ModelTest {};

constexpr double kTol = 1e-6;  // model units

const Cell kCubic{1, 1, 1, 90, 90, 90};
const Cell kOrtho{1.0, 1.3, 0.9, 90, 90, 90};
const Cell kTriclinic{1.0, 1.2, 0.9, 84, 97, 108};

using dev::Law;
using dev::setlaws;

void setplanes(const std::vector<std::array<int, 3>>& planes)
{
  cb.ncp = static_cast<int>(planes.size());
  for (int p = 1; p <= cb.ncp; p++) {
    cb.cpkind(p) = 1;
    for (int k = 1; k <= 3; k++) cb.cphkl(k, p) = planes[p - 1][k - 1];
  }
}

Point matvec(const Mat& m, const Point& x)
{
  Point y{};
  for (int r = 0; r < 3; r++) y[r] = m[r] * x[0] + m[r + 3] * x[1] + m[r + 6] * x[2];
  return y;
}

Mat matmul(const Mat& a, const Mat& b)
{
  Mat c{};
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++)
      for (int k = 0; k < 3; k++) c[i + 3 * j] += a[i + 3 * k] * b[k + 3 * j];
  return c;
}

// The law's direction in model coordinates from crystal 1's axes: [u v w] through the
// direct axes, (h k l) through the reciprocal axes.
Point lawdir(const Law& l)
{
  Point v{};
  for (int i = 1; i <= 3; i++)
    for (int k = 1; k <= 3; k++)
      v[k - 1] += l.i[i - 1] * (l.kind == 2 ? cb.axismat(i, k, 1) : cb.axisinv(i, k, 1));
  return v;
}

// The law's turn (Rodrigues); negated for a reflection law (the mirror on the plane
// normal to v is minus the half turn about v).
Mat lawmat(const Law& l)
{
  const Mat m = test::rodrigues(lawdir(l), l.angle);
  return l.kind == 1 ? test::negated(m) : m;
}

// Each point of a has one point of b at the same place, and the counts agree.
void sameSet(const std::vector<Point>& a, const std::vector<Point>& b, const std::string& what)
{
  ASSERT_EQ(a.size(), b.size()) << what;
  for (const Point& p : a) {
    bool found = std::any_of(b.begin(), b.end(), [&](const Point& q) { return near(p, q); });
    EXPECT_TRUE(found) << what << ": no match for " << p[0] << " " << p[1] << " " << p[2];
  }
}

// --- contact twins ---------------------------------------------------------------

struct ContactCase {
  const char* name;
  int cls;
  Cell cell;
  std::vector<Form> forms;
  Law law;
  std::array<int, 3> plane;
};

const ContactCase kContact[] = {
    {"spinel law: reflection on (111)", 32, kCubic, {{1, 1, 1, 1.0}}, {1, {1, 1, 1}, 180, 0}, {1, 1, 1}},
    {"spinel as a rotation about [111]", 32, kCubic, {{1, 1, 1, 1.0}}, {2, {1, 1, 1}, 180, 0}, {1, 1, 1}},
    {"spinel as a turn by 60 about [111]", 32, kCubic, {{1, 1, 1, 1.0}}, {2, {1, 1, 1}, 60, 0}, {1, 1, 1}},
    {"orthorhombic: rotation about [110], plane (110)",
     8,
     kOrtho,
     {{1, 0, 0, 1.0}, {0, 1, 0, 1.2}, {0, 0, 1, 0.8}, {1, 1, 1, 1.4}},
     {2, {1, 1, 0}, 180, 0},
     {1, 1, 0}},
    {"triclinic: reflection on (010)",
     2,
     kTriclinic,
     {{1, 0, 0, 1.0}, {0, 1, 0, 1.1}, {0, 0, 1, 0.9}, {1, 1, 1, 1.3}, {1, -1, 0, 1.2}},
     {1, {0, 1, 0}, 180, 0},
     {0, 1, 0}},
    {"triclinic: rotation about [001] by 180, plane (010)",
     2,
     kTriclinic,
     {{1, 0, 0, 1.0}, {0, 1, 0, 1.1}, {0, 0, 1, 0.9}, {1, 1, 1, 1.3}},
     {2, {0, 0, 1}, 180, 0},
     {0, 1, 0}},
    {"orthorhombic: rotation about [001], plane (001)",
     8,
     kOrtho,
     {{1, 0, 0, 1.0}, {0, 1, 0, 1.2}, {0, 0, 1, 0.8}, {1, 1, 1, 1.4}},
     {2, {0, 0, 1}, 90, 0},
     {0, 0, 1}},
    {"tetrahedron: rotation about [111], plane (111)",
     30,
     kCubic,
     {{1, 1, 1, 1.0}, {-1, 1, 1, 1.4}},
     {2, {1, 1, 1}, 180, 0},
     {1, 1, 1}},
};

// The corners c0..c1 of the model.
std::vector<Point> corners(int c0, int c1)
{
  std::vector<Point> v;
  for (int k = c0; k <= c1; k++) v.push_back(corner(k));
  return v;
}

TEST_F(Twins, ContactTwinIndividualIsTheTurnedCrystalOnTheFarSideOfThePlane)
{
  // The corners of each individual, to be set against qhull's vertices of its planes
  // around a point inside (the mean of its corners), all in one python process.
  std::vector<test::CornerSet> solids;
  for (const ContactCase& c : kContact) {
    SCOPED_TRACE(c.name);
    clearmodel();
    ui.clear();
    test::loadCrystal(c.cls, c.cell, false, c.forms);
    setlaws({c.law}, 0);
    setplanes({c.plane});
    calcxtl();
    ASSERT_EQ(sb.iabort, 0);
    // The faces of the whole crystal: the main crystal's but its plane.
    const std::vector<Plane> whole = test::facePlanes(1, cb.twinnface - 1);
    ASSERT_EQ(ui.count("message"), 0) << (ui.events.empty() ? "" : ui.events[0].text);
    ASSERT_EQ(cb.nxtl, 2);

    // The plane is the last face of the main crystal, through the origin.
    int f1 = cb.twinnface, c1 = cb.cornlast(1);
    ASSERT_EQ(cb.ncpface, 2);
    ASSERT_EQ(cb.cpface(1), f1);
    EXPECT_EQ(cb.facedist(f1), 0.0);
    Point n{cb.facenorm(1, f1), cb.facenorm(2, f1), cb.facenorm(3, f1)};
    Point recip{};
    for (int i = 1; i <= 3; i++)
      for (int k = 1; k <= 3; k++) recip[k - 1] += c.plane[i - 1] * cb.axisinv(i, k, 1);
    double rl = std::sqrt(recip[0] * recip[0] + recip[1] * recip[1] + recip[2] * recip[2]);
    for (int k = 0; k < 3; k++) EXPECT_NEAR(n[k], recip[k] / rl, 1e-12);

    // Every corner of the first individual on the host's side; the cut equals the
    // intersection of the crystal's half-spaces with the plane's.
    std::vector<Point> first = corners(1, c1);
    Point mean{};
    for (const Point& p : first) {
      EXPECT_LE(n[0] * p[0] + n[1] * p[1] + n[2] * p[2], sb.eps);
      for (int j = 0; j < 3; j++) mean[j] += p[j] / c1;
    }
    solids.push_back({std::string(c.name) + ": cut main crystal", first, test::facePlanes(1, f1), mean});

    // The second individual: the whole crystal turned by M_t, on the far side of the
    // plane (its plane face looks back at the host), against the half-space oracle.
    const Mat m = lawmat(c.law);
    ASSERT_EQ(cb.cornfirst(2), c1 + 1);
    std::vector<Point> second = corners(cb.cornfirst(2), cb.cornlast(2));
    ASSERT_EQ(cb.cornlast(2), cb.ncorn);
    Point mean2{};
    for (const Point& p : second) {
      EXPECT_GE(n[0] * p[0] + n[1] * p[1] + n[2] * p[2], -sb.eps);
      for (int j = 0; j < 3; j++) mean2[j] += p[j] / static_cast<double>(second.size());
    }
    std::vector<Plane> turned;
    for (const Plane& w : whole) turned.push_back({matvec(m, w.n), w.d});
    turned.push_back({{-n[0], -n[1], -n[2]}, 0.0});
    solids.push_back({std::string(c.name) + ": second individual", second, turned, mean2});
    for (int f = 1; f < f1; f++) {
      Point fn = matvec(m, {cb.facenorm(1, f), cb.facenorm(2, f), cb.facenorm(3, f)});
      for (int k = 1; k <= 3; k++) EXPECT_NEAR(cb.facenorm(k, f1 + f), fn[k - 1], kTol);
      EXPECT_EQ(cb.facedist(f1 + f), cb.facedist(f));
      EXPECT_EQ(cb.facextl(f1 + f), 2);
    }
    for (int k = 1; k <= 3; k++) EXPECT_NEAR(cb.facenorm(k, 2 * f1), -n[k - 1], kTol);
    EXPECT_EQ(cb.cpface(2), 2 * f1);
    EXPECT_EQ(test::euler(2), 2);
    EXPECT_TRUE(test::solidfaults(2, 1e-9).empty()) << test::solidfaults(2, 1e-9)[0];
    // Where the law carries the host's side across the plane, that is the cut crystal
    // turned, corner by corner.
    Point mn = matvec(m, n);
    if (near({-mn[0], -mn[1], -mn[2]}, n, 1e-9)) {
      ASSERT_EQ(second.size(), first.size());
      for (int k = 0; k < c1; k++) EXPECT_TRUE(near(second[k], matvec(m, first[k]))) << "corner " << k + 1;
    }
  }
  test::expectQhullCorners(solids);
}

TEST_F(Twins, SpinelTwinIsTwoHalfOctahedraOnOneHexagon)
{
  test::loadCrystal(32, kCubic, false, {{1, 1, 1, 1.0}});
  setlaws({{1, {1, 1, 1}, 180, 0}}, 0);
  setplanes({{1, 1, 1}});
  calcxtl();
  ASSERT_EQ(sb.iabort, 0);
  // A half-octahedron: 3 apices + 6 hexagon corners, 3 + 6 + 6 edges.
  int c1 = cb.cornlast(1);
  ASSERT_EQ(c1, 9);
  EXPECT_EQ(cb.edgelast(1), 15);
  EXPECT_EQ(cb.edgelast(2), 30);
  // The hexagon: the corners of each individual on the composition plane, the same six.
  auto onplane = [](int first, int last, int f) {
    std::vector<Point> v;
    for (int k = first; k <= last; k++)
      for (int s = 1; s <= cb.cornnf(k); s++)
        if (cb.cornface(s, k) == f) v.push_back(corner(k));
    return v;
  };
  std::vector<Point> h1 = onplane(1, c1, cb.cpface(1));
  std::vector<Point> h2 = onplane(c1 + 1, 2 * c1, cb.cpface(2));
  ASSERT_EQ(h1.size(), 6u);
  sameSet(h1, h2, "hexagon");
  // The individuals lie on opposite sides: their planes have opposite normals.
  for (int k = 1; k <= 3; k++) EXPECT_NEAR(cb.facenorm(k, cb.cpface(1)), -cb.facenorm(k, cb.cpface(2)), kTol);
}

// The volume of crystal x: a third of the sum over its faces of the area times the
// distance of the face's plane, each face the convex outline of its corners.
double volume(int x)
{
  double v = 0.0;
  for (int f = cb.facefirst(x); f <= cb.facelast(x); f++) {
    std::vector<Point> on;
    for (int c = cb.cornfirst(x); c <= cb.cornlast(x); c++)
      for (int s = 1; s <= cb.cornnf(c); s++)
        if (cb.cornface(s, c) == f) {
          on.push_back(corner(c));
          break;
        }
    if (on.size() < 3) continue;
    const Point n{cb.facenorm(1, f), cb.facenorm(2, f), cb.facenorm(3, f)};
    Point mid{};
    for (const Point& p : on)
      for (int k = 0; k < 3; k++) mid[k] += p[k] / static_cast<double>(on.size());
    // Two directions in the plane; the corners in order of their angle about the middle.
    const Point a{on[0][0] - mid[0], on[0][1] - mid[1], on[0][2] - mid[2]};
    const Point b{n[1] * a[2] - n[2] * a[1], n[2] * a[0] - n[0] * a[2], n[0] * a[1] - n[1] * a[0]};
    auto angle = [&](const Point& p) {
      const Point r{p[0] - mid[0], p[1] - mid[1], p[2] - mid[2]};
      return std::atan2(r[0] * b[0] + r[1] * b[1] + r[2] * b[2], r[0] * a[0] + r[1] * a[1] + r[2] * a[2]);
    };
    std::sort(on.begin(), on.end(), [&](const Point& p, const Point& q) { return angle(p) < angle(q); });
    double area = 0.0;
    for (std::size_t i = 0; i < on.size(); i++) {
      const Point& p = on[i];
      const Point& q = on[(i + 1) % on.size()];
      const Point r{p[0] - mid[0], p[1] - mid[1], p[2] - mid[2]};
      const Point t{q[0] - mid[0], q[1] - mid[1], q[2] - mid[2]};
      const Point x2{r[1] * t[2] - r[2] * t[1], r[2] * t[0] - r[0] * t[2], r[0] * t[1] - r[1] * t[0]};
      area += (x2[0] * n[0] + x2[1] * n[1] + x2[2] * n[2]) / 2.0;
    }
    v += (mid[0] * n[0] + mid[1] * n[1] + mid[2] * n[2]) * std::fabs(area) / 3.0;
  }
  return v;
}

// What a twin looks like: its corners, the planes of the faces with corners (unit
// normal and distance) and the volume of each individual.
struct Shape {
  std::vector<Point> corners;
  std::vector<Point> faces;  // normal scaled by 1 + distance, for one point per plane
  std::vector<double> volumes;
};

Shape shape()
{
  Shape s;
  s.corners = corners(1, cb.ncorn);
  for (int x = 1; x <= cb.nxtl; x++) {
    s.volumes.push_back(volume(x));
    for (int f = cb.facefirst(x); f <= cb.facelast(x); f++) {
      if (cb.facecen(f, 4) < 2) continue;
      const double r = 1.0 + cb.facedist(f);
      s.faces.push_back({cb.facenorm(1, f) * r, cb.facenorm(2, f) * r, cb.facenorm(3, f) * r});
    }
  }
  return s;
}

// The angles (degrees) between the faces of the two individuals that meet on an edge
// of the composition plane.
std::vector<double> planeedgeangles()
{
  std::vector<double> out;
  const int p1 = cb.cpface(1), p2 = cb.cpface(2);
  auto other = [](int e, int p) { return cb.edgecf(3, e) == p ? cb.edgecf(4, e) : cb.edgecf(3, e); };
  for (int e = cb.edgefirst(1); e <= cb.edgelast(1); e++) {
    if (cb.edgecf(3, e) != p1 && cb.edgecf(4, e) != p1) continue;
    const Point a = corner(cb.edgecf(1, e)), b = corner(cb.edgecf(2, e));
    for (int g = cb.edgefirst(2); g <= cb.edgelast(2); g++) {
      if (cb.edgecf(3, g) != p2 && cb.edgecf(4, g) != p2) continue;
      const Point c = corner(cb.edgecf(1, g)), d = corner(cb.edgecf(2, g));
      if (!((near(a, c) && near(b, d)) || (near(a, d) && near(b, c)))) continue;
      const int f = other(e, p1), h = other(g, p2);
      double dot = 0.0;
      for (int k = 1; k <= 3; k++) dot += cb.facenorm(k, f) * cb.facenorm(k, h);
      out.push_back(std::acos(std::clamp(dot, -1.0, 1.0)) * 180.0 / std::numbers::pi);
    }
  }
  return out;
}

// The spinel law is taught as the reflection on (111) and as the half turn about
// [111]; for the centrosymmetric octahedron both give one twin: two halves joined on
// the hexagon, with re-entrant angles of 141.058 degrees between the faces across it.
TEST_F(Twins, SpinelLawAsReflectionOrAsHalfTurnGivesOneTwin)
{
  ASSERT_TRUE(test::opensample("spinel-twin.vxm"));
  ASSERT_EQ(cb.twinkind(1), 1);
  ASSERT_EQ(cb.nxtl, 2);
  const Shape reflected = shape();
  ASSERT_EQ(reflected.volumes.size(), 2u);
  EXPECT_NEAR(reflected.volumes[0], reflected.volumes[1], 1e-9);
  const std::vector<double> angles = planeedgeangles();
  ASSERT_EQ(angles.size(), 6u);
  for (double a : angles) EXPECT_NEAR(180.0 - a, 141.058, 1e-3);

  cb.twinkind(1) = 2;  // the half turn about [111]
  ui.clear();
  calcxtl();
  ASSERT_EQ(sb.iabort, 0);
  EXPECT_EQ(ui.count("message"), 0) << (ui.count("message") ? ui.of("message")[0].text : "");
  ASSERT_EQ(cb.nxtl, 2);
  const Shape turned = shape();
  sameSet(turned.corners, reflected.corners, "corners");
  sameSet(turned.faces, reflected.faces, "face planes");
  ASSERT_EQ(turned.volumes.size(), 2u);
  for (int x = 0; x < 2; x++) EXPECT_NEAR(turned.volumes[x], reflected.volumes[x], 1e-9) << "individual " << x + 1;
  EXPECT_EQ(test::euler(2), 2);
  EXPECT_TRUE(test::solidfaults(2, 1e-9).empty());
  const std::vector<double> again = planeedgeangles();
  ASSERT_EQ(again.size(), 6u);
  for (double a : again) EXPECT_NEAR(180.0 - a, 141.058, 1e-3);
}

// A cube cut to a quarter by (100) and (010): each individual takes a quarter of its
// own, where its law carries the main crystal's quarter; a law that leaves the
// individual sharing room with the main crystal on the host's side of every plane is
// left out with a message, and the others are drawn.
TEST_F(Twins, WithSeveralPlanesEachIndividualTakesAQuarterOfItsOwnOrIsLeftOut)
{
  struct Row {
    const char* name;
    std::vector<Law> laws;
    std::vector<std::array<int, 2>> quarters;  // per individual: the signs of x and y
    const char* message;
  };
  const Row rows[] = {
      {"mirrors on both planes", {{1, {1, 0, 0}, 180, 0}, {1, {0, 1, 0}, 180, 0}}, {{1, -1}, {-1, 1}}, nullptr},
      {"quarter turns about [001]",
       {{2, {0, 0, 1}, 90, 0}, {2, {0, 0, 1}, 180, 0}, {2, {0, 0, 1}, 270, 0}},
       {{1, -1}, {1, 1}, {-1, 1}},
       nullptr},
      {"a turn by 45 degrees about [001] is left out",
       {{2, {0, 0, 1}, 45, 0}, {2, {0, 0, 1}, 90, 0}},
       {{1, -1}},
       "Twin law 1 would overlap the main crystal across the composition planes - it is left out"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    clearmodel();
    ui.clear();
    test::loadCrystal(32, kCubic, false, {{1, 0, 0, 1.0}});
    setlaws(r.laws, 0);
    setplanes({{1, 0, 0}, {0, 1, 0}});
    cb.edgesinfaces = 1;
    calcxtl();
    EXPECT_EQ(sb.iabort, 0);
    if (r.message) {
      ASSERT_EQ(ui.count("message"), 1);
      EXPECT_EQ(ui.of("message")[0].text, r.message);
    } else {
      EXPECT_EQ(ui.count("message"), 0) << (ui.count("message") ? ui.of("message")[0].text : "");
    }
    ASSERT_EQ(cb.nxtl, static_cast<int>(r.quarters.size()) + 1);
    EXPECT_EQ(cb.nface, cb.nxtl * cb.twinnface);
    EXPECT_NEAR(volume(1), 2.0, 1e-9);
    for (int x = 2; x <= cb.nxtl; x++) {
      const std::array<int, 2>& q = r.quarters[x - 2];
      for (int c = cb.cornfirst(x); c <= cb.cornlast(x); c++) {
        EXPECT_GE(q[0] * corner(c)[0], -sb.eps) << "individual " << x;
        EXPECT_GE(q[1] * corner(c)[1], -sb.eps) << "individual " << x;
      }
      EXPECT_NEAR(volume(x), 2.0, 1e-9) << "individual " << x;
    }
  }
}

// Planes (120) and (1-20) cut the cube to a wedge about -x that (100) only touches along
// its edge. A half turn about [100] leaves (100) in place, and the far side of (100)
// within the wedge is no solid; a turn by 45 degrees about [001] carries the wedge onto
// one that overlaps it. Each of the two is left out saying why, and a half turn about
// [001], which carries the wedge clear of itself, is drawn.
TEST_F(Twins, ALawLeftOutOfSeveralPlanesSaysWhy)
{
  test::loadCrystal(32, kCubic, false, {{1, 0, 0, 1.0}});
  setlaws({{2, {1, 0, 0}, 180, 0}, {2, {0, 0, 1}, 45, 0}, {2, {0, 0, 1}, 180, 0}}, 0);
  setplanes({{1, 0, 0}, {1, 2, 0}, {1, -2, 0}});
  cb.edgesinfaces = 1;
  calcxtl();
  EXPECT_EQ(sb.iabort, 0);
  std::vector<std::string> texts;
  for (const auto& m : ui.of("message")) texts.push_back(m.text);
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "Twin law 1 leaves nothing on the far side of the composition planes - it is left out",
                       "Twin law 2 would overlap the main crystal across the composition planes - it is left out"}));
  ASSERT_EQ(cb.nxtl, 2);
  for (int c = cb.cornfirst(2); c <= cb.cornlast(2); c++) EXPECT_GE(corner(c)[0], -sb.eps);
  EXPECT_NEAR(volume(2), volume(1), 1e-9);
}

// --- intercrystal edges ------------------------------------------------------------------

struct InterCase {
  const char* name;
  int cls;
  Cell cell;
  std::vector<Form> forms;
  std::vector<Law> laws;
  double scalex = 0.0;  // twinscalex with scaling on; 0 off
};

const Cell kTopaz{4.65, 8.8, 8.4, 90, 90, 90};
const Cell kRutile{4.5937, 4.5937, 2.9587, 90, 90, 90};

// Cyclic twins of a random crystal of class mmm: each law turns the one before about
// a random axis [u v w] (-2..2) by a random angle.
InterCase randomcyclic(const char* name, unsigned seed, int nlaws)
{
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> idx(-2, 2);
  std::uniform_real_distribution<double> dist(1.0, 1.4), angle(20.0, 340.0);
  InterCase c{name, 8, kOrtho, {{1, 0, 0, dist(rng)}, {0, 1, 0, dist(rng)}, {0, 0, 1, dist(rng)}, {1, 1, 1, 1.6}}, {}};
  for (int t = 1; t <= nlaws; t++) {
    Law l{2, {0, 0, 0}, angle(rng), t - 1};
    // Not about a face normal [100], [010], [001], which would keep faces of two
    // individuals in one plane.
    while ((l.i[0] == 0) + (l.i[1] == 0) + (l.i[2] == 0) >= 2)
      for (int& v : l.i) v = idx(rng);
    c.laws.push_back(l);
  }
  return c;
}

std::vector<InterCase> intercases()
{
  const std::vector<Form> cubo = {{1, 0, 0, 1.0}, {1, 1, 1, 1.3}};
  return {
      {"fluorite law: cube turned 180 about [111]", 32, kCubic, {{1, 0, 0, 1.0}}, {{2, {1, 1, 1}, 180, 0}}},
      {"cube turned 45 about [001]: coplanar top faces", 32, kCubic, {{1, 0, 0, 1.0}}, {{2, {0, 0, 1}, 45, 0}}},
      {"orthorhombic prism crossed: turned 60 about [101]",
       8,
       kOrtho,
       {{1, 1, 0, 1.0}, {0, 1, 0, 1.1}, {0, 0, 1, 1.6}},
       {{2, {1, 0, 1}, 60, 0}}},
      {"three individuals: two fluorite laws, the second on the first",
       32,
       kCubic,
       {{1, 0, 0, 1.0}},
       {{2, {1, 1, 1}, 180, 0}, {2, {1, -1, 1}, 180, 1}}},
      {"three cubes turned 45 and 90 about [110]: collinear pieces joined",
       32,
       kCubic,
       {{1, 0, 0, 1.0}},
       {{2, {1, 1, 0}, 45, 0}, {2, {1, 1, 0}, 90, 0}}},
      {"orthorhombic trilling: turned 120 and 240 about [001]",
       8,
       kTopaz,
       {{1, 1, 0, 1.0}, {1, 2, 0, 1.05}, {1, 1, 1, 1.3}, {0, 0, 1, 1.5}},
       {{2, {0, 0, 1}, 120, 0}, {2, {0, 0, 1}, 240, 0}}},
      {"rutile: reflections on (101), (011) and (-101)",
       20,
       kRutile,
       {{1, 1, 0, 1.0}, {1, 0, 0, 1.1}, {1, 0, 1, 1.6}},
       {{1, {1, 0, 1}, 180, 0}, {1, {0, 1, 1}, 180, 0}, {1, {-1, 0, 1}, 180, 0}}},
      {"cube-octahedron fiveling: 72 about [110], each law on the one before",
       32,
       kCubic,
       cubo,
       {{2, {1, 1, 0}, 72, 0}, {2, {1, 1, 0}, 72, 1}, {2, {1, 1, 0}, 72, 2}, {2, {1, 1, 0}, 72, 3}}},
      {"rutile turned 60 about [001] five times, each on the one before: the half turn is a symmetry, and "
       "individuals 1 and 4, 2 and 5, 3 and 6 coincide",
       20,
       kRutile,
       {{1, 1, 0, 1.0}, {1, 0, 0, 1.1}, {1, 0, 1, 1.6}},
       {{2, {0, 0, 1}, 60, 0},
        {2, {0, 0, 1}, 60, 1},
        {2, {0, 0, 1}, 60, 2},
        {2, {0, 0, 1}, 60, 3},
        {2, {0, 0, 1}, 60, 4}}},
      randomcyclic("random cyclic twin, seed 7", 7, 3),
      randomcyclic("random cyclic twin, seed 11", 11, 3),
      randomcyclic("random cyclic twin, seed 23", 23, 2),
      {"fluorite law scaled: the individual at 0.9", 32, kCubic, {{1, 0, 0, 1.0}}, {{2, {1, 1, 1}, 180, 0}}, 0.1},
      {"two fluorite laws scaled: individuals at 0.9 and 0.8",
       32,
       kCubic,
       cubo,
       {{2, {1, 1, 1}, 180, 0}, {2, {1, -1, 1}, 180, 0}},
       0.1},
      // Crossings a few 1e-6 from a corner of an individual, or from a face it lies
      // beyond: each a corner of its own, not one merged onto the corner (which then
      // names a face of the other individual it lies off) nor kept outside a crystal.
      {"orthorhombic turned 45 about [100] and 59.83 about [110], scaled by 6.2e-6: crossings 6e-6 from corners",
       8,
       {1.2501249803658361, 0.85221587267400511, 0.99243146773559254, 90, 90, 90},
       {{0, 1, 0, 1.5913709845093724}, {2, 1, 1, 0.92439270876122226}},
       {{2, {1, 0, 0}, 45, 0}, {2, {1, 1, 0}, 59.83, 0}},
       6.211448545410305e-06},
      {"cube, octahedra and {221} turned 46.121 about [01-1]: crossings 5e-5 from corners",
       30,
       kCubic,
       {{1, 1, 0, 1.5174055314104011},
        {1, 1, 1, 1.2254751514871036},
        {-1, -1, -1, 1.3175250350020447},
        {1, 0, 0, 1.0369869608244242},
        {2, 2, 1, 1.3742761846342972},
        {-2, -2, -1, 1.1380612547116262}},
       {{2, {0, 1, -1}, 46.121, 0}}},
  };
}

// Interpenetration twins with intercrystal edges: each individual is M_t times the main
// crystal (parents composed), scaled by 1 - t x with scaling on; its faces are the main
// crystal's planes turned by M_t at the scaled distances. Against those planes, every
// intercrystal corner and edge lies on the faces it names and on the surface of the
// whole crystal (inside no individual), and for each pair of faces of two individuals
// the part of their line on that surface is one intercrystal edge.
TEST_F(Twins, InterpenetrationEdgesAreWhereTheSurfacesOfTwoIndividualsCrossOnTheWholeCrystal)
{
  for (const InterCase& c : intercases()) {
    SCOPED_TRACE(c.name);
    clearmodel();
    ui.clear();
    test::loadCrystal(c.cls, c.cell, false, c.forms);
    setlaws(c.laws, 2);
    cb.twinscaleon = c.scalex > 0.0;
    cb.twinscalex = c.scalex;
    settwinscales();
    calcxtl();
    ASSERT_EQ(sb.iabort, 0);
    ASSERT_EQ(ui.count("message"), 0) << (ui.events.empty() ? "" : ui.events[0].text);
    ASSERT_EQ(cb.nxtl, static_cast<int>(c.laws.size()) + 1);
    EXPECT_GT(cb.nedge, cb.nxedge);
    EXPECT_EQ(cb.edgelast(cb.nxtl), cb.nedge);
    EXPECT_EQ(cb.cornlast(cb.nxtl), cb.ncorn);
    std::vector<Mat> m;
    for (const Law& l : c.laws) m.push_back(l.parent ? matmul(m[l.parent - 1], lawmat(l)) : lawmat(l));
    const int c1 = cb.cornlast(1), f1 = cb.twinnface;
    test::FacePlanes planes = test::facePlanes(1, f1);
    for (int t = 1; t <= static_cast<int>(c.laws.size()); t++) {
      const double s = 1.0 - t * c.scalex;
      for (int k = 1; k <= c1; k++) {
        Point want = matvec(m[t - 1], corner(k));
        for (double& v : want) v *= s;
        EXPECT_TRUE(near(corner(c1 * t + k), want)) << "law " << t << " corner " << k;
      }
      for (int f = 1; f <= f1; f++) planes.push_back({matvec(m[t - 1], planes[f - 1].n), s * planes[f - 1].d});
    }
    ASSERT_EQ(static_cast<int>(planes.size()), cb.nface);
    for (const std::string& fault : test::crossingFaults(planes)) ADD_FAILURE() << fault;
  }
}

TEST_F(Twins, CollinearIntercrystalEdgesJoinIntoTheirUnion)
{
  // Corners along the line where face 1 (individual 1, z = 0) meets face 2 (individual
  // 2, y = 0), at the x values given, in that corner order; each ordering runs the rules
  // "edge within the candidate", "edge covers it" and "partial overlap" differently, and
  // one edge from the smallest to the largest x must remain.
  const std::vector<std::vector<double>> rows = {
      {0, 1, 2, 3}, {1, 0, 3, 2}, {3, 0, 2, 1}, {2, 3, 0, 1}, {0, 2, 1}, {1.5, 0, 0.5, 3, 2}, {1, 2, 0, 3},
  };
  for (const auto& xs : rows) {
    clearmodel();
    cb.nxtl = 2;
    cb.nface = 2;
    const double normals[2][3] = {{0, 0, 1}, {0, 1, 0}};
    for (int f = 1; f <= 2; f++) {
      for (int k = 1; k <= 3; k++) cb.facenorm(k, f) = normals[f - 1][k - 1];
      cb.facedist(f) = 0.0;
      cb.facextl(f) = f;
    }
    cb.ncorn = static_cast<int>(xs.size());
    for (int c = 1; c <= cb.ncorn; c++) {
      cb.cornxyz(1, c) = xs[c - 1];
      cb.cornxyz(2, c) = cb.cornxyz(3, c) = 0.0;
      cb.cornnf(c) = 2;
      cb.cornface(1, c) = 1;
      cb.cornface(2, c) = 2;
    }
    cb.nedge = cb.nxedge = 0;
    interpen();
    ASSERT_EQ(sb.iabort, 0);
    ASSERT_EQ(cb.nedge, 1) << "first x " << xs[0];
    double a = cb.cornxyz(1, cb.edgecf(1, 1)), b = cb.cornxyz(1, cb.edgecf(2, 1));
    EXPECT_EQ(std::min(a, b), *std::min_element(xs.begin(), xs.end()));
    EXPECT_EQ(std::max(a, b), *std::max_element(xs.begin(), xs.end()));
  }
}

// The solver of the twin stages passes over the triples certain to change nothing.
// Every triple of an edge of one individual and a face of another goes once through it
// and once through iloop, from the same individuals: the corner tables must agree to
// the bit. Filter 1 as for the intercrystal corners, filter 0 as for the composition
// planes, and the merge and cut-off tests limited to crystal 2 as while epitaxial
// crystals are calculated.
TEST_F(Twins, SolverPassesOverOnlyTriplesThatChangeNoCorner)
{
  struct Row {
    const char* name;
    std::vector<Form> forms;
    std::vector<Law> laws;
    double scale;  // twinscalex, 0 for none
  };
  const std::vector<Form> cubo = {{1, 0, 0, 1.0}, {1, 1, 1, 1.25}, {1, 1, 0, 1.15}};
  const Row rows[] = {
      // Individuals sharing corners, edges and faces: many points join corners.
      {"cube-octahedron-dodecahedron, three fluorite laws", cubo,
       {{2, {1, 1, 1}, 180, 0}, {2, {1, -1, 1}, 180, 0}, {2, {1, 1, -1}, 180, 0}}, 0.0},
      {"cubes turned 45 and 90 about [110]", {{1, 0, 0, 1.0}}, {{2, {1, 1, 0}, 45, 0}, {2, {1, 1, 0}, 90, 0}}, 0.0},
      // Corners off their individual's faces.
      {"scaled individuals", cubo, {{2, {1, 1, 1}, 180, 0}, {2, {1, 2, 3}, 37, 0}}, 0.05},
      // Corners of the individuals apart by less than kMerge, but more than half of it.
      {"a cube and its copies turned by 0.005 degree", {{1, 0, 0, 1.0}},
       {{2, {0, 0, 1}, 0.005, 0}, {2, {0, 1, 0}, 0.005, 0}}, 0.0},
  };
  struct Mode {
    int filter, epion;
  };
  for (const Row& r : rows) {
    long skipped = 0, solved = 0;  // over the three modes: both paths are taken
    for (Mode m : {Mode{1, 0}, Mode{0, 0}, Mode{1, 1}}) {
      SCOPED_TRACE(std::string(r.name) + ", filter " + std::to_string(m.filter) + ", epion " + std::to_string(m.epion));
      clearmodel();
      test::loadCrystal(32, kCubic, false, r.forms);
      setlaws(r.laws, 1);
      cb.twinscaleon = r.scale > 0.0;
      for (int t = 1; t <= kMaxCp; t++) cb.twinscale(t) = 1.0 - t * r.scale;
      calcxtl();
      ASSERT_EQ(sb.iabort, 0);
      cb.nactive = cb.nface;
      cb.epion = m.epion;
      cb.ixtl = m.epion ? 2 : 1;
      static CrystalBlock start, viailoop;
      start = cb;
      auto run = [&](TwinSolver* solver) {
        for (int k = 1; k <= cb.nface; k++)
          for (int e = 1; e <= cb.nxedge; e++) {
            int i = cb.edgecf(4, e), j = cb.edgecf(3, e);
            if (cb.facextl(j) == cb.facextl(k)) continue;
            cb.mwk = cb.facextl(k);
            cb.lwk = cb.facextl(j);
            if (solver) {
              solver->solve(i, j, k, m.filter);
            } else {
              loadtriple(i, j, k);
              iloop(m.filter, 1);
            }
            ASSERT_EQ(sb.iabort, 0);
          }
      };
      run(nullptr);
      viailoop = cb;
      cb = start;
      TwinSolver solver;
      solver.begin();
      run(&solver);
      skipped += solver.skipped();
      solved += solver.solved();
      ASSERT_EQ(cb.ncorn, viailoop.ncorn);
      EXPECT_GT(cb.ncorn, start.ncorn);
      for (int c = 1; c <= cb.ncorn; c++) {
        for (int k = 1; k <= 3; k++) ASSERT_EQ(cb.cornxyz(k, c), viailoop.cornxyz(k, c)) << "corner " << c;
        ASSERT_EQ(cb.cornnf(c), viailoop.cornnf(c)) << "corner " << c;
        for (int s = 1; s <= cb.cornnf(c); s++) ASSERT_EQ(cb.cornface(s, c), viailoop.cornface(s, c)) << "corner " << c;
      }
    }
    EXPECT_GT(skipped, 0) << r.name;
    EXPECT_GT(solved, 0) << r.name;
  }
}

// A scaled individual is the turned crystal shrunk towards the centre: its corners and
// its faces alike, so that each corner lies on the faces it names, at the turned
// planes of the main crystal moved in by the scale.
TEST_F(Twins, TwinScaleMovesCornersAndFacesAlike)
{
  for (double x : {1e-5, 0.1}) {
    SCOPED_TRACE("scale step " + std::to_string(x));
    clearmodel();
    test::loadCrystal(32, kCubic, false, {{1, 0, 0, 1.0}, {1, 1, 1, 1.4}});
    setlaws({{2, {1, 1, 1}, 180, 0}, {2, {1, 1, -1}, 180, 0}}, 1);
    cb.twinscaleon = 1;
    cb.twinscalex = x;
    settwinscales();
    calcxtl();
    ASSERT_EQ(sb.iabort, 0);
    ASSERT_EQ(cb.nxtl, 3);
    int f1 = cb.twinnface, c1 = cb.cornlast(1);
    const Law laws[2] = {{2, {1, 1, 1}, 180, 0}, {2, {1, 1, -1}, 180, 0}};
    for (int t = 1; t <= 2; t++) {
      const Mat m = lawmat(laws[t - 1]);
      const double s = 1.0 - t * x;
      for (int k = 1; k <= c1; k++) {
        Point want = matvec(m, corner(k));
        for (double& v : want) v *= s;
        EXPECT_TRUE(near(corner(c1 * t + k), want, 5e-7)) << "law " << t << " corner " << k;
      }
      for (int f = 1; f <= f1; f++) {
        const int g = f1 * t + f;
        const Point n = matvec(m, {cb.facenorm(1, f), cb.facenorm(2, f), cb.facenorm(3, f)});
        // The law's turn by the program's angle in degrees (7 digits of pi).
        for (int k = 1; k <= 3; k++) EXPECT_NEAR(cb.facenorm(k, g), n[k - 1], 1e-7);
        EXPECT_NEAR(cb.facedist(g), s * cb.facedist(f), 1e-12) << "face " << g;
      }
      for (int c = cb.cornfirst(t + 1); c <= cb.cornlast(t + 1); c++)
        for (int j = 1; j <= cb.cornnf(c); j++) {
          const int g = cb.cornface(j, c), f = g - f1 * t;
          const Point n = matvec(m, {cb.facenorm(1, f), cb.facenorm(2, f), cb.facenorm(3, f)});
          const Point p = corner(c);
          EXPECT_NEAR(n[0] * p[0] + n[1] * p[1] + n[2] * p[2], s * cb.facedist(f), 1e-6)
              << "corner " << c << " off its face " << g;
        }
    }
    // Interpenetration without intercrystal edges adds none.
    EXPECT_EQ(cb.nedge, cb.nxedge);
  }
}

// --- capacities -------------------------------------------------------------------------

std::vector<Law> turnsAboutC(int n)
{
  std::vector<Law> laws;
  for (int t = 1; t <= n; t++) laws.push_back({2, {0, 0, 1}, 17.0 * t, 0});
  return laws;
}

TEST_F(Twins, NineteenLawsWithThreePlanesFillEveryIndividualsRun)
{
  // A cube cut to one octant by three planes: 9 faces, 8 corners (one where the three
  // planes meet), 12 edges, and 3 plane faces in each of 20 individuals, as many as the
  // crystal tables hold (60 > the 50 the plane-face list once held).
  test::loadCrystal(32, kCubic, false, {{1, 0, 0, 1.0}});
  setlaws(turnsAboutC(19), 0);
  setplanes({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
  cb.edgesinfaces = 1;
  calcxtl();
  ASSERT_EQ(sb.iabort, 0);
  ASSERT_EQ(ui.count("message"), 0) << (ui.events.empty() ? "" : ui.events[0].text);
  ASSERT_EQ(cb.nxtl, 20);
  ASSERT_EQ(cb.twinnface, 9);
  EXPECT_EQ(cb.cornlast(1), 8);
  EXPECT_EQ(cb.edgelast(1), 12);
  EXPECT_EQ(cb.nface, 180);
  EXPECT_EQ(cb.ncorn, 160);
  EXPECT_EQ(cb.nedge, 240);
  ASSERT_EQ(cb.ncpface, 60);
  for (int x = 1; x <= 20; x++) {
    EXPECT_EQ(cb.facefirst(x), 9 * (x - 1) + 1);
    EXPECT_EQ(cb.facelast(x), 9 * x);
    EXPECT_EQ(cb.edgelast(x), 12 * x);
    for (int p = 1; p <= 3; p++) {
      int f = cb.cpface(3 * (x - 1) + p);
      EXPECT_EQ(f, 9 * x - 3 + p);
      EXPECT_EQ(cb.facextl(f), x);
      EXPECT_EQ(cb.facedist(f), 0.0);
    }
  }
}

TEST_F(Twins, LimitsOfTheIndividualsWarnAndAbort)
{
  struct Row {
    const char* name;
    int laws;
    int maxface, maxcorn, maxedge;
    const char* text;
  };
  // A cube with 44 hidden faces (50 faces, 8 corners) fits 14 times; the capacities are
  // fields, so the corner and edge paths are driven by lowering them.
  const Row rows[] = {
      {"faces", 20, 0, 0, 0,
       "Limit reached for faces in twins: 700\nReduce the number of forms or of twin laws, or remove forms with large "
       "indices."},
      {"corners", 3, 0, 20, 0,
       "Limit reached for corners in twins: 20\nReduce the number of forms or of twin laws, or remove forms with large "
       "indices."},
      {"edges", 3, 0, 0, 30,
       "Limit reached for edges in twins: 30\nReduce the number of forms or of twin laws, or remove forms with large "
       "indices."},
      {"laws", 21, 0, 0, 0, "Limit reached for twin laws: 20"},
      // Twenty laws make an individual each: with crystal 1 one more than the 20
      // crystals the per-crystal tables hold.
      {"crystals", 20, 0, 0, 0, "Limit reached for crystals: 20"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    clearmodel();
    ui.clear();
    std::vector<Form> forms = {{1, 0, 0, 1.0}};
    if (std::string(r.name) == "faces") forms = {{1, 0, 0, 1.0}, {1, 1, 1, 5.0}, {1, 1, 0, 5.0}, {2, 1, 0, 5.0}};
    test::loadCrystal(32, kCubic, false, forms);
    if (r.laws > kMaxCp) {
      setlaws(turnsAboutC(kMaxCp), 1);
      cb.ntwin = r.laws;  // past the entered tables: must be refused before any is read
    } else {
      setlaws(turnsAboutC(r.laws), 1);
    }
    if (r.maxcorn) cb.maxcorn = r.maxcorn;
    if (r.maxedge) cb.maxedge = r.maxedge;
    calcxtl();
    EXPECT_NE(sb.iabort, 0);
    ASSERT_EQ(ui.count("message"), 1);
    EXPECT_EQ(ui.of("message")[0].text, r.text);
    EXPECT_EQ(ui.busyDepth(), 0);
    EXPECT_LE(cb.nface, cb.maxface);
    EXPECT_LE(cb.ncorn, cb.maxcorn);
    EXPECT_LE(cb.nedge, cb.maxedge);
    EXPECT_LE(cb.nxtl, cb.maxxtl);
    if (r.laws > kMaxCp) continue;
    // The individuals made before the limit stay whole: all their faces counted, their
    // edges their own.
    EXPECT_GE(cb.nxtl, 2);
    EXPECT_EQ(cb.nface, cb.twinnface * cb.nxtl);
    EXPECT_EQ(cb.nxedge, cb.nedge);
    for (int x = 1; x <= cb.nxtl; x++) {
      EXPECT_EQ(cb.facelast(x), cb.twinnface * x) << "individual " << x;
      EXPECT_EQ(cb.edgelast(x), cb.edgelast(1) * x) << "individual " << x;
    }
  }
}

TEST_F(Twins, RhombicSectionUsesItsOwnLawsAxis)
{
  // Two laws; the section of law 1 contains law 1's axis even though law 2 is the last.
  test::loadCrystal(2, kTriclinic, false, {{1, 0, 0, 1.0}, {0, 1, 0, 1.1}, {0, 0, 1, 0.9}, {1, 1, 1, 1.3}});
  setlaws({{2, {0, 1, 0}, 180, 0}, {2, {1, 0, 0}, 180, 0}}, 0);
  cb.ncp = 1;
  cb.cpkind(1) = 2;
  for (int k = 1; k <= 3; k++) cb.cphkl(k, 1) = cb.twinhkl(k, 1);
  calcxtl();
  ASSERT_EQ(sb.iabort, 0);
  int f = cb.cpface(1);
  Point t = lawdir({2, {0, 1, 0}, 180, 0});
  double dot = cb.facenorm(1, f) * t[0] + cb.facenorm(2, f) * t[1] + cb.facenorm(3, f) * t[2];
  EXPECT_NEAR(dot, 0.0, 1e-12);
  // ... and it is the normal (010) made perpendicular to b: within the plane of b and b*.
  Point bstar{cb.axisinv(2, 1, 1), cb.axisinv(2, 2, 1), cb.axisinv(2, 3, 1)};
  Point n{cb.facenorm(1, f), cb.facenorm(2, f), cb.facenorm(3, f)};
  Point bxbs{t[1] * bstar[2] - t[2] * bstar[1], t[2] * bstar[0] - t[0] * bstar[2], t[0] * bstar[1] - t[1] * bstar[0]};
  EXPECT_NEAR(n[0] * bxbs[0] + n[1] * bxbs[1] + n[2] * bxbs[2], 0.0, 1e-12);
}

// --- the sample files ------------------------------------------------------------------

TEST_F(Twins, SampleTwinsAndIntergrowthsOpenAndCalculateWithoutAMessage)
{
  struct Row {
    const char* file;
    int nxtl;         // individuals or crystals after the calculation
    bool interedges;  // intercrystal edges expected
    bool planes;      // composition-plane faces expected
  };
  const Row rows[] = {
      {"spinel-twin.vxm", 2, false, true},         {"fluorite-twin.vxm", 2, true, false},
      {"staurolite-cross.vxm", 2, true, false},    {"quartz-japan-twin.vxm", 2, false, true},
      {"orthoclase-carlsbad.vxm", 2, true, false}, {"rutile-on-hematite.vxm", 4, true, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.file);
    clearmodel();
    initdefaults();
    ui.clear();
    ASSERT_TRUE(test::loadsample(r.file));
    EXPECT_EQ(ui.count("message"), 0) << (ui.count("message") ? ui.of("message")[0].text : "");
    EXPECT_EQ(ui.count("question"), 0);
    EXPECT_EQ(cb.nxtl, r.nxtl);
    EXPECT_EQ(cb.nedge > cb.nxedge, r.interedges);
    EXPECT_EQ(cb.ncpface > 0, r.planes);
    // Every crystal or individual has a closed run of corners and edges.
    for (int x = 1; x <= cb.nxtl; x++) {
      EXPECT_GE(cb.edgelast(x) - cb.edgefirst(x) + 1, 6) << "crystal " << x;
      EXPECT_EQ(cb.facefirst(x), x == 1 ? 1 : cb.facelast(x - 1) + 1);
    }
  }
}

}  // namespace
}  // namespace vx
