// The tables of twin operators and composition planes as the Twins dialogs change
// them: checks on store, deleting with the parents following, the settings of all
// twins with the scale series, full tables, and the guests that twins remove.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/engine.h"
#include "core/guests.h"
#include "core/state_block.h"
#include "core/twinops.h"
#include "devsupport/crystal.h"
#include "devsupport/textfile.h"
#include "files/startup.h"
#include "support/fixture.h"
#include "support/oracle_halfspace.h"
#include "support/samples.h"

namespace vx {
namespace {

class TwinOps : public test::ModelTest {};

// Operators 1..n as rotations about [0 0 t] with angle 10 t, parents as given.
void operators(const std::vector<int>& parents)
{
  cb.ntwin = 0;
  for (int p : parents) {
    ASSERT_TRUE(addtwinop());
    int t = cb.ntwin;
    TwinOp op;
    op.kind = 2;
    op.hkl[2] = t;
    op.angle = 10.0 * t;
    op.parent = p;
    ASSERT_EQ(storetwinop(t, op), "") << t;
    for (int k = 1; k <= 3; k++) cb.twincart(k, t) = 0.5 * t;
  }
}

TEST_F(TwinOps, NewOperatorHasTheDefaultsAndAnAngleOfZeroIsStoredAs180)
{
  ASSERT_TRUE(addtwinop());
  EXPECT_EQ(cb.ntwin, 1);
  TwinOp op = twinop(1);
  EXPECT_EQ(op.kind, 1);
  EXPECT_EQ(op.hkl[0] | op.hkl[1] | op.hkl[2], 0);
  EXPECT_EQ(op.angle, 180.0);
  EXPECT_EQ(op.parent, 0);
  op.hkl[0] = 1;
  op.angle = 0.0;
  ASSERT_EQ(storetwinop(1, op), "");
  EXPECT_EQ(cb.twinangle(1), 180.0);
  EXPECT_EQ(ui.count("message"), 0);
}

// Refused operators: a clear message, and the stored operator stays as it was.
TEST_F(TwinOps, StoreRefusesParentsThatAreNoEarlierOperatorAndIndicesWithoutDirection)
{
  operators({0, 1, 2});
  struct Row {
    int t;
    TwinOp op;
    const char* text;
  } rows[] = {
      {3, {2, {1, 0, 0}, 90, 3}, "Parent twin of operator 3 must be 0 (the main crystal) or an earlier operator (1 to 2)"},
      {2, {2, {1, 0, 0}, 90, 5}, "Parent twin of operator 2 must be 0 (the main crystal) or an earlier operator (1 to 1)"},
      {1, {1, {1, 1, 1}, 180, 1}, "Parent twin of operator 1 must be 0 (the main crystal)"},
      {2, {1, {1, 1, 1}, 180, -1}, "Parent twin of operator 2 must be 0 (the main crystal) or an earlier operator (1 to 1)"},
      {2, {1, {0, 0, 0}, 180, 0}, "Indices cannot all be zero"},
      {2, {2, {1, 0, 0}, 360, 0}, "The angle must lie between -359 and 359.9 degrees"},
      {2, {2, {1, 0, 0}, -359.5, 0}, "The angle must lie between -359 and 359.9 degrees"},
      {2, {3, {1, 0, 0}, 90, 0}, "The operation type must be 1 (reflection) or 2 (rotation)"},
      {4, {1, {1, 1, 1}, 180, 0}, "There is no twin operator number 4"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    ui.clear();
    EXPECT_EQ(storetwinop(r.t, r.op), r.text);
    EXPECT_EQ(ui.count("message"), 0);  // the caller shows it
    EXPECT_EQ(cb.ntwin, 3);
    for (int t = 1; t <= 3; t++) {
      EXPECT_EQ(cb.twinkind(t), 2);
      EXPECT_EQ(cb.twinhkl(3, t), t);
      EXPECT_EQ(cb.twinangle(t), 10.0 * t);
      EXPECT_EQ(cb.twinparent(t), t - 1);
    }
  }
  // The limits themselves are accepted.
  EXPECT_EQ(storetwinop(3, {2, {0, 0, 1}, -359.0, 2}), "");
  EXPECT_EQ(storetwinop(3, {2, {0, 0, 1}, 359.9, 0}), "");
}

// Deleting moves the later operators down with their parents renumbered: each keeps
// building on the individual it built on, and one built on the deleted operator builds
// on what that one built on.
TEST_F(TwinOps, DeleteMovesTheLaterOperatorsAndRenumbersTheirParents)
{
  struct Row {
    std::vector<int> parents;
    int gone;
    std::vector<int> want;  // parents afterwards
  } rows[] = {
      {{0, 1, 2}, 1, {0, 1}},        // 2 built on 1 -> main; 3 built on 2 -> new 1
      {{0, 1, 2}, 2, {0, 1}},        // 3 built on 2 -> 2's parent 1
      {{0, 0, 1, 3}, 2, {0, 1, 2}},  // 3 -> 2 (parent 1 stays), 4 built on 3 -> 3 built on 2
      {{0, 1, 1, 2}, 3, {0, 1, 2}},  // the last but one: 4 keeps parent 2
      {{0, 1, 2}, 3, {0, 1}},        // the last: nothing moves
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::Message() << "delete " << r.gone << " of " << r.parents.size());
    clearmodel();
    operators(r.parents);
    cb.nxtl = 4;
    ui.answers = {ui::Answer::Yes};
    ASSERT_TRUE(deletetwinop(r.gone));
    EXPECT_EQ(ui.of("question").back().text, "Delete twin operator number " + std::to_string(r.gone) + " ?");
    EXPECT_EQ(cb.nxtl, 1);
    ASSERT_EQ(cb.ntwin, static_cast<int>(r.parents.size()) - 1);
    for (int t = 1; t <= cb.ntwin; t++) {
      int from = t < r.gone ? t : t + 1;
      EXPECT_EQ(cb.twinparent(t), r.want[t - 1]) << t;
      EXPECT_EQ(cb.twinhkl(3, t), from) << t;
      EXPECT_EQ(cb.twinangle(t), 10.0 * from) << t;
      EXPECT_EQ(cb.twincart(1, t), 0.5 * from) << t;
      // Every remaining parent is an earlier operator: the calculation can use it.
      EXPECT_GE(cb.twinparent(t), 0);
      EXPECT_LT(cb.twinparent(t), t);
    }
  }
  // No keeps the operator. A number outside the table: Delete's refusal is returned
  // for the caller to show; nothing is asked, shown or removed.
  const int ntwin = cb.ntwin;
  ui.answers = {ui::Answer::No};
  EXPECT_FALSE(deletetwinop(1));
  EXPECT_EQ(cb.ntwin, ntwin);
  ui.clear();
  for (int t : {0, ntwin + 1}) {
    EXPECT_EQ(notwinop(t), "There is no twin operator number " + std::to_string(t));
    EXPECT_FALSE(deletetwinop(t));
    EXPECT_EQ(cb.ntwin, ntwin);
  }
  EXPECT_EQ(notwinop(ntwin), "");
  EXPECT_EQ(ui.count("message"), 0);
  EXPECT_EQ(ui.count("question"), 0);
}

// The operator table takes as many operators as a calculation can use: each makes
// an individual, and with the main crystal they fill the 20 crystals of the
// per-crystal tables, so the 20th operator is refused where it is entered. The planes
// fill their table of 20.
TEST_F(TwinOps, FullTablesWarnAndChangeNothing)
{
  sb.iabort = 0;
  EXPECT_EQ(maxtwinops(), 19);
  for (int t = 1; t <= 19; t++) ASSERT_TRUE(addtwinop());
  for (int p = 1; p <= 20; p++) ASSERT_TRUE(addplane({1, {p, 0, 0}}));
  cb.twinhkl(1, 19) = 7;
  EXPECT_FALSE(addtwinop());
  EXPECT_FALSE(addtwincart());
  EXPECT_FALSE(addplane());
  ASSERT_EQ(ui.count("message"), 3);
  EXPECT_EQ(ui.of("message")[0].text, "Limit reached for twin operators: 19");
  EXPECT_EQ(ui.of("message")[1].text, "Limit reached for twin operators: 19");
  EXPECT_EQ(ui.of("message")[2].text, "Limit reached for composition planes: 20");
  EXPECT_EQ(cb.ntwin, 19);
  EXPECT_EQ(cb.ncp, 20);
  EXPECT_EQ(cb.twinhkl(1, 19), 7);
  EXPECT_EQ(cb.cphkl(1, 20), 20);
  // Only a warning: the drawing of the crystal is not aborted.
  EXPECT_EQ(sb.iabort, 0);
}

// Every operator the table took is calculated: a cube with as many turns about [0 0 1]
// (by 4, 8, .. degrees) as Add takes gives one individual per operator, each the cube
// turned (its corners at distance sqrt 3 from the centre, as the cube's), and nothing
// is aborted.
TEST_F(TwinOps, EveryOperatorTheTableTakesIsCalculated)
{
  test::loadCrystal(32, {1, 1, 1, 90, 90, 90}, false, {{1, 0, 0, 1.0}});
  while (addtwinop()) {
    TwinOp op;
    op.kind = 2;
    op.hkl[2] = 1;
    op.angle = 4.0 * cb.ntwin;
    ASSERT_EQ(storetwinop(cb.ntwin, op), "");
  }
  ASSERT_EQ(ui.count("message"), 1);  // the limit, when the table was full
  ui.clear();
  cb.twinmode = 1;
  cb.twinon = 1;
  calcxtl();
  EXPECT_EQ(ui.count("message"), 0);
  ASSERT_EQ(sb.iabort, 0);
  ASSERT_EQ(cb.nxtl, cb.ntwin + 1);
  EXPECT_EQ(cb.nxtl, cb.maxxtl);
  for (int x = 1; x <= cb.nxtl; x++) {
    ASSERT_EQ(cb.cornlast(x) - cb.cornfirst(x) + 1, 8) << "individual " << x;
    for (int c = cb.cornfirst(x); c <= cb.cornlast(x); c++)
      EXPECT_NEAR(std::hypot(cb.cornxyz(1, c), cb.cornxyz(2, c), cb.cornxyz(3, c)), std::sqrt(3.0), 1e-6);
  }
}

TEST_F(TwinOps, SettingsStoreTheModeAndALinearScaleSeries)
{
  cb.ntwin = 1;
  ASSERT_EQ(applytwinsettings({2, true, false, true, 0.001}), "");
  EXPECT_EQ(cb.twinmode, 2);
  EXPECT_EQ(cb.twinon, 1);
  EXPECT_EQ(cb.showcpedges, 1);
  EXPECT_EQ(cb.edgesinfaces, 0);
  EXPECT_EQ(cb.twinscaleon, 1);
  EXPECT_EQ(cb.twinscalex, 0.001);
  for (int t = 1; t <= 20; t++) EXPECT_NEAR(cb.twinscale(t), 1.0 - 0.001 * t, 1e-15) << t;
  EXPECT_NEAR(cb.twinscale(1), 0.999, 1e-15);
  EXPECT_NEAR(cb.twinscale(20), 0.980, 1e-15);
  cb.ntwin = 0;
  ASSERT_EQ(applytwinsettings({0, false, true, false, 0.1}), "");
  EXPECT_EQ(cb.twinon, 0);
  EXPECT_EQ(cb.edgesinfaces, 1);
}

// x out of its range, or one that brings the last individual's scale 1 - ntwin x to
// zero or below, is refused with its message and nothing is stored or shown.
TEST_F(TwinOps, SettingsRefuseAnXThatLeavesAnIndividualWithoutSize)
{
  struct Row {
    int ntwin;
    double x;
    bool ok;
    const char* text;
  } rows[] = {
      {17, 0.06, false, "With 17 twin operators x must be below 0.0588235, so that 1 - 17 x stays above zero"},
      {10, 0.1, false, "With 10 twin operators x must be below 0.1, so that 1 - 10 x stays above zero"},
      {17, 0.05, true, ""},
      {9, 0.1, true, ""},
      {1, 0.2, false, "x must lie between 1e-08 and 0.1"},
      {1, 0.0, false, "x must lie between 1e-08 and 0.1"},
      {1, NAN, false, "x must lie between 1e-08 and 0.1"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::Message() << r.ntwin << " x " << r.x);
    clearmodel();
    ui.clear();
    cb.ntwin = r.ntwin;
    cb.twinscalex = 1e-5;
    cb.twinmode = 0;
    EXPECT_EQ(applytwinsettings({1, false, false, true, r.x}), r.text);
    EXPECT_EQ(ui.count("message"), 0);  // the caller shows the refusal
    if (r.ok) {
      EXPECT_EQ(cb.twinscalex, r.x);
      EXPECT_GT(cb.twinscale(r.ntwin), 0.0);
    } else {
      EXPECT_EQ(cb.twinscalex, 1e-5);
      EXPECT_EQ(cb.twinmode, 0);
      EXPECT_EQ(cb.twinscaleon, 0);
    }
  }
}

// With scaling on, an operator whose individual would be scaled to nothing is not
// added (the caller shows the refusal); without scaling the step does not matter. A
// full table is the limit's warning, not this refusal.
TEST_F(TwinOps, AddRefusesAnOperatorTheScalingLeavesWithoutSize)
{
  cb.ntwin = 16;
  cb.twinscalex = 0.06;
  cb.twinscaleon = 1;
  EXPECT_EQ(twinaddrefusal(),
            "With scaling by 1 - t x and x = 0.06 there is no room for twin operator 17: make x smaller first");
  EXPECT_FALSE(addtwinop());
  EXPECT_EQ(cb.ntwin, 16);
  EXPECT_EQ(ui.count("message"), 0);
  cb.twinscaleon = 0;
  EXPECT_EQ(twinaddrefusal(), "");
  EXPECT_TRUE(addtwinop());
  EXPECT_EQ(cb.ntwin, 17);
  cb.twinscaleon = 1;
  cb.ntwin = maxtwinops();
  EXPECT_EQ(twinaddrefusal(), "");
  EXPECT_FALSE(addtwinop());
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].text, "Limit reached for twin operators: 19");
}

