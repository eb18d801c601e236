// "Scale Grid" without a window: the colour split into components and packed again,
// the flag, pattern, pen and interval, and a stored pattern outside the choice.
#include <utility>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/state_block.h"
#include "dialogs/view/scgrid_data.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

using ScgridData = ModelTest;

TEST_F(ScgridData, CopyInShowsAndOkStoresEverySetting)
{
  cb.gridon = 5;  // any nonzero value ticks
  sb.colgrid = 3678732;
  sb.gridpat = 6;
  cb.gridpen = -2;
  sb.gridint = 0.25;
  ScgridFields f = scgrid_copyin();
  EXPECT_TRUE(f.show);
  EXPECT_TRUE(f.replot);
  EXPECT_EQ(f.colour.red, 12);
  EXPECT_EQ(f.colour.green, 34);
  EXPECT_EQ(f.colour.blue, 56);
  EXPECT_EQ(f.pattern, 6);
  EXPECT_EQ(f.pen, -2);
  EXPECT_EQ(f.interval, 0.25);
  scgrid_ok(f);
  EXPECT_EQ(cb.gridon, 1);
  EXPECT_EQ(sb.colgrid, 3678732);
  f.show = false;
  f.colour.blue = 0;
  f.pattern = 0;
  f.pen = 40000;
  f.interval = 1000;
  scgrid_ok(f);
  EXPECT_EQ(cb.gridon, 0);
  EXPECT_EQ(sb.colgrid, 12 + 256 * 34);
  EXPECT_EQ(sb.gridpat, 0);
  EXPECT_EQ(cb.gridpen, 40000);
  EXPECT_EQ(sb.gridint, 1000.0);
}

TEST_F(ScgridData, PatternOutsideTheChoiceOpensOnTheNearestEntry)
{
  for (auto [stored, shown] : {std::pair{-1, 0}, std::pair{16, 15}, std::pair{15, 15}}) {
    sb.gridpat = stored;
    scgrid_ok(scgrid_copyin());
    EXPECT_EQ(sb.gridpat, shown) << stored;
  }
}

}  // namespace

}  // namespace vx::test
