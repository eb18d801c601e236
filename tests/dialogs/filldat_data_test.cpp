// The fill record driver without a window: stepping through the whole fill table,
// appending without values, and above all never keeping the number of a fill that
// the fill check deleted while it was stored.
#include <gtest/gtest.h>

#include "core/capacity.h"
#include "core/crystal_block.h"
#include "core/fills.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "dialogs/crystal/filldat_data.h"
#include "support/fixture.h"
#include "dialogs/fakeview.h"

namespace vx::test {

namespace {

constexpr const char* kNotFound = "A face or form was not found for fill no.";

class FillRecordTest : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    // Calculated faces (1 0 0) and (0 1 0) of crystal 1; three face fills of them,
    // fill i in colour i.
    const int hkl[2][3] = {{1, 0, 0}, {0, 1, 0}};
    for (int f = 1; f <= 2; f++) {
      for (int k = 1; k <= 3; k++) cb.facehkl(f, k) = hkl[f - 1][k - 1];
      cb.facextl(f) = 1;
      cb.faceform(f) = 1;
    }
    cb.nface = 2;
    cb.nxtl = 1;
    for (int i = 1; i <= 3; i++) {
      cb.fillhkl(1, i) = i == 2 ? 0 : 1;
      cb.fillhkl(2, i) = i == 2 ? 1 : 0;
      cb.fillcolor(i) = i;
      cb.fillxtl(i) = 1;
    }
    cb.nfill = 3;
  }
  FakeView view{"Save changes to current fill?"};
};

TEST_F(FillRecordTest, NextOnTheLastAppendsAFillWithoutValues)
{
  cb.fillcolor(4) = 77;  // left by a fill deleted earlier
  sb.sounds = 1;
  FillRecord rec(view);
  rec.open(3, false);
  EXPECT_TRUE(rec.navigator().atend());
  EXPECT_TRUE(pressnext(rec));
  EXPECT_EQ(cb.nfill, 4);
  EXPECT_EQ(rec.navigator().shown(), 4);
  EXPECT_EQ(filltitle(rec.navigator()), "Add fill number 4");
  EXPECT_EQ(rec.table().edit.colour.red, 77);
  EXPECT_EQ(ui.count("beep"), 1);
  // Last drops it again when its save is declined.
  ui.answers = {ui::Answer::No};
  EXPECT_TRUE(presslast(rec));
  EXPECT_EQ(cb.nfill, 3);
  EXPECT_EQ(filltitle(rec.navigator()), "Revise fill number 3");
  EXPECT_FALSE(presslast(rec) && presslast(rec) && presslast(rec));  // stops at fill 1
  EXPECT_EQ(rec.navigator().shown(), 1);
}

TEST_F(FillRecordTest, AFullTableStopsNext)
{
  cb.nfill = kMaxFill;
  FillRecord rec(view);
  rec.open(kMaxFill, false);
  EXPECT_FALSE(pressnext(rec));
  EXPECT_EQ(cb.nfill, kMaxFill);
  EXPECT_EQ(ui.of("message").at(0).text, "Limit reached for face/form fills: 50");
}

// The fill shown is changed to a face the crystal lacks; the fill check asks and the
// user deletes it. The dialog then shows a fill that exists, and OK stores there,
// never under the deleted number.
TEST_F(FillRecordTest, AFillDeletedByTheCheckIsNotKept)
{
  struct Case {
    int start;
    bool next;   // Next, else Last
    int shown;   // the fill shown afterwards
  } cases[] = {{3, true, 2}, {2, true, 2}, {3, false, 2}, {2, false, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << (c.next ? " next" : " last"));
    SetUp();
    FillRecord rec(view);
    rec.open(c.start, false);
    rec.table().edit.hkl[2] = 5;
    ui.answers = {ui::Answer::Yes, ui::Answer::Yes};  // save, then delete the fill
    EXPECT_FALSE(c.next ? pressnext(rec) : presslast(rec));
    EXPECT_EQ(ui.of("question").at(1).text.rfind(kNotFound, 0), 0u);
    EXPECT_EQ(cb.nfill, 2);
    EXPECT_EQ(rec.navigator().shown(), c.shown);
    EXPECT_FALSE(rec.empty());
    EXPECT_EQ(rec.navigator().added(), 0);
    EXPECT_EQ(cb.curitem, c.shown - 1);
    // What the dialog shows now is the fill at that place, and OK keeps it as it is.
    EXPECT_EQ(rec.table().edit.colour.red, cb.fillcolor(c.shown) & 255);
    int colour = cb.fillcolor(c.shown);
    EXPECT_TRUE(pressok(rec));
    EXPECT_EQ(cb.nfill, 2);
    EXPECT_EQ(cb.fillcolor(c.shown), colour);
    rec.cancel();
    EXPECT_EQ(cb.nfill, 2);
    ui.clear();
  }
}

TEST_F(FillRecordTest, DeletingTheOnlyFillLeavesNothingToShow)
{
  cb.nfill = 1;
  FillRecord rec(view);
  rec.open(1, false);
  rec.table().edit.hkl[0] = 7;
  ui.answers = {ui::Answer::Yes, ui::Answer::Yes};
  EXPECT_FALSE(presslast(rec));  // at fill 1 Last does nothing
  EXPECT_TRUE(ui.of("question").empty());
  ui.answers = {ui::Answer::Yes, ui::Answer::Yes};
  EXPECT_FALSE(pressnext(rec));  // appends 2, stores 1: deleted; the appended one goes too
  EXPECT_EQ(cb.nfill, 0);
  EXPECT_TRUE(rec.empty());
  rec.cancel();
  EXPECT_EQ(cb.nfill, 0);
}

TEST_F(FillRecordTest, OkEndsWhenTheFaceIsMissingButNotWhenRefused)
{
  FillRecord rec(view);
  rec.open(1, false);
  rec.table().edit.hkl[2] = 4;
  ui.answers = {ui::Answer::No};  // keep the fill that is not found
  EXPECT_TRUE(pressok(rec));
  EXPECT_EQ(cb.fillhkl(3, 1), 4);

  rec.open(2, false);
  rec.table().edit.colour.red = 256;
  EXPECT_FALSE(pressok(rec));
  EXPECT_EQ(cb.fillcolor(2), 2);
}

// With two crystals, a crystal number beyond them is refused on OK and on a save before
// a move, and the dialog stays on the fill; the fill check does not run, so nothing
// speaks of a face that was not found.
TEST_F(FillRecordTest, ACrystalBeyondTheCrystalsIsRefusedBeforeTheFaceIsLookedFor)
{
  for (int press : {0, 1, 2}) {  // OK, Next, Last
    SCOPED_TRACE(press);
    SetUp();
    cb.nxtl = 2;
    FillRecord rec(view);
    rec.open(2, false);
    rec.table().edit.xtl = 9;
    ui.answers = {ui::Answer::Yes};  // save before the move
    if (press == 0)
      EXPECT_FALSE(pressok(rec));
    else
      EXPECT_FALSE(press == 1 ? pressnext(rec) : presslast(rec));
    ASSERT_EQ(ui.count("message"), 1);
    EXPECT_EQ(ui.of("message")[0].text, "Crystal number 9 is outside 0 to 2");
    EXPECT_EQ(ui.count("question"), press == 0 ? 0 : 1);  // only the save question
    EXPECT_EQ(rec.navigator().shown(), 2);
    EXPECT_EQ(cb.nfill, 3);
    EXPECT_EQ(cb.fillxtl(2), 1);
    ui.clear();
  }
}

}  // namespace

}  // namespace vx::test
