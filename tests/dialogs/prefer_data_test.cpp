// The preferences dialog without its window: what it shows, the unit switch that
// takes effect at once, and what OK stores.
#include <cstdio>
#include <cstdlib>
#include <utility>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/lengthunit.h"
#include "core/state_block.h"
#include "dialogs/output/prefer_data.h"
#include "dialogs/view/stpairs_data.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

class PreferData : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    lengthunits();
    cb.netrad[0] = 0.05;  // screen
    cb.netrad[1] = 0.07;  // printed
    cb.netrad[2] = 0.11;  // plotter
    sb.lstfsize = 10;
    sb.hwgl = 0;
  }
};

}  // namespace

TEST_F(PreferData, FontSizeIsClampedToTheDialogRange)
{
  struct Row {
    int typed, stored;
  };
  const Row rows[] = {{4, 6}, {5, 6}, {6, 6}, {12, 12}, {18, 18}, {19, 18}, {40, 18}, {-3, 6}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.typed);
    PreferFields f = prefer_copyin();
    f.fontsize = r.typed;
    prefer_ok(f);
    EXPECT_EQ(sb.lstfsize, r.stored);
  }
}

TEST_F(PreferData, RadiiShowInTheChosenUnitAndStoreInInches)
{
  PreferFields f = prefer_copyin();
  EXPECT_DOUBLE_EQ(f.screenrad, 0.05);
  EXPECT_DOUBLE_EQ(f.dotrad, 0.07);
  EXPECT_DOUBLE_EQ(f.penrad, 0.11);

  f.screenrad = 9;  // typed, not stored: the unit switch shows the stored radius
  prefer_unit(f, 1);
  EXPECT_EQ(sb.metric, 1);
  EXPECT_DOUBLE_EQ(sb.unitfac, 2.54);
  EXPECT_NEAR(f.screenrad, 0.127, 1e-12);
  EXPECT_NEAR(f.dotrad, 0.07 * 2.54, 1e-12);
  EXPECT_NEAR(f.penrad, 0.11 * 2.54, 1e-12);

  f.screenrad = 0.127;
  f.dotrad = 0.254;
  f.penrad = 2.54;
  prefer_ok(f);
  EXPECT_NEAR(cb.netrad[0], 0.05, 1e-12);
  EXPECT_NEAR(cb.netrad[1], 0.1, 1e-12);
  EXPECT_NEAR(cb.netrad[2], 1.0, 1e-12);
  EXPECT_EQ(sb.metric, 1);
}

TEST_F(PreferData, UnitSwitchStaysWithoutOk)
{
  PreferFields f = prefer_copyin();
  prefer_unit(f, 1);
  // the dialog is cancelled here: nothing else is stored
  EXPECT_EQ(sb.metric, 1);
  EXPECT_DOUBLE_EQ(sb.unitfac, 2.54);
  EXPECT_DOUBLE_EQ(cb.netrad[0], 0.05);
  prefer_unit(f, 0);
  EXPECT_EQ(sb.metric, 0);
  EXPECT_DOUBLE_EQ(sb.unitfac, 1.0);
  EXPECT_DOUBLE_EQ(f.screenrad, 0.05);
}

TEST_F(PreferData, FlagsAndTheNegatedSaveQueryRoundTrip)
{
  struct Row {
    int stored;  // every flag of the model
    bool shownsavequery;
  };
  for (const Row& r : {Row{0, true}, Row{1, false}}) {
    SCOPED_TRACE(r.stored);
    sb.sounds = sb.dblbuf = sb.autocalc = sb.rotquery = r.stored;
    cb.edgesinfaces = cb.showcpedges = r.stored;
    sb.nosave = r.stored;
    PreferFields f = prefer_copyin();
    EXPECT_EQ(f.sounds, r.stored == 1);
    EXPECT_EQ(f.dblbuf, r.stored == 1);
    EXPECT_EQ(f.rotquery, r.stored == 1);
    EXPECT_EQ(f.savequery, r.shownsavequery);
    // each flag turned over by the user
    f.sounds = !f.sounds;
    f.dblbuf = !f.dblbuf;
    f.autocalc = !f.autocalc;
    f.rotquery = !f.rotquery;
    f.edgesinfaces = !f.edgesinfaces;
    f.showcpedges = !f.showcpedges;
    f.savequery = !f.savequery;
    prefer_ok(f);
    const int flipped = 1 - r.stored;
    EXPECT_EQ(sb.sounds, flipped);
    EXPECT_EQ(sb.dblbuf, flipped);
    EXPECT_EQ(sb.autocalc, flipped);
    EXPECT_EQ(sb.rotquery, flipped);
    EXPECT_EQ(cb.edgesinfaces, flipped);
    EXPECT_EQ(cb.showcpedges, flipped);
    EXPECT_EQ(sb.nosave, flipped);
  }
}