TEST_F(TwinOps, InterpenetrationAsksToDeleteThePlanes)
{
  for (ui::Answer a : {ui::Answer::No, ui::Answer::Yes}) {
    clearmodel();
    ui.clear();
    cb.ntwin = 1;
    cb.ncp = 2;
    ui.answers.push_back(a);
    ASSERT_EQ(applytwinsettings({1, false, false, false, 1e-5}), "");
    ASSERT_EQ(ui.count("question"), 1);
    EXPECT_EQ(ui.of("question")[0].text,
              "You have selected interpenetration twins\nbut composition planes are present -\n"
              "do you want to delete composition planes?");
    EXPECT_EQ(cb.ncp, a == ui::Answer::Yes ? 0 : 2);
  }
  // Contact twins keep their planes without a question.
  ui.clear();
  cb.ncp = 2;
  ASSERT_EQ(applytwinsettings({0, false, false, false, 1e-5}), "");
  EXPECT_EQ(ui.count("question"), 0);
  EXPECT_EQ(cb.ncp, 2);
}

// The guests go with their forms before the Twins dialog opens; No keeps everything.
TEST_F(TwinOps, TwinsRemoveTheGuestsWithTheirForms)
{
  for (ui::Answer a : {ui::Answer::No, ui::Answer::Yes}) {
    clearmodel();
    ui.clear();
    cb.nxtl = 2;
    cb.epion = 1;
    cb.ixtl = 2;
    cb.formfirst(1) = 1;
    cb.formlast(1) = 2;
    cb.formfirst(2) = 3;
    cb.formlast(2) = 4;
    cb.nform = 4;
    for (int f = 1; f <= 4; f++) cb.formhkl(f, 1) = f;
    ui.answers.push_back(a);
    EXPECT_EQ(twinsmayopen(), a == ui::Answer::Yes);
    ASSERT_EQ(ui.count("question"), 1);
    EXPECT_EQ(ui.of("question")[0].text, "Epitaxial crystals are present - do you want to delete them ?");
    if (a == ui::Answer::No) {
      EXPECT_EQ(cb.epion, 1);
      EXPECT_EQ(cb.nxtl, 2);
      EXPECT_EQ(cb.nform, 4);
    } else {
      EXPECT_EQ(cb.epion, 0);
      EXPECT_EQ(cb.nxtl, 1);
      EXPECT_EQ(cb.ixtl, 1);
      EXPECT_EQ(cb.nform, 2);
      EXPECT_EQ(cb.formhkl(3, 1), 0);
      EXPECT_EQ(cb.formhkl(4, 1), 0);
    }
  }
  ui.clear();
  cb.epion = 0;
  EXPECT_TRUE(twinsmayopen());
  EXPECT_EQ(ui.count("question"), 0);
}

