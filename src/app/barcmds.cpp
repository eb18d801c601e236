// The graphics window's commands around its right and epitaxy bars: the bar toggles,
// the forms list (Add, double-click, Delete), the stereo-angle and perspective fields
// with their keys, the cursor-mode radio box, the display check boxes, the centre
// pick and the rescale buttons; and full-screen display, which removes the bars, with
// its way back (Escape) and its options box.
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>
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
#include "dialogs/base/validators_data.h"
#include "dialogs/base/validialog.h"
#include "dialogs/base/wxutil.h"
#include "dialogs/cartesian/qrevform.h"
#include "dialogs/crystal/revform.h"
#include "dialogs/crystal/revform_data.h"
#include "dialogs/view/fullscrn.h"
#include "dialogs/view/fullscrn_data.h"

namespace vx {

namespace {

constexpr double kEmptyRescale = 5.0;  // percent, when the rescale field is empty
constexpr double kMaxRescale = 1000.0;  // percent, the largest step

// The beginning of a number being typed: nothing to read yet, nothing to say.
bool unfinished(const wxString& t) { return t == "-" || t == "+" || t == "." || t == "-." || t == "+."; }

// Reads a bar field: false, after telling the user, when it holds no number.
bool readfield(const wxString& text, double& value)
{
  if (parsedouble(utf8(text), value)) return true;
  if (!unfinished(text.Strip(wxString::both))) ui::message(kNumCaption, invalidmsg(utf8(text)));
  return false;
}

// Writes a value into a bar field; when the text changes, the field's handler runs as
// it does for the user's typing (writing from the program raises no event).
void writefield(GraxFrame* g, wxTextCtrl* field, double value, void (GraxFrame::*handler)(wxCommandEvent&))
{
  const wxString text = wxs(barnumber(value));
  if (field->GetValue() == text) return;
  field->ChangeValue(text);
  wxCommandEvent ev(wxEVT_TEXT, field->GetId());
  ev.SetEventObject(field);
  (g->*handler)(ev);
}

void setcursor(GraxFrame* g)
{
  if (wxCursor* c = GraphicsCursor(shell.edgecursor)) g->SetCursor(*c);
}

// The bar toggles' common end: the drawing area changed its width.
void afterbartoggle(GraxFrame* g)
{
  g->LayoutDialogBars();
  g->Layout();
  sb.redraw = 1;
  g->Refresh(true);
  g->Replot();
  sb.changed = 1;
}

}  // namespace

// --- bar toggles ------------------------------------------------------------------------

void GraxFrame::OnToggleRightBar(wxCommandEvent&)
{
  if (sb.barright) {
    sb.barright = 0;
    if (rightBar) rightBar->Destroy();
    rightBar = nullptr;
  } else {
    sb.barright = 1;
    if (!rightBar) {
      rightBar = new DBRPanel(this, wxID_ANY, wxPoint(0, 0), wxDefaultSize, wxSIMPLE_BORDER, "DialogBar");
      rightBar->Show();
    }
  }
  afterbartoggle(this);
}

void GraxFrame::OnToggleEpitaxyBar(wxCommandEvent&)
{
  if (sb.barepi) {
    if (epiBar) epiBar->Destroy();
    epiBar = nullptr;
    sb.barepi = 0;
  } else {
    sb.barepi = 1;
    if (cb.epion && cb.nxtl > 1 && !epiBar) {
      epiBar = new DBMPanel(this, wxID_ANY, wxPoint(0, 0), wxDefaultSize, wxSIMPLE_BORDER, "DialogBar");
      epiBar->Show();
    }
  }
  afterbartoggle(this);
}

void GraxFrame::RefillFormsBar()
{
  if (!rightBar) return;
  FormsListText(rightBar);
  rightBar->Refresh();
}

// --- the forms list ------------------------------------------------------------------------

void GraxFrame::OnAddForm(wxCommandEvent&)
{
  if (cb.maxform < cb.nform + 1) {
    limitwarn(cb.nform, "input forms");
    return;
  }
  cb.ixtl = 1;
  if (cb.epion && rightBar) {
    FormsBarEntry e = formsbarentry(rightBar->formsList->GetSelection());
    if (rightBar->formsList->GetSelection() >= 0 && e.form == 0) return;  // a header line
    cb.ixtl = e.xtl;
  }
  if (!appendform("input forms")) return;
  const int f = cb.formlast(cb.ixtl);
  if (cb.cartmode == 1) {
    Qrevform dlg;
    dlg.RunDialog(f, 1, this);
  } else {
    Crevform dlg;
    dlg.RunDialog(f, 1, this);
  }
  RefillFormsBar();
  wxCommandEvent calc;
  OnCalculate(calc);
}

void GraxFrame::OnReviseForm(wxCommandEvent&)
{
  if (!rightBar) return;
  const int line = rightBar->formsList->GetSelection();
  shell.formsel = line;
  cb.ixtl = 1;
  if (line < 0) return;
  FormsBarEntry e = formsbarentry(line);
  if (e.form == 0) return;  // a header line
  // formsel stays the line: the list shows the revised form selected again, not the
  // line of the form's number (with guests that is another line, often a header).
  if (cb.epion) cb.ixtl = e.xtl;
  if (cb.cartmode == 1) {
    Qrevform dlg;
    dlg.RunDialog(e.form, 0, this);
  } else {
    Crevform dlg;
    if (dlg.RunDialog(e.form, 0, this)) RecalcKeepView();
  }
  RefillFormsBar();
}

void GraxFrame::OnDeleteForm(wxCommandEvent&)
{
  if (!rightBar) return;
  const int line = rightBar->formsList->GetSelection();
  if (line < 0) return;
  shell.formsel = line;
  cb.ixtl = 1;
  if (!formsbardelete(formsbarentry(line))) return;
  RefillFormsBar();
  wxCommandEvent calc;
  OnCalculate(calc);
}

// --- stereo angle and perspective distance -------------------------------------------

void GraxFrame::OnStereoText(wxCommandEvent&)
{
  if (!rightBar) return;
  const wxString text = rightBar->stereoField->GetValue();
  double v = kEmptyStereoAngle;
  if (!text.Strip(wxString::both).empty() && !readfield(text, v)) return;
  if (barstereoangle(v)) Replot();
}

void GraxFrame::OnPerspectiveText(wxCommandEvent&)
{
  if (!rightBar) return;
  const wxString text = rightBar->perspField->GetValue();
  double v = kEmptyPerspective;
  if (!text.Strip(wxString::both).empty() && !readfield(text, v)) return;
  if (barperspective(v)) Replot();
}

void GraxFrame::OnRightBarHelp(wxCommandEvent&) { ShowHelpTopic("hidd_dlgbar3.htm"); }

void GraxFrame::StereoAngleLarger()
{
  if (stereolarger() && rightBar) writefield(this, rightBar->stereoField, sb.stangle, &GraxFrame::OnStereoText);
}

void GraxFrame::StereoAngleSmaller()
{
  if (stereosmaller() && rightBar) writefield(this, rightBar->stereoField, sb.stangle, &GraxFrame::OnStereoText);
}

void GraxFrame::OnStereoAngleUp(wxCommandEvent&)
{
  if (!stereolarger()) return;
  if (rightBar) writefield(this, rightBar->stereoField, sb.stangle, &GraxFrame::OnStereoText);
  Replot();
}

void GraxFrame::OnStereoAngleDown(wxCommandEvent&)
{
  if (!stereosmaller()) return;
  if (rightBar) writefield(this, rightBar->stereoField, sb.stangle, &GraxFrame::OnStereoText);
  Replot();
}

void GraxFrame::OnPerspectiveUp(wxCommandEvent&)
{
  if (!perspfurther(shell.rotating)) return;
  if (rightBar) writefield(this, rightBar->perspField, sb.perspdist, &GraxFrame::OnPerspectiveText);
  Replot();
}

void GraxFrame::OnPerspectiveDown(wxCommandEvent&)
{
  if (!perspcloser(shell.rotating)) return;
  if (rightBar) writefield(this, rightBar->perspField, sb.perspdist, &GraxFrame::OnPerspectiveText);
  Replot();
}

// --- full screen --------------------------------------------------------------------------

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
}

