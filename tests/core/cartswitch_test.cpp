// The switch between the standard and the Cartesian mode carries the crystal over: the
// Cartesian crystal calculates the polyhedron of the standard one, and the way back
// gives the standard crystal back as it was.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/cartswitch.h"
#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/state_block.h"
#include "files/datafile.h"
#include "files/startup.h"
#include "support/fixture.h"
#include "support/samples.h"

namespace vx {
namespace {

using Point = std::array<double, 3>;

struct Solid {
  int nxtl = 0, nface = 0, ncorn = 0, nedge = 0;
  std::vector<Point> corners;
  double size = 0.0;
};

Solid solid()
{
  Solid s;
  s.nxtl = cb.nxtl;
  s.nface = cb.nface;
  s.ncorn = cb.ncorn;
  s.nedge = cb.nedge;
  for (int c = 1; c <= cb.ncorn; c++) {
    s.corners.push_back({cb.cornxyz(1, c), cb.cornxyz(2, c), cb.cornxyz(3, c)});
    s.size = std::max(s.size, std::sqrt(cb.cornxyz(1, c) * cb.cornxyz(1, c) + cb.cornxyz(2, c) * cb.cornxyz(2, c) +
                                        cb.cornxyz(3, c) * cb.cornxyz(3, c)));
  }
  return s;
}

// The largest distance from a corner of one solid to the nearest corner of the other.
double cornergap(const Solid& a, const Solid& b)
{
  double worst = 0.0;
  for (const auto* pair : {&a, &b}) {
    const Solid& from = *pair;
    const Solid& to = pair == &a ? b : a;
    for (const Point& p : from.corners) {
      double best = 1e300;
      for (const Point& q : to.corners)
        best = std::min(best, std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]));
      worst = std::max(worst, best);
    }
  }
  return worst;
}

// The same solid: the same counts and corners.
void expectsame(const Solid& want, const Solid& got)
{
  EXPECT_EQ(got.nxtl, want.nxtl);
  EXPECT_EQ(got.nface, want.nface);
  EXPECT_EQ(got.ncorn, want.ncorn);
  EXPECT_EQ(got.nedge, want.nedge);
  ASSERT_GT(want.size, 0.0);
  EXPECT_LE(cornergap(want, got), 1e-6 * want.size);
}

// Everything the standard mode reads of the crystal, as text.
std::string standarddata()
{
  std::string s;
  char line[200];
  auto add = [&](const char* fmt, auto... v) {
    std::snprintf(line, sizeof line, fmt, v...);
    s += line;
  };
  add("nform %d nxtl %d epion %d ntwin %d twinmode %d ncp %d nfill %d\n", cb.nform, cb.nxtl, cb.epion, cb.ntwin,
      cb.twinmode, cb.ncp, cb.nfill);
  for (int f = 1; f <= cb.nform; f++)
    add("form %d: %d %d %d at %.9g\n", f, cb.formhkl(f, 1), cb.formhkl(f, 2), cb.formhkl(f, 3), cb.formdist(f));
  for (int x = 1; x <= std::max(cb.nxtl, 1); x++)
    add("crystal %d: forms %d..%d cell %.9g %.9g %.9g %.9g %.9g %.9g class %d %s rhomb %d system %d\n", x,
        cb.formfirst(x), cb.formlast(x), cb.cella(x), cb.cellb(x), cb.cellc(x), cb.cellal(x), cb.cellbe(x),
        cb.cellga(x), cb.xtlclass(x), cb.xtlpgsym(x).c_str(), cb.rhombax(x), cb.xtlsys(x));
  for (int t = 1; t <= cb.ntwin; t++)
    add("twin %d: kind %d %d %d %d\n", t, cb.twinkind(t), cb.twinhkl(1, t), cb.twinhkl(2, t), cb.twinhkl(3, t));
  for (int p = 1; p <= cb.ncp; p++)
    add("plane %d: kind %d %d %d %d\n", p, cb.cpkind(p), cb.cphkl(1, p), cb.cphkl(2, p), cb.cphkl(3, p));
  for (int i = 1; i <= cb.nfill; i++)
    add("fill %d: %d %d %d\n", i, cb.fillhkl(1, i), cb.fillhkl(2, i), cb.fillhkl(3, i));
  for (int n = 2; n <= (cb.epion ? cb.nxtl : 1); n++)
    for (int side = 1; side <= 2; side++)
      add("epitaxy %d side %d: (%d %d %d) [%d %d %d]\n", n, side, cb.epirel(1, 1, side, n), cb.epirel(2, 1, side, n),
          cb.epirel(3, 1, side, n), cb.epirel(1, 2, side, n), cb.epirel(2, 2, side, n), cb.epirel(3, 2, side, n));
  return s;
}