TEST_F(TwinOps, PlanesAreAddedStoredAndDeletedWithTheirCartesianNormals)
{
  ASSERT_TRUE(addplane());
  ASSERT_TRUE(addplane({2, {0, 0, 1}}));
  ASSERT_TRUE(addplane({1, {1, 1, 0}}));
  EXPECT_EQ(plane(1).kind, 1);
  EXPECT_EQ(plane(1).hkl[0] | plane(1).hkl[1] | plane(1).hkl[2], 0);
  EXPECT_EQ(plane(2).kind, 2);
  EXPECT_EQ(plane(2).hkl[2], 1);
  for (int p = 1; p <= 3; p++) cb.cpcart(1, p) = p;
  EXPECT_EQ(storeplane(1, {3, {1, 0, 0}}), "The plane type must be 1 (indexed plane) or 2 (rhombic section)");
  EXPECT_EQ(cb.cpkind(1), 1);
  ASSERT_EQ(storeplane(1, {1, {1, 0, 0}}), "");
  ui.clear();
  ui.answers = {ui::Answer::No, ui::Answer::Yes};
  EXPECT_FALSE(deleteplane(1));
  EXPECT_EQ(cb.ncp, 3);
  ASSERT_TRUE(deleteplane(1));
  auto q = ui.of("question");
  ASSERT_EQ(q.size(), 2u);
  EXPECT_EQ(q[1].title, "");
  EXPECT_EQ(q[1].text, "Delete composition plane number 1 ?");
  ASSERT_EQ(cb.ncp, 2);
  EXPECT_EQ(cb.cpkind(1), 2);
  EXPECT_EQ(cb.cphkl(3, 1), 1);
  EXPECT_EQ(cb.cpcart(1, 1), 2.0);
  EXPECT_EQ(cb.cphkl(1, 2), 1);
  EXPECT_EQ(cb.cphkl(2, 2), 1);
  EXPECT_EQ(cb.cpcart(1, 2), 3.0);
  // A number outside the table: Delete's refusal is returned for the caller to show;
  // nothing is asked, shown or removed.
  ui.clear();
  for (int n : {3, 0}) {
    EXPECT_EQ(noplane(n), "There is no composition plane number " + std::to_string(n));
    EXPECT_FALSE(deleteplane(n));
  }
  EXPECT_EQ(noplane(2), "");
  EXPECT_EQ(ui.count("message"), 0);
  EXPECT_EQ(ui.count("question"), 0);
  EXPECT_EQ(cb.ncp, 2);
}