void GraxFrame::RebuildDialogBars()
{
  wxCommandEvent ev;
  if (shell.cursorsaved == kCursorModeIndex)
    OnIndexMode(ev);
  else if (shell.cursorsaved == kCursorModeRotate)
    OnRotateMode(ev);
  sb.barleft = shell.barsaved[0];
  sb.barright = shell.barsaved[1];
  sb.barepi = shell.barsaved[2];
  shell.fullscreen = 0;
  ShowFullScreen(false);
  SetSize(shell.framerect[0], shell.framerect[1], shell.framerect[2], shell.framerect[3]);
  if (sb.barleft && !leftBar) {
    leftBar = new DBLPanel(this, wxID_ANY, wxPoint(0, 0), wxDefaultSize, wxSIMPLE_BORDER);
    leftBar->Show();
  }
  if (sb.barright && !rightBar) {
    rightBar = new DBRPanel(this, wxID_ANY, wxPoint(0, 0), wxDefaultSize, wxSIMPLE_BORDER, "DialogBar");
    rightBar->Show();
  }
  if (rightBar) {
    rightBar->stereoField->ChangeValue(wxs(barnumber(sb.stangle)));
    rightBar->perspField->ChangeValue(wxs(barnumber(sb.perspdist)));
  }
  LayoutDialogBars();
  Layout();
}

