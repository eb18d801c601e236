// A contact twin whose composition plane is a rhombic section, saved and opened again:
// the section keeps the plane it was entered with, and the crystal reopens as it was
// calculated. Its area and volume are checked against the union of the two individuals'
// half-spaces, built here from the single crystal's faces, the law's axis and the
// section's plane; files without the section's plane read as before.
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/state_block.h"
#include "core/twinops.h"
#include "devsupport/textfile.h"
#include "files/datafile.h"
#include "files/startup.h"
#include "output/results.h"
#include "support/fixture.h"
#include "support/oracle_halfspace.h"
#include "support/oracle_union.h"
#include "support/samples.h"

namespace vx {
namespace {

using V = std::array<double, 3>;

V cross(const V& a, const V& b)
{
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double dot(const V& a, const V& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
V unit(const V& a)
{
  const double l = std::sqrt(dot(a, a));
  return {a[0] / l, a[1] / l, a[2] / l};
}

// v turned by deg degrees about the unit axis k (Rodrigues).
V turned(const V& v, const V& k, double deg)
{
  const double a = deg * std::acos(-1.0) / 180.0, c = std::cos(a), s = std::sin(a);
  const V kv = cross(k, v);
  const double along = dot(k, v) * (1 - c);
  return {v[0] * c + kv[0] * s + k[0] * along, v[1] * c + kv[1] * s + k[1] * along,
          v[2] * c + kv[2] * s + k[2] * along};
}

// Total area and volume of the RESULTS report of the model as calculated.
struct Totals {
  double area = -1, volume = -1;
};

Totals results(const std::string& dir)
{
  sb.startdir = dir.c_str();
  writeresults();
  Totals t;
  for (const std::string& line : dev::lines(dev::slurp(dir + "/RESULTS.VXO")))
    std::sscanf(line.c_str(), " Total area: %lf Total volume: %lf", &t.area, &t.volume);
  return t;
}

struct Case {
  const char* name;
  const char* sample;  // a sample of data/samples, or "" for the box below
  int axis[3];         // the law: a rotation about [u v w] (Cartesian: a vector)
  double angle;
  int section[3];  // the plane of the section as entered (Cartesian: its normal)
  Totals session;  // the figures of the session, where known
};

// An orthorhombic box of the three pinacoids, {100} at 1, {010} at 1.2, {001} at 1.5.
void box()
{
  test::loadCrystal(8, {1.0, 1.5, 2.0, 90, 90, 90}, false, {{1, 0, 0, 1.0}, {0, 1, 0, 1.2}, {0, 0, 1, 1.5}});
}

class Sections : public test::ModelTest, public ::testing::WithParamInterface<Case> {
protected:
  std::string dir = test::tempDir("sections");
  std::string path = dir + "/twin.vxm";
};

// The crystal entered, calculated alone, then made a contact twin by the law with the
// rhombic section entered as the Composition Plane dialog stores it; calculated, its
// figures against the oracle's; saved, opened and calculated again: the same figures
// and the section as entered.
TEST_P(Sections, ARhombicSectionReopensAsItWasEntered)
{
  const Case& c = GetParam();
  clearmodel();
  initdefaults();
  const bool cart = std::string(c.sample).find("cartesian/") == 0;
  if (cart) {
    cb.cartmode = 1;
    ASSERT_TRUE(test::readdata(std::string(VORIX_SOURCE_DIR) + "/data/" + c.sample));
    cb.clinoinit = 0;  // unturned: the vectors are those of the faces' frame
  } else if (c.sample[0]) {
    ASSERT_TRUE(test::readsample(c.sample));
  } else {
    box();
  }
  calcxtl();
  ASSERT_EQ(sb.iabort, 0);
  ASSERT_EQ(cb.nxtl, 1);
  const std::vector<test::Plane> crystal = test::facePlanes(1, cb.nface);

  // The law and the plane as the dialogs enter them.
  TwinOp op;
  op.kind = 2;
  op.angle = c.angle;
  CompPlane plane;
  plane.kind = 2;
  for (int k = 0; k < 3; k++) {
    op.hkl[k] = c.axis[k];
    op.cart[k] = c.axis[k];
    plane.hkl[k] = c.section[k];
    plane.cart[k] = c.section[k];
  }
  ASSERT_TRUE(cart ? addtwincart() : addtwinop());
  ASSERT_EQ(cart ? storetwincart(1, op) : storetwinop(1, op), "");
  ASSERT_TRUE(cart ? addplanecart(CompPlane{}) : addplane(CompPlane{}));
  ASSERT_EQ(cart ? storeplanecart(1, plane) : storeplane(1, plane), "");
  ASSERT_EQ(applytwinsettings(TwinSettings{}), "");  // a contact twin, the dialog's defaults
  calcxtl();
  ASSERT_EQ(sb.iabort, 0);
  ASSERT_EQ(cb.nxtl, 2);
  ASSERT_TRUE(ui.said().empty()) << ::testing::PrintToString(ui.said());
  const Totals session = results(dir);

  // The oracle: the crystal on the near side of the section, and the crystal turned by
  // the law on its far side. The section holds the axis t: its normal is t x (t x n).
  V t{}, n{};
  for (int i = 1; i <= 3; i++)
    for (int k = 1; k <= 3; k++) {
      t[k - 1] += (cart ? (i == k) : cb.axismat(i, k, 1)) * c.axis[i - 1];
      n[k - 1] += (cart ? (i == k) : cb.axisinv(i, k, 1)) * c.section[i - 1];
    }
  if (cart) {
    for (int i = 1; i <= 3; i++)
      for (int k = 1; k <= 3; k++) ASSERT_EQ(cb.axismat(i, k, 1), i == k ? 1.0 : 0.0) << "the crystal was turned";
  }
  t = unit(t);
  const V m = unit(cross(t, cross(t, n)));
  std::vector<test::Plane> near = crystal, far;
  near.push_back({m, 0.0});
  for (const test::Plane& p : crystal) far.push_back({turned(p.n, t, c.angle), p.d});
  far.push_back({{-m[0], -m[1], -m[2]}, 0.0});
  double volume = 0, area = 0;
  std::string err;
  ASSERT_TRUE(test::unionVolumeArea({near, far}, volume, area, err)) << err;
  EXPECT_NEAR(session.area, area, 1e-3);
  EXPECT_NEAR(session.volume, volume, 1e-3);
  if (c.session.area > 0) {
    EXPECT_NEAR(session.area, c.session.area, 1e-4);
    EXPECT_NEAR(session.volume, c.session.volume, 1e-4);
  }

  int status = -1;
  writecryst(path.c_str(), status);
  ASSERT_EQ(status, 0);
  clearmodel();
  initdefaults();
  if (cart) cb.cartmode = 1;
  ASSERT_TRUE(test::loaddata(path));
  EXPECT_TRUE(ui.said().empty()) << ::testing::PrintToString(ui.said());
  ASSERT_EQ(cb.ncp, 1);
  EXPECT_EQ(cb.cpkind(1), 2);
  for (int k = 1; k <= 3; k++) {
    if (cart)
      EXPECT_NEAR(cb.cpcart(k, 1), unit({1.0 * c.section[0], 1.0 * c.section[1], 1.0 * c.section[2]})[k - 1], 1e-9);
    else
      EXPECT_EQ(cb.cphkl(k, 1), c.section[k - 1]);
  }
  ASSERT_EQ(cb.nxtl, 2);
  const Totals reopened = results(dir);
  EXPECT_NEAR(reopened.area, session.area, 1e-4);
  EXPECT_NEAR(reopened.volume, session.volume, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    DataFile, Sections,
    ::testing::Values(Case{"Carlsbad", "orthoclase.vxm", {0, 0, 1}, 180, {0, 1, 0}, {24.3325, 8.4827}},
                      Case{"pericline", "albite.vxm", {0, 1, 0}, 180, {0, 0, 1}, {24.0081, 8.8241}},
                      Case{"box", "", {0, 0, 1}, 90, {1, 1, 0}, {}},
                      Case{"dodecahedron", "cartesian/quasicrystal-dodecahedron.vxm", {0, 0, 1}, 90, {1, 1, 0}, {}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Sections written before the plane was kept (a -555 marker of zeros): each takes the
// indices of its law, as such files have always read; an indexed plane before it stays.
TEST_F(Sections, AnOlderSectionTakesItsLawsIndices)
{
  const std::string old = dev::slurp(test::samplepath("orthoclase.vxm"));
  const std::size_t at = old.find("-311");
  ASSERT_NE(at, std::string::npos);
  const std::string laws =
      "-888     0     0     1     0 180.000000     0 !Rotation_twin\n"
      "-888     1     0     0     0 180.000000     0 !Rotation_twin\n";
  const std::string section = "-555     0     0     0     0   0.000000     0 !Rhombic_section\n";
  const std::string indexed = "-444     1     0     0     0   0.000000     0 !Composition_plane\n";
  const std::string parents = "-778     0     0     0     0  99.900000     0 !Twin_parents\n";
  struct Row {
    std::string records;
    std::vector<std::array<int, 4>> planes;  // kind, h, k, l
  } rows[] = {
      {laws.substr(0, laws.find('\n') + 1) + section, {{2, 0, 0, 1}}},
      {laws + section + section, {{2, 0, 0, 1}, {2, 1, 0, 0}}},
      {laws + indexed + section, {{1, 1, 0, 0}, {2, 1, 0, 0}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.records);
    std::string text = old;
    text.insert(at, r.records + parents);
    dev::spill(path, text);
    ui.clear();
    ASSERT_TRUE(test::readdata(path));
    EXPECT_TRUE(ui.said().empty());
    ASSERT_EQ(cb.ncp, static_cast<int>(r.planes.size()));
    for (int p = 1; p <= cb.ncp; p++) {
      EXPECT_EQ(cb.cpkind(p), r.planes[p - 1][0]) << p;
      for (int k = 1; k <= 3; k++) EXPECT_EQ(cb.cphkl(k, p), r.planes[p - 1][k]) << p;
    }
  }
}

}  // namespace
}  // namespace vx