// A composition plane takes its normal from its indices, a rhombic section as well:
// indices all zero are refused on store in either kind, as a Cartesian plane without a
// normal is; the Cartesian plane is judged by its normal alone.
TEST_F(TwinOps, PlanesWithoutANormalAreRefused)
{
  ASSERT_TRUE(addplane({1, {1, 1, 1}}));
  for (int kind : {1, 2}) {
    SCOPED_TRACE(kind);
    ui.clear();
    const CompPlane zero{kind, {0, 0, 0}};
    EXPECT_EQ(planerefusal(1, zero), "Indices cannot all be zero");
    EXPECT_EQ(storeplane(1, zero), "Indices cannot all be zero");
    EXPECT_EQ(ui.count("message"), 0);  // the caller shows it
    EXPECT_EQ(plane(1).kind, 1);
    EXPECT_EQ(plane(1).hkl[2], 1);
    EXPECT_EQ(planerefusal(1, {kind, {0, 0, 2}}), "");
    EXPECT_EQ(planecartrefusal(1, {kind, {0, 0, 0}, {0.0, 0.0, 1.0}}), "");
    EXPECT_EQ(planecartrefusal(1, {kind, {1, 1, 1}, {0.0, 0.0, 0.0}}), "All vector indices cannot be zero");
  }
}

