// The window-free halves of the Cartesian twin-operator, composition-plane and fill
// dialogs: what Add, Next, Last, OK and Cancel leave in the tables, the unit vectors
// stored, the refusal of a vector without direction; and what the calculation makes of
// the stored vectors, against twin matrices built here (Rodrigues' formula).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/fills.h"
#include "core/state_block.h"
#include "core/symfile.h"
#include "core/twinops.h"
#include "core/ui.h"
#include "dialogs/base/recnav_data.h"
#include "dialogs/crystal/cpdat_data.h"
#include "dialogs/crystal/filldat_data.h"
#include "dialogs/crystal/revform_data.h"
#include "dialogs/crystal/topdat_data.h"
#include "dialogs/fakeview.h"
#include "support/fixture.h"
#include "support/turnmatrix.h"

namespace vx::test {

namespace {

using Vec = std::array<double, 3>;
using Mat = std::array<double, 9>;  // column by column

constexpr const char* kZero = "Indices cannot all be zero";
const std::string kCubic = std::string(VORIX_TEST_DATA) + "/cubic_m3m.sym";

class CartRecords : public CartModelTest {};

void settwinvec(CartTwinOpAdapter& e, const Vec& v)
{
  for (int k = 0; k < 3; k++) e.cart[k] = v[k];
}

Vec twinvec(int t) { return {cb.twincart(1, t), cb.twincart(2, t), cb.twincart(3, t)}; }
Vec planevec(int p) { return {cb.cpcart(1, p), cb.cpcart(2, p), cb.cpcart(3, p)}; }
Vec fillvec(int n) { return {cb.fillcart(1, n), cb.fillcart(2, n), cb.fillcart(3, n)}; }

void expectvec(const Vec& got, const Vec& want, const std::string& what)
{
  for (int k = 0; k < 3; k++) EXPECT_NEAR(got[k], want[k], 1e-12) << what << " component " << k;
}

}  // namespace

// --- records ----------------------------------------------------------------------

// Add then Cancel leaves each count as it was before the Add, whatever the table held.
TEST_F(CartRecords, AddThenCancelRestoresTheCounts)
{
  struct Row {
    const char* what;
    int before;
  } rows[] = {{"twins", 0}, {"twins", 3}, {"planes", 0}, {"planes", 2}, {"fills", 0}, {"fills", 4}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.what) + " " + std::to_string(r.before));
    clearmodel();
    cb.cartmode = 1;
    FakeView view("Save changes?");
    if (std::string(r.what) == "twins") {
      cb.ntwin = r.before;
      CartTwinOpAdapter table;
      RecordNavigator nav(table, view);
      ASSERT_TRUE(addtwincart());
      nav.open(cb.ntwin, true);
      nav.cancel();
      EXPECT_EQ(cb.ntwin, r.before);
    } else if (std::string(r.what) == "planes") {
      cb.ncp = r.before;
      CartPlaneAdapter table;
      RecordNavigator nav(table, view);
      ASSERT_TRUE(addplane());
      nav.open(cb.ncp, true, false);
      nav.cancel();
      EXPECT_EQ(cb.ncp, r.before);
    } else {
      cb.nfill = r.before;
      FillRecord rec(view, std::make_unique<CartFillAdapter>());
      ASSERT_TRUE(addfill(true));
      rec.open(cb.nfill, true);
      rec.cancel();
      EXPECT_EQ(cb.nfill, r.before);
    }
  }
}

// Vectors are stored as unit vectors; the radio items give the kinds (twins:
// Reflection 1, Rotation 2; planes: Rhombic section 2, Indexed plane 1).
TEST_F(CartRecords, OkStoresTheUnitVectorAndTheKind)
{
  struct Row {
    Vec typed, stored;
    int position, twinkind, cpkind;
  } rows[] = {
      {{0, 3, 4}, {0, 0.6, 0.8}, 1, 2, 1},
      {{3, 0, 4}, {0.6, 0, 0.8}, 0, 1, 2},
      {{0, 0, 2}, {0, 0, 1}, 1, 2, 1},
      {{-0.001, 0, 0}, {-1, 0, 0}, 0, 1, 2},
  };
  FakeView view("Save changes?");
  for (const Row& r : rows) {
    SCOPED_TRACE(r.typed[0] + 10 * r.typed[1] + 100 * r.typed[2]);
    ASSERT_TRUE(addtwincart());
    CartTwinOpAdapter twins;
    RecordNavigator tnav(twins, view);
    tnav.open(cb.ntwin, true);
    twins.edit.position = r.position;
    twins.edit.angle = 90.0;
    settwinvec(twins, r.typed);
    ASSERT_TRUE(pressok(tnav));
    expectvec(twinvec(cb.ntwin), r.stored, "operator");
    EXPECT_EQ(cb.twinkind(cb.ntwin), r.twinkind);
    EXPECT_EQ(cb.twinangle(cb.ntwin), 90.0);
    // Reopened, the operator shows the unit vector and counts as unchanged.
    twins.load(cb.ntwin);
    expectvec({twins.cart[0], twins.cart[1], twins.cart[2]}, r.stored, "reloaded operator");
    EXPECT_FALSE(twins.changed(cb.ntwin));

    ASSERT_TRUE(addplane());
    CartPlaneAdapter planes;
    RecordNavigator pnav(planes, view);
    pnav.open(cb.ncp, true, false);
    planes.edit.position = r.position;
    for (int k = 0; k < 3; k++) planes.cart[k] = r.typed[k];
    ASSERT_TRUE(pressok(pnav));
    expectvec(planevec(cb.ncp), r.stored, "plane");
    EXPECT_EQ(cb.cpkind(cb.ncp), r.cpkind);
  }
  EXPECT_EQ(ui.count("message"), 0);
}

