// "Face at Cursor" without a window: the fill a face opens with (copy in) and what a
// confirmed dialog writes (copy back), with the questions it asks.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/crystal_block.h"
#include "core/packedcolour.h"
#include "core/state_block.h"
#include "dialogs/base/facecurs_data.h"
#include "dlg_records.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

// Compared with the recorded question as a whole string, so a changed word or space in the
// dialog's text fails the test.
constexpr const char* kAskDelete = "A fill is present for this face/form - do you want to delete it ?";
constexpr const char* kAskKind = "Face/form setting has changed for this fill - do you want to proceed ?";

// Every test starts from the model facelist() builds: face 3 is (1 0 0) of form 1 at distance 1.0,
// faces 4 and 5 are (1 1 1) and (-1 1 1) of form 2 at 1.4.
class FaceFillData : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    facelist();
  }
};

}  // namespace

TEST_F(FaceFillData, CopyInShowsTheMatchingFillTicked)
{
  // A fill for another face goes in first, so a search that simply took the first slot would not
  // return n.
  addfacefill(0, 1, 0, rgbpack(1, 1, 1), 1);
  int n = addfacefill(1, 0, 0, rgbpack(10, 20, 30), 7);
  int found = facefillof(3, 1);
  ASSERT_EQ(found, n);
  FaceFill f = facefillin(found, 1);
  EXPECT_TRUE(f.fillon);
  EXPECT_EQ(f.kind, 0);
  EXPECT_EQ(f.colour.red, 10);
  EXPECT_EQ(f.colour.green, 20);
  EXPECT_EQ(f.colour.blue, 30);
  EXPECT_EQ(f.pattern, 7);
  EXPECT_EQ(f.dist, 1.0);
  EXPECT_FALSE(f.recalc);
}

TEST_F(FaceFillData, CopyInWithoutAMatchOffersTheFirstSlotInsideTheChoices)
{
  // pattern and kind stored in slot 1, the pattern and kind offered
  const struct { int pattern, kind, shownpattern, shownkind; } rows[] = {
      {99, 7, 15, 1}, {-3, -1, 0, 0}, {5, 1, 5, 1}, {15, 0, 15, 0}};
  // Nothing matches (found is 0), so slot 1 supplies the values, brought into range: pattern 99
  // becomes 15 and -3 becomes 0, kind 7 becomes 1 and -1 becomes 0.
  for (const auto& r : rows) {
    cb.fillpat(1) = r.pattern;
    cb.filltype(1) = r.kind;
    cb.fillcolor(1) = rgbpack(4, 5, 6);
    FaceFill f = facefillin(0, 2);
    EXPECT_FALSE(f.fillon) << r.pattern;
    EXPECT_EQ(f.pattern, r.shownpattern) << r.pattern;
    EXPECT_EQ(f.kind, r.shownkind) << r.kind;
    EXPECT_EQ(f.colour.red, 4);
    EXPECT_EQ(f.colour.blue, 6);
    // The distance is that of form 2, not anything held in the fill slot.
    EXPECT_EQ(f.dist, 1.4);
  }
}

TEST_F(FaceFillData, CartesianFillsMatchWithinEps)
{
  cb.cartmode = 1;
  cb.facecart(1, 1) = 0.6;
  cb.facecart(1, 2) = 0.8;
  cb.facecart(1, 3) = 0.0;
  cb.nfill = 1;
  cb.filltype(1) = 0;
  // Offsets up to 0.9 eps match and those from 1.5 eps do not, on both sides. None is exactly eps,
  // where the rounding of 0.8 + dx could decide the result.
  const struct { double dx; int found; } rows[] = {
      {0.0, 1}, {0.5 * sb.eps, 1}, {-0.9 * sb.eps, 1}, {1.5 * sb.eps, 0}, {-2 * sb.eps, 0}};
  for (const auto& r : rows) {
    // The indices run the other way round from facecart: component first, then fill.
    cb.fillcart(1, 1) = 0.6;
    cb.fillcart(2, 1) = 0.8 + r.dx;
    cb.fillcart(3, 1) = 0.0;
    EXPECT_EQ(facefillof(1, 1), r.found) << r.dx;
  }
  cb.formcart(1, 1) = 0.6;
  cb.formcart(1, 2) = 0.8;
  EXPECT_EQ(facelabel(1), "Face no. 1  -  (  0.6000  0.8000  0.0000 )");
  EXPECT_EQ(formlabel(1), "Form no. 1  -  {  0.6000  0.8000  0.0000 }");
}