void GraxFrame::OnIdle(wxIdleEvent& event)
{
  event.Skip();
  if (shell.fullscreen && !shell.rotating && wxGetKeyState(WXK_ESCAPE)) RebuildDialogBars();
}

// The key state may miss a short press (and a virtual display keeps none): Escape
// also leaves full screen as a key event.
void GraxFrame::OnCharHook(wxKeyEvent& event)
{
  if (event.GetKeyCode() == WXK_ESCAPE && shell.fullscreen && !shell.rotating) {
    RebuildDialogBars();
    Replot();
    return;
  }
  event.Skip();
}

void GraxFrame::FullScreenOptions()
{
  int code = kFullNone;
  {
    Cfullscrn dlg;
    if (dlg.RunDialog(code, this)) return;
  }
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

// --- cursor modes, display boxes, rescaling --------------------------------------------------

void GraxFrame::OnResizeMode(wxCommandEvent&)
{
  if (sb.cursormode != kCursorModeResize) {
    if (ui::question(ui::Ask::OkCancel, "yyy",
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
  if (rightBar) {
    rightBar->ShowCursorMode();
    rightBar->Refresh();
  }
  sb.changed = 1;
}

void GraxFrame::OnCursorRadio(wxCommandEvent& event)
{
  const bool wasresize = sb.cursormode == kCursorModeResize;
  switch (event.GetSelection()) {
    case 1:
      sb.cursormode = kCursorModeResize;
      sb.cursorkind = kCursorResize;
      break;
    case 2:
      sb.cursormode = kCursorModeRotate;
      sb.cursorkind = kCursorRotate;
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
    shell.savecursor = sb.cursormode;
    sb.cursormode = kCursorModeCentre;
  }
  sb.changed = 1;
}

namespace {

void resetbutton(GraxFrame* frame, int initial)
{
  if (sb.calcstate != 2) return;
  resetorientation(initial);
  frame->Replot();
  frame->RefreshIndicator();
  if (frame->rightBar) {
    frame->rightBar->clinoBox->SetValue(sb.clino != 0);
    frame->rightBar->Refresh();
  }
  sb.changed = 1;
}

}  // namespace

void GraxFrame::OnOriginalButton(wxCommandEvent&) { resetbutton(this, 0); }

void GraxFrame::OnInitialButton(wxCommandEvent&) { resetbutton(this, 1); }

void GraxFrame::OnClinoViewCheck(wxCommandEvent&)
{
  toggleclinoview();
  Replot();
  RefreshIndicator();
  if (rightBar) rightBar->clinoBox->SetValue(sb.clino != 0);
}

void GraxFrame::OnSym3DBox(wxCommandEvent& event)
{
  const int was = cb.showsym;
  cb.showsym = event.IsChecked() ? 1 : 0;
  if (IsOpenGLMode() && cb.showsym != was) {
    wxCommandEvent calc;
    OnCalculate(calc);
  }
  sb.changed = 1;
}

void ZoomBy(GraxFrame* frame, double factor)
{
  zoomby(factor);
  frame->Replot();
}

namespace {

// The rescale field's percentage: 5 when empty; nothing (after telling the user) when
// it holds no number or one that would not enlarge.
bool rescalepercent(GraxFrame* g, double& p)
{
  p = kEmptyRescale;
  if (!g->rightBar) return true;
  const wxString text = g->rightBar->rescaleField->GetValue();
  if (text.Strip(wxString::both).empty()) return true;
  if (!parsedouble(utf8(text), p)) {
    ui::message(kNumCaption, invalidmsg(utf8(text)));
    return false;
  }
  // A step of -100 % or less would shrink the drawing to nothing or turn it over.
  if (!(p > 0.0 && p <= kMaxRescale)) {
    ui::message(kNumCaption, strformat("The rescale step must be above 0 and at most %g %%", kMaxRescale));
    return false;
  }
  return true;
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
  if (rescalepercent(this, p)) ZoomBy(this, 1.0 / (1.0 + p / 100.0));
}

}  // namespace vx
