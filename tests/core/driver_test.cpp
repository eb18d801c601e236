// The calculation driver's own decisions: the early abort without forms, the
// question about composition planes of interpenetration twins, the busy cursor.
#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/state_block.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

const char* kTwinQuestion =
    "You have selected interpenetration twins\n"
    "but composition planes are present -\n"
    "do you want to delete composition planes?";

// An entered crystal without forms, and a previous result in the computed tables.
void noformsWithOldResult()
{
  cb.formfirst(1) = 1;
  cb.formlast(1) = 0;
  cb.nface = 7;
  cb.ncorn = 10;
  cb.nedge = 15;
  cb.cornxyz(1, 3) = 2.5;
  cb.naddcorn = 0;
}

}  // namespace

using DriverTest = ModelTest;

TEST_F(DriverTest, NoFormsAbortsWithAMessageAndKeepsTheLastResult)
{
  noformsWithOldResult();
  calcxtl();
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].title, "Message");
  EXPECT_EQ(ui.of("message")[0].text, "No forms found for main crystal - aborting calculation");
  EXPECT_NE(sb.iabort, 0);
  EXPECT_EQ(cb.nface, 7);
  EXPECT_EQ(cb.ncorn, 10);
  EXPECT_EQ(cb.nedge, 15);
  EXPECT_EQ(cb.cornxyz(1, 3), 2.5);
  EXPECT_EQ(ui.count("busy+"), 1);
  EXPECT_EQ(ui.busyDepth(), 0);
}

TEST_F(DriverTest, AnEmptyFormRunIsNoFormsEvenBeforeStartUpDefaults)
{
  // A zeroed record (formfirst 0) must not reach form 0.
  calcxtl();
  EXPECT_NE(sb.iabort, 0);
  EXPECT_EQ(ui.count("message"), 1);
}

TEST_F(DriverTest, InterpenetrationTwinsOfferToDeleteCompositionPlanes)
{
  struct Row {
    int twinmode;
    bool asked;
    ui::Answer answer;
    int ncpAfter;
  };
  const Row rows[] = {
      {1, true, ui::Answer::Yes, 0},
      {1, true, ui::Answer::No, 1},
      {2, true, ui::Answer::Yes, 0},
      {0, false, ui::Answer::Yes, 1},  // contact twins use their planes
  };
  for (const Row& r : rows) {
    clearmodel();
    ui.clear();
    noformsWithOldResult();
    cb.ntwin = 1;
    cb.twinon = 1;
    cb.twinmode = r.twinmode;
    cb.ncp = 1;
    if (r.asked) ui.answers.push_back(r.answer);
    calcxtl();
    ASSERT_EQ(ui.count("question"), r.asked ? 1 : 0) << "twinmode " << r.twinmode;
    if (r.asked) {
      EXPECT_EQ(ui.of("question")[0].title, "");
      EXPECT_EQ(ui.of("question")[0].text, kTwinQuestion);
      // The question comes before the busy cursor.
      EXPECT_EQ(ui.events[0].kind, "question");
    }
    EXPECT_EQ(cb.ncp, r.ncpAfter);
    EXPECT_EQ(ui.busyDepth(), 0);
  }
}

}  // namespace vx::test