TEST_F(FaceFillData, CopyBackAddsAFormFillWithTheFormsIndices)
{
  FaceFill f = facefillin(0, 2);
  f.fillon = true;
  f.kind = 1;
  f.colour.red = 9;
  f.colour.green = 8;
  f.colour.blue = 7;
  f.pattern = 3;
  f.dist = 2.5;
  EXPECT_TRUE(applyfacefill(5, 2, 1, 0, f));
  ASSERT_EQ(cb.nfill, 1);
  EXPECT_EQ(cb.filltype(1), 1);
  EXPECT_EQ(cb.fillform(1), 2);
  // Face 5 is (-1 1 1), so a 1 in the first place shows that the indices came from the form and
  // not from the face.
  for (int k = 1; k <= 3; k++) EXPECT_EQ(cb.fillhkl(k, 1), 1) << k;
  EXPECT_EQ(cb.fillcolor(1), rgbpack(9, 8, 7));
  EXPECT_EQ(cb.fillpat(1), 3);
  EXPECT_EQ(cb.fillcolmode, 2);
  EXPECT_EQ(cb.formdist(2), 2.5);
  EXPECT_EQ(facefillof(4, 2), 1);  // every face of the form has it now
  EXPECT_TRUE(ui.events.empty());
}

TEST_F(FaceFillData, UntickingDeletesTheFillOnlyWhenTheUserAgrees)
{
  // answer to the question, fills left, colour of fill 2 afterwards
  const struct { ui::Answer answer; int nfill, second; } rows[] = {
      {ui::Answer::Ok, 2, 3}, {ui::Answer::Cancel, 3, 2}};
  for (const auto& r : rows) {
    // Each row rebuilds the table from empty; otherwise the second would start with the fills the
    // first left behind.
    cb.nfill = 0;
    ui.clear();
    addfacefill(0, 0, 1, rgbpack(1, 1, 1), 1);
    int found = addfacefill(1, 0, 0, rgbpack(2, 2, 2), 2);
    addfacefill(1, 1, 1, rgbpack(3, 3, 3), 3);
    FaceFill f = facefillin(found, 1);
    f.fillon = false;
    f.dist = 3.5;
    ui.answers.push_back(r.answer);
    EXPECT_TRUE(applyfacefill(3, 1, 1, found, f));
    ASSERT_EQ(ui.count("question"), 1);
    EXPECT_EQ(ui.of("question")[0].text, kAskDelete);
    ASSERT_EQ(cb.nfill, r.nfill);
    // Colour and pattern carry the fill's original number: after deletion fill 3 has moved down
    // into slot 2, after Cancel fill 2 is still there.
    EXPECT_EQ(cb.fillcolor(2), rgbpack(r.second, r.second, r.second));
    EXPECT_EQ(cb.fillpat(2), r.second);
    EXPECT_EQ(cb.formdist(1), 3.5);  // stored either way
  }
}

TEST_F(FaceFillData, DecliningTheFaceFormChangeStoresNothing)
{
  int found = addfacefill(1, 0, 0, rgbpack(5, 5, 5), 5);
  FaceFill f = facefillin(found, 1);
  f.kind = 1;
  f.dist = 9;
  // Taken after the edits to f, which is a separate record; the distance of 9 would show up in the
  // comparison if it were stored before the question is answered.
  auto before = cbsnapshot();
  ui.answers.push_back(ui::Answer::Cancel);
  EXPECT_FALSE(applyfacefill(3, 1, 1, found, f));
  EXPECT_EQ(ui.of("question").at(0).text, kAskKind);
  EXPECT_EQ(cbsnapshot(), before);
}

TEST_F(FaceFillData, FullTableWarnsAndStillStoresTheDistance)
{
  // These (0 0 1) fills do not belong to face 4 or form 2, so the fill ticked below needs a new
  // slot and finds none.
  for (int i = 1; i <= cb.maxfill; i++) addfacefill(0, 0, 1, 0, 0);
  FaceFill f = facefillin(0, 2);
  f.fillon = true;
  f.dist = 2;
  EXPECT_TRUE(applyfacefill(4, 2, 1, 0, f));
  EXPECT_EQ(cb.nfill, cb.maxfill);
  EXPECT_EQ(cb.formdist(2), 2.0);
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].text, "Limit reached for face/form fills: 51");
}

}  // namespace vx::test