// A data file may hold a plane 0 0 0 all the same: the calculation leaves it out and
// says so.
TEST_F(TwinOps, CalculationLeavesOutAPlaneOfAFileWithoutNormal)
{
  const std::string dir = test::tempDir("planes");
  std::string text = dev::slurp(test::samplepath("spinel-twin.vxm"));
  const std::string plane = "-444     1     1     1     0";
  const std::size_t at = text.find(plane);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, plane.size(), "-444     0     0     0     0");
  ASSERT_TRUE(dev::spill(dir + "/zero.vxm", text));
  initdefaults();
  ASSERT_TRUE(test::readdata(dir + "/zero.vxm"));
  ASSERT_EQ(cb.ncp, 1);
  EXPECT_EQ(cb.cphkl(1, 1) | cb.cphkl(2, 1) | cb.cphkl(3, 1), 0);
  calcxtl();
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].text, "Composition plane 1 has no normal - it is left out");
}

// A data file with more laws than a calculation can use keeps the first 19 and says
// that the limit was reached: the crystal it reads is calculated with an individual
// for each law kept.
TEST_F(TwinOps, ADataFileKeepsTheLawsACalculationCanUse)
{
  const std::string dir = test::tempDir("laws");
  std::string text = dev::slurp(test::samplepath("spinel-twin.vxm"));
  const std::string law = "-777     1     1     1     0 180.000000     0 !Reflection_twin\n";
  const std::size_t at = text.find(law);
  ASSERT_NE(at, std::string::npos);
  std::string laws;
  for (int t = 1; t <= 20; t++)
    laws += strformat("-888     1     1     1     1 %10.6f     0 !Rotation_twin\n", 3.0 * t);
  text.replace(at, law.size(), laws);
  ASSERT_TRUE(dev::spill(dir + "/twenty.vxm", text));
  initdefaults();
  ASSERT_TRUE(test::readdata(dir + "/twenty.vxm"));
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].text, "Limit reached for twin laws: 20");
  ASSERT_EQ(cb.ntwin, 19);
  EXPECT_EQ(cb.twinangle(19), 57.0);
  ui.clear();
  cb.ncp = 0;  // interpenetration: the planes would ask to go
  calcxtl();
  EXPECT_EQ(ui.count("message"), 0);
  EXPECT_EQ(sb.iabort, 0);
  EXPECT_EQ(cb.nxtl, 20);
}

