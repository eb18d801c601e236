// "Crystal Axes" without a window: each field shows and stores its own setting (the
// displacement across and up kept with the view state, the rest with the crystal),
// flags stored as 0/1, the colour split and packed again, and a pattern outside the
// choice opening on its nearest entry so that an unchanged OK never stores -1.
#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/packedcolour.h"
#include "core/state_block.h"
#include "dialogs/view/axesunit_data.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

using AxesunitData = ModelTest;

// The settings the dialog edits, as one row of a table.
struct Axes {
  int show, dashed, include, labels, pattern, pen, colour;
  double scale, across, up, frontback, labelscale;
};

void store(const Axes& a)
{
  cb.showaxes = a.show;
  cb.axdashed = a.dashed;
  cb.axinscale = a.include;
  cb.axlabels = a.labels;
  cb.pataxes = a.pattern;
  cb.penaxes = a.pen;
  cb.colaxes = a.colour;
  cb.axscale = a.scale;
  sb.axdisp[0] = a.across;
  sb.axdisp[1] = a.up;
  cb.axdispz = a.frontback;
  cb.axlabscale = a.labelscale;
}

void expectstored(const Axes& a)
{
  EXPECT_EQ(cb.showaxes, a.show);
  EXPECT_EQ(cb.axdashed, a.dashed);
  EXPECT_EQ(cb.axinscale, a.include);
  EXPECT_EQ(cb.axlabels, a.labels);
  EXPECT_EQ(cb.pataxes, a.pattern);
  EXPECT_EQ(cb.penaxes, a.pen);
  EXPECT_EQ(cb.colaxes, a.colour);
  EXPECT_EQ(cb.axscale, a.scale);
  EXPECT_EQ(sb.axdisp[0], a.across);
  EXPECT_EQ(sb.axdisp[1], a.up);
  EXPECT_EQ(cb.axdispz, a.frontback);
  EXPECT_EQ(cb.axlabscale, a.labelscale);
}

// An unchanged OK, twice over: what a data file or the settings may hold comes back as
// the dialog can show it (flags 0/1, the pattern within the choice), nothing else moves.
TEST_F(AxesunitData, UnchangedOkStoresWhatTheDialogShows)
{
  struct Case {
    Axes stored, after;
  } cases[] = {
      // The start-up values: axes hidden, solid, fitted, unlabelled, black pattern 15.
      {{0, 0, 1, 0, 15, 15, 0, 0.5, 0, 0, 0, 1.3}, {0, 0, 1, 0, 15, 15, 0, 0.5, 0, 0, 0, 1.3}},
      // (12, 34, 56) packs to 3678732; any nonzero flag ticks its box and comes back 1.
      {{7, -1, 0, 2, 3, -40, 3678732, -2.25, 1e6, -0.125, 3.5, 10},
       {1, 1, 0, 1, 3, -40, 3678732, -2.25, 1e6, -0.125, 3.5, 10}},
      {{1, 1, 1, 1, -1, 123456, 0xFFFFFF, 0, -7.5, 8.25, -1e-3, 0.1},
       {1, 1, 1, 1, 0, 123456, 0xFFFFFF, 0, -7.5, 8.25, -1e-3, 0.1}},
      {{0, 0, 0, 0, 16, 0, rgbpack(255, 0, 128), 1e9, 0, 0, 0, 2},
       {0, 0, 0, 0, 15, 0, rgbpack(255, 0, 128), 1e9, 0, 0, 0, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.colour);
    store(c.stored);
    for (int pass = 0; pass < 2; pass++) axesunit_ok(axesunit_copyin());
    expectstored(c.after);
  }
}

// Every field goes to its own setting: each case changes one and the rest stay.
TEST_F(AxesunitData, EachFieldStoresItsOwnSetting)
{
  const Axes base{0, 0, 1, 0, 15, 15, rgbpack(1, 2, 3), 0.5, 0.25, -0.75, 1.5, 1.3};
  struct Case {
    const char* field;
    void (*edit)(AxesunitFields&);
    void (*expect)(Axes&);
  } cases[] = {
      {"show", [](AxesunitFields& f) { f.show = true; }, [](Axes& a) { a.show = 1; }},
      {"dashed", [](AxesunitFields& f) { f.dashed = true; }, [](Axes& a) { a.dashed = 1; }},
      {"include", [](AxesunitFields& f) { f.include = false; }, [](Axes& a) { a.include = 0; }},
      {"labels", [](AxesunitFields& f) { f.labels = true; }, [](Axes& a) { a.labels = 1; }},
      {"pattern", [](AxesunitFields& f) { f.pattern = 4; }, [](Axes& a) { a.pattern = 4; }},
      {"pen", [](AxesunitFields& f) { f.pen = -9; }, [](Axes& a) { a.pen = -9; }},
      {"red", [](AxesunitFields& f) { f.colour.red = 200; }, [](Axes& a) { a.colour = rgbpack(200, 2, 3); }},
      {"green", [](AxesunitFields& f) { f.colour.green = 200; }, [](Axes& a) { a.colour = rgbpack(1, 200, 3); }},
      {"blue", [](AxesunitFields& f) { f.colour.blue = 200; }, [](Axes& a) { a.colour = rgbpack(1, 2, 200); }},
      {"scale", [](AxesunitFields& f) { f.scale = 3; }, [](Axes& a) { a.scale = 3; }},
      {"horizontal", [](AxesunitFields& f) { f.horizontal = -4; }, [](Axes& a) { a.across = -4; }},
      {"vertical", [](AxesunitFields& f) { f.vertical = 6; }, [](Axes& a) { a.up = 6; }},
      {"front-back", [](AxesunitFields& f) { f.frontback = -8; }, [](Axes& a) { a.frontback = -8; }},
      {"label scale", [](AxesunitFields& f) { f.labelscale = 0.1; }, [](Axes& a) { a.labelscale = 0.1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    store(base);
    AxesunitFields f = axesunit_copyin();
    EXPECT_TRUE(f.replot);
    EXPECT_EQ(f.colour.red, 1);
    EXPECT_EQ(f.colour.green, 2);
    EXPECT_EQ(f.colour.blue, 3);
    EXPECT_EQ(f.horizontal, 0.25);
    EXPECT_EQ(f.vertical, -0.75);
    c.edit(f);
    axesunit_ok(f);
    Axes want = base;
    c.expect(want);
    expectstored(want);
  }
}

}  // namespace

}  // namespace vx::test
