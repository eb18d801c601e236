// "Print Page Margins" driven as the user would: millimetres shown, stored on OK,
// nothing on Cancel, a field that is no integer refused.
#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/state_block.h"
#include "dialogs/output/macmarg.h"
#include "dlg_support.h"
#include "gui_support.h"

namespace vx::test {

namespace {

constexpr int kLeft = Cmacmarg::kIdLeft, kRight = Cmacmarg::kIdRight, kTop = Cmacmarg::kIdTop,
              kBottom = Cmacmarg::kIdBottom;

class PageMarginsDialog : public ::testing::Test {
protected:
  void SetUp() override
  {
    // The four margins get different values, so a field tied to the wrong element shows up in the
    // checks.
    clearmodel();
    // right, left, top, bottom
    sb.margins[0] = 0.5;
    sb.margins[1] = 1.0;
    sb.margins[2] = -0.5;
    sb.margins[3] = 0;
  }
  bool run(std::function<void(wxDialog*)> act, std::vector<ExpectedModal> boxes = {})
  {
    ModalScript script;
    script.expect("Print Page Margins", "", wxID_NONE, live(std::move(act)));
    for (auto& b : boxes) script.expect(b.title, b.text, b.answer, b.act);
    return ShowCmacmarg(nullptr);
  }
};

}  // namespace

TEST_F(PageMarginsDialog, OkStoresTheMillimetresTyped)
{
  EXPECT_TRUE(run([](wxDialog* d) {
    // Left comes from element 1: 1.0 inch is 25.4 mm and shows as 25. Right comes from element 0:
    // 0.5 inch is 12.7 mm and shows as 13.
    EXPECT_EQ(fieldtext(d, kLeft), "25");
    EXPECT_EQ(fieldtext(d, kRight), "13");
    EXPECT_EQ(fieldtext(d, kTop), "-13");
    EXPECT_EQ(fieldtext(d, kBottom), "0");
    type(d, kLeft, "10");
    type(d, kRight, "20");
    type(d, kTop, "15");
    type(d, kBottom, "25");
    click(d, wxID_OK);
  }));
  // In the order of the elements, not of the typing: right 20 / 25.4 = 0.787402 comes first, then
  // left 10 / 25.4 = 0.393701. The tolerance covers the six decimals written here.
  const double want[4] = {0.787402, 0.393701, 0.590551, 0.984252};
  for (int k = 0; k < 4; k++) EXPECT_NEAR(sb.margins[k], want[k], 5e-7) << k;
}

TEST_F(PageMarginsDialog, CancelAndRefusedEntryStoreNothing)
{
  EXPECT_FALSE(run(
      [](wxDialog* d) {
        // This entry is valid, but it must not be stored either when the top margin is refused.
        type(d, kLeft, "7");
        type(d, kTop, "abc");
        click(d, wxID_OK);
        EXPECT_TRUE(d->IsModal());
        click(d, wxID_CANCEL);
      },
      {{"Error", "Top margin (mm): 'abc' is invalid", wxID_OK}}));
  // Compared exactly, since a trip through whole millimetres would already turn 0.5 into 13 /
  // 25.4, about 0.512.
  EXPECT_EQ(sb.margins[0], 0.5);
  EXPECT_EQ(sb.margins[1], 1.0);
  EXPECT_EQ(sb.margins[2], -0.5);
  EXPECT_EQ(sb.margins[3], 0);
}

}  // namespace vx::test
