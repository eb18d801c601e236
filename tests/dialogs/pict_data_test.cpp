// The PICT output dialog without its window: the frame and resolution in each unit,
// the pixel frame, depth and writer OK chooses, and the frames it refuses (the change
// of unit is the frame fields', framefields_data_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/modes.h"
#include "core/state_block.h"
#include "dialogs/output/pict_data.h"
#include "output/frameunits.h"
#include "output/writers.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

// Filled by the lambdas in SetUp at the moment a writer is called, so the last three fields keep
// the screen resolution and centre that were in force during the call, even if sb changes
// afterwards.
struct PictCall {
  std::string kind;  // "bitmap" or "vector"
  int clipboard;
  double w, h;
  // Stays 0 for a vector call, since that writer is given no depth.
  int bits;
  double scrres;  // as the writer found it
  double xcen, ycen;
};

class PictData : public ModelTest {
protected:
  std::vector<PictCall> calls;

  void SetUp() override
  {
    ModelTest::SetUp();
    lengthunits();
    // 300 dots per inch over 4 x 3 inches make 1200 x 900 pixels. The screen resolution starts at
    // a different value, 72, so that a test can tell whether the PICT's resolution had replaced it
    // when the writer ran.
    sb.pictres = 300;
    sb.pictsize[0] = 4;
    sb.pictsize[1] = 3;
    sb.units = kUnitInches;
    sb.scrres = 72;
    sb.drawmode = kDraw2D;
    writers().bitmappict = [this](int clip, float w, float h, int bits) {
      calls.push_back({"bitmap", clip, w, h, bits, sb.scrres, sb.xcen, sb.ycen});
    };
    writers().vectorpict = [this](int clip, double w, double h) {
      calls.push_back({"vector", clip, w, h, 0, sb.scrres, sb.xcen, sb.ycen});
    };
  }
  // The recorders hold this fixture's address, so the real writers must be back in the table
  // before the fixture is destroyed.
  void TearDown() override
  {
    restorewriters();
    ModelTest::TearDown();
  }
};

}  // namespace

TEST_F(PictData, OpensWithTheFrameAndResolutionOfTheStoredUnit)
{
  // The resolution field is counted per unit: 300 per inch, 300 / 2.54 or about 118.11 per cm, and
  // 1 when the unit is the dot itself. The frame is stored in inches, so 4 shows as 4 x 300 = 1200
  // dots or 4 x 2.54 = 10.16 cm.
  struct Row {
    int units;
    double across, down, field;
  } rows[] = {{kUnitDots, 1200, 900, 1}, {kUnitInches, 4, 3, 300}, {kUnitCm, 10.16, 7.62, 300 / 2.54}};
  for (const Row& r : rows) {
    sb.units = r.units;
    PictFields f = pict_copyin();
    EXPECT_EQ(f.frame.unit, r.units);
    EXPECT_NEAR(f.frame.across, r.across, 1e-9) << r.units;
    EXPECT_NEAR(f.frame.down, r.down, 1e-9) << r.units;
    EXPECT_NEAR(f.frame.field, r.field, 1e-9) << r.units;
  }
  // The colour switch is stored the other way round, so pictmono 1 must open as color 0; the
  // nonzero patoff 32 opens as patterns 1.
  sb.pictmono = 1;
  sb.patoff = 32;
  sb.pictdest = 1;
  sb.pictdepth = 1;
  PictFields f = pict_copyin();
  EXPECT_EQ(f.color, 0);
  EXPECT_EQ(f.patterns, 1);
  EXPECT_EQ(f.dest, 1);
  EXPECT_EQ(f.depth, 1);
  EXPECT_EQ(pict_title(), "PICT File/Clipboard");
}

TEST_F(PictData, OkPixelFrameAndResolutionByUnit)
{
  // The first four members are typed, the rest expected. In the cm row 100 dots per cm become 100
  // x 2.54 = 254 per inch, and 10.16 x 100 = 1016 pixels. In the Dots row the size in inches comes
  // from the stored resolution: 1200 / 300 = 4.
  struct Row {
    int unit;
    double across, down, field;
    double res, w, h, inches[2];
  } rows[] = {
      {kUnitInches, 4, 3, 300, 300, 1200, 900, {4, 3}},
      {kUnitInches, 4, 3, 600, 600, 2400, 1800, {4, 3}},          // a new resolution typed, OK at once
      {kUnitDots, 1200, 900, 55, 300, 1200, 900, {4, 3}},        // the field is ignored
      {kUnitCm, 10.16, 7.62, 100, 254, 1016, 762, {4, 3}},
  };
  for (const Row& r : rows) {
    calls.clear();
    // OK stores the resolution of its row, and the Dots row falls back on the stored one, so it is
    // set afresh on each pass; otherwise that row would divide by the 600 left by the row before.
    sb.pictres = 300;
    PictFields f = pict_copyin();
    f.type = 1;
    f.frame.unit = r.unit;
    f.frame.across = r.across;
    f.frame.down = r.down;
    f.frame.field = r.field;
    ShowRefusal(pict_ok(f));
    ASSERT_EQ(calls.size(), 1u) << r.unit;
    EXPECT_NEAR(sb.pictres, r.res, 1e-9);
    // The bitmap writer takes its size as float, hence a wider tolerance here than for the values
    // kept as double.
    EXPECT_NEAR(calls[0].w, r.w, 1e-3);
    EXPECT_NEAR(calls[0].h, r.h, 1e-3);
    EXPECT_NEAR(calls[0].scrres, r.res, 1e-9);  // the picture is drawn at its resolution
    EXPECT_NEAR(sb.pictsize[0], r.inches[0], 1e-9);
    EXPECT_NEAR(sb.pictsize[1], r.inches[1], 1e-9);
    EXPECT_NEAR(calls[0].xcen, r.w / 2, 1e-9);  // the picture centred in the frame
    EXPECT_NEAR(calls[0].ycen, r.h / 2, 1e-9);
    EXPECT_EQ(sb.units, r.unit);
  }
}