class CartSwitch : public test::ModelTest {
protected:
  void open(const char* file)
  {
    clearmodel();
    initdefaults();
    ASSERT_TRUE(test::readsample(file));
    ASSERT_EQ(cb.cartmode, 0);
  }
  // One fill, of the face (h k l) on the last crystal; the number of crystals.
  static int fillonlast(int h, int k, int l)
  {
    const int nx = cb.epion ? cb.nxtl : 1;
    cb.nfill = 1;
    cb.fillxtl(1) = nx;
    cb.fillhkl(1, 1) = h;
    cb.fillhkl(2, 1) = k;
    cb.fillhkl(3, 1) = l;
    return nx;
  }
  // Calculates and gives the solid; the calculation must end without a message.
  Solid calculate()
  {
    ui.clear();
    calcxtl();
    EXPECT_EQ(sb.iabort, 0);
    EXPECT_EQ(ui.count("message"), 0) << (ui.count("message") ? ui.of("message")[0].text : "");
    EXPECT_EQ(ui.count("question"), 0) << (ui.count("question") ? ui.of("question")[0].text : "");
    return solid();
  }
};

// Cubic with a centre (pyrite), monoclinic (gypsum, orthoclase), trigonal on hexagonal
// axes (quartz), contact and interpenetration twins, and an epitaxial intergrowth.
TEST_F(CartSwitch, TheCartesianCrystalIsTheStandardOneAndTheWayBackGivesItBack)
{
  const char* files[] = {"pyrite.vxm",      "gypsum.vxm",           "orthoclase.vxm",         "quartz.vxm",
                         "spinel-twin.vxm", "orthoclase-carlsbad.vxm", "rutile-on-hematite.vxm"};
  for (const char* file : files) {
    SCOPED_TRACE(file);
    open(file);
    calculate();  // the orientation read from the file is used once
    const Solid standard = calculate();
    const std::string data = standarddata();
    ASSERT_GT(standard.ncorn, 3);

    ui.clear();
    ASSERT_TRUE(tocartesian());
    EXPECT_EQ(cb.cartmode, 1);
    EXPECT_EQ(ui.count("message"), 0);
    EXPECT_EQ(standarddata(), data) << "the switch changed the standard data";
    expectsame(standard, calculate());

    ui.clear();
    tostandard();
    EXPECT_EQ(cb.cartmode, 0);
    EXPECT_EQ(ui.count("message"), 0);
    EXPECT_EQ(standarddata(), data);
    expectsame(standard, calculate());
  }
}

// Every vector the Cartesian mode's dialogs show is a unit vector after the switch, as
// they store the vectors typed: the twin laws (quartz's Japan law on hexagonal axes,
// the rotation twins), the composition planes, the fills, and the epitaxial faces and
// directions. (The first test shows the crystal they calculate is the standard one.)
TEST_F(CartSwitch, EveryVectorIsAUnitVector)
{
  const char* files[] = {"quartz-japan-twin.vxm", "spinel-twin.vxm", "orthoclase-carlsbad.vxm", "staurolite-cross.vxm",
                         "rutile-on-hematite.vxm"};
  auto length = [](const double* v, int stride) {
    return std::sqrt(v[0] * v[0] + v[stride] * v[stride] + v[2 * stride] * v[2 * stride]);
  };
  int twins = 0, planes = 0, epitaxy = 0;
  for (const char* file : files) {
    SCOPED_TRACE(file);
    open(file);
    const int nx = fillonlast(1, 2, 3);
    ASSERT_TRUE(tocartesian());
    for (int f = 1; f <= cb.nform; f++)
      EXPECT_NEAR(length(cb.formcart.ptr(f, 1), kMaxForm), 1.0, 1e-12) << "form " << f;
    for (int t = 1; t <= cb.ntwin; t++, twins++)
      EXPECT_NEAR(length(cb.twincart.ptr(1, t), 1), 1.0, 1e-12) << "twin law " << t;
    for (int p = 1; p <= cb.ncp; p++, planes++)
      EXPECT_NEAR(length(cb.cpcart.ptr(1, p), 1), 1.0, 1e-12) << "plane " << p;
    EXPECT_NEAR(length(cb.fillcart.ptr(1, 1), 1), 1.0, 1e-12);
    for (int n = 2; n <= nx; n++)
      for (int side = 1; side <= 2; side++)
        for (int which = 1; which <= 2; which++, epitaxy++)
          EXPECT_NEAR(length(cb.epicart.ptr(1, which, side, n), 1), 1.0, 1e-12)
              << "crystal " << n << " side " << side << (which == 1 ? " face" : " direction");
    tostandard();
  }
  // The files have what is checked.
  EXPECT_GE(twins, 4);
  EXPECT_GE(planes, 2);
  EXPECT_GE(epitaxy, 8);
}

