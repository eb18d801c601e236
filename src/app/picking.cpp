// A press on the drawing of the graphics window: a drag start, the one-click modes
// (new centre, crystal axes), and the face, edge and corner picks of core/picking.
#include <wx/cursor.h>

#include "app/graxframe.h"
#include "app/program.h"
#include "app/shellstate.h"
#include "core/crystal_block.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "dialogs/base/facecurs.h"
#include "dialogs/base/modedialog.h"
#include "draw/picking.h"

namespace vx {

void GraxFrame::StartDrag(int x, int y)
{
  shell.dragx = x;
  shell.dragy = y;
  sb.dragging = 1;
  sb.redraw = 1;
  bool edge = x < shell.drawleft + shell.edgemargin || y < shell.edgemargin;
  wxCursor* c = sb.cursors[edge ? kCurEdge : kCurRotate];
  if (c) SetCursor(*c);
  if (!HasCapture()) CaptureMouse();
}

void GraxFrame::OnDrawingClick(int x, int y)
{
  if (sb.calcstate != 2 || sectionclick()) return;
  if (sb.cursormode == kCursorModeRotate || (sb.cursormode == kCursorModeFullScreen && shell.rightbutton)) {
    StartDrag(x, y);
    return;
  }
  double t = 0.0, v = 0.0;
  pickpoint(x, y, shell.drawleft, t, v);
  bool replot = false;
  if (sb.cursormode == kCursorModeCentre || sb.cursormode == kCursorModeAxes) {
    // One click only: the mode ends before the question, so Cancel ends it as well.
    int mode = sb.cursormode;
    sb.cursormode = sb.savecursor;
    replot = mode == kCursorModeCentre ? centreat(t, v) : axesat(t, v);
  } else {
    if (sb.drawmode == kDrawAnaglyph) return;
    ClickResult r;
    {
      // The turn serves the pick alone: the box and the recalculation see the model as shown.
      PickTurn turned;
      r = pickclick(t, v, shell.rightbutton != 0);
    }
    switch (r.kind) {
      case ClickResult::kIdentify:
        replot = runone<Cfacecurs>(r.face - 1, cb.faceform(r.face) - 1, cb.facextl(r.face), this) != 0;
        // The dialog may have given the form a new central distance: the forms list
        // shows it at once.
        if (replot) RefillFormsBar();
        break;
      case ClickResult::kMiss:
        if (shell.fullscreen)
          FullScreenOptions();
        else
          missnotice();
        break;
      case ClickResult::kChanged:
        RecalcKeepView();
        break;
      case ClickResult::kNothing:
        break;
    }
  }
  if (replot) {
    Replot();
    RefreshIndicator();
  }
}

}  // namespace vx
