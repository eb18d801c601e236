// The stepper of the two growth-parameter dialogs without a window: which interval
// slots each kind edits, what Next, Last and OK store and ask, where the list
// selection (curitem) goes, and how the growth intervals are counted.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "dialogs/zones/growthstep_data.h"
#include "dialogs/fakeview.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

// Five forms: 1..3 of the main crystal, 4..5 of crystal 2. Every slot j of form k
// holds rate 100 k + j and end time 100 k + j + 0.5, so each value tells its place.
void fiveforms()
{
  cb.nform = 5;
  cb.nxtl = 2;
  cb.formfirst(1) = 1;
  cb.formlast(1) = 3;
  cb.formfirst(2) = 4;
  cb.formlast(2) = 5;
  for (int k = 1; k <= 5; k++) {
    cb.formhkl(k, 1) = k;
    cb.formdist(k) = k;
    for (int j = 1; j <= 20; j++) {
      cb.growrate(j, 1, k) = 100 * k + j;
      cb.growrate(j, 2, k) = 100 * k + j + 0.5;
    }
    cb.nintv(k) = 3;
  }
  cb.curitem = 0;
}

class GrowthStep : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    fiveforms();
  }
};

}  // namespace

TEST_F(GrowthStep, EachKindEditsItsSlotsAndLeavesTheOthers)
{
  struct Case {
    const GrowthKind* kind;
    std::vector<std::pair<int, int>> slots;  // (slot, column) of the values, in field order
  } cases[] = {
      {&kGrowthConstants, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {2, 2}, {3, 2}, {4, 2}}},
      {&kGrowthIntervals, {}},
  };
  for (int j = 1; j <= 16; j++) {
    cases[1].slots.push_back({j, 1});
    cases[1].slots.push_back({j, 2});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slots.size());
    clearmodel();
    fiveforms();
    GrowthAdapter table(*c.kind);
    ASSERT_EQ(table.kind.count, static_cast<int>(c.slots.size()));
    table.load(2);
    for (int i = 0; i < table.kind.count; i++) {
      auto [slot, column] = c.slots[i];
      EXPECT_EQ(table.values[i], 200 + slot + (column == 2 ? 0.5 : 0.0)) << i;
      table.values[i] = -i - 1.0;
    }
    EXPECT_TRUE(table.changed(2));
    ASSERT_EQ(table.store(2, false), "");
    EXPECT_FALSE(table.changed(2));
    // The edited values are where the kind says, every other slot of the form and
    // every other form as before.
    for (int slot = 1; slot <= 20; slot++)
      for (int column = 1; column <= 2; column++) {
        double want = 200 + slot + (column == 2 ? 0.5 : 0.0);
        for (int i = 0; i < table.kind.count; i++)
          if (c.slots[i] == std::pair{slot, column}) want = -i - 1.0;
        EXPECT_EQ(cb.growrate(slot, column, 2), want) << slot << "/" << column;
      }
    EXPECT_EQ(cb.growrate(1, 1, 1), 101.0);
    EXPECT_EQ(cb.growrate(16, 2, 3), 316.5);
  }
}

TEST_F(GrowthStep, IntervalCountRules)
{
  // End times typed into rows 1.. (the rest zero): the count, and whether the
  // "Times must increase" notice comes.
  struct Case {
    std::vector<double> ends;
    int count;
    bool notice;
  } cases[] = {
      {{1, 2, 0, 5}, 2, false},
      {{1, 3, 3}, 2, true},
      {{2, 1}, 1, true},
      {{0, 1, 2}, 0, false},
      {{-1, 1}, 0, false},
      {{1, 2, -3, 4}, 2, false},
      {{0.5}, 1, false},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, 16, false},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 15}, 15, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.ends));
    // The count itself.
    double ends[16] = {};
    for (size_t j = 0; j < c.ends.size(); j++) ends[j] = c.ends[j];
    IntervalCount n = countintervals(ends, 16);
    EXPECT_EQ(n.count, c.count);
    EXPECT_EQ(n.decreasing, c.notice);

    // Stored through the dialog's Next: every pair is stored, nintv counts, and the
    // notice waits for the dialog to show it.
    clearmodel();
    fiveforms();
    ui.clear();
    sb.nosave = 1;
    FakeView view;
    GrowthStepper step(kGrowthIntervals, view);
    step.open(1);
    for (int j = 0; j < 16; j++) {
      step.table.values[2 * j] = 7.0 + j;
      step.table.values[2 * j + 1] = ends[j];
    }
    EXPECT_TRUE(pressnext(step));
    EXPECT_EQ(cb.nintv(1), c.count);
    for (int j = 1; j <= 16; j++) {
      EXPECT_EQ(cb.growrate(j, 1, 1), 7.0 + j - 1);
      EXPECT_EQ(cb.growrate(j, 2, 1), ends[j - 1]);
    }
    EXPECT_EQ(ui.count("message"), 0);
    EXPECT_EQ(step.takenotice(), c.notice ? "Times must increase - list ended with decreasing value" : "");
  }
}

