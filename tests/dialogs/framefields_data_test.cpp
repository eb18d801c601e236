// The frame fields of the PICT, raster and movie dialogs without a window: the stored
// frame shown in each unit, unit changes that show the same frame and take the typed
// resolution, the pixel frame the fields stand for, and the frames and resolutions they
// refuse.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/state_block.h"
#include "dialogs/output/framefields_data.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

class FrameFieldsData : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    lengthunits();
    sb.units = kUnitInches;
  }
};

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
constexpr const char* kFrameMsg = "The frame must be at least 1 dot across and down";
constexpr const char* kResMsg = "The resolution must be at least 1 dot per inch";

}  // namespace

// A frame of 4 x 3 inches at 300 dots per inch, as each stored unit code opens it.
TEST_F(FrameFieldsData, OpensInTheStoredUnit)
{
  struct Row {
    int stored, shown;
    double across, down, field;
  } rows[] = {{kUnitDots, kUnitDots, 1200, 900, 1},
              {kUnitInches, kUnitInches, 4, 3, 300},
              {kUnitCm, kUnitCm, 10.16, 7.62, 300 / 2.54},
              {0, kUnitInches, 4, 3, 300},  // no unit stored yet
              {7, kUnitInches, 4, 3, 300}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.stored);
    sb.units = r.stored;
    const FrameFields f = frame_copyin(4, 3, 300);
    EXPECT_EQ(f.unit, r.shown);
    EXPECT_NEAR(f.across, r.across, 1e-9);
    EXPECT_NEAR(f.down, r.down, 1e-9);
    EXPECT_NEAR(f.field, r.field, 1e-9);
  }
}

// Unit changes from a 4 x 3 inch frame at 300 dots per inch: each shows the same frame;
// leaving Inches or Centimeters takes the typed dots per unit into the resolution at
// once, leaving Dots keeps it and ignores the field.
TEST_F(FrameFieldsData, UnitChangesShowTheSameFrameAndTakeTheTypedResolution)
{
  struct Step {
    double typed;  // field typed before the change, kNone for none
    int to;
    double across, down, field, res;  // after the change
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
  } cases[] = {
      {"600 dpi typed in Inches, through Centimeters and Dots",
       {{600, kUnitCm, 10.16, 7.62, 600 / 2.54, 600},
        {kNone, kUnitDots, 2400, 1800, 1, 600},
        {5, kUnitInches, 4, 3, 600, 600}}},
      {"150 dpi typed in Inches",
       {{150, kUnitCm, 10.16, 7.62, 150 / 2.54, 150},
        {kNone, kUnitDots, 600, 450, 1, 150},
        {kNone, kUnitInches, 4, 3, 150, 150}}},
      {"100 dots per cm typed in Centimeters",
       {{kNone, kUnitCm, 10.16, 7.62, 300 / 2.54, 300}, {100, kUnitInches, 4, 3, 254, 254}}},
      {"the same unit again keeps the frame", {{kNone, kUnitInches, 4, 3, 300, 300}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FrameFields f = frame_copyin(4, 3, 300);
    double res = 300;
    for (const Step& s : c.steps) {
      SCOPED_TRACE(s.to);
      if (!std::isnan(s.typed)) f.field = s.typed;
      frame_convert(f, res, s.to);
      EXPECT_EQ(f.unit, s.to);
      EXPECT_NEAR(f.across, s.across, 1e-9);
      EXPECT_NEAR(f.down, s.down, 1e-9);
      EXPECT_NEAR(f.field, s.field, 1e-9);
      EXPECT_NEAR(res, s.res, 1e-9);
    }
  }
}

// The pixel frame and resolution OK writes, and what it refuses, at a resolution of
// 300 dots per inch of the dialog's own.
TEST_F(FrameFieldsData, PixelFrameAndRefusal)
{
  struct Row {
    int unit;
    double across, down, field;
    double w, h, dpi;     // frame_pixels
    const char* refused;  // frame_refusal, "" for none
  } rows[] = {
      {kUnitInches, 4, 3, 300, 1200, 900, 300, ""},
      {kUnitInches, 4, 3, 600, 2400, 1800, 600, ""},   // a new resolution typed
      {kUnitDots, 1200, 900, 55, 1200, 900, 300, ""},  // the field is ignored
      {kUnitCm, 10.16, 7.62, 100, 1016, 762, 254, ""},
      {kUnitInches, 0, 3, 300, 0, 900, 300, kFrameMsg},
      {kUnitInches, 4, -3, 300, 1200, -900, 300, kFrameMsg},
      {kUnitInches, 0.002, 3, 300, 0.6, 900, 300, kFrameMsg},
      {kUnitDots, 0.5, 900, 300, 0.5, 900, 300, kFrameMsg},
      {kUnitInches, 4, 3, 0, 0, 0, 0, kResMsg},
      {kUnitCm, 10, 5, 0.2, 2, 1, 0.508, kResMsg},
      {kUnitCm, 10, 5, 0.3, 3, 1.5, 0.762, kResMsg},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::Message() << r.unit << " " << r.across << " x " << r.down << " @ " << r.field);
    const FrameFields f{r.unit, r.across, r.down, r.field};
    double w, h, dpi;
    frame_pixels(f, 300, w, h, dpi);
    EXPECT_NEAR(w, r.w, 1e-9);
    EXPECT_NEAR(h, r.h, 1e-9);
    EXPECT_NEAR(dpi, r.dpi, 1e-9);
    EXPECT_EQ(frame_refusal(f, 300), r.refused);
  }
  // A field that is not a number is refused too; in Dots the dialog's own resolution counts.
  EXPECT_EQ(frame_refusal({kUnitInches, kNone, 3, 300}, 300), kFrameMsg);
  EXPECT_EQ(frame_refusal({kUnitInches, 4, 3, kNone}, 300), kResMsg);
  EXPECT_EQ(frame_refusal({kUnitDots, 100, 100, 1}, 0.5), kResMsg);
}

// A caller that knows its frame in dots: written as given, whatever the resolution.
TEST_F(FrameFieldsData, FrameInDots)
{
  const FrameFields f = frame_indots(640, 480);
  EXPECT_EQ(f.unit, kUnitDots);
  double w, h, dpi;
  frame_pixels(f, 72, w, h, dpi);
  EXPECT_DOUBLE_EQ(w, 640);
  EXPECT_DOUBLE_EQ(h, 480);
  EXPECT_DOUBLE_EQ(dpi, 72);
  EXPECT_EQ(frame_refusal(f, 72), "");
}

}  // namespace vx::test
