// Full-screen display of the graphics window: entering it (the bars go, the window
// fills the screen), leaving it with Escape or the options box's Quit (the bars, the
// window's place and the cursor mode come back), and the options box of a click
// beside the crystal.
#include <wx/utils.h>

#include "app/epibar.h"
#include "app/graxframe.h"
#include "app/leftbar.h"
#include "app/program.h"
#include "app/rightbar.h"
#include "app/shellstate.h"
#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/formsbar.h"
#include "core/messages.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "core/view.h"
#include "dialogs/base/modedialog.h"
#include "dialogs/base/validators_data.h"
#include "dialogs/base/validialog.h"
#include "dialogs/base/wxutil.h"
#include "dialogs/crystal/revform.h"
#include "dialogs/crystal/revform_data.h"
#include "dialogs/view/fullscrn.h"
#include "dialogs/view/fullscrn_data.h"


namespace vx {

void GraxFrame::OnFullScreen(wxCommandEvent&)
{
  if (shell.fullscreen) return;
  shell.cursorsaved = sb.cursormode;
  shell.barsaved[0] = sb.barleft;
  shell.barsaved[1] = sb.barright;
  shell.barsaved[2] = sb.barepi;
  sb.barleft = sb.barright = sb.barepi = 0;
  shell.fullscreen = 1;
  SaveWindowRect(this, shell.framerect);
  sb.cursormode = kCursorModeFullScreen;
  sb.cursorkind = kCursorStandard;
  if (sb.cursors[kCurGraphics]) SetCursor(*sb.cursors[kCurGraphics]);
  shell.edgecursor = true;
  if (leftBar) leftBar->Destroy();
  if (rightBar) rightBar->Destroy();
  if (epiBar) epiBar->Destroy();
  leftBar = nullptr;
  rightBar = nullptr;
  epiBar = nullptr;
  LayoutDialogBars();
  Layout();
  ShowFullScreen(true, wxFULLSCREEN_ALL);
  FocusDrawing();
}

namespace {

// The cursor kind that shows cursor mode `mode` (the one-click modes keep the
// standard one until their click).
int cursorkindof(int mode)
{
  if (mode == kCursorModeRotate) return kCursorRotate;
  if (mode == kCursorModeResize) return kCursorResize;
  return kCursorStandard;
}

}  // namespace

void GraxFrame::RebuildDialogBars()
{
  // The cursor mode of before full screen, whichever it was (full screen itself cannot
  // have been saved: it is not entered twice).
  sb.cursormode = shell.cursorsaved == kCursorModeFullScreen ? kCursorModeIndex : shell.cursorsaved;
  sb.cursorkind = cursorkindof(sb.cursormode);
  shell.edgecursor = false;
  if (wxCursor* c = GraphicsCursor()) SetCursor(*c);
  sb.barleft = shell.barsaved[0];
  sb.barright = shell.barsaved[1];
  sb.barepi = shell.barsaved[2];
  shell.fullscreen = 0;
  // Leaving full screen brings the frame's size back: the window manager restores the
  // frame it had (the toolkit itself, without one). A size given here would be taken
  // while the window manager's border and title bar are still away, and would grow
  // the window by them once they come back.
  ShowFullScreen(false);
  Move(shell.framerect[0], shell.framerect[1]);
  if (sb.barleft && !leftBar) {
    leftBar = new DBLPanel(this, wxID_ANY, wxPoint(0, 0), wxDefaultSize, wxSIMPLE_BORDER);
    leftBar->Show();
  }
  if (sb.barright && !rightBar) {
    rightBar = new DBRPanel(this, wxID_ANY, wxPoint(0, 0), wxDefaultSize, wxSIMPLE_BORDER, "DialogBar");
    rightBar->Show();
  }
  if (rightBar) rightBar->ShowViewValues();
  LayoutDialogBars();
  Layout();
  UpdateEpitaxyBar();  // back when there are epitaxial crystals and its flag is on
}

namespace {

// Escape stopped a rotation and is still held: it does not leave full screen as well.
bool escapeheld = false;

}  // namespace

void GraxFrame::OnIdle(wxIdleEvent& event)
{
  event.Skip();
  if (escapeheld) escapeheld = wxGetKeyState(WXK_ESCAPE);
  if (shell.fullscreen && !shell.rotating && !escapeheld && wxGetKeyState(WXK_ESCAPE)) RebuildDialogBars();
}

// The key state may miss a short press (and a virtual display keeps none): Escape
// also leaves full screen as a key event.
void GraxFrame::OnCharHook(wxKeyEvent& event)
{
  // A paused zone drawing takes every key: Escape ends it, any other draws the next zone.
  if (zonestep > 0) {
    if (event.GetKeyCode() == WXK_ESCAPE)
      zonestep = 0;
    else
      NextZone();
    return;
  }
  // A key stops a rotation; the Shift keys, which steer it, and the modifiers alone go on.
  if (shell.rotating) {
    const int key = event.GetKeyCode();
    if (event.ShiftDown() || key == WXK_SHIFT || key == WXK_CONTROL || key == WXK_RAW_CONTROL || key == WXK_ALT) {
      event.Skip();
      return;
    }
    escapeheld = key == WXK_ESCAPE;
    HaltRotation();
    return;
  }
  if (event.GetKeyCode() == WXK_ESCAPE && shell.fullscreen) {
    RebuildDialogBars();
    Replot();
    return;
  }
  event.Skip();
}

void GraxFrame::FullScreenOptions()
{
  int code = kFullNone;
  if (runone<Cfullscrn>(code, this)) return;
  bool replot = true;
  switch (code) {
    case kFullQuit:
      RebuildDialogBars();
      break;
    case kFullRotateX:
    case kFullRotateY:
    case kFullRotateZ: {
      const int saved = cb.contaxis;
      cb.contaxis = code - kFullRotateX;
      ContinuousRotation();
      cb.contaxis = saved;
      break;
    }
    case kFullScaleUp:
    case kFullScaleDown:
      zoomdrawing(code == kFullScaleDown);
      break;
    case kFullCloser:
    case kFullFurther:
      replot = false;
      if (code == kFullCloser ? perspcloser(false) : perspfurther(false)) Replot();
      break;
    case kFullMoreStereo:
    case kFullLessStereo:
      replot = false;
      if (code == kFullMoreStereo)
        StereoAngleLarger();
      else
        StereoAngleSmaller();
      Replot();
      break;
    default:
      replot = false;
      break;
  }
  if (replot) {
    Replot();
    RefreshIndicator();
  }
}

}  // namespace vx
