// The raster output dialog without its window: what it shows for each unit and pixel
// size, its labels and hidden choices, the pixel frame and output state of OK, the
// OpenGL width limit, and the frames it refuses.
#include <gtest/gtest.h>

#include <vector>

#include "core/modes.h"
#include "core/state_block.h"
#include "dialogs/output/raster_data.h"
#include "output/frameunits.h"
#include "output/writers.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

// Taken inside the writer call, because raster_ok puts scrres, devresx and outbusy back before it
// returns and a test could not see their values afterwards.
struct RasterCall {
  double w, h;
  int bits;
  double scrres, devresx;  // as the writer found them
  int outbusy, curmono;
};

class RasterData : public ModelTest {
protected:
  std::vector<RasterCall> calls;

  void SetUp() override
  {
    ModelTest::SetUp();
    lengthunits();
    // The frame is kept in inches: 4 by 3 at 300 pixels per inch is 1200 by 900 pixels, the base
    // of the expected numbers below.
    sb.rastres = 300;
    sb.rastsize[0] = 4;
    sb.rastsize[1] = 3;
    sb.rastbits = 24;
    sb.units = kUnitInches;
    // The two resolutions differ from each other and from rastres, so that a value not switched
    // for the writer, or not restored after it, shows up.
    sb.scrres = 72;
    sb.devresx = 600;
    sb.dashlength = 0.2;
    sb.glmaxwh[0] = 2048;
    sb.glmaxwh[1] = 2048;
    sb.drawmode = kDraw2D;
    writers().raster = [this](double w, double h, int bits) {
      calls.push_back({w, h, bits, sb.scrres, sb.devresx, sb.outbusy, sb.curmono});
    };
  }
  void TearDown() override
  {
    // The writer set in SetUp holds this fixture's address, so it must not stay in place once the
    // fixture is gone.
    restorewriters();
    ModelTest::TearDown();
  }
};

}  // namespace

TEST_F(RasterData, OpensWithThePixelSizeFrameAndScreenDepth)
{
  // The index is the position among the pixel size choices; depths 0 and 32, which have no choice
  // of their own, open on the last one, 24 bits.
  struct Bits {
    int rastbits, index;
  } bits[] = {{1, 0}, {8, 1}, {16, 2}, {24, 3}, {32, 3}, {0, 3}};
  for (const Bits& b : bits) {
    sb.rastbits = b.rastbits;
    EXPECT_EQ(raster_copyin(24).pixsize, b.index) << b.rastbits;
  }
  // The field is pixels per unit: 4 inches are 10.16 cm, and 300 per inch becomes 300 / 2.54 =
  // 118.11 per cm. In dots it is 1.
  struct Unit {
    int units;
    double across, down, field;
  } units[] = {{kUnitDots, 1200, 900, 1}, {kUnitInches, 4, 3, 300}, {kUnitCm, 10.16, 7.62, 300 / 2.54}};
  for (const Unit& u : units) {
    sb.units = u.units;
    RasterFields f = raster_copyin(24);
    EXPECT_NEAR(f.frame.across, u.across, 1e-9) << u.units;
    EXPECT_NEAR(f.frame.down, u.down, 1e-9) << u.units;
    EXPECT_NEAR(f.frame.field, u.field, 1e-9) << u.units;
  }
  struct Depth {
    int screen, recorded;
    bool eight;  // the 8-bit choice shown
  } depths[] = {{8, 8, true}, {4, 4, false}, {16, 32, false}, {24, 32, false}, {32, 32, false}};
  for (const Depth& d : depths) {
    // Called for its side effect: raster_choiceshown is given no depth and relies on the state
    // this call leaves, so the order matters.
    raster_copyin(d.screen);
    EXPECT_EQ(sb.scrdepth, d.recorded) << d.screen;
    EXPECT_EQ(raster_choiceshown(1), d.eight) << d.screen;
    EXPECT_FALSE(raster_choiceshown(2));
    EXPECT_TRUE(raster_choiceshown(0));
    EXPECT_TRUE(raster_choiceshown(3));
  }
}

TEST_F(RasterData, TitleAndScreenResolutionLabel)
{
  // Resolutions are rounded to the nearest whole number: 95.5 gives 96, and 72 / 2.54 = 28.35
  // gives 28.
  EXPECT_EQ(raster_title(), "PNG Raster (Bitmap) File");
  struct Row {
    int metric;
    double scrres;
    const char* label;
  } rows[] = {{0, 72, "Current screen resolution (dots per in.): 72"},
              {1, 72, "Current screen resolution (dots per cm.): 28"},
              {0, 95.5, "Current screen resolution (dots per in.): 96"},
              {1, 96, "Current screen resolution (dots per cm.): 38"}};
  for (const Row& r : rows) {
    sb.metric = r.metric;
    sb.scrres = r.scrres;
    EXPECT_EQ(raster_reslabel(), r.label);
  }
}

