// The scaling dialog without its window: the radio order of the scale modes, the fixed
// factors in the length unit and back, and the rescale factor's range.
#include <gtest/gtest.h>

#include "core/lengthunit.h"
#include "core/state_block.h"
#include "dialogs/base/validators_data.h"
#include "dialogs/view/scaling_data.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

class ScalingData : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    sb.cmperin = 2.54;
    sb.unitname[0] = "in.";
    sb.unitname[1] = "cm.";
    setlengthunit(0);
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

}  // namespace vx::test