// A law without a direction (indices all zero) makes no individual: the calculation
// tells so and builds the others as if it were not there.
TEST_F(TwinOps, CalculationLeavesOutALawWithoutDirection)
{
  const test::Cell cubic{1, 1, 1, 90, 90, 90};
  test::loadCrystal(32, cubic, false, {{1, 0, 0, 1.0}, {1, 1, 1, 1.4}});
  dev::setlaws({{2, {1, 1, 1}, 60, 0}}, 1);
  calcxtl();
  ASSERT_EQ(sb.iabort, 0);
  ASSERT_EQ(cb.nxtl, 2);
  std::vector<double> want;
  for (int c = 1; c <= cb.ncorn; c++)
    for (int k = 1; k <= 3; k++) want.push_back(cb.cornxyz(k, c));
  int nface = cb.nface;

  clearmodel();
  ui.clear();
  test::loadCrystal(32, cubic, false, {{1, 0, 0, 1.0}, {1, 1, 1, 1.4}});
  // Law 1 has no direction; law 2 built on it is built on the main crystal.
  dev::setlaws({{1, {0, 0, 0}, 180, 0}, {2, {1, 1, 1}, 60, 1}}, 1);
  calcxtl();
  ASSERT_EQ(sb.iabort, 0);
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].text, "Twin law 1 has no direction (indices all zero) - it is left out");
  ASSERT_EQ(cb.nxtl, 2);
  EXPECT_EQ(cb.nface, nface);
  ASSERT_EQ(cb.ncorn * 3, static_cast<int>(want.size()));
  for (int c = 1; c <= cb.ncorn; c++)
    for (int k = 1; k <= 3; k++) {
      EXPECT_TRUE(std::isfinite(cb.cornxyz(k, c)));
      EXPECT_NEAR(cb.cornxyz(k, c), want[3 * (c - 1) + k - 1], 1e-9) << c;
    }
}

}  // namespace
}  // namespace vx
