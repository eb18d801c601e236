// Messages that may not open a box when they arise (while the graphics window is
// painted, while a rotation runs) go to the toolkit's log; the program shows them
// afterwards, at idle time, in its own message box with their own titles: the message
// routine's texts titled "Message", the toolkit's own records by their level.
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <wx/log.h>

#include "app/app_support.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/initframe.h"
#include "app/shellstate.h"
#include "core/crystal_block.h"
#include "core/messages.h"
#include "core/state_block.h"
#include "dialogs/dlg_support.h"

namespace vx::test {

namespace {

class LoggedMessages : public CubeTest {};

// Answers the box with OK once it stands on the screen, after checking that neither a
// paint nor a rotation runs (saved to VORIX_SHOTS/name.png to look at).
std::function<void(wxDialog*)> afterwards(const char* name)
{
  return live([name](wxDialog* d) {
    EXPECT_EQ(cb.inredraw, 0);
    EXPECT_EQ(sb.spinning, 0);
    shoot(d, name);
    click(d, wxID_OK);
  });
}

}  // namespace

// A message of the drawing itself: the perspective set closer than the crystal reaches.
TEST_F(LoggedMessages, ADrawingsMessageIsShownAfterThePaint)
{
  sb.persp = 1;
  sb.perspdist = 1e-3;
  ModalScript script;
  script.expect("Message", "Perspective distance too small - corrected", wxID_NONE, afterwards("loggedmessage"));
  g->Replot();
  EXPECT_EQ(script.shown(), 0);  // not inside the paint
  idle();
  EXPECT_EQ(script.shown(), 1);
}

// Texts that wait together get a box each, in their order; a text already waiting
// is not shown twice.
TEST_F(LoggedMessages, WaitingTextsGetOneBoxEachInTheirOrder)
{
  ModalScript script;
  script.expect("Message", "Primary face not found", wxID_OK).expect("Message", "Striation edge not found", wxID_OK);
  cb.inredraw = 1;  // as while the window is painted
  msgbox("Primary face not found");
  msgbox("Striation edge not found");
  msgbox("Primary face not found");
  cb.inredraw = 0;
  EXPECT_EQ(script.shown(), 0);
  idle();
  EXPECT_EQ(script.shown(), 2);
}

// A limit warning met in a paint opens its box as soon as the paint ends, ahead of the
// texts the same paint logged before and after it, which follow at idle time in their
// order: the warning is shown when it is met, the texts are held for later.
TEST_F(LoggedMessages, ALimitWarningOfAPaintComesBeforeTheTextsThePaintLogged)
{
  ModalScript script;
  script.expect("Warning", "Limit reached for line intersections: 51", wxID_OK)
      .expect("Message", "Error in bkproj", wxID_OK)
      .expect("Message", "Primary face not found", wxID_OK);
  cb.inredraw = 1;  // as while the window is painted
  msgbox("Error in bkproj");
  limitwarn(51, "line intersections");
  msgbox("Primary face not found");
  cb.inredraw = 0;
  g->Replot();  // a paint, which shows what waits for its end
  EXPECT_EQ(script.shown(), 1);
  idle();
  EXPECT_EQ(script.shown(), 3);
}

// What the toolkit logs itself is titled by its level.
TEST_F(LoggedMessages, TheToolkitsOwnRecordsAreTitledByTheirLevel)
{
  struct Row {
    wxLogLevel level;
    const char* title;
  } rows[] = {{wxLOG_Error, "Error"}, {wxLOG_Warning, "Warning"}, {wxLOG_Message, "Message"}};
  for (const Row& r : rows) {
    ModalScript script;
    script.expect(r.title, "Cannot open file 'x.png'", wxID_OK);
    wxLogGeneric(r.level, "Cannot open file '%s'", "x.png");
    idle();
    EXPECT_EQ(script.shown(), 1) << r.title;
  }
}

// While the model spins the message routine says nothing, and what the toolkit logs
// meanwhile waits, even through a flush asked for between two frames, until the
// rotation has stopped.
TEST_F(LoggedMessages, NothingIsShownWhileARotationRuns)
{
  sb.rotquery = 0;
  ModalScript script;
  script.expect("Error", "Cannot open file 'x.png'", wxID_NONE, afterwards("loggedrotation"));
  g->CallAfter([this] {
    EXPECT_EQ(sb.spinning, 1);
    wxLogError("Cannot open file '%s'", "x.png");
    msgbox("Primary face not found");
    wxLog::GetActiveTarget()->Flush();
    wxQueueEvent(g, new wxCommandEvent(wxEVT_MENU, id::KeyHalt));
  });
  command(g, id::KeyRotZ);  // Shift+Z, halted by the Shift+Q queued during its first frame
  EXPECT_FALSE(shell.rotating);
  EXPECT_EQ(script.shown(), 1);
}

// A stored configuration that has lost its lines: each of its two records says so in a
// box of its own once the start-up has ended.
TEST_F(AppTest, DamagedConfigurationIsReportedOnceTheStartUpWindowStands)
{
  {
    std::ofstream config(configPath);
    config << "[defaults]\nbeginningdefaults=present\n[deroda]\nbeginningderoda=present\n";
  }
  // Each box comes up with the start-up window shown behind it.
  auto overstartup = [](std::function<void(wxDialog*)> then) {
    return [then](wxDialog* d) {
      EXPECT_TRUE(initwindow() && initwindow()->IsShown());
      if (then) then(d);
    };
  };
  ModalScript script;
  script
      .expect("Message", "150 errors in reading DERODA part of Config file - may be invalid", wxID_NONE,
              overstartup(afterwards("loggedconfig")))
      .expect("Message", "30 errors in reading DEFAULTS part of Config file - may be invalid", wxID_OK,
              overstartup({}));
  start();
  EXPECT_EQ(script.shown(), 2);
}

}  // namespace vx::test
