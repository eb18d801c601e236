// The striation record navigator without a window: appending with the defaults, the
// spacing tolerance of the save question, Last back to revising, and the limit.
#include <gtest/gtest.h>

#include "core/capacity.h"
#include "core/crystal_block.h"
#include "core/striations.h"
#include "core/ui.h"
#include "dialogs/crystal/striate_data.h"
#include "dialogs/crystal/striations_data.h"
#include "support/fixture.h"
#include "dialogs/fakeview.h"

namespace vx::test {

namespace {

// Each test starts with three striations spaced 0.1, 0.2 and 0.3, so a spacing or a list line
// tells which record it came from. Tests change table.edit, the working copy of the record shown,
// press buttons through nav, then check cb for what was stored and ui for what was asked or said.
class StriateTest : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    cb.maxstri = kMaxStri;
    for (int i = 1; i <= 3; i++) {
      // A failed ASSERT ends SetUp and gtest then skips the test body, so no test runs on fewer
      // than three records.
      ASSERT_TRUE(addstriation());
      cb.strispace(i) = 0.1 * i;
    }
  }
  FakeView view{"Save changes to current striation?"};
  StriationAdapter table;
  // nav is built from table and view, so it stays declared after them: members are constructed in
  // order of declaration.
  RecordNavigator nav{table, view};
};

TEST_F(StriateTest, ASpacingChangeBelowTheToleranceAsksNothing)
{
  nav.open(1, false);
  // A change of 4e-5 is dropped without a question, and cb keeps 0.1. Next has then loaded
  // striation 2 into table.edit, which is why the 0.5 set below ends up in strispace(2).
  table.edit.space += 4e-5;
  EXPECT_TRUE(pressnext(nav));
  EXPECT_TRUE(ui.of("question").empty());
  EXPECT_DOUBLE_EQ(cb.strispace(1), 0.1);
  table.edit.space = 0.5;
  ui.answers = {ui::Answer::Yes};
  EXPECT_TRUE(presslast(nav));
  EXPECT_EQ(ui.of("question").at(0).text, "Save changes to current striation?");
  EXPECT_DOUBLE_EQ(cb.strispace(2), 0.5);
}

TEST_F(StriateTest, NextOnTheLastAppendsTheDefaultsAndLastDropsThem)
{
  nav.open(3, false);
  EXPECT_TRUE(pressnext(nav));
  EXPECT_EQ(cb.nstri, 4);
  EXPECT_EQ(striationtitle(nav), "Add striation number 4");
  EXPECT_EQ(striationline(4), "  4     1     0     0       0     0     1   0.1000");
  ui.answers = {ui::Answer::No};  // a new one is asked about
  EXPECT_TRUE(presslast(nav));
  EXPECT_EQ(cb.nstri, 3);
  EXPECT_EQ(striationtitle(nav), "Revise striation number 3");
  // curitem counts from 0, so striation 3 is item 2.
  EXPECT_EQ(cb.curitem, 2);
}

TEST_F(StriateTest, ReviseTheThirdThenLastSelectsTheSecondLine)
{
  nav.open(3, false);
  EXPECT_TRUE(presslast(nav));
  EXPECT_EQ(cb.curitem, 1);
  EXPECT_EQ(striationlines().size(), 3u);
}

TEST_F(StriateTest, CancelOfAnAddedStriationRemovesIt)
{
  ASSERT_TRUE(addstriation());
  // Opened with true, the record counts as newly added, so Cancel takes it out again and the count
  // goes from 4 back to 3.
  nav.open(4, true);
  table.edit.xtl = 7;
  nav.cancel();
  EXPECT_EQ(cb.nstri, 3);
}

TEST_F(StriateTest, NextAtTheLimitWarnsAndStays)
{
  while (cb.nstri < kMaxStri) ASSERT_TRUE(addstriation());
  nav.open(kMaxStri, false);
  EXPECT_FALSE(pressnext(nav));
  EXPECT_EQ(cb.nstri, kMaxStri);
  EXPECT_EQ(nav.shown(), kMaxStri);
  EXPECT_EQ(ui.of("message").at(0).text, "Limit reached for striated forms: 20");
}

// What would draw no lines, or name a crystal there is not, is refused on OK and the
// dialog stays on the striation with nothing stored.
TEST_F(StriateTest, OkRefusesAStriationWithoutLinesOrCrystal)
{
  // With one crystal the accepted numbers are 0 and 1, so the 9 in the last case is refused.
  cb.nxtl = 1;
  const struct {
    Striation s;
    const char* text;
  } cases[] = {
      {{{1, 0, 0}, {0, 0, 0}, 0.1, 0}, "Face defining direction: Indices cannot all be zero"},
      {{{1, 0, 0}, {0, 0, 1}, 0.0, 0}, "Spacing must be greater than zero"},
      {{{1, 0, 0}, {0, 0, 1}, -0.5, 0}, "Spacing must be greater than zero"},
      {{{1, 0, 0}, {0, 0, 1}, 0.1, 9}, "Crystal number 9 is outside 0 to 1"},
  };
  nav.open(2, false);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Messages pile up in ui, so they are cleared for the count of one to hold for each case.
    ui.clear();
    table.edit = c.s;
    EXPECT_FALSE(pressok(nav));
    ASSERT_EQ(ui.count("message"), 1);
    EXPECT_EQ(ui.of("message")[0].text, c.text);
    EXPECT_EQ(nav.shown(), 2);
    EXPECT_EQ(striationline(2), "  2     1     0     0       0     0     1   0.2000");
  }
  table.edit = {{1, 1, 0}, {0, 0, 1}, 0.3, 1};
  EXPECT_TRUE(pressok(nav));
  EXPECT_EQ(striationline(2), "  2     1     1     0       0     0     1   0.3000");
}

}  // namespace

}  // namespace vx::test
