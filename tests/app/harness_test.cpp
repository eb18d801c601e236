// The GUI harness itself: a message box shown by the core through the wx seam is
// answered by the modal hook, which checks its caption and text.
#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

#include "app/ui_wx.h"
#include "core/crystal_block.h"
#include "core/messages.h"
#include "core/state_block.h"
#include "gui_support.h"

namespace vx::test {

TEST(GuiHarness, MsgboxOpensABoxTitledMessage)
{
  ui::install(&wxui());
  ModalScript script;
  script.expect("Message", "No forms found for main crystal - aborting calculation", wxID_OK);
  msgbox("No forms found for main crystal - aborting calculation");
  EXPECT_EQ(script.shown(), 1);
}

TEST(GuiHarness, QuestionReturnsTheScriptedAnswer)
{
  ui::install(&wxui());
  ModalScript script;
  script.expect("VORIX", "Delete?", wxID_NO).expect("VORIX", "Really?", wxID_CANCEL);
  EXPECT_EQ(ui::question(ui::Ask::YesNo, "", "Delete?"), ui::Answer::No);
  EXPECT_EQ(ui::question(ui::Ask::YesNoCancel, "", "Really?"), ui::Answer::Cancel);
}

TEST(GuiHarness, MsgboxWhilePaintingGoesToTheLogNotABox)
{
  ui::install(&wxui());
  ModalScript script;  // no dialog expected: any box fails the test
  LogCapture logged;
  cb.inredraw = 1;
  msgbox("logged while painting");
  cb.inredraw = 0;
  ASSERT_EQ(logged.lines.size(), 1u);
  EXPECT_NE(logged.lines[0].find("logged while painting"), std::string::npos);
  EXPECT_EQ(script.shown(), 0);
}

}  // namespace vx::test