// A form's normal n is that of its face: n . a_i is h_i up to one positive factor for
// the direct axes a_i of the model frame (z along c, x along a*, here the monoclinic cell
// of gypsum with its unique axis b: a in the x-z plane, b along y).
TEST_F(CartSwitch, FormsBecomeTheUnitNormalsOfTheirFacesInTheCell)
{
  open("gypsum.vxm");
  ASSERT_EQ(cb.cellal(1), 90.0);
  ASSERT_EQ(cb.cellga(1), 90.0);
  ASSERT_NE(cb.cellbe(1), 90.0);
  const double beta = cb.cellbe(1) * M_PI / 180.0;
  const double axes[3][3] = {{cb.cella(1) * std::sin(beta), 0.0, cb.cella(1) * std::cos(beta)},
                             {0.0, cb.cellb(1), 0.0},
                             {0.0, 0.0, cb.cellc(1)}};
  ASSERT_TRUE(tocartesian());
  bool oblique = false;
  for (int f = 1; f <= cb.nform; f++) {
    SCOPED_TRACE(f);
    const double n[3] = {cb.formcart(f, 1), cb.formcart(f, 2), cb.formcart(f, 3)};
    EXPECT_NEAR(std::hypot(n[0], n[1], n[2]), 1.0, 1e-12);
    double p[3], ph = 0.0, hh = 0.0;
    for (int i = 0; i < 3; i++) {
      p[i] = n[0] * axes[i][0] + n[1] * axes[i][1] + n[2] * axes[i][2];
      ph += p[i] * cb.formhkl(f, i + 1);
      hh += cb.formhkl(f, i + 1) * cb.formhkl(f, i + 1);
    }
    const double lambda = ph / hh;
    EXPECT_GT(lambda, 0.0);
    for (int i = 0; i < 3; i++) EXPECT_NEAR(p[i], lambda * cb.formhkl(f, i + 1), 1e-9);
    oblique = oblique || (cb.formhkl(f, 1) != 0 && cb.formhkl(f, 3) != 0);
  }
  EXPECT_TRUE(oblique) << "no form shows the oblique axes";
  EXPECT_EQ(cb.acentric(1), 0);  // 2/m has a centre
  EXPECT_EQ(cb.nsymmat(1), 4);
}

// Forms changed in the Cartesian mode come back as the indices of their normals in the
// cell (cubic pyrite: a normal (2 1 0) times any length is (2 1 0)); a normal without
// whole indices keeps the form's indices and is named in one message.
TEST_F(CartSwitch, ChangedNormalsComeBackAsTheirIndices)
{
  open("pyrite.vxm");
  ASSERT_GE(cb.nform, 2);
  const int keep[3] = {cb.formhkl(2, 1), cb.formhkl(2, 2), cb.formhkl(2, 3)};
  ASSERT_TRUE(tocartesian());
  const double changed[3] = {6.0, 3.0, 0.0};
  const double irrational[3] = {1.0, std::sqrt(2.0), 0.0};
  for (int k = 1; k <= 3; k++) {
    cb.formcart(1, k) = changed[k - 1];
    cb.formcart(2, k) = irrational[k - 1];
  }
  ui.clear();
  tostandard();
  EXPECT_EQ(cb.cartmode, 0);
  EXPECT_EQ(cb.formhkl(1, 1), 2);
  EXPECT_EQ(cb.formhkl(1, 2), 1);
  EXPECT_EQ(cb.formhkl(1, 3), 0);
  for (int k = 1; k <= 3; k++) EXPECT_EQ(cb.formhkl(2, k), keep[k - 1]);
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_NE(ui.of("message")[0].text.find("Form 2 (1.0000 1.4142 0.0000)"), std::string::npos)
      << ui.of("message")[0].text;
}

