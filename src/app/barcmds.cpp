// The graphics window's commands around its right and epitaxy bars: the bar toggles,
// the forms list (Add, double-click, Delete) and the stereo-angle and perspective
// fields with their keys. The bar's cursor modes, boxes and rescaling are in
// cursormodes.cpp; full screen, which removes the bars, in fullscreen.cpp.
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
#include "core/slots.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "core/view.h"
#include "core/viewsettings.h"
#include "dialogs/base/barfield_data.h"
#include "dialogs/base/validators_data.h"
#include "dialogs/base/validialog.h"
#include "dialogs/base/wxutil.h"
#include "dialogs/crystal/revform.h"
#include "dialogs/crystal/revform_data.h"
#include "dialogs/view/fullscrn.h"
#include "dialogs/view/fullscrn_data.h"

namespace vx {

namespace {

// A setting's refusal, shown as the bar shows it; true when the setting was stored.
bool stored(const std::string& refusal)
{
  ShowRefusal(Refusal(refusal));
  return refusal.empty();
}

// A key's step shown in the right bar's field: when the text changes, the field's
// handler runs as it does for the user's typing (writing from the program raises no
// event), so the value is stored as shown.
void showstereostep(GraxFrame* g)
{
  DBRPanel* bar = g->RightBar();
  if (!bar || !(bar->ShowViewValues() & DBRPanel::kStereoShown)) return;
  wxCommandEvent ev(wxEVT_TEXT, id::RightStereo);
  g->OnStereoText(ev);
}

void showperspstep(GraxFrame* g)
{
  DBRPanel* bar = g->RightBar();
  if (!bar || !(bar->ShowViewValues() & DBRPanel::kPerspShown)) return;
  wxCommandEvent ev(wxEVT_TEXT, id::RightPersp);
  g->OnPerspectiveText(ev);
}

// The bar toggles' common end: the drawing area changed its width.
void afterbartoggle(GraxFrame* g)
{
  g->LayoutDialogBars();
  g->Layout();
  sb.redraw = 1;
  g->Refresh(true);
  g->Replot();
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
  if (!formroom()) return;
  cb.ixtl = 1;
  if (cb.epion && rightBar) {
    FormsBarEntry e = formsbarentry(rightBar->FormsSelection());
    if (rightBar->FormsSelection() >= 0 && e.form == 0) return;  // a header line
    cb.ixtl = e.xtl;
  }
  if (!appendform("input forms")) return;
  RunFormRecord(cb.formlast(cb.ixtl), 1, this);
  RefillFormsBar();
  wxCommandEvent calc;
  OnCalculate(calc);
}

void GraxFrame::OnReviseForm(wxCommandEvent&)
{
  if (!rightBar) return;
  const int line = rightBar->FormsSelection();
  shell.formsel = line;
  cb.ixtl = 1;
  if (line < 0) return;
  FormsBarEntry e = formsbarentry(line);
  if (e.form == 0) return;  // a header line
  // formsel stays the line: the list shows the revised form selected again, not the
  // line of the form's number (with guests that is another line, often a header).
  if (cb.epion) cb.ixtl = e.xtl;
  // A form revised in the Cartesian mode is not recalculated here.
  if (RunFormRecord(e.form, 0, this) && cb.cartmode != 1) RecalcKeepView();
  RefillFormsBar();
}

void GraxFrame::OnDeleteForm(wxCommandEvent&)
{
  if (!rightBar) return;
  const int line = rightBar->FormsSelection();
  if (line < 0) return;
  shell.formsel = line;
  cb.ixtl = 1;
  if (!formsbardelete(formsbarentry(line))) return;
  RefillFormsBar();
  wxCommandEvent calc;
  OnCalculate(calc);
}

// --- stereo angle and perspective distance -------------------------------------------

// A text that is no number or an angle out of the bar's range is refused, and the
// field shows the angle in use again; a number only begun is passed over in silence.
void GraxFrame::OnStereoText(wxCommandEvent&)
{
  if (!rightBar) return;
  const BarReading r = readbarnumber("Stereo Angle", utf8(rightBar->StereoText()), kStereoField);
  const Refusal why = r.read ? Refusal(barstereoangle(r.value)) : r.why;
  if (why) {
    ShowRefusal(why);
    rightBar->ShowViewValues();
    return;
  }
  if (r.read) Replot();
}

void GraxFrame::OnPerspectiveText(wxCommandEvent&)
{
  if (!rightBar) return;
  double v = 0.0;
  if (!readbarfield("Perspective Distance", utf8(rightBar->PerspectiveText()), kPerspectiveField, v)) return;
  if (stored(barperspective(v))) Replot();
}

void GraxFrame::OnRightBarHelp(wxCommandEvent&) { ShowHelpTopic("hidd_dlgbar3.htm"); }

void GraxFrame::StereoAngleLarger()
{
  if (stereolarger()) showstereostep(this);
}

void GraxFrame::StereoAngleSmaller()
{
  if (stereosmaller()) showstereostep(this);
}

void GraxFrame::OnStereoAngleUp(wxCommandEvent&)
{
  if (!stereolarger()) return;
  showstereostep(this);
  Replot();
}

void GraxFrame::OnStereoAngleDown(wxCommandEvent&)
{
  if (!stereosmaller()) return;
  showstereostep(this);
  Replot();
}

void GraxFrame::OnPerspectiveUp(wxCommandEvent&)
{
  if (!perspfurther(shell.rotating)) return;
  showperspstep(this);
  Replot();
}

void GraxFrame::OnPerspectiveDown(wxCommandEvent&)
{
  if (!perspcloser(shell.rotating)) return;
  showperspstep(this);
  Replot();
}

}  // namespace vx
