// The scaling dialog without its window: the radio order of the scale modes, the fixed
// factors in the length unit and back, and the rescale factor's range.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/lengthunit.h"
#include "core/modes.h"
#include "core/project.h"
#include "core/state_block.h"
#include "dialogs/base/validators_data.h"
#include "dialogs/view/scaling_data.h"
#include "support/fixture.h"
#include "support/oracle_halfspace.h"

namespace vx::test {

namespace {

class ScalingData : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    lengthunits();
    sb.scalescr = sb.scalepr = sb.scalepl = 1;
    sb.scalemode = 1;
    sb.rescale = 1;
  }
};

}  // namespace

TEST_F(ScalingData, RadioEntriesMapToScaleModes)
{
  // The first entry is scalemode 1: an untouched OK keeps every mode, and a mode the
  // group does not list opens on the first entry.
  struct Row {
    int stored;
    int entry;
    int back;
  } rows[] = {{0, 1, 0}, {1, 0, 1}, {2, 2, 2}, {7, 0, 1}, {-1, 0, 1}};
  for (const Row& r : rows) {
    sb.scalemode = r.stored;
    ScalingFields f = scaling_copyin();
    EXPECT_EQ(f.entry, r.entry) << r.stored;
    scaling_ok(f);
    EXPECT_EQ(sb.scalemode, r.back) << r.stored;
  }
  EXPECT_EQ(scalingmode(0), 1);
  EXPECT_EQ(scalingmode(1), 0);
  EXPECT_EQ(scalingmode(2), 2);
}

TEST_F(ScalingData, FactorsShowInTheLengthUnitAndStoreInInches)
{
  struct Row {
    int metric;
    double stored;
    const char* shown;
    const char* label;
  } rows[] = {{1, 1, "2.54", " cm."}, {0, 1, "1", " in."}, {1, -0.5, "-1.27", " cm."}, {0, 0, "0", " in."}};
  for (const Row& r : rows) {
    setlengthunit(r.metric);
    sb.scalescr = r.stored;
    sb.scalepr = 2 * r.stored;
    sb.scalepl = 3;
    ScalingFields f = scaling_copyin();
    EXPECT_EQ(fmtreal(f.screen), r.shown);
    EXPECT_EQ(scaling_unitlabel(), r.label);
    // The shown text, typed back, stores the factor again; no range applies.
    ASSERT_TRUE(parsedouble(fmtreal(f.screen), f.screen));
    ASSERT_TRUE(parsedouble(fmtreal(f.printer), f.printer));
    ASSERT_TRUE(parsedouble(fmtreal(f.penplot), f.penplot));
    scaling_ok(f);
    EXPECT_NEAR(sb.scalescr, r.stored, 1e-12) << r.metric;
    EXPECT_NEAR(sb.scalepr, 2 * r.stored, 1e-12) << r.metric;
    EXPECT_NEAR(sb.scalepl, 3, 1e-12) << r.metric;
  }
  // 2.54 typed in centimetres is one inch per unit.
  setlengthunit(1);
  ScalingFields f = scaling_copyin();
  f.printer = 2.54;
  scaling_ok(f);
  EXPECT_NEAR(sb.scalepr, 1, 1e-12);
}

TEST_F(ScalingData, RescaleIsStoredAsTypedWithinItsRange)
{
  struct Row {
    double typed;
    const char* refusal;
  } rows[] = {{0.1, ""},
              {100, ""},
              {0.05, "Value of 0.05 is lower than limit of 0.1"},
              {100.5, "Value of 100.5 is higher than limit of 100"}};
  for (const Row& r : rows) EXPECT_EQ(realrangemsg(r.typed, kRescaleMin, kRescaleMax), r.refusal) << r.typed;
  sb.rescale = 3.5;
  ScalingFields f = scaling_copyin();
  EXPECT_TRUE(f.replot);
  EXPECT_EQ(f.rescale, 3.5);
  f.rescale = 0.1;
  scaling_ok(f);
  EXPECT_EQ(sb.rescale, 0.1);
}

TEST_F(ScalingData, TheLengthUnitSetsItsFactor)
{
  sb.cmperin = 2.54;
  setlengthunit(1);
  EXPECT_EQ(sb.unitfac, 2.54);
  EXPECT_STREQ(lengthunitname(), "cm.");
  setlengthunit(0);
  EXPECT_EQ(sb.unitfac, 1.0);
  EXPECT_STREQ(lengthunitname(), "in.");
}

// The column "Factors for universal mode": a cube of edge 2 (corners at distance sqrt 3
// from its centre) fitted as Universal maximum fits it, 0.96 of the frame's smaller
// half: on an 800 x 600 drawing at 72 pixels an inch 0.96 x 300 / sqrt 3 / 72 =
// 2.3094011 inch per central distance unit; on a letter page with half-inch margins
// 0.96 x 3.75 / sqrt 3 = 2.0784610; on a plotter page of 15200 x 10000 units at 1016
// an inch 0.96 x 5000 / sqrt 3 / 1016 = 2.7276391. In centimetres 2.54 times as much;
// the rescale factor multiplies them; a crystal without corners has none.
TEST_F(ScalingData, UniversalFactorsDrawAsLargeAsUniversalMaximum)
{
  loadCrystal(32, {5, 5, 5, 90, 90, 90}, false, {{1, 0, 0, 1.0}});
  calcxtl();
  ASSERT_EQ(cb.ncorn, 8);
  sb.autocen = 1;
  sb.spherefit = 1;
  sb.fitmarg = 0.96;
  sb.persp = 0;
  sb.drawmode = kDraw2D;
  cb.aspect = 1;
  cb.showaxes = 0;
  sb.drawwh[0] = 800;
  sb.drawwh[1] = 600;
  sb.scrres = 72;
  const double paper[4] = {8.5, 11, 0.5, 0.5};
  std::copy(paper, paper + 4, sb.pspaper);
  sb.plmax[0] = 7600;
  sb.plmax[1] = 5000;
  sb.plunits = 1016;
  const struct {
    int metric;
    double rescale;
    double screen, printer, pen;
  } rows[] = {
      {0, 1, 2.3094011, 2.0784610, 2.7276391},
      {1, 1, 2.3094011 * 2.54, 2.0784610 * 2.54, 2.7276391 * 2.54},
      {0, 0.5, 2.3094011 / 2, 2.0784610 / 2, 2.7276391 / 2},
  };
  for (const auto& r : rows) {
    setlengthunit(r.metric);
    sb.rescale = r.rescale;
    const std::array<double, 3> u = scaling_universal();
    EXPECT_NEAR(u[0], r.screen, 1e-6) << r.metric << " " << r.rescale;
    EXPECT_NEAR(u[1], r.printer, 1e-6) << r.metric << " " << r.rescale;
    EXPECT_NEAR(u[2], r.pen, 1e-6) << r.metric << " " << r.rescale;
  }
  setlengthunit(0);
  sb.rescale = 1;
  EXPECT_EQ(scaling_universaltext(2.3094011), "2.3094");
  EXPECT_EQ(scaling_universaltext(0), "");

  // The screen's factor, typed as the fixed factor, draws the crystal at the scale
  // Universal maximum gives it.
  sb.scalemode = 0;
  double fitted = 0;
  perspset(400, 300, fitted);
  sb.scalemode = 2;
  sb.scalescr = scaling_universal()[0];
  fixedscales();
  EXPECT_NEAR(sb.scrscale, fitted, 1e-9 * fitted);

  clearmodel();
  EXPECT_EQ(scaling_universal(), (std::array<double, 3>{0, 0, 0}));
}

}  // namespace vx::test
