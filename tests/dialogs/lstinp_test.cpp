// "List Input" shown: the boxes start at the two settings; OK stores both as ticked,
// Cancel and Escape store nothing.
#include <gtest/gtest.h>
#include <wx/checkbox.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "dialogs/output/lstinp.h"
#include "dlg_support.h"
#include "gui_support.h"

namespace vx::test {

namespace {

struct Ticks {
  bool detail, angles;
};

// Runs the dialog from the settings `before`, ticks the boxes as `ticks` and ends it
// with `end` (an id to click, or WXK_ESCAPE); returns what RunDialog answered. The
// boxes must show `before` when the dialog opens.
bool run(Ticks before, Ticks ticks, int end)
{
  cb.listdetail = before.detail ? 1 : 0;
  sb.listangles = before.angles ? 1 : 0;
  Clstinp dlg;
  ModalScript script;
  script.expect("List Input", "", wxID_NONE, live([&](wxDialog* d) {
                  wxCheckBox* detail = checkbox(d, Clstinp::kIdDetail);
                  wxCheckBox* angles = checkbox(d, Clstinp::kIdAngles);
                  if (!detail || !angles) return;
                  EXPECT_EQ(detail->GetLabel(), "List detailed information on faces, corners and edges");
                  EXPECT_EQ(angles->GetLabel(), "List angles between edges in faces");
                  EXPECT_EQ(detail->GetValue(), before.detail);
                  EXPECT_EQ(angles->GetValue(), before.angles);
                  detail->SetValue(ticks.detail);
                  angles->SetValue(ticks.angles);
                  if (end == WXK_ESCAPE)
                    escape(d);
                  else
                    click(d, end);
                }));
  return dlg.RunDialog(nullptr);
}

}  // namespace

TEST(ListInput, OkStoresBothBoxes)
{
  clearmodel();
  const Ticks rows[] = {{true, true}, {true, false}, {false, true}, {false, false}};
  for (const Ticks& t : rows) {
    SCOPED_TRACE(testing::Message() << "detail " << t.detail << " angles " << t.angles);
    EXPECT_TRUE(run({!t.detail, !t.angles}, t, wxID_OK));
    EXPECT_EQ(cb.listdetail, t.detail ? 1 : 0);
    EXPECT_EQ(sb.listangles, t.angles ? 1 : 0);
  }
}

TEST(ListInput, CancelAndEscapeStoreNothing)
{
  clearmodel();
  for (int end : {static_cast<int>(wxID_CANCEL), static_cast<int>(WXK_ESCAPE)}) {
    for (const Ticks before : {Ticks{false, false}, Ticks{true, true}}) {
      SCOPED_TRACE(end);
      EXPECT_FALSE(run(before, {!before.detail, !before.angles}, end));
      EXPECT_EQ(cb.listdetail, before.detail ? 1 : 0);
      EXPECT_EQ(sb.listangles, before.angles ? 1 : 0);
    }
  }
}

}  // namespace vx::test
