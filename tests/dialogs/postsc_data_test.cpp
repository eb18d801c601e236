// The PostScript output dialog without its window: what it shows when it opens, the
// change of unit, the rectangle the writer gets, what OK stores and the output state
// it sets, and the frames it refuses.
#include <gtest/gtest.h>

#include <vector>

#include "core/modes.h"
#include "core/state_block.h"
#include "dialogs/output/postsc_data.h"
#include "output/frameunits.h"
#include "output/writers.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

// The device values are copied during the call because OK puts them back once the writer returns;
// read afterwards, they would show the old ones.
struct EpsCall {
  bool bitmap;
  double x, y, w, h;
  double devresx, devresy, devaspect;  // as the writer found them
};

class PostscData : public ModelTest {
protected:
  std::vector<EpsCall> calls;

  void SetUp() override
  {
    ModelTest::SetUp();
    lengthunits();
    sb.psres = 300;
    sb.units = kUnitInches;
    sb.psframe[0] = 4;  // 4 x 3 inches at offset 1 x 2
    sb.psframe[1] = 3;
    sb.psframe[2] = 1;
    sb.psframe[3] = 2;
    sb.pspaper[0] = 8.5;  // page 8.5 x 11, margins 0.25
    sb.pspaper[1] = 11;
    sb.pspaper[2] = 0.25;
    sb.pspaper[3] = 0.25;
    sb.pslandscape = 1;
    sb.dashlength = 0.2;
    // Three values that differ from the 300, 300 and 1 expected during writing, so a test can see
    // both that they were replaced and that they came back.
    sb.devresx = 72;
    sb.devresy = 144;
    sb.devaspect = 2;
    // One recorder serves both writers. The flag is captured by value because it changes with each
    // pass, and the conditional below yields the table entry itself rather than a copy, so the
    // assignment reaches the table.
    for (bool bitmap : {false, true}) {
      auto record = [this, bitmap](double x, double y, double w, double h) {
        calls.push_back({bitmap, x, y, w, h, sb.devresx, sb.devresy, sb.devaspect});
      };
      (bitmap ? writers().epsimage : writers().eps) = record;
    }
  }
  // The recorders point into this fixture, so they are taken out of the table before anything is
  // torn down.
  void TearDown() override
  {
    restorewriters();
    ModelTest::TearDown();
  }
};

}  // namespace

TEST_F(PostscData, OpeningReplacesALowResolutionAndThePrinterCodeAtOnce)
{
  // The limit is strict: 49.9 becomes 300 while 50 is kept. Destination 2 becomes 0, and 0 and 1
  // stay as they are.
  struct Row {
    double psres;
    int psdest;
    double res;
    int dest;
  } rows[] = {{40, 2, 300, 0}, {49.9, 1, 300, 1}, {50, 0, 50, 0}, {600, 2, 600, 0}};
  for (const Row& r : rows) {
    sb.psres = r.psres;
    sb.psdest = r.psdest;
    PostscFields f = postsc_copyin();  // and the dialog is then cancelled
    // Checked in sb although OK was not called: opening alone makes the change, so a Cancel does
    // not undo it.
    EXPECT_DOUBLE_EQ(sb.psres, r.res) << r.psres;
    EXPECT_EQ(sb.psdest, r.dest) << r.psdest;
    EXPECT_EQ(f.dest, r.dest);
  }
  EXPECT_TRUE(calls.empty());
}

TEST_F(PostscData, OpensWithTheFrameInTheStoredUnitAndTheFlags)
{
  // The frame is stored in inches as across, down and the two offsets: at 300 dots per inch 4, 3,
  // 1, 2 show as 1200, 900, 300, 600 dots. A unit code outside the three known ones opens in
  // inches.
  struct Row {
    int units, shown;
    double frame[4];
  } rows[] = {{kUnitDots, kUnitDots, {1200, 900, 300, 600}},
              {kUnitInches, kUnitInches, {4, 3, 1, 2}},
              {kUnitCm, kUnitCm, {10.16, 7.62, 2.54, 5.08}},
              {0, kUnitInches, {4, 3, 1, 2}},  // settings without a unit code
              {7, kUnitInches, {4, 3, 1, 2}}};
  for (const Row& r : rows) {
    sb.units = r.units;
    PostscFields f = postsc_copyin();
    EXPECT_EQ(f.unit, r.shown);
    for (int i = 0; i < 4; i++) EXPECT_NEAR(f.frame[i], r.frame[i], 1e-9) << r.units << " " << i;
  }
  sb.psmono = 1;
  // Any nonzero value has to count as on, hence 5 rather than 1.
  sb.pspreview = 5;
  sb.psbackgr = 0;
  // The orientation box runs opposite to the stored flag: 0 here opens as position 1, and 1 as
  // position 0.
  sb.pslandscape = 0;
  sb.maxmem = 1234;
  sb.psoutype = 1;
  PostscFields f = postsc_copyin();
  EXPECT_FALSE(f.color);
  EXPECT_TRUE(f.preview);
  EXPECT_FALSE(f.background);
  EXPECT_EQ(f.orient, 1);  // Landscape
  EXPECT_EQ(f.maxmem, 1234);
  EXPECT_EQ(f.outype, 1);
  sb.pslandscape = 1;
  EXPECT_EQ(postsc_copyin().orient, 0);  // Portrait
}