TEST_F(GrowthStep, OkStoresWithoutAskingAndKeepsTheNoticeForLater)
{
  FakeView view;
  GrowthStepper step(kGrowthIntervals, view);
  step.open(4);
  step.table.values[1] = 1.0;  // end times 1, 3, 3
  step.table.values[3] = 3.0;
  step.table.values[5] = 3.0;
  EXPECT_TRUE(pressok(step));
  EXPECT_EQ(cb.nintv(4), 2);
  EXPECT_EQ(cb.growrate(3, 2, 4), 3.0);
  EXPECT_EQ(ui.count("question"), 0);
  EXPECT_EQ(ui.count("message"), 0);
  EXPECT_EQ(step.takenotice(), "Times must increase - list ended with decreasing value");
  EXPECT_EQ(step.takenotice(), "");
  // The exponential kind counts nothing: nintv stays as the file left it.
  GrowthStepper rates(kGrowthConstants, view);
  rates.open(5);
  rates.table.values[0] = 9.0;
  EXPECT_TRUE(pressok(rates));
  EXPECT_EQ(cb.growrate(1, 1, 5), 9.0);
  EXPECT_EQ(cb.nintv(5), 3);
  EXPECT_EQ(rates.takenotice(), "");
}

TEST_F(GrowthStep, NextAndLastAskStoreAndMoveTheSelection)
{
  struct Case {
    const char* name;
    const GrowthKind* kind;
    int start, curitem, nosave;
    std::vector<ui::Answer> answers;
    std::function<void(GrowthStepper&, FakeView&)> act;
    int form, curafter, questions;
    double a1of1;  // rate value of slot 1 of form 1 afterwards
  };
  // clang-format off
  const Case cases[] = {
      {"untouched Next moves without a question, the selection with it", &kGrowthConstants, 1, 0, 0, {},
       [](GrowthStepper& s, FakeView&) { EXPECT_TRUE(pressnext(s)); }, 2, 1, 0, 101.0},
      {"the intervals leave the selection where it was", &kGrowthIntervals, 1, 0, 0, {},
       [](GrowthStepper& s, FakeView&) {
         EXPECT_TRUE(pressnext(s));
         EXPECT_TRUE(pressnext(s));
         EXPECT_TRUE(presslast(s));
       },
       2, 0, 0, 101.0},
      {"Yes stores the edit before the move", &kGrowthConstants, 1, 0, 0, {ui::Answer::Yes},
       [](GrowthStepper& s, FakeView&) {
         s.table.values[0] = 0.123456789;
         EXPECT_TRUE(pressnext(s));
       },
       2, 1, 1, 0.123456789},
      {"No drops the edit", &kGrowthIntervals, 1, 0, 0, {ui::Answer::No},
       [](GrowthStepper& s, FakeView&) {
         s.table.values[0] = 5.0;
         EXPECT_TRUE(pressnext(s));
       },
       2, 0, 1, 101.0},
      {"nosave stores without asking", &kGrowthConstants, 2, 1, 1, {},
       [](GrowthStepper& s, FakeView&) {
         EXPECT_TRUE(presslast(s));
         s.table.values[0] = 4.0;
         EXPECT_TRUE(pressnext(s));
       },
       2, 1, 0, 4.0},
      {"Next on the table's last form does nothing and keeps the typing", &kGrowthConstants, 5, 4, 0, {},
       [](GrowthStepper& s, FakeView&) {
         s.table.values[0] = 77.0;
         EXPECT_FALSE(pressnext(s));
         EXPECT_EQ(s.table.values[0], 77.0);
         EXPECT_EQ(cb.growrate(1, 1, 5), 501.0);
       },
       5, 4, 0, 101.0},
      {"Last on form 1 does nothing", &kGrowthIntervals, 1, 0, 0, {},
       [](GrowthStepper& s, FakeView&) { EXPECT_FALSE(presslast(s)); }, 1, 0, 0, 101.0},
      {"Next on a crystal's last form shows the next crystal's first", &kGrowthConstants, 3, 2, 0, {},
       [](GrowthStepper& s, FakeView&) { EXPECT_TRUE(pressnext(s)); }, 4, 3, 0, 101.0},
      // Opened from the form dialog of crystal 2, whose list row of form 4 is 0:
      // Last would take the selection to -1.
      {"the selection stays on a row when moved before row 0", &kGrowthConstants, 4, 0, 0, {},
       [](GrowthStepper& s, FakeView&) { EXPECT_TRUE(presslast(s)); }, 3, 0, 0, 101.0},
      {"a selection beyond the table comes back to its last row", &kGrowthConstants, 3, 9, 0, {},
       [](GrowthStepper& s, FakeView&) { EXPECT_TRUE(pressnext(s)); }, 4, 4, 0, 101.0},
      {"a refused field stays and asks nothing", &kGrowthConstants, 2, 1, 0, {},
       [](GrowthStepper& s, FakeView& v) {
         s.table.values[0] = 3.0;
         v.fieldsok = false;
         EXPECT_FALSE(pressnext(s));
         EXPECT_FALSE(presslast(s));
       },
       2, 1, 0, 101.0},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clearmodel();
    fiveforms();
    ui.clear();
    sb.nosave = c.nosave;
    cb.curitem = c.curitem;
    for (auto a : c.answers) ui.answers.push_back(a);
    FakeView view;
    GrowthStepper step(*c.kind, view);
    step.open(c.start);
    c.act(step, view);
    EXPECT_EQ(step.form(), c.form);
    EXPECT_EQ(cb.curitem, c.curafter);
    EXPECT_EQ(ui.count("question"), c.questions);
    EXPECT_EQ(cb.growrate(1, 1, 1), c.a1of1);
    EXPECT_EQ(cb.nform, 5);
    EXPECT_TRUE(ui.answers.empty());
  }
}