// A vector without direction is refused by OK and by a move's Yes: the message, which
// says what is wrong with the vector, the stored record untouched, the dialog on the
// same record.
TEST_F(CartRecords, AZeroVectorIsRefusedAndStays)
{
  const struct {
    Vec typed;
    const char* said;
  } zeros[] = {{{0, 0, 0}, "All vector indices cannot be zero"},
               {{0.0009, -0.0009, 0.0005},
                "All vector indices cannot be zero: 0.0009 -0.0009 0.0005 has no component of 0.001 or more"},
               {{0, 0, 0.0005}, "All vector indices cannot be zero: 0 0 0.0005 has no component of 0.001 or more"}};
  for (const auto& [z, said] : zeros) {
    for (bool byok : {true, false}) {
      SCOPED_TRACE(byok ? "OK" : "Next, Yes");
      clearmodel();
      cb.cartmode = 1;
      ui.clear();
      FakeView view("Save changes?");

      ASSERT_TRUE(addtwincart());
      CartTwinOpAdapter twins;
      RecordNavigator tnav(twins, view);
      tnav.open(1, true);
      settwinvec(twins, z);
      if (!byok) ui.answers.push_back(ui::Answer::Yes);
      EXPECT_FALSE(byok ? pressok(tnav) : pressnext(tnav));
      EXPECT_EQ(tnav.shown(), 1);
      EXPECT_EQ(cb.ntwin, 1);
      expectvec(twinvec(1), {0, 0, 1}, "operator kept");

      ASSERT_TRUE(addplanecart(kNextPlane));
      CartPlaneAdapter planes;
      RecordNavigator pnav(planes, view);
      pnav.open(1, true);
      for (int k = 0; k < 3; k++) planes.cart[k] = z[k];
      if (!byok) ui.answers.push_back(ui::Answer::Yes);
      EXPECT_FALSE(byok ? pressok(pnav) : pressnext(pnav));
      EXPECT_EQ(pnav.shown(), 1);
      EXPECT_EQ(cb.ncp, 1);

      ASSERT_TRUE(addfill(true));
      FillRecord fills(view, std::make_unique<CartFillAdapter>());
      fills.open(1, true);
      for (int k = 0; k < 3; k++) fills.table().edit.cart[k] = z[k];
      if (!byok) ui.answers.push_back(ui::Answer::Yes);
      EXPECT_FALSE(byok ? pressok(fills) : pressnext(fills));
      EXPECT_EQ(fills.navigator().shown(), 1);
      EXPECT_EQ(cb.nfill, 1);
      expectvec(fillvec(1), {1, 0, 0}, "fill kept");

      ASSERT_EQ(ui.of("message").size(), 3u);
      for (const auto& m : ui.of("message")) EXPECT_EQ(m.text, said);
      for (int k = 1; k <= 3; k++) EXPECT_FALSE(std::isnan(cb.cpcart(k, 1)));
    }
  }
}

// The form dialog shares the refusal: the same threshold and the same text.
TEST_F(CartRecords, FormNormalsShareTheZeroRule)
{
  struct Row {
    Vec typed;
    bool stored;
  } rows[] = {{{0.0005, 0, 0}, false}, {{0.001, 0, 0}, true}, {{0, 0, -0.002}, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.typed[0] + r.typed[2]);
    ui.clear();
    CartFormAdapter forms;
    forms.load(1);
    forms.edit.dist = 1.0;
    for (int k = 0; k < 3; k++) forms.cart[k] = r.typed[k];
    EXPECT_EQ(forms.store(1, false), r.stored ? "" : kZero);
    if (r.stored) {
      EXPECT_EQ(std::fabs(cb.formcart(1, 1) + cb.formcart(1, 3)), 1.0);
    }
  }
}

