// Symmetry elements of the main crystal, standard and Cartesian mode.
#include <array>
#include <cmath>
#include <cstring>
#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

extern "C" {
#include <spglib.h>
}

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/engine_faces.h"
#include "core/messages.h"
#include "core/state_block.h"
#include "core/symfile.h"
#include "support/fixture.h"

namespace vx {
namespace {

class Symel : public test::ModelTest {
protected:
  // Crystal 1 of the class on a cell fitting its system, axes set up.
  void crystal(int code, bool rhomb = false)
  {
    test::unitcrystal(code, rhomb);
    sb.iabort = 0;
    setpgnum();
    ASSERT_EQ(setaxes(), 1);
    setsymel();
  }
  std::map<int, int> bycode()
  {
    std::map<int, int> m;
    for (int e = 1; e <= cb.nsymel; e++) m[cb.symelcode(e)]++;
    return m;
  }
  // Unit direction, and u, v unit and perpendicular to it and to each other.
  void framesok()
  {
    for (int e = 1; e <= cb.nsymel; e++) {
      const double* d = cb.symeldir.ptr(1, e);
      const double* u = cb.symelu.ptr(1, e);
      const double* v = cb.symelv.ptr(1, e);
      auto dot = [](const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
      EXPECT_NEAR(dot(d, d), 1.0, 1e-12);
      EXPECT_NEAR(dot(u, u), 1.0, 1e-12);
      EXPECT_NEAR(dot(v, v), 1.0, 1e-12);
      EXPECT_NEAR(dot(d, u), 0.0, 1e-12);
      EXPECT_NEAR(dot(d, v), 0.0, 1e-12);
      EXPECT_NEAR(dot(u, v), 0.0, 1e-12);
    }
  }
};

TEST_F(Symel, ElementsOfTheNamedClasses)
{
  struct Row { int code; std::map<int, int> want; int acentric; } rows[] = {
      {1, {}, 1},
      {2, {}, 0},
      {7, {{2, 3}}, 1},
      {8, {{-2, 3}, {2, 3}}, 0},
      {24, {{6, 1}, {2, 6}}, 1},
      {32, {{4, 3}, {3, 4}, {-2, 9}, {2, 6}}, 0},
  };
  for (const auto& r : rows) {
    crystal(r.code);
    EXPECT_EQ(bycode(), r.want) << "class " << r.code;
    EXPECT_EQ(cb.acentric(1), r.acentric) << "class " << r.code;
    EXPECT_EQ(ui.count("message"), 0);
    framesok();
  }
  crystal(32);
  EXPECT_EQ(cb.nsymel, 22);
  // The four-fold axes lie along x, y and z of the cubic frame.
  for (int e = 1; e <= cb.nsymel; e++)
    if (cb.symelcode(e) == 4) {
      double m = std::max({std::fabs(cb.symeldir(1, e)), std::fabs(cb.symeldir(2, e)), std::fabs(cb.symeldir(3, e))});
      EXPECT_NEAR(m, 1.0, 1e-12);
    }
}

// Mirrors and rotation axes counted in the point group of a representative space group.
struct Census {
  int mirrors = 0;
  std::map<int, int> axes;  // highest proper order along each axis -> number of axes
};

Census census(int sgnum, bool rsetting)
{
  static int rot[192][3][3];
  static double trans[192][3];
  Census c;
  for (int hall = 1; hall <= 530; hall++) {
    SpglibSpacegroupType t = spg_get_spacegroup_type(hall);
    if (t.number != sgnum || (rsetting && std::strcmp(t.choice, "R") != 0)) continue;
    int n = spg_get_symmetry_from_database(rot, trans, hall);
    std::map<std::array<int, 3>, int> order;  // axis (direct components, sign fixed) -> order
    for (int i = 0; i < n; i++) {
      int (*w)[3] = rot[i];
      int det = w[0][0] * (w[1][1] * w[2][2] - w[1][2] * w[2][1]) - w[0][1] * (w[1][0] * w[2][2] - w[1][2] * w[2][0]) +
                w[0][2] * (w[1][0] * w[2][1] - w[1][1] * w[2][0]);
      int tr = w[0][0] + w[1][1] + w[2][2];
      if (det < 0 && tr == 1) c.mirrors++;
      if (det < 0 || tr == 3) continue;
      // The axis: the fixed line of w, the cross product of two independent rows of w - 1.
      std::array<int, 3> ax{};
      for (int a = 0; a < 3 && ax == std::array<int, 3>{}; a++)
        for (int b = a + 1; b < 3 && ax == std::array<int, 3>{}; b++) {
          int p[3], q[3];
          for (int k = 0; k < 3; k++) {
            p[k] = w[a][k] - (a == k);
            q[k] = w[b][k] - (b == k);
          }
          ax = {p[1] * q[2] - p[2] * q[1], p[2] * q[0] - p[0] * q[2], p[0] * q[1] - p[1] * q[0]};
        }
      int g = std::gcd(std::gcd(std::abs(ax[0]), std::abs(ax[1])), std::abs(ax[2]));
      for (int& x : ax) x /= g;
      for (int x : ax)
        if (x != 0) {
          if (x < 0)
            for (int& y : ax) y = -y;
          break;
        }
      int ord = tr == -1 ? 2 : tr == 0 ? 3 : tr == 1 ? 4 : 6;
      order[ax] = std::max(order[ax], ord);
    }
    for (const auto& [ax, o] : order) c.axes[o]++;
    return c;
  }
  return c;
}

TEST_F(Symel, MirrorsAndAxesMatchThePointGroup)
{
  struct Row { int code; bool rhomb; int sgnum; } rows[] = {
      {3, false, 3},    {4, false, 6},    {5, false, 10},   {6, false, 25},   {7, false, 16},
      {8, false, 47},   {9, false, 143},  {11, false, 150}, {12, false, 156}, {13, false, 164},
      {14, false, 75},  {16, false, 83},  {17, false, 89},  {18, false, 99},  {19, false, 111},
      {20, false, 123}, {21, false, 168}, {22, false, 174}, {23, false, 175}, {24, false, 177},
      {25, false, 183}, {26, false, 187}, {27, false, 191}, {28, false, 195}, {29, false, 200},
      {30, false, 215}, {31, false, 207}, {32, false, 221}, {111, false, 149}, {112, false, 157},
      {113, false, 162}, {119, false, 115}, {126, false, 189}, {11, true, 155}, {12, true, 160},
      {13, true, 166}};
  for (const auto& r : rows) {
    SCOPED_TRACE("class " + std::to_string(r.code) + (r.rhomb ? " R" : ""));
    Census c = census(r.sgnum, r.rhomb);
    crystal(r.code, r.rhomb);
    auto got = bycode();
    EXPECT_EQ(got[-2], c.mirrors);
    // Proper axes drawn with their own order (not as rotoinversion axes) in the
    // classes made of rotations only.
    bool proper = c.mirrors == 0 && got.count(-3) == 0 && got.count(-4) == 0 && got.count(-6) == 0;
    if (proper) {
      for (const auto& [ord, n] : c.axes) EXPECT_EQ(got[ord], n) << "order " << ord;
    }
    framesok();
  }
}

TEST_F(Symel, CartesianElementsFromTheSymmetryFile)
{
  cb.xtlsys(1) = 8;
  ASSERT_EQ(readsymfile(std::string(VORIX_TEST_DATA) + "/cubic_m3m.sym", 1), 1);
  // File: 4-fold (0 0 1), 3-fold (1 1 1), mirror (0 0 2) and 2-fold (1 1 0), mirror (1 1 0).
  cartsymel();
  EXPECT_EQ(ui.count("message"), 0);
  EXPECT_EQ(bycode(), (std::map<int, int>{{4, 3}, {3, 4}, {-2, 9}, {2, 6}}));
  framesok();

  // An operation that repeats an element of its code is deleted with the message.
  cb.nsymop = 3;
  const double dirs[3][3] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
  for (int k = 1; k <= 3; k++) {
    for (int i = 1; i <= 3; i++) cb.symopdir(i, k) = dirs[k - 1][i - 1];
    cb.symopcode(k) = 4;
  }
  ui.clear();
  cartsymel();
  EXPECT_EQ(cb.nsymop, 1);
  EXPECT_EQ(cb.nsymel, 3);
  ASSERT_EQ(ui.count("message"), 2);
  EXPECT_EQ(ui.of("message")[0].text, "Symmetry element already defined - delete this one");
}

TEST_F(Symel, CartesianCapacityStopsWithItsMessage)
{
  // n matrices turning about z by 180/n degrees copy a 2-fold axis in the x-y plane into
  // n elements; ops such axes, a little apart, need ops x n. The Cartesian elements
  // stop one short of the table: the 120th is refused with its own message.
  struct Case {
    int matrices, ops, kept;
    bool refused;
  } cases[] = {
      {17, 7, 119, false},  // 119 fit exactly
      {15, 8, 119, true},   // the 120th is refused
      {31, 4, 119, true},   // 124 wanted
      {10, 2, 20, false},
  };
  for (const Case& c : cases) {
    ui.clear();
    sb.iabort = 0;
    cb.nsymmat(1) = c.matrices;
    for (int m = 1; m <= c.matrices; m++) {
      double a = 3.14159265358979323846 * (m - 1) / c.matrices;
      const double r[9] = {std::cos(a), std::sin(a), 0, -std::sin(a), std::cos(a), 0, 0, 0, 1};
      for (int e = 1; e <= 9; e++) cb.symmat(e, m, 1) = r[e - 1];
    }
    cb.nsymop = c.ops;
    for (int k = 1; k <= c.ops; k++) {
      double a = 0.01 * k;
      cb.symopdir(1, k) = std::cos(a);
      cb.symopdir(2, k) = std::sin(a);
      cb.symopdir(3, k) = 0.0;
      cb.symopcode(k) = 2;
    }
    cartsymel();
    EXPECT_EQ(cb.nsymel, c.kept) << c.matrices << " x " << c.ops;
    if (c.refused) {
      ASSERT_EQ(ui.count("message"), 1) << c.matrices << " x " << c.ops;
      EXPECT_EQ(ui.of("message")[0].title, "Message");
      EXPECT_EQ(ui.of("message")[0].text, "Too many symmetry elements");
    } else {
      EXPECT_EQ(ui.count("message"), 0) << c.matrices << " x " << c.ops;
    }
    EXPECT_EQ(sb.iabort, 0);  // the elements are only drawn: the calculation goes on
    framesok();  // the elements kept have their perpendicular vectors
  }
}

// An unknown generator code is an internal error of the engine: the face, sector,
// corner and element codes all report it as a notice through msgbox, so inside a
// MessageOnce it shows once, and while the graphics window is painted it goes to the
// error log.
TEST_F(Symel, UnknownCodesAreReportedAsNotices)
{
  struct Case {
    void (*call)(int);
    const char* text;
  };
  const Case cases[] = {
      {prsb, "error in prsb"}, {PRSB2, "Error in PRSB2"}, {prsb3, "error in prsb3"}, {prsbx, "error in prsbx"}};
  test::unitcrystal(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    cb.iface2 = 1;
    cb.iface1 = 0;  // nothing to copy
    ui.clear();
    {
      MessageOnce once;
      c.call(99);
      c.call(99);
    }
    ASSERT_EQ(ui.count("message"), 1);
    EXPECT_EQ(ui.of("message")[0].title, "Message");
    EXPECT_EQ(ui.of("message")[0].text, c.text);
    ui.clear();
    cb.inredraw = 1;
    c.call(99);
    cb.inredraw = 0;
    EXPECT_EQ(ui.count("message"), 0);
    ASSERT_EQ(ui.count("log"), 1);
    EXPECT_EQ(ui.of("log")[0].text, c.text);
  }
}

}  // namespace
}  // namespace vx