TEST_F(PreferData, UnchangedOkStoresWhatWasThere)
{
  cb.rotinc = 15;
  cb.rescinc = 7.5;
  cb.dispinc = 0.25;
  sb.stangle = -4;
  cb.cursorfac = 1.05;
  cb.startmono = 1;
  setlengthunit(1);
  prefer_ok(prefer_copyin());
  EXPECT_EQ(cb.rotinc, 15);
  EXPECT_EQ(cb.rescinc, 7.5);
  EXPECT_EQ(cb.dispinc, 0.25);
  EXPECT_EQ(sb.stangle, -4);
  EXPECT_EQ(cb.cursorfac, 1.05);
  EXPECT_EQ(cb.startmono, 1);
  EXPECT_EQ(sb.metric, 1);
  EXPECT_EQ(sb.lstfsize, 10);
  EXPECT_NEAR(cb.netrad[0], 0.05, 1e-15);
  EXPECT_NEAR(cb.netrad[1], 0.07, 1e-15);
  EXPECT_NEAR(cb.netrad[2], 0.11, 1e-15);
}

// The factor's range is what the right bar's "Rescale (%)" field can use, so that the
// two cannot drift apart: the bar shows the factor in whole percents ("%4.0f") and takes
// steps above 0 up to its largest, which is the factor's largest too.
TEST_F(PreferData, RescalingFactorRangeIsWhatTheRightBarUses)
{
  EXPECT_EQ(kMaxRescaleFactor, kMaxRescaleStep);
  for (double factor : {kMinRescaleFactor, kMaxRescaleFactor}) {
    SCOPED_TRACE(factor);
    char shown[16];
    std::snprintf(shown, sizeof shown, "%4.0f", factor);
    const double step = std::strtod(shown, nullptr);
    EXPECT_EQ(step, factor);
    EXPECT_GT(step, 0.0);
  }
}

// The stereo-pair angle takes the range of "Stereopair Angle", so that the two cannot
// drift apart: both ends taken, nothing beyond stored.
TEST_F(PreferData, StereoAngleRangeIsTheStereoPairDialogs)
{
  EXPECT_EQ(kPreferAngle.lo, kStpairsAngle.lo);
  EXPECT_EQ(kPreferAngle.hi, kStpairsAngle.hi);
  for (const auto& [angle, stored] : {std::pair{90.0, 90.0}, std::pair{-90.0, -90.0}, std::pair{90.5, -90.0}}) {
    PreferFields f = prefer_copyin();
    f.stangle = angle;
    prefer_ok(f);
    EXPECT_EQ(sb.stangle, stored) << angle;
  }
}

TEST_F(PreferData, HardwareOpenGlAsksOnlyWhenItWouldChange)
{
  struct Row {
    int stored;
    bool asks;
    ui::Answer answer;
    int after;
  };
  const Row rows[] = {{0, false, ui::Answer::Yes, 0},
                      {1, false, ui::Answer::Yes, 1},
                      {2, true, ui::Answer::Yes, 1},
                      {2, true, ui::Answer::No, 2}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.stored);
    ui.clear();
    if (r.asks) ui.answers.push_back(r.answer);
    sb.hwgl = r.stored;
    PreferFields f = prefer_copyin();
    f.rotinc = 33;
    prefer_ok(f);
    EXPECT_EQ(ui.count("question"), r.asks ? 1 : 0);
    if (r.asks) {
      EXPECT_EQ(ui.of("question")[0].title, "Warning");
    }
    EXPECT_EQ(sb.hwgl, r.after);
    EXPECT_EQ(cb.rotinc, 33);  // stored whatever the answer
  }
}

}  // namespace vx::test