// Every table comes back from its vectors: with the indices wiped and each vector made
// longer (so that it counts as changed), the way back finds each index triple again
// in its own crystal's cell, a plane through the reciprocal axes, a direction (a
// rotation twin's axis, an epitaxial direction) through the direct ones. Monoclinic,
// trigonal and tetragonal cells, where the two sets of axes differ, with a fill on
// the last crystal.
TEST_F(CartSwitch, EveryTableComesBackFromItsChangedVectors)
{
  const char* files[] = {"gypsum.vxm", "quartz.vxm", "orthoclase-carlsbad.vxm", "spinel-twin.vxm",
                         "rutile-on-hematite.vxm"};
  auto lengthen = [](double* v, int stride) {
    for (int k = 0; k < 3; k++) v[k * stride] *= 3.0;
  };
  for (const char* file : files) {
    SCOPED_TRACE(file);
    open(file);
    const int nx = fillonlast(1, 0, -2);
    // Guest sides whose face and direction point elsewhere in the host's cell.
    const int guestface[3] = {1, 0, 1}, guestdir[3] = {1, 1, 1};
    for (int n = 2; n <= nx; n++)
      for (int k = 1; k <= 3; k++) {
        cb.epirel(k, 1, 2, n) = guestface[k - 1];
        cb.epirel(k, 2, 2, n) = guestdir[k - 1];
      }
    const std::string data = standarddata();
    ASSERT_TRUE(tocartesian());

    for (int f = 1; f <= cb.nform; f++) {
      for (int k = 1; k <= 3; k++) cb.formhkl(f, k) = 0;
      lengthen(cb.formcart.ptr(f, 1), kMaxForm);
    }
    for (int t = 1; t <= cb.ntwin; t++) {
      for (int k = 1; k <= 3; k++) cb.twinhkl(k, t) = 0;
      lengthen(cb.twincart.ptr(1, t), 1);
    }
    for (int p = 1; p <= cb.ncp; p++) {
      if (cb.cpkind(p) == 2) continue;  // such a plane keeps its indices
      for (int k = 1; k <= 3; k++) cb.cphkl(k, p) = 0;
      lengthen(cb.cpcart.ptr(1, p), 1);
    }
    for (int k = 1; k <= 3; k++) cb.fillhkl(k, 1) = 0;
    lengthen(cb.fillcart.ptr(1, 1), 1);
    for (int n = 2; n <= nx; n++)
      for (int side = 1; side <= 2; side++)
        for (int which = 1; which <= 2; which++) {
          for (int k = 1; k <= 3; k++) cb.epirel(k, which, side, n) = 0;
          lengthen(cb.epicart.ptr(1, which, side, n), 1);
        }

    ui.clear();
    tostandard();
    EXPECT_EQ(ui.count("message"), 0) << (ui.count("message") ? ui.of("message")[0].text : "");
    EXPECT_EQ(standarddata(), data);
  }
}

// A cell that gives no axes cannot be carried: the switch says so and changes nothing.
TEST_F(CartSwitch, ACellWithoutAxesStaysStandard)
{
  open("gypsum.vxm");
  cb.cellbe(1) = 180.0;
  const std::string data = standarddata();
  const double normal = cb.formcart(1, 1);
  ui.clear();
  EXPECT_FALSE(tocartesian());
  EXPECT_EQ(cb.cartmode, 0);
  EXPECT_EQ(standarddata(), data);
  EXPECT_EQ(cb.formcart(1, 1), normal);
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_NE(ui.of("message")[0].text.find("Impossible unit cell for crystal 1"), std::string::npos);
  EXPECT_NE(ui.of("message")[0].text.find("stays in the standard mode"), std::string::npos) << ui.of("message")[0].text;
}

}  // namespace
}  // namespace vx
