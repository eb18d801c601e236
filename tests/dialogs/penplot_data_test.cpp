// "Pen Plotter (Vector) File" without its window: the frame in each unit, what OK
// stores, and the rectangle the plotter writer receives.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/modes.h"
#include "core/state_block.h"
#include "dialogs/output/penplot_data.h"
#include "files/startup.h"
#include "output/frameunits.h"
#include "output/writers.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

struct Call {
  double x, y, d, a;
};

class PenPlotterOutput : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    initdefaults();
    sb.plunits = 1021;
    sb.plmax[0] = 5182;
    sb.plmax[1] = 3981;
    // 4 x 3 inches at offset 1 x 2 inches.
    sb.plframe[0] = 4;
    sb.plframe[1] = 3;
    sb.plframe[2] = 1;
    sb.plframe[3] = 2;
    writers().plot = [this](double x, double y, double d, double a) { calls.push_back({x, y, d, a}); };
  }
  void TearDown() override
  {
    restorewriters();
    ModelTest::TearDown();
  }
  std::vector<Call> calls;
};

void expectcall(const Call& c, double x, double y, double d, double a)
{
  EXPECT_NEAR(c.x, x, 1e-9);
  EXPECT_NEAR(c.y, y, 1e-9);
  EXPECT_NEAR(c.d, d, 1e-9);
  EXPECT_NEAR(c.a, a, 1e-9);
}

}  // namespace

TEST_F(PenPlotterOutput, CopyInShowsTheFrameInTheStoredUnit)
{
  struct Case {
    int units, shown;
    double frame[4];
  } cases[] = {
      {kUnitInches, kUnitInches, {4, 3, 1, 2}},
      {kUnitCm, kUnitCm, {10.16, 7.62, 2.54, 5.08}},
      {kUnitDots, kUnitDots, {4084, 3063, 1021, 2042}},
      {7, kUnitInches, {4, 3, 1, 2}},  // a unit the radio box lacks shows as Inches
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    sb.units = c.units;
    PenplotFields f = penplot_copyin();
    EXPECT_EQ(f.unit, c.shown);
    for (int i = 0; i < 4; i++) EXPECT_NEAR(f.frame[i], c.frame[i], 1e-9) << i;
  }
  sb.pldest = 1;
  sb.plorient = 0;
  sb.ploutype = 1;
  PenplotFields f = penplot_copyin();
  EXPECT_EQ(f.dest, 1);
  EXPECT_EQ(f.orient, 0);
  EXPECT_EQ(f.outype, 1);
  sb.pldest = 2;
  sb.plorient = -1;
  sb.ploutype = 5;
  f = penplot_copyin();
  EXPECT_EQ(f.dest, 0);
  EXPECT_EQ(f.orient, 0);
  EXPECT_EQ(f.outype, 0);
}

// The writer takes its x offset with the extent across its x axis and its y offset
// with the extent along y: both of one axis come from the same side of the frame.
TEST_F(PenPlotterOutput, OkPassesEachOffsetWithItsOwnExtent)
{
  struct Case {
    int outype, orient, unit;
    Call want;
  } cases[] = {
      {1, 1, kUnitInches, {2042, 1021, 4084, 3063}},  // Landscape
      {1, 0, kUnitInches, {1021, 2042, 3063, 4084}},  // Portrait
      {1, 1, kUnitCm, {2042, 1021, 4084, 3063}},
      {1, 0, kUnitDots, {1021, 2042, 3063, 4084}},
      // Full page: the plotter's whole y, then x extent, whatever the frame.
      {0, 0, kUnitInches, {0, 0, 7962, 10364}},
      {0, 1, kUnitCm, {0, 0, 7962, 10364}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.outype << c.orient << c.unit);
    calls.clear();
    sb.units = c.unit;
    PenplotFields f = penplot_copyin();
    f.outype = c.outype;
    f.orient = c.orient;
    sb.landscape = 1 - c.orient;
    sb.outmode = 0;
    ShowRefusal(penplot_ok(f));
    ASSERT_EQ(calls.size(), 1u);
    expectcall(calls[0], c.want.x, c.want.y, c.want.d, c.want.a);
    EXPECT_EQ(sb.landscape, c.orient);
    EXPECT_EQ(sb.plorient, c.orient);
    EXPECT_EQ(sb.ploutype, c.outype);
    EXPECT_EQ(sb.outmode, kOutPlotter);
    EXPECT_EQ(sb.units, c.unit);
    EXPECT_EQ(ui.count("message"), 0);
  }
}