// Next on the last record appends: a reflection on (0, 0, 1) at 180 degrees; a
// rhombic section with the normal (0, 0, 0); a face fill of (1, 0, 0) over whatever
// an earlier fill left in that row.
TEST_F(CartRecords, NextAppendsThePresets)
{
  FakeView view("Save changes?");
  ASSERT_TRUE(addtwincart());
  CartTwinOpAdapter twins;
  RecordNavigator tnav(twins, view);
  tnav.open(1, false);
  ASSERT_TRUE(pressnext(tnav));
  EXPECT_EQ(cb.ntwin, 2);
  EXPECT_EQ(twins.edit.position, 0);
  EXPECT_EQ(twins.edit.angle, 180.0);
  expectvec({twins.cart[0], twins.cart[1], twins.cart[2]}, {0, 0, 1}, "appended operator");

  cb.cpcart(3, 1) = 1.0;
  ASSERT_TRUE(addplanecart({1, {0, 0, 0}, {0, 0, 1}}));
  cb.cpcart(1, 2) = 0.5;  // left over in the row Next will use
  CartPlaneAdapter planes;
  RecordNavigator pnav(planes, view);
  pnav.open(1, false);
  ASSERT_TRUE(pressnext(pnav));
  EXPECT_EQ(cb.ncp, 2);
  EXPECT_EQ(planes.edit.position, 0);
  expectvec({planes.cart[0], planes.cart[1], planes.cart[2]}, {0, 0, 0}, "appended plane");

  cb.nfill = 1;
  cb.fillcolor(2) = 77;
  cb.fillpat(2) = 9;
  cb.filltype(2) = 1;
  cb.fillcart(3, 2) = 1.0;
  FillRecord fills(view, std::make_unique<CartFillAdapter>());
  fills.open(1, false);
  ASSERT_TRUE(pressnext(fills));
  EXPECT_EQ(cb.nfill, 2);
  const Fill& f = fills.table().edit;
  expectvec({f.cart[0], f.cart[1], f.cart[2]}, {1, 0, 0}, "appended fill");
  EXPECT_EQ(f.type, 0);
  EXPECT_EQ(f.colour.red + f.colour.green + f.colour.blue + f.pattern + f.xtl, 0);
}

// A full operator table (19: the operators a calculation can use): the Add of the
// list and Next both warn with the kit's text.
TEST_F(CartRecords, TheTwentiethOperatorIsRefused)
{
  FakeView view("Save changes?");
  for (int t = 1; t <= 19; t++) ASSERT_TRUE(addtwincart());
  EXPECT_FALSE(addtwincart());
  CartTwinOpAdapter twins;
  RecordNavigator nav(twins, view);
  nav.open(19, false);
  EXPECT_FALSE(pressnext(nav));
  EXPECT_EQ(cb.ntwin, 19);
  ASSERT_EQ(ui.of("message").size(), 2u);
  for (const auto& m : ui.of("message")) EXPECT_EQ(m.text, "Limit reached for twin operators: 19");
}

// A fill's colour is stored only within 0..255, whichever move stores it.
TEST_F(CartRecords, FillColoursOutsideTheByteAreRefused)
{
  FakeView view("Save changes?");
  const int bad[] = {256, -1, 300};
  for (int v : bad) {
    SCOPED_TRACE(v);
    cb.nfill = 0;
    ui.clear();
    ASSERT_TRUE(addfill(true));
    FillRecord rec(view, std::make_unique<CartFillAdapter>());
    rec.open(1, true);
    rec.table().edit.colour.red = v;
    EXPECT_FALSE(pressok(rec));
    ui.answers.push_back(ui::Answer::Yes);
    EXPECT_FALSE(pressnext(rec));
    EXPECT_EQ(cb.fillcolor(1), 0);
    EXPECT_EQ(cb.nfill, 1);
    EXPECT_EQ(ui.count("message"), 2);
  }
}

// --- the calculation of what the dialogs store ---------------------------------------

namespace {

Vec corner(int c) { return {cb.cornxyz(1, c), cb.cornxyz(2, c), cb.cornxyz(3, c)}; }

Vec times(const Mat& m, const Vec& x)
{
  Vec y{};
  for (int r = 0; r < 3; r++) y[r] = m[r] * x[0] + m[r + 3] * x[1] + m[r + 6] * x[2];
  return y;
}

bool same(const Vec& a, const Vec& b)
{
  for (int k = 0; k < 3; k++)
    if (std::fabs(a[k] - b[k]) > 1e-6) return false;
  return true;
}

// A cube of central distance 1 in m-3m from the form (2, 0, 0), stored as the form
// dialog stores it.
void cube()
{
  ASSERT_EQ(readsymfile(kCubic, 1), 1);
  ASSERT_TRUE(appendform("forms"));
  CartFormAdapter forms;
  forms.load(1);
  forms.cart[0] = 2.0;
  forms.cart[1] = forms.cart[2] = 0.0;
  ASSERT_EQ(forms.store(1, true), "");
}

}  // namespace

