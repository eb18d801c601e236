// Frame units of the output dialogs: conversions both ways, and the resolution field
// of the PICT and raster dialogs.
#include <gtest/gtest.h>

#include <cmath>

#include "core/state_block.h"
#include "output/frameunits.h"
#include "support/fixture.h"

namespace vx::test {

class FrameUnits : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    test::lengthunits();
  }
};

TEST_F(FrameUnits, PenPlotterFrameInEachUnit)
{
  // 4 x 3 inches at offset 1 x 2 inches; 1021 plotter units per inch.
  struct Row {
    int to;
    double expect[4];
  } rows[] = {{kUnitCm, {10.16, 7.62, 2.54, 5.08}}, {kUnitDots, {4084, 3063, 1021, 2042}}, {kUnitInches, {4, 3, 1, 2}}};
  for (const Row& r : rows) {
    double v[4] = {4, 3, 1, 2};
    convertframe(v, 4, kUnitInches, r.to, 1021);
    for (int i = 0; i < 4; i++) EXPECT_NEAR(v[i], r.expect[i], 1e-9) << r.to << " " << i;
    convertframe(v, 4, r.to, kUnitInches, 1021);  // and back
    EXPECT_NEAR(v[0], 4, 1e-12);
    EXPECT_NEAR(v[3], 2, 1e-12);
  }
}

TEST_F(FrameUnits, ResolutionFieldFollowsTheUnit)
{
  // Inches 4 x 3 at 300 dpi, to Dots: 1200 x 900, field 1.
  ResFrame f{4, 3, 300};
  double res = 300;
  convertresframe(f, res, kUnitInches, kUnitDots);
  EXPECT_DOUBLE_EQ(f.across, 1200);
  EXPECT_DOUBLE_EQ(f.down, 900);
  EXPECT_DOUBLE_EQ(f.field, 1);
  // A number typed into the field while Dots is shown has no effect.
  f.field = 77;
  convertresframe(f, res, kUnitDots, kUnitInches);
  EXPECT_DOUBLE_EQ(res, 300);
  EXPECT_DOUBLE_EQ(f.across, 4);
  EXPECT_DOUBLE_EQ(f.field, 300);
  // A resolution typed in Inches, then Centimeters: res takes it, the field shows it / 2.54.
  f.field = 600;
  convertresframe(f, res, kUnitInches, kUnitCm);
  EXPECT_DOUBLE_EQ(res, 600);
  EXPECT_NEAR(f.field, 600 / 2.54, 1e-9);
  EXPECT_NEAR(f.across, 10.16, 1e-9);  // 4 inches shown in Inches stay 4 inches
}

// A stored frame of 4 x 3 inches at 150 dots per inch as each unit shows it, and
// back through the same conversion the dialogs use when the unit changes.
TEST_F(FrameUnits, StoredFrameAsEachUnitShowsIt)
{
  const struct {
    int unit;
    double across, down, field;
  } cases[] = {{kUnitDots, 600, 450, 1}, {kUnitInches, 4, 3, 150}, {kUnitCm, 10.16, 7.62, 150 / 2.54}, {7, 4, 3, 150}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unit);
    const ResFrame f = shownresframe(4, 3, 150, c.unit);
    EXPECT_NEAR(f.across, c.across, 1e-12);
    EXPECT_NEAR(f.down, c.down, 1e-12);
    EXPECT_NEAR(f.field, c.field, 1e-12);
    if (c.unit == 7) continue;
    ResFrame back = f;
    double res = 150;
    convertresframe(back, res, c.unit, kUnitInches);
    EXPECT_NEAR(back.across, 4, 1e-9);
    EXPECT_NEAR(back.down, 3, 1e-9);
    EXPECT_NEAR(res, 150, 1e-9);
  }
}

TEST_F(FrameUnits, FramesUnderOneDotAndResolutionsUnderOneAreRefused)
{
  struct Row {
    double w, h, res;
    const char* msg;
  } rows[] = {
      {1200, 900, 300, nullptr},
      {1, 1, 1, nullptr},
      {0, 900, 300, "The frame must be at least 1 dot across and down"},
      {1200, -3, 300, "The frame must be at least 1 dot across and down"},
      {0.5, 900, 300, "The frame must be at least 1 dot across and down"},
      {1200, 900, 0, "The resolution must be at least 1 dot per inch"},
      {1200, 900, 0.5, "The resolution must be at least 1 dot per inch"},
      {1200, 900, std::nan(""), "The resolution must be at least 1 dot per inch"},
  };
  for (const Row& r : rows) {
    const char* m = framerefusal(r.w, r.h, r.res);
    EXPECT_STREQ(m ? m : "", r.msg ? r.msg : "") << r.w << " " << r.h << " " << r.res;
  }
}

}  // namespace vx::test