TEST_F(PostscData, FullPageIgnoresTheFrameInBothOrientations)
{
  for (int orient : {0, 1}) {
    calls.clear();
    PostscFields f = postsc_copyin();
    f.outype = 0;
    f.orient = orient;
    // In a frame output this size would be refused; for a full page it must neither stop OK nor
    // reach the writer.
    f.frame[0] = -7;  // the frame fields play no part
    ShowRefusal(postsc_ok(f, false));
    ASSERT_EQ(calls.size(), 1u) << orient;
    EXPECT_FALSE(calls[0].bitmap);
    EXPECT_DOUBLE_EQ(calls[0].x, 0);
    EXPECT_DOUBLE_EQ(calls[0].y, 0);
    // The page less a margin on both sides: (8.5 - 2 x 0.25) x 300 = 2400 and (11 - 2 x 0.25) x
    // 300 = 3150. Unlike a typed frame, the page is not turned with the orientation.
    EXPECT_DOUBLE_EQ(calls[0].w, 2400);
    EXPECT_DOUBLE_EQ(calls[0].h, 3150);
  }
}

TEST_F(PostscData, FrameInEachUnitAndOrientation)
{
  // The same frame, 4 x 3 inches at 1 x 2 inches, typed in each unit.
  struct Row {
    // The expected values are x, y, width and height in dots. Orientation 0 passes the offsets
    // 300, 600 and the size 1200, 900 as typed; orientation 1 exchanges the two within both pairs,
    // giving 600, 300 and 900, 1200.
    int unit;
    double frame[4];
    int orient;
    double expect[4];
  } rows[] = {
      {kUnitInches, {4, 3, 1, 2}, 0, {300, 600, 1200, 900}},
      {kUnitInches, {4, 3, 1, 2}, 1, {600, 300, 900, 1200}},
      {kUnitDots, {1200, 900, 300, 600}, 0, {300, 600, 1200, 900}},
      {kUnitCm, {10.16, 7.62, 2.54, 5.08}, 1, {600, 300, 900, 1200}},
  };
  for (const Row& r : rows) {
    calls.clear();
    PostscFields f = postsc_copyin();
    f.outype = 1;
    f.unit = r.unit;
    f.orient = r.orient;
    for (int i = 0; i < 4; i++) f.frame[i] = r.frame[i];
    ShowRefusal(postsc_ok(f, false));
    ASSERT_EQ(calls.size(), 1u);
    const double got[4] = {calls[0].x, calls[0].y, calls[0].w, calls[0].h};
    for (int i = 0; i < 4; i++) EXPECT_NEAR(got[i], r.expect[i], 1e-9) << r.unit << " " << r.orient << " " << i;
    // Stored in inches whatever unit was typed, and not exchanged in orientation 1: the turn is
    // made for the writer alone, so the dialog opens next time with the frame as the user gave it.
    EXPECT_NEAR(sb.psframe[0], 4, 1e-12);
    EXPECT_NEAR(sb.psframe[3], 2, 1e-12);
    EXPECT_EQ(sb.units, r.unit);
    EXPECT_EQ(sb.pslandscape, r.orient == 0 ? 1 : 0);
    EXPECT_EQ(sb.landscape, sb.pslandscape);
  }
}

TEST_F(PostscData, OkSetsTheOutputStateAndRestoresOnlyTheResolutions)
{
  // Set to 0 before each pass, pskind ends at 1 in the first row alone: the vector writer with
  // colour, preview and destination 1.
  struct Row {
    bool bitmap, color, preview;
    int dest;
    int pskind;  // after OK, from 0
  } rows[] = {{false, true, true, 1, 1}, {false, false, true, 0, 0}, {true, true, false, 1, 0}};
  for (const Row& r : rows) {
    calls.clear();
    sb.pskind = 0;
    PostscFields f = postsc_copyin();
    f.color = r.color;
    f.preview = r.preview;
    f.dest = r.dest;
    f.background = true;
    f.maxmem = 777;
    ShowRefusal(postsc_ok(f, r.bitmap));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].bitmap, r.bitmap);
    // While the writer runs, both device resolutions are psres and the aspect is 1; the three
    // checks that follow find the values of SetUp again.
    EXPECT_DOUBLE_EQ(calls[0].devresx, 300);
    EXPECT_DOUBLE_EQ(calls[0].devresy, 300);
    EXPECT_DOUBLE_EQ(calls[0].devaspect, 1);
    EXPECT_DOUBLE_EQ(sb.devresx, 72);
    EXPECT_DOUBLE_EQ(sb.devresy, 144);
    EXPECT_DOUBLE_EQ(sb.devaspect, 2);
    // The dash length of 0.2 inch at 300 dots per inch. It is left in place after OK, unlike the
    // resolutions.
    EXPECT_DOUBLE_EQ(sb.devdash, 60);
    EXPECT_EQ(sb.pskind, r.pskind);
    EXPECT_EQ(sb.psmono, r.color ? 0 : 1);
    EXPECT_EQ(sb.curmono, sb.psmono);
    EXPECT_EQ(sb.pspreview, r.preview ? 1 : 0);
    EXPECT_EQ(sb.psdest, r.dest);
    EXPECT_EQ(sb.psbackgr, 1);
    EXPECT_EQ(sb.maxmem, 777);
    EXPECT_EQ(sb.outmode, kOutEps);
    EXPECT_EQ(sb.devcode, kDevPostScript);  // a real writer sets it back to the screen
  }
}

