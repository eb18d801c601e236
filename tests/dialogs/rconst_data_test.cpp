// The forms list of the growth-rate constants without a window: its lines for the
// forms of all crystals and the row a fill selects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "dialogs/zones/rconst_data.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

// Main crystal: {100} and {-1 1 0}; crystal 2: {210}; crystal 3: {111}.
void threecrystals()
{
  const int hkl[4][3] = {{1, 0, 0}, {-1, 1, 0}, {2, 1, 0}, {1, 1, 1}};
  for (int k = 1; k <= 4; k++)
    for (int i = 1; i <= 3; i++) cb.formhkl(k, i) = hkl[k - 1][i - 1];
  cb.nform = 4;
  cb.nxtl = 3;
  cb.formfirst(1) = 1;
  cb.formlast(1) = 2;
  cb.formfirst(2) = 3;
  cb.formlast(2) = 3;
  cb.formfirst(3) = 4;
  cb.formlast(3) = 4;
}

using RconstData = ModelTest;

}  // namespace

TEST_F(RconstData, LinesOfEveryFormWithItsCrystal)
{
  threecrystals();
  EXPECT_EQ(rconstlines(), (std::vector<std::string>{"   1        1     0     0       1",
                                                      "   2       -1     1     0       1",
                                                      "   3        2     1     0       2",
                                                      "   4        1     1     1       3"}));
  cb.cartmode = 1;
  cb.formcart(3, 1) = 0.5;
  cb.formcart(3, 2) = -0.25;
  cb.formcart(3, 3) = 1.0;
  EXPECT_EQ(rconstline(3), "   3   0.5000 -0.2500  1.0000    2");
  // A form no crystal's run holds names crystal 0; no forms, no lines.
  cb.formlast(3) = 3;
  cb.nxtl = 2;
  EXPECT_EQ(formcrystal(4), 0);
  cb.nform = 0;
  EXPECT_TRUE(rconstlines().empty());
}

TEST_F(RconstData, FillSelectsARowOfTheList)
{
  // curitem before the fill, rows of the list -> row selected and curitem after.
  struct Case {
    int curitem, rows, selected, after;
  } cases[] = {
      {0, 4, 0, 0}, {3, 4, 3, 3}, {4, 4, 0, 0}, {99, 4, 0, 0}, {-1, 4, 0, 0}, {-7, 1, 0, 0}, {2, 0, -1, 0}, {-1, 0, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.curitem << " of " << c.rows);
    cb.curitem = c.curitem;
    EXPECT_EQ(rconstselect(c.rows), c.selected);
    EXPECT_EQ(cb.curitem, c.after);
  }
}

}  // namespace vx::test
