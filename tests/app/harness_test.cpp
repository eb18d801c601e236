// The GUI harness itself: a message box shown by the core through the wx seam is
// answered by the modal hook, which checks its caption and text.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/eventfilter.h>
#include <wx/log.h>

#include <wx/msgdlg.h>
#include <chrono>

#include "app/ui_wx.h"
#include "core/crystal_block.h"
#include "core/messages.h"
#include "core/state_block.h"
#include "dialogs/dlg_support.h"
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

namespace {

double guardedseconds = 0;
int guardedanswer = 0;

// Drops the calls queued for after the present event (CallAfter), the test's action
// among them, while it is installed. Held in the queue instead, they would keep the
// toolkit's idle handling asking for more, and the loop would spin a core until the
// guard ends it.
class DropQueuedCalls : public wxEventFilter {
public:
  DropQueuedCalls() { wxEvtHandler::AddFilter(this); }
  ~DropQueuedCalls() override { wxEvtHandler::RemoveFilter(this); }
  int FilterEvent(wxEvent& event) override
  {
    return event.GetEventType() == wxEVT_ASYNC_METHOD_CALL ? Event_Ignore : Event_Skip;
  }
};

// A dialog driven by the test (live) whose loop never comes to the test's action: the
// calls queued while it runs are dropped.
void runwithoutitsaction()
{
  wxDialog dlg(nullptr, wxID_ANY, "Guarded");
  ModalScript script;
  script.expect("Guarded", "", wxID_NONE, live([](wxDialog* d) { d->EndModal(wxID_OK); }));
  const auto start = std::chrono::steady_clock::now();
  {
    DropQueuedCalls drop;
    guardedanswer = dlg.ShowModal();
  }
  guardedseconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// A dialog whose action never runs is ended by its guard, armed before the dialog
// showed, with a failure naming it: the test fails within seconds, it does not hang.
TEST(GuiHarness, ADialogWhoseActionNeverRunsFailsWithinSeconds)
{
  EXPECT_NONFATAL_FAILURE(runwithoutitsaction(), "dialog \"Guarded\": the test's action did not begin within");
  EXPECT_EQ(guardedanswer, wxID_CANCEL);
  EXPECT_GE(guardedseconds, kActionStartSeconds - 1);
  EXPECT_LT(guardedseconds, kActionStartSeconds + 30);
}

}  // namespace vx::test