// The form (2, 0, 0) gives the six faces +-x, +-y, +-z at distance 1.
TEST_F(CartRecords, CubicFormTwoZeroZeroGivesTheSixAxes)
{
  cube();
  calcxtl();
  ASSERT_EQ(sb.iabort, 0);
  ASSERT_EQ(cb.nface, 6);
  std::vector<Vec> want = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const Vec& w : want) {
    bool found = false;
    for (int f = 1; f <= cb.nface; f++) found = found || same({cb.facenorm(1, f), cb.facenorm(2, f), cb.facenorm(3, f)}, w);
    EXPECT_TRUE(found) << w[0] << " " << w[1] << " " << w[2];
  }
  for (int f = 1; f <= cb.nface; f++) EXPECT_EQ(cb.facedist(f), 1.0);
  EXPECT_EQ(cb.ncorn, 8);
}

// Interpenetration twins of the cube: the second individual's corners are M times the
// first's, M built from the vector and angle as typed.
TEST_F(CartRecords, TwinOperatorsTurnTheCubeByTheirMatrix)
{
  struct Row {
    const char* name;
    int position;  // radio item: 0 reflection, 1 rotation
    Vec typed;
    double angle;
  } rows[] = {
      {"reflection on (1, 1, 0)", 0, {1, 1, 0}, 180},
      {"180 about (1, 1, 1)", 1, {1, 1, 1}, 180},
      {"90 about (0, 3, 4)", 1, {0, 3, 4}, 90},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    SetUp();  // a fresh Cartesian model for each row
    cube();
    FakeView view("Save changes?");
    ASSERT_TRUE(addtwincart());
    CartTwinOpAdapter twins;
    RecordNavigator nav(twins, view);
    nav.open(1, true);
    twins.edit.position = r.position;
    twins.edit.angle = r.angle;
    settwinvec(twins, r.typed);
    ASSERT_TRUE(pressok(nav));
    cb.twinon = 1;
    cb.twinmode = 2;
    calcxtl();
    ASSERT_EQ(sb.iabort, 0);
    ASSERT_EQ(cb.nxtl, 2);
    int c1 = cb.cornlast(1);
    ASSERT_EQ(c1, 8);
    ASSERT_GE(cb.cornlast(2), 2 * c1);  // the intercrystal edges' corners follow the individual's
    // A reflection is minus the half turn about the plane's normal.
    Mat m = r.position == 0 ? negated(rodrigues(r.typed, r.angle)) : rodrigues(r.typed, r.angle);
    for (int k = 1; k <= c1; k++)
      EXPECT_TRUE(same(corner(c1 + k), times(m, corner(k)))) << "corner " << k;
  }
}

// A contact twin cut by the plane of normal (0.6, 0, 0.8), typed as (3, 0, 4): the
// corners the cut makes lie in the plane, none lies beyond it.
TEST_F(CartRecords, CompositionPlaneCutsTheCubeInItsPlane)
{
  cube();
  FakeView view("Save changes?");
  ASSERT_TRUE(addtwincart());
  CartTwinOpAdapter twins;
  RecordNavigator tnav(twins, view);
  tnav.open(1, true);
  settwinvec(twins, {0.6, 0, 0.8});  // the mirror is the plane
  ASSERT_TRUE(pressok(tnav));
  ASSERT_TRUE(addplane());
  CartPlaneAdapter planes;
  RecordNavigator pnav(planes, view);
  pnav.open(1, true, false);
  planes.edit.position = 1;
  planes.cart[0] = 3.0;
  planes.cart[1] = 0.0;
  planes.cart[2] = 4.0;
  ASSERT_TRUE(pressok(pnav));
  cb.twinon = 1;
  cb.twinmode = 0;
  calcxtl();
  ASSERT_EQ(sb.iabort, 0);
  ASSERT_EQ(ui.count("message"), 0);
  ASSERT_EQ(cb.nxtl, 2);
  const Vec n{0.6, 0.0, 0.8};
  int inplane = 0;
  for (int c = 1; c <= cb.cornlast(1); c++) {
    Vec p = corner(c);
    double d = n[0] * p[0] + n[1] * p[1] + n[2] * p[2];
    EXPECT_LE(d, 1e-9) << "corner " << c;
    if (std::fabs(d) < 1e-9) inplane++;
  }
  // The plane through the centre cuts four edges of the cube: (+-1, y, -0.75) and (-1, y, 0.75).
  EXPECT_EQ(inplane, 4);
}

}  // namespace vx::test