TEST_F(PostscData, UnitChangeConvertsTheFrameAndReloadsTheMemory)
{
  sb.maxmem = 500;
  PostscFields f = postsc_copyin();
  // Not stored, so the conversion replaces it with the 500 in sb.maxmem: memory typed before a
  // unit change is lost.
  f.maxmem = 99;  // typed, then the unit is changed
  postsc_convert(f, kUnitCm);
  EXPECT_NEAR(f.frame[0], 10.16, 1e-9);
  EXPECT_NEAR(f.frame[3], 5.08, 1e-9);
  EXPECT_EQ(f.unit, kUnitCm);
  EXPECT_EQ(f.maxmem, 500);
  postsc_convert(f, kUnitDots);
  EXPECT_NEAR(f.frame[0], 1200, 1e-9);
  // Back in inches after passing through cm and dots, the frame must match the stored one, so
  // going round the units adds no drift.
  postsc_convert(f, kUnitInches);
  for (int i = 0; i < 4; i++) EXPECT_NEAR(f.frame[i], sb.psframe[i], 1e-12);
  // A resolution under 50 (set meanwhile in the settings) becomes 300 first.
  sb.psres = 40;
  // The fields are in inches here, so the height becomes 3 x 300 = 900 dots; converting with the
  // 40 would have given 120.
  postsc_convert(f, kUnitDots);
  EXPECT_DOUBLE_EQ(sb.psres, 300);
  EXPECT_NEAR(f.frame[1], 900, 1e-9);
}

TEST_F(PostscData, FramesUnderOneDotAreRefusedAndStoreNothing)
{
  // Sizes are compared in dots: 0.001 cm is 0.001 / 2.54 x 300, about 0.12 dot. In the full page
  // row the frame is good, but the page is 0.5 - 2 x 0.25 = 0 inches across.
  struct Row {
    int outype, unit;
    double size[2];
    double paper[2];  // page across, down (margins 0.25)
  } rows[] = {
      {1, kUnitInches, {0, 3}, {8.5, 11}},
      {1, kUnitInches, {4, -3}, {8.5, 11}},
      {1, kUnitDots, {0.5, 900}, {8.5, 11}},
      {1, kUnitCm, {0.001, 5}, {8.5, 11}},
      {0, kUnitInches, {4, 3}, {0.5, 11}},  // the margins leave no page
  };
  for (const Row& r : rows) {
    calls.clear();
    ui.clear();
    sb.pspaper[0] = r.paper[0];
    sb.pspaper[1] = r.paper[1];
    sb.units = kUnitInches;
    sb.psmono = 0;
    PostscFields f = postsc_copyin();
    f.outype = r.outype;
    f.unit = r.unit;
    f.frame[0] = r.size[0];
    f.frame[1] = r.size[1];
    // Black and white would be stored as psmono 1, so the 0 set above proves that a refused OK
    // returns before storing anything.
    f.color = false;
    ASSERT_NE(postsc_refusal(f), "") << r.size[0] << " " << r.size[1];
    ShowRefusal(postsc_ok(f, false));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(sb.psmono, 0);  // nothing stored
    EXPECT_EQ(sb.units, kUnitInches);
    EXPECT_NEAR(sb.psframe[0], 4, 1e-12);
    ASSERT_EQ(ui.count("message"), 1);
    EXPECT_EQ(ui.of("message")[0].title, "Error");
    EXPECT_EQ(ui.of("message")[0].text, postsc_refusal(f));
  }
  // Negative offsets are a frame all the same.
  PostscFields f = postsc_copyin();
  // The limit of one dot applies to the size alone; an offset of -1 inch, or -300 dots, just moves
  // the frame.
  f.outype = 1;
  f.frame[2] = -1;
  EXPECT_EQ(postsc_refusal(f), "");
}

}  // namespace vx::test
