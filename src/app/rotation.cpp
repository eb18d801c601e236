// Turning the crystal in the graphics window: the six buttons of the left bar, the
// mouse drag, the continuous rotation with its halt, and the Shift keys.
#include <cmath>
#include <cstring>
#include <cstdlib>

#include <wx/app.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include "app/graxframe.h"
#include "app/ids.h"
#include "app/leftbar.h"
#include "app/program.h"
#include "app/shellstate.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/matrix.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "core/view.h"
#include "dialogs/base/barfield_data.h"
#include "dialogs/base/modedialog.h"
#include "dialogs/base/validators_data.h"
#include "dialogs/view/strot.h"

namespace vx {

namespace {

// Angle of a button turn when the field's number is not positive (degrees).
constexpr double kDefaultTurn = 90.0;
// Drag sensitivity: the single-precision 0.1 degrees per pixel of the original.
constexpr double kDragSens = static_cast<double>(0.1f);
// Rotation-speed step of Shift+F and Shift+G.
constexpr double kSpeedStep = 1.5;

// Axis codes (row * 2 + negative) of the buttons BarRot1..BarRot6: the standard and
// section models, and the stereonet.
constexpr int kCodes[6] = {0, 1, 2, 3, 4, 5};
constexpr int kNetCodes[6] = {4, 5, 2, 3, 1, 0};

// The angle of a button turn, read from the field as the dialogs' number fields read
// theirs; a number not above 0 turns by the default. Text that is no number is
// refused with the number fields' message: false, and nothing turns.
bool turnangle(const DBLPanel* bar, double& angle)
{
  angle = kDefaultTurn;
  if (!bar) return true;
  double typed = 0.0;
  if (!readbarfield("Rotation increment (deg.)", bar->AngleText().utf8_string(), kTurnField, typed)) return false;
  if (typed > 0.0) angle = typed;
  return true;
}

// viewmat = identity turned by angle about the unit axis (0 x, 1 y, 2 z).
void turnabout(int axis, double angle)
{
  for (int k = 0; k < 3; k++) sb.rotaxis[k] = k == axis ? 1.0 : 0.0;
  rotview(angle);
}

}  // namespace

bool GraxFrame::ButtonRotate(int code)
{
  double a = kDefaultTurn;
  if (!turnangle(leftBar, a)) return false;
  if (code % 2) a = -a;
  int row = code / 2;
  for (int k = 0; k < 3; k++) sb.rotaxis[k] = sb.clinoaxes[3 * row + k];
  unitmat(sb.viewmat);
  rotview(a);
  // The model turns at once; the indicator reads the turned axes at its next paint.
  rotmodel(0);
  unitmat(sb.viewmat);
  return true;
}

void GraxFrame::FinishButtonRotate()
{
  if (sb.autoreplot) Replot();
  if (leftBar) {
    leftBar->RefreshRect(wxRect(shell.indrect[0], shell.indrect[1], shell.indrect[2], shell.indrect[3]), false);
    leftBar->Update();
  }
}

void GraxFrame::OnRotateButton(wxCommandEvent& event)
{
  int k = event.GetId() - id::BarRot1;
  if (k < 0 || k > 5 || shell.rotating || sb.calcstate < 2) return;
  if (ButtonRotate(cb.modelmode == kModelStereonet ? kNetCodes[k] : kCodes[k])) FinishButtonRotate();
}

// --- continuous rotation ------------------------------------------------------------

void HaltRotation()
{
  if (!shell.rotating) return;
  if (sb.rotquery) {
    if (ui::question(ui::Ask::YesNo, "", "Rotation halted by keypress/mouse - Abort now? - YES to abort, NO to continue") ==
        ui::Answer::Yes)
      shell.haltflag = true;
    return;
  }
  shell.haltflag = true;
}

void GraxFrame::ContinuousRotation()
{
  if (shell.rotating || sb.calcstate < 2) return;
  // Shift+X, Y or Z during the run switch its axis for this run only.
  const int axis = cb.contaxis;
  int dblbuf = sb.dblbuf, sounds = sb.sounds;
  sb.sounds = 0;
  sb.dblbuf = 1;
  sb.spinning = 1;
  shell.rotating = true;
  FreezeBars(this);
  SetRotationStep();
  shell.haltflag = false;
  wxWeakRef<GraxFrame> self(this);
  do {
    std::memcpy(sb.viewmat, shell.stepmat, sizeof sb.viewmat);
    sb.rotorig = 0;
    rotmodel(0);
    unitmat(sb.viewmat);
    sb.redraw = 1;
    wxTheApp->Yield(true);
    if (!self) break;  // the window went away while the toolkit ran
    Replot();
    RefreshIndicator();
  } while (!shell.haltflag && self);
  unitmat(sb.viewmat);
  cb.contaxis = axis;
  sb.dblbuf = dblbuf;
  sb.sounds = sounds;
  sb.spinning = 0;
  shell.rotating = false;
  shell.haltflag = false;
  if (self) ThawBars(this);
  // A close or quit asked for during the rotation runs now.
  if (shell.afterrotation) {
    auto after = std::move(shell.afterrotation);
    shell.afterrotation = nullptr;
    after();
  }
}

void GraxFrame::OnRotateKey(wxCommandEvent& event)
{
  const int axis = event.GetId() - id::KeyRotX;
  if (shell.rotating) {  // the running rotation turns about the new axis from its next step
    cb.contaxis = axis;
    SetRotationStep();
    return;
  }
  int saved = cb.contaxis;
  cb.contaxis = axis;
  ContinuousRotation();
  cb.contaxis = saved;
}

void GraxFrame::OnFasterKey(wxCommandEvent&)
{
  if (!shell.rotating) return;
  sb.continc *= kSpeedStep;
  SetRotationStep();
}

void GraxFrame::OnSlowerKey(wxCommandEvent&)
{
  if (!shell.rotating) return;
  sb.continc /= kSpeedStep;
  SetRotationStep();
}

void GraxFrame::OnHaltKey(wxCommandEvent&) { HaltRotation(); }

void GraxFrame::OnInitialKey(wxCommandEvent&)
{
  if (shell.rotating) return;
  resetorientation(1);
  Replot();
  RefreshIndicator();
}

void GraxFrame::OnOriginalKey(wxCommandEvent&)
{
  if (shell.rotating) return;
  resetorientation(0);
  Replot();
  RefreshIndicator();
}

void GraxFrame::OnStereopairRotation(wxCommandEvent&)
{
  if (runone<Cstrot>(this)) Replot();
}

void GraxFrame::OnScaleUpKey(wxCommandEvent&)
{
  if (shell.rotating) return;
  zoomdrawing(false);
  Replot();
}

void GraxFrame::OnScaleDownKey(wxCommandEvent&)
{
  if (shell.rotating) return;
  zoomdrawing(true);
  Replot();
}

// --- mouse ------------------------------------------------------------------------------

void GraxFrame::DrawingPress(const wxMouseEvent& event, bool right)
{
  if (zonestep > 0) {
    NextZone();
    return;
  }
  if (shell.rotating) {
    HaltRotation();
    return;
  }
  FocusDrawing();  // the keys go where the user clicked
  shell.rightbutton = right ? 1 : 0;
  OnDrawingClick(event.GetX(), event.GetY());
}

// An Option-click is a right press.
void GraxFrame::OnLeftDown(wxMouseEvent& event) { DrawingPress(event, event.AltDown()); }

void GraxFrame::OnRightDown(wxMouseEvent& event) { DrawingPress(event, true); }

void GraxFrame::EndDrag()
{
  bool was = sb.dragging != 0;
  sb.dragging = 0;
  if (HasCapture()) ReleaseMouse();
  if (was) Replot();
}

void GraxFrame::OnLeftUp(wxMouseEvent&) { EndDrag(); }

void GraxFrame::OnRightUp(wxMouseEvent&) { EndDrag(); }

void GraxFrame::OnCaptureLost(wxMouseCaptureLostEvent&)
{
  // The capture is gone already: only the state ends.
  sb.dragging = 0;
}

void GraxFrame::OnLeftDClick(wxMouseEvent&) {}

void GraxFrame::OnMotion(wxMouseEvent& event)
{
  const int x = event.GetX(), y = event.GetY();
  if (sb.cursorkind == kCursorRotate) {
    bool edge = x < shell.drawleft + shell.edgemargin || y < shell.edgemargin;
    if (edge != shell.edgecursor)
      if (wxCursor* c = GraphicsCursor(edge)) SetCursor(*c);
    shell.edgecursor = edge;
  }
  if (!sb.dragging) return;
  // A release outside the window can be missed: no button down ends the drag.
  if (!event.LeftIsDown() && !event.RightIsDown()) {
    EndDrag();
    return;
  }
  const int dx = x - shell.dragx, dy = y - shell.dragy;
  unitmat(sb.viewmat);
  bool turned = false;
  if (x < shell.drawleft + shell.edgemargin) {
    if (std::abs(dy) > 1) turnabout(0, dy * kDragSens), turned = true;
  } else if (y < shell.edgemargin) {
    if (std::abs(dx) > 1)
      turnabout(0, -dx * kDragSens), turned = true;
    else if (std::abs(dy) > 1)
      turnabout(1, dy * kDragSens), turned = true;
  } else {
    if (std::abs(dx) > 1) turnabout(2, dx * kDragSens), turned = true;
    if (std::abs(dy) > 1) turnabout(1, dy * kDragSens), turned = true;
  }
  if (!turned) return;
  rotmodel(0);
  unitmat(sb.viewmat);
  shell.dragx = x;
  shell.dragy = y;
  Replot();
  RefreshIndicator();
}

}  // namespace vx
