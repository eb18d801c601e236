// The reset dialog without its window: the status lines of the current settings and
// of the kept copy, and the Current, Last and Default buttons on sb.sclsave.
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "core/lengthunit.h"
#include "core/state_block.h"
#include "dialogs/view/resetsc_data.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

class ResetscData : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    lengthunits();
  }
  static void settings(int mode, double rescale, double factor, int autocen, double x, double y)
  {
    sb.scalemode = mode;
    sb.rescale = rescale;
    sb.scalescr = sb.scalepr = sb.scalepl = factor;
    sb.autocen = autocen;
    sb.origin[0] = x;
    sb.origin[1] = y;
  }
};

}  // namespace

TEST_F(ResetscData, StatusLines)
{
  struct Row {
    int metric, mode;
    double rescale;
    int autocen;
    double x, y;
    const char* scaling;
    const char* centring;
  } rows[] = {
      {1, 2, 1, 0, 0, 0, "Scaling: Fixed factors (cm./A) -   2.540,  2.540,  2.540, ",
       "Centering: Manual - offsets  0.000 horizontal,  0.000 vertical"},
      {0, 0, 1.5, 1, -1.25, 2, "Scaling: Universal Maximum - Rescale factor:  1.500",
       "Centering: Automatic - offsets -1.250 horizontal,  2.000 vertical"},
      {0, 1, 100, 0, 0, 0, "Scaling: Maximize for each view - Rescale factor: 100.000",
       "Centering: Manual - offsets  0.000 horizontal,  0.000 vertical"},
      {0, 7, 1, 5, 0, 0, "", ""},
      // No fixed buffer: a huge displacement shows in full.
      {0, 1, 1, 0, 1e300, -1e300, "Scaling: Maximize for each view - Rescale factor:  1.000",
       nullptr},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.scaling);
    setlengthunit(r.metric);
    settings(r.mode, r.rescale, 1, r.autocen, r.x, r.y);
    sb.sclsave = {};
    ResetscLines l = resetsc_lines();
    EXPECT_EQ(l.scaling, r.scaling);
    if (r.centring) {
      EXPECT_EQ(l.centring, r.centring);
    } else {
      char big[700];
      std::snprintf(big, sizeof big, "Centering: Manual - offsets %6.3f horizontal, %6.3f vertical", 1e300, -1e300);
      EXPECT_GT(std::string(big).size(), 600u);
      EXPECT_EQ(l.centring, big);
    }
  }
}

TEST_F(ResetscData, CurrentLastAndDefaultOnTheKeptCopy)
{
  setlengthunit(1);
  settings(2, 3, 0.5, 0, 1, 2);
  resetsc_current();
  ResetscLines kept = resetsc_lines();
  EXPECT_EQ(kept.lastscaling, kept.scaling);
  EXPECT_EQ(kept.lastcentring, kept.centring);
  EXPECT_EQ(kept.lastscaling, "Scaling: Fixed factors (cm./A) -   1.270,  1.270,  1.270, ");

  // Interactive changes, then Last: exactly the kept values.
  settings(1, 7, 0.25, 1, -4, 5);
  EXPECT_EQ(resetsc_lines().lastcentring, "Centering: Manual - offsets  1.000 horizontal,  2.000 vertical");
  resetsc_last();
  EXPECT_EQ(sb.scalemode, 2);
  EXPECT_EQ(sb.rescale, 3);
  EXPECT_EQ(sb.scalescr, 0.5);
  EXPECT_EQ(sb.autocen, 0);
  EXPECT_EQ(sb.origin[1], 2);

  // Default: universal, automatic, no displacement, rescale 1; the fixed factors stay
  // and are kept with the rest.
  settings(1, 7, 0.25, 0, -4, 5);
  resetsc_default();
  EXPECT_EQ(sb.scalemode, 0);
  EXPECT_EQ(sb.autocen, 1);
  EXPECT_EQ(sb.origin[0], 0);
  EXPECT_EQ(sb.origin[1], 0);
  EXPECT_EQ(sb.rescale, 1);
  EXPECT_EQ(sb.scalepr, 0.25);
  EXPECT_EQ(sb.sclsave.scalemode, 0);
  EXPECT_EQ(sb.sclsave.autocen, 1);
  EXPECT_EQ(sb.sclsave.scalepr, 0.25);
  EXPECT_EQ(sb.sclsave.origin[0], 0);
}

}  // namespace vx::test