TEST_F(RasterData, OkPixelFrameResolutionAndOutputState)
{
  // w and h are the pixels the writer should get, res is per inch whatever the unit, and inches0
  // is the stored width. For the cm row, 10 cm at 100 per cm is 1000 pixels, res is 100 * 2.54 =
  // 254 and the width 3.937 inches.
  struct Row {
    int unit, pixsize;
    double across, down, field;
    double w, h, res, inches0;
    int bits, curmono;
  } rows[] = {
      {kUnitInches, 3, 4, 3, 300, 1200, 900, 300, 4, 24, 0},
      {kUnitDots, 0, 1200, 900, 55, 1200, 900, 300, 4, 1, 1},  // the field is ignored
      {kUnitCm, 1, 10, 5, 100, 1000, 500, 254, 10 / 2.54, 8, 0},
      {kUnitInches, 2, 4, 3, 300, 1200, 900, 300, 4, 16, 0},  // a hidden 16-bit choice is kept
  };
  for (const Row& r : rows) {
    calls.clear();
    // A dots frame takes its resolution from here, and the cm row leaves 254 behind, so without
    // the reset a row's result would depend on the one before it.
    sb.rastres = 300;
    RasterFields f = raster_copyin(24);
    f.frame.unit = r.unit;
    f.pixsize = r.pixsize;
    f.frame.across = r.across;
    f.frame.down = r.down;
    f.frame.field = r.field;
    f.patterns = 1;
    f.maxmem = 321;
    EXPECT_FALSE(raster_ok(f));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NEAR(calls[0].w, r.w, 1e-9) << r.unit;
    EXPECT_NEAR(calls[0].h, r.h, 1e-9) << r.unit;
    EXPECT_EQ(calls[0].bits, r.bits);
    EXPECT_NEAR(calls[0].scrres, r.res, 1e-9);
    EXPECT_NEAR(calls[0].devresx, r.res, 1e-9);
    EXPECT_EQ(calls[0].outbusy, 1);
    EXPECT_EQ(calls[0].curmono, r.curmono);
    EXPECT_NEAR(sb.rastres, r.res, 1e-9);
    EXPECT_NEAR(sb.rastsize[0], r.inches0, 1e-9);
    EXPECT_EQ(sb.rastbits, r.bits);
    EXPECT_EQ(sb.rastfmt, 4);
    EXPECT_EQ(sb.patoff, 32);
    EXPECT_EQ(sb.maxmem, 321);
    EXPECT_EQ(sb.units, r.unit);
    EXPECT_DOUBLE_EQ(sb.scrres, 72);  // restored
    EXPECT_DOUBLE_EQ(sb.devresx, 600);
    EXPECT_EQ(sb.outbusy, 0);
    // Dash lengths are in pixels, 300 * 0.2 = 60, and unlike the two resolutions they keep the
    // raster's value after OK.
    EXPECT_NEAR(sb.devdash, r.res * 0.2, 1e-9);
    EXPECT_NEAR(sb.scrdash, r.res * 0.2, 1e-9);
    EXPECT_EQ(sb.landscape, 1);
  }
}

TEST_F(RasterData, OpenGLWidthLimit)
{
  // The width is rounded before it is compared with glmaxwh[0]: 2048.49 counts as 2048 and passes,
  // 2048.5 counts as 2049 and is refused. Outside OpenGL mode 5000 passes.
  struct Row {
    int drawmode;
    double across;  // pixels
    int result;
  } rows[] = {{kDrawGL, 2049, 0}, {kDrawGL, 2048, 1}, {kDrawGL, 2048.5, 0}, {kDrawGL, 2048.49, 1}, {kDraw2D, 5000, 1}};
  for (const Row& r : rows) {
    calls.clear();
    ui.clear();
    sb.drawmode = r.drawmode;
    RasterFields f = raster_copyin(24);
    f.frame.unit = kUnitDots;
    f.frame.across = r.across;
    f.frame.down = 100;
    const Refusal why = raster_ok(f);
    ShowRefusal(why);
    EXPECT_EQ(why ? 0 : 1, r.result) << r.across;
    EXPECT_EQ(calls.size(), static_cast<size_t>(r.result));
    // The width is stored in inches, 2049 / 300 = 6.83, so the dialog would open again on the
    // refused size.
    EXPECT_NEAR(sb.rastsize[0], r.across / 300, 1e-9);  // stored either way
    if (r.result == 0) {
      ASSERT_EQ(ui.count("message"), 1);
      EXPECT_EQ(ui.of("message")[0].title, "Error");
      // The message gives the rounded width; cut off instead, 2048.5 would read as 2048 being
      // greater than 2048.
      EXPECT_EQ(ui.of("message")[0].text, "Width of " + std::to_string(static_cast<long>(r.across + 0.5)) +
                                              " pixels is greater than the Mac OpenGL limit of 2048 pixels - "
                                              "please choose a smaller frame size");
    }
  }
}

TEST_F(RasterData, FramesUnderOnePixelAreRefusedAndStoreNothing)
{
  // The fourth row is 0.001 * 300 = 0.3 pixels wide. The last comes to 3 by 1.5 pixels, but at 0.3
  // * 2.54 = 0.762 pixels per inch, and is refused too.
  struct Row {
    int unit, pixsize;
    double across, down, field;
  } rows[] = {{kUnitDots, 0, 0, 100, 1}, {kUnitDots, 0, 7, -1, 1}, {kUnitInches, 3, 4, 3, 0},
              {kUnitInches, 0, 0.001, 3, 300}, {kUnitCm, 3, 10, 5, 0.3}};
  for (const Row& r : rows) {
    calls.clear();
    ui.clear();
    RasterFields f = raster_copyin(24);
    f.frame.unit = r.unit;
    f.pixsize = r.pixsize;
    f.frame.across = r.across;
    f.frame.down = r.down;
    f.frame.field = r.field;
    ASSERT_NE(raster_refusal(f), "") << r.across << " " << r.down << " " << r.field;
    const Refusal why = raster_ok(f);
    ShowRefusal(why);
    EXPECT_TRUE(why);
    EXPECT_TRUE(calls.empty());
    // These still hold the SetUp values, as the loop never resets them; a stored pixsize 0 would
    // have left 1 here, and a stored dots or cm row another unit.
    EXPECT_EQ(sb.rastbits, 24);
    EXPECT_DOUBLE_EQ(sb.rastres, 300);
    EXPECT_EQ(sb.units, kUnitInches);
    ASSERT_EQ(ui.count("message"), 1);
    EXPECT_EQ(ui.of("message")[0].title, "Error");
  }
}

}  // namespace vx::test