TEST_F(PictData, WriterAndBitsByColourDepthAndDrawMode)
{
  // Type 1 asks for a bitmap and 0 for a vector picture. Depth 0 means 16 bits and depth 1 means
  // 32, except for black and white in 2D, where depth 1 still gives a single bit.
  struct Row {
    int drawmode, type, color, depth, dest;
    const char* kind;
    int bits;
  } rows[] = {
      {kDraw2D, 1, 0, 1, 0, "bitmap", 1},   // B/w in 2D: one bit whatever the depth
      {kDraw2D, 1, 1, 0, 1, "bitmap", 16},
      {kDraw2D, 1, 1, 1, 0, "bitmap", 32},
      {kDraw2D, 0, 1, 1, 1, "vector", 0},
      {kDrawGL, 1, 0, 0, 0, "bitmap", 16},  // B/w in OpenGL: the colour depth
      {kDrawGL, 1, 0, 1, 1, "bitmap", 32},
  };
  for (const Row& r : rows) {
    calls.clear();
    sb.drawmode = r.drawmode;
    PictFields f = pict_copyin();
    f.type = r.type;
    f.color = r.color;
    f.depth = r.depth;
    f.dest = r.dest;
    ShowRefusal(pict_ok(f));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, r.kind) << r.drawmode << r.type << r.color << r.depth;
    EXPECT_EQ(calls[0].clipboard, r.dest);
    // A row with 0 bits expects the vector writer, which has no depth to compare.
    if (r.bits) {
      EXPECT_EQ(calls[0].bits, r.bits) << r.drawmode << r.color << r.depth;
    }
    EXPECT_EQ(sb.curmono, r.color ? 0 : 1);
    EXPECT_EQ(sb.pictmono, r.color ? 0 : 1);
    EXPECT_EQ(sb.pictdepth, r.depth);
    EXPECT_EQ(sb.pictdest, r.dest);
  }
  // The messages are not cleared between rows, so this covers the whole table: none of these
  // combinations may bring up a box.
  EXPECT_EQ(ui.count("message"), 0);
}

TEST_F(PictData, MetafileInOpenGLIsToldAndWrittenAsABitmap)
{
  sb.drawmode = kDrawGLStereo;
  PictFields f = pict_copyin();
  f.type = 0;
  ShowRefusal(pict_ok(f));
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].kind, "bitmap");
  // The stored choice is still the vector type; the change to a bitmap applies to this output and
  // does not overwrite what the user picked.
  EXPECT_EQ(sb.picttype, 0);
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].title, "");
  EXPECT_EQ(ui.of("message")[0].text, "Only bitmap PICTS can be written in 3D mode");
}

TEST_F(PictData, FramesUnderOnePixelAndResolutionsUnderOneAreRefused)
{
  // Sizes are judged in dots after conversion: 0.002 inch x 300 is 0.6 dot, under one. The cm row
  // has a frame of 2 x 1 dots, which would pass, but its resolution of 0.2 per cm is 0.2 x 2.54 =
  // 0.508 per inch, under one.
  struct Row {
    int unit;
    double across, down, field;
  } rows[] = {{kUnitInches, 0, 3, 300},   {kUnitInches, 4, -3, 300}, {kUnitInches, 4, 3, 0},
              {kUnitDots, 0.5, 900, 300}, {kUnitCm, 10, 5, 0.2},     {kUnitInches, 0.002, 3, 300}};
  for (const Row& r : rows) {
    calls.clear();
    ui.clear();
    sb.pictres = 300;
    // The stored type is 0 while the fields say 1, so a value stored before the refusal would show
    // in the check after OK.
    sb.picttype = 0;
    PictFields f = pict_copyin();
    f.type = 1;
    f.frame.unit = r.unit;
    f.frame.across = r.across;
    f.frame.down = r.down;
    f.frame.field = r.field;
    ASSERT_NE(pict_refusal(f), "") << r.unit << " " << r.across << " " << r.field;
    ShowRefusal(pict_ok(f));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(sb.picttype, 0);
    EXPECT_DOUBLE_EQ(sb.pictres, 300);
    ASSERT_EQ(ui.count("message"), 1);
    EXPECT_EQ(ui.of("message")[0].title, "Error");
  }
}

}  // namespace vx::test