// Offsets typed in Centimeters are converted like the sizes; the frame is stored in
// inches and the unit is not stored.
TEST_F(PenPlotterOutput, FrameIsStoredInInchesFromEachUnit)
{
  struct Case {
    int unit;
    double typed[4];
  } cases[] = {
      {kUnitCm, {10.16, 5.08, 2.54, 7.62}},
      {kUnitDots, {4084, 2042, 1021, 3063}},
      {kUnitInches, {4, 2, 1, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    sb.units = kUnitInches;
    PenplotFields f = penplot_copyin();
    f.unit = c.unit;
    for (int i = 0; i < 4; i++) f.frame[i] = c.typed[i];
    ShowRefusal(penplot_ok(f));
    const double inches[4] = {4, 2, 1, 3};
    for (int i = 0; i < 4; i++) EXPECT_NEAR(sb.plframe[i], inches[i], 1e-12) << i;
    EXPECT_EQ(sb.units, kUnitInches);
  }
}

TEST_F(PenPlotterOutput, UnitChangeConvertsEveryValue)
{
  sb.units = kUnitInches;
  PenplotFields f = penplot_copyin();
  penplot_units(f, kUnitCm);
  EXPECT_EQ(f.unit, kUnitCm);
  const double cm[4] = {10.16, 7.62, 2.54, 5.08};
  for (int i = 0; i < 4; i++) EXPECT_NEAR(f.frame[i], cm[i], 1e-9);
  penplot_units(f, kUnitDots);
  const double dots[4] = {4084, 3063, 1021, 2042};
  for (int i = 0; i < 4; i++) EXPECT_NEAR(f.frame[i], dots[i], 1e-9);
  penplot_units(f, kUnitInches);
  const double in[4] = {4, 3, 1, 2};
  for (int i = 0; i < 4; i++) EXPECT_NEAR(f.frame[i], in[i], 1e-12);
}

// A frame under one plotter unit, or no plotter units per inch, is refused: nothing
// stored, nothing written, one message.
TEST_F(PenPlotterOutput, FrameUnderOnePlotterUnitIsRefused)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    int outype;
    double across, down;  // in Dots
    double plunits, plmaxx;
    bool refused;
  } cases[] = {
      {1, 1, 1, 1021, 5182, false},   {1, 0.9, 100, 1021, 5182, true}, {1, 100, 0.5, 1021, 5182, true},
      {1, -50, 100, 1021, 5182, true}, {1, nan, 100, 1021, 5182, true}, {1, 100, 100, 0, 5182, true},
      {0, 0, 0, 1021, 5182, false},   {0, 0, 0, 1021, 0, true},       {0, 5, 5, 0.5, 5182, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.outype << " " << c.across << " " << c.down << " " << c.plunits);
    SetUp();
    ui.clear();
    sb.units = kUnitDots;
    sb.plmax[0] = c.plmaxx;
    PenplotFields f = penplot_copyin();
    sb.plunits = c.plunits;
    f.outype = c.outype;
    f.frame[0] = c.across;
    f.frame[1] = c.down;
    sb.outmode = 0;
    EXPECT_EQ(!penplot_refusal(f).empty(), c.refused);
    ShowRefusal(penplot_ok(f));
    EXPECT_EQ(calls.size(), c.refused ? 0u : 1u);
    EXPECT_EQ(ui.count("message"), c.refused ? 1 : 0);
    if (c.refused) {
      EXPECT_EQ(ui.of("message")[0].text, penplot_refusal(f));
      EXPECT_EQ(sb.plframe[0], 4);
      EXPECT_EQ(sb.outmode, 0);
    }
    calls.clear();
  }
}

// What keeps the plotter writer from writing is refused by OK itself, titled Error:
// no plotter chosen, or a blank border that is negative or leaves no room in the frame
// or the full page. Nothing is stored and the writer is not started.
TEST_F(PenPlotterOutput, WhatThePlotterCannotWriteIsRefusedByOk)
{
  const char* const noplotter = "No pen plotter is chosen (Pen Plotter Settings): nothing was written.";
  const char* const noroom = "The blank border leaves no room for the plot: nothing was written.";
  const char* const negative = "The blank border must be 0 or more: nothing was written.";
  struct Case {
    int outype, pltype;
    double border;  // inches; the frame typed is 5 x 3 inches, the full page 10.15 x 7.80
    const char* refusal;
  } cases[] = {
      {1, 2, 1.49, nullptr}, {1, 2, 1.5, noroom},  {1, 2, 3, noroom},   {1, 2, -0.25, negative},
      {1, 0, 0, noplotter},  {0, 2, 3.8, nullptr}, {0, 2, 3.9, noroom}, {0, 0, 0, noplotter},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.outype << " " << c.pltype << " " << c.border);
    SetUp();
    ui.clear();
    sb.units = kUnitInches;
    sb.pltype = c.pltype;
    sb.plborder = c.border;
    sb.outmode = 0;
    PenplotFields f = penplot_copyin();
    f.outype = c.outype;
    f.frame[0] = 5;  // typed: stored only when OK goes through
    ShowRefusal(penplot_ok(f));
    if (c.refusal) {
      EXPECT_EQ(penplot_refusal(f), c.refusal);
      EXPECT_TRUE(calls.empty());
      ASSERT_EQ(ui.said(), std::vector<std::string>{std::string(kRefusalTitle) + "|" + c.refusal});
      EXPECT_EQ(sb.plframe[0], 4);
      EXPECT_EQ(sb.outmode, 0);
    } else {
      EXPECT_EQ(penplot_refusal(f), "");
      EXPECT_EQ(calls.size(), 1u);
      EXPECT_TRUE(ui.said().empty());
      EXPECT_EQ(sb.plframe[0], 5);
    }
    calls.clear();
  }
}

}  // namespace vx::test
