// Crystal colours without a window: the list lines, the line selected after a fill,
// a line chosen loading its crystal's stored colour (and no line changing nothing),
// and where a pick or OK stores the row.
#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/packedcolour.h"
#include "dialogs/view/xtlcols_data.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

using CrystalColours = ModelTest;

void threecrystals()
{
  cb.nxtl = 3;
  cb.xtlcolor(1) = rgbpack(12, 34, 56);
  cb.xtlcolor(2) = rgbpack(0, 255, 7);
  cb.xtlcolor(3) = rgbpack(100, 200, 250);
  cb.xtlcolor(4) = rgbpack(1, 1, 1);
}

}  // namespace

TEST_F(CrystalColours, OneLinePerCrystalWithItsComponents)
{
  threecrystals();
  cb.curitem = 2;
  XtlcolsFields f = xtlcols_copyin();
  EXPECT_EQ(cb.curitem, 0);
  EXPECT_EQ(f.red, 12);
  EXPECT_EQ(f.green, 34);
  EXPECT_EQ(f.blue, 56);
  const std::vector<std::string> want = {"   1    12   34   56", "   2     0  255    7", "   3   100  200  250"};
  EXPECT_EQ(xtlcols_lines(), want);
  cb.nxtl = 0;
  EXPECT_TRUE(xtlcols_lines().empty());
}

TEST_F(CrystalColours, TheSelectionAfterAFillStaysOnAListedCrystal)
{
  const struct {
    int nxtl, curitem, line, curitemafter;
  } cases[] = {{3, 2, 2, 2}, {3, 3, 0, 0}, {3, -1, 0, 0}, {1, 0, 0, 0}, {0, 0, -1, 0}, {0, 4, -1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nxtl << " crystals, line " << c.curitem);
    cb.nxtl = c.nxtl;
    cb.curitem = c.curitem;
    EXPECT_EQ(xtlcols_listselection(), c.line);
    EXPECT_EQ(cb.curitem, c.curitemafter);
  }
}

// A chosen line loads its crystal's stored colour; the fields typed for the crystal
// before are dropped, not stored. An event without a line changes nothing.
TEST_F(CrystalColours, ChoosingALineLoadsItsStoredColour)
{
  threecrystals();
  XtlcolsFields f = xtlcols_copyin();
  ASSERT_TRUE(xtlcols_select(1, f));
  EXPECT_EQ(cb.curitem, 1);
  f = {10, 20, 30};  // typed for crystal 2
  ASSERT_TRUE(xtlcols_select(2, f));
  EXPECT_EQ(cb.curitem, 2);
  EXPECT_EQ(f.red, 100);
  EXPECT_EQ(f.green, 200);
  EXPECT_EQ(f.blue, 250);
  EXPECT_EQ(cb.xtlcolor(2), rgbpack(0, 255, 7));
  for (int line : {-1, 3, 20}) {
    XtlcolsFields g{7, 8, 9};
    EXPECT_FALSE(xtlcols_select(line, g)) << line;
    EXPECT_EQ(g.red, 7);
    EXPECT_EQ(cb.curitem, 2);
  }
}

TEST_F(CrystalColours, TheRowIsStoredIntoTheSelectedCrystal)
{
  threecrystals();
  XtlcolsFields f = xtlcols_copyin();
  ASSERT_TRUE(xtlcols_select(2, f));
  xtlcols_store({1, 2, 3});
  EXPECT_EQ(cb.xtlcolor(3), rgbpack(1, 2, 3));
  EXPECT_EQ(cb.xtlcolor(1), rgbpack(12, 34, 56));
  EXPECT_EQ(cb.xtlcolor(2), rgbpack(0, 255, 7));
  // Without crystals nothing is listed and the row goes to crystal 1.
  cb.nxtl = 0;
  f = xtlcols_copyin();
  EXPECT_EQ(xtlcols_listselection(), -1);
  xtlcols_store({4, 5, 6});
  EXPECT_EQ(cb.xtlcolor(1), rgbpack(4, 5, 6));
  EXPECT_EQ(xtlcols_maincolour(), (Rgb{4, 5, 6}));
}

}  // namespace vx::test
