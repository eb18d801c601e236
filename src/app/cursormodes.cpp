// The right bar's cursor modes (with Modes > Cursor > Resize), the centre pick, the
// orientation resets, the Clino View and Symmetry (3D) boxes and the rescale buttons.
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
#include "dialogs/base/barfield_data.h"
#include "dialogs/base/validators_data.h"
#include "dialogs/base/validialog.h"
#include "dialogs/base/wxutil.h"
#include "dialogs/crystal/revform.h"
#include "dialogs/crystal/revform_data.h"
#include "dialogs/view/fullscrn.h"
#include "dialogs/view/fullscrn_data.h"
#include "draw/picking.h"


namespace vx {

namespace {

// The drawing's cursor of the mode just set (in the rotate mode, that of the zone).
void setcursor(GraxFrame* g)
{
  // With no cursor to be had, the window keeps the one it shows.
  if (wxCursor* c = GraphicsCursor(shell.edgecursor)) g->SetCursor(*c);
}

}  // namespace

void GraxFrame::OnResizeMode(wxCommandEvent&)
{
  // The explanation is asked only on entering the mode. Choosing Resize again while it is on skips
  // the question, and Cancel returns before any mode or cursor is changed.
  if (sb.cursormode != kCursorModeResize) {
    if (ui::question(ui::Ask::OkCancel, "",
                     "Resize cursor mode - each click on a face will increase (left button) or decrease (right "
                     "button) the central distance of the FORM.  Click in box in upper left of window to return to "
                     "identification cursor mode.  Set the resize amount in the Settings/Preferences dialog") !=
        ui::Answer::Ok)
      return;
    Replot();
  }
  sb.cursormode = kCursorModeResize;
  sb.cursorkind = kCursorResize;
  setcursor(this);
  // The command also works with the right bar switched off. When the bar is there, its mode
  // buttons have to be brought in line, since the mode was not chosen through them.
  if (rightBar) {
    rightBar->ShowCursorMode();
    rightBar->Refresh();
  }
}

void GraxFrame::OnCursorRadio(wxCommandEvent& event)
{
  // Taken before the switch overwrites the mode: the test at the end redraws only when resize mode
  // was entered or left, so going from identification to rotate changes just the cursor.
  const bool wasresize = sb.cursormode == kCursorModeResize;
  switch (event.GetSelection()) {
    case 1:
      sb.cursormode = kCursorModeResize;
      sb.cursorkind = kCursorResize;
      break;
    case 2:
      sb.cursormode = kCursorModeRotate;
      sb.cursorkind = kCursorRotate;
      // Cleared before setcursor reads it, so rotate mode starts with the cursor for the zone away
      // from the edge.
      shell.edgecursor = false;
      break;
    default:
      sb.cursormode = kCursorModeIndex;
      sb.cursorkind = kCursorStandard;
      break;
  }
  setcursor(this);
  if (wasresize != (sb.cursormode == kCursorModeResize)) Replot();
}

void GraxFrame::OnSetCenter(wxCommandEvent&)
{
  if (ui::question(ui::Ask::OkCancel, "", "Next click in graphics window will define a new center point") ==
      ui::Answer::Ok) {
    clicknext(kCursorModeCentre);
  }
}

namespace {

// Both orientation buttons end here, with 0 from Original and 1 from Initial. Nothing happens
// unless calcstate is 2. The orientation is reset first, because the picture, the indicator and
// the clino box are all refreshed from it.
void resetbutton(GraxFrame* frame, int initial)
{
  if (sb.calcstate != 2) return;
  resetorientation(initial);
  frame->Replot();
  frame->RefreshIndicator();
  if (DBRPanel* bar = frame->RightBar()) {
    bar->ShowClino();
    bar->Refresh();
  }
}

}  // namespace

void GraxFrame::OnOriginalButton(wxCommandEvent&) { resetbutton(this, 0); }

void GraxFrame::OnInitialButton(wxCommandEvent&) { resetbutton(this, 1); }

void GraxFrame::OnClinoViewCheck(wxCommandEvent&)
{
  toggleclinoview();
  Replot();
  RefreshIndicator();
  if (rightBar) rightBar->ShowClino();
}

void GraxFrame::OnSym3DBox(wxCommandEvent& event)
{
  // The old value is kept so that a recalculation runs only on a real change, and only in OpenGL
  // mode; otherwise the flag is just stored.
  const int was = cb.showsym;
  cb.showsym = event.IsChecked() ? 1 : 0;
  if (IsOpenGLMode() && cb.showsym != was) {
    wxCommandEvent calc;
    OnCalculate(calc);
  }
}

void ZoomBy(GraxFrame* frame, double factor)
{
  zoomby(factor);
  frame->Replot();
}

namespace {

// The rescale field's percentage (kRescaleField): nothing, after telling the user,
// when it holds no number or one that would not enlarge.
bool rescalepercent(GraxFrame* g, double& p)
{
  // Without a right bar there is no field to read, so the field's default for an empty text stands
  // and the rescale still goes ahead.
  p = *kRescaleField.empty;
  if (!g->RightBar()) return true;
  return readbarfield("Rescale (%)", utf8(g->RightBar()->RescaleText()), kRescaleField, p);
}

}  // namespace

void GraxFrame::OnRescaleUp(wxCommandEvent&)
{
  double p;
  if (rescalepercent(this, p)) ZoomBy(this, 1.0 + p / 100.0);
}

void GraxFrame::OnRescaleDown(wxCommandEvent&)
{
  double p;
  // Divides by the factor that Up multiplies by, so one step undoes the other: 25 gives 1.25 up
  // and 0.8 down. The factor also stays above zero for percentages of 100 and more.
  if (rescalepercent(this, p)) ZoomBy(this, 1.0 / (1.0 + p / 100.0));
}

}  // namespace vx