TEST_F(GrowthStep, ValuesAFileLeftOutOfRangeAreHandledSafely)
{
  // A count outside 0..16 and values that are no numbers: the form opens, its values
  // read as numbers, and storing counts the intervals again from the end times.
  for (int bad : {0, -3, 17, 99, std::numeric_limits<int>::min()}) {
    SCOPED_TRACE(bad);
    clearmodel();
    fiveforms();
    cb.nintv(2) = bad;
    cb.growrate(2, 1, 2) = std::numeric_limits<double>::quiet_NaN();
    cb.growrate(3, 2, 2) = std::numeric_limits<double>::infinity();
    FakeView view;
    GrowthStepper step(kGrowthIntervals, view);
    step.open(2);
    EXPECT_EQ(step.table.values[2], 0.0);  // rate 2
    EXPECT_EQ(step.table.values[5], 0.0);  // end time 3
    EXPECT_TRUE(pressok(step));
    EXPECT_EQ(cb.nintv(2), 2);  // 201.5, 202.5, then 0
    EXPECT_EQ(cb.growrate(2, 1, 2), 0.0);
  }
}

TEST_F(GrowthStep, EditorOfTheLawAndTheCaption)
{
  const std::pair<int, GrowthEditor> laws[] = {{0, GrowthEditor::None},      {1, GrowthEditor::Constants},
                                               {2, GrowthEditor::Intervals}, {3, GrowthEditor::None},
                                               {-1, GrowthEditor::None}};
  for (auto [law, editor] : laws) EXPECT_EQ(growtheditor(law), editor) << law;

  cb.formhkl(4, 1) = 2;
  cb.formhkl(4, 2) = -1;
  cb.formhkl(4, 3) = 0;
  EXPECT_EQ(growthcaption(4), "Form no. 4 - (2 -1 0)");
  cb.cartmode = 1;
  cb.formcart(4, 1) = 0.5;
  cb.formcart(4, 2) = -0.25;
  cb.formcart(4, 3) = 1.0;
  EXPECT_EQ(growthcaption(4), "Form no. 4 - ( 0.5000 -0.2500  1.0000)");
}

}  // namespace vx::test
