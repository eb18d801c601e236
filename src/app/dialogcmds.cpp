#include "app/dialogcmds.h"

#include "app/epibar.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/leftbar.h"
#include "app/rightbar.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "dialogs/crystal/angle.h"
#include "dialogs/crystal/epilist.h"
#include "dialogs/crystal/fills.h"
#include "dialogs/crystal/formslist.h"
#include "dialogs/crystal/shading.h"
#include "dialogs/crystal/spgrpdlg.h"
#include "dialogs/crystal/striations.h"
#include "dialogs/crystal/symct.h"
#include "dialogs/crystal/sympoint.h"
#include "dialogs/crystal/titleaxes.h"
#include "dialogs/crystal/twins.h"
#include "dialogs/output/movie.h"
#include "dialogs/view/align.h"
#include "dialogs/view/anaglyph.h"
#include "dialogs/view/axesunit.h"
#include "dialogs/view/bckgrnd.h"
#include "dialogs/view/cartrot.h"
#include "dialogs/view/centering.h"
#include "dialogs/view/clino.h"
#include "dialogs/view/contin.h"
#include "dialogs/view/crysedges.h"
#include "dialogs/view/curorient.h"
#include "dialogs/view/initor.h"
#include "dialogs/view/labels.h"
#include "dialogs/view/lincol.h"
#include "dialogs/view/linpat.h"
#include "dialogs/view/perspec.h"
#include "dialogs/view/remrot.h"
#include "dialogs/view/resetsc.h"
#include "dialogs/view/scaling.h"
#include "dialogs/view/scgrid.h"
#include "dialogs/view/stpairs.h"
#include "dialogs/view/threed.h"
#include "dialogs/view/vecrot.h"
#include "dialogs/zones/section.h"

namespace vx {

namespace {

// Donnay-Harker in the Cartesian mode: a notice instead of the dialog.
bool donnayharkernotice(wxWindow*)
{
  ui::message("Message", "Donnay-Harker morphology is not applicable to quasi-crystals");
  return false;
}

constexpr CartRun S = CartRun::Same, C = CartRun::Own;

// The commands.
const DialogRow kRows[] = {
    // Input1: the crystal data.
    {id::TitleAxes, rundialog<CTitleAxes>, S, nullptr, kFirstCrystal | kChanged | kRecalc},
    {id::Symmetry, rundialog<Csympt>, C, rundialog<Csymct>, kChanged | kRecalc},
    {id::Forms, rundialog<Cformlist>, S, nullptr, kFirstCrystal | kChanged | kFormsList | kRecalc},
    {id::Twins, rundialog<Ctwins>, S, nullptr, kChanged | kRecalc},
    {id::Epitaxy, rundialog<Cepilist>, S, nullptr, kChanged | kFormsList | kEpitaxyBar | kRecalc | kRefreshNoCalc},
    {id::Sections, rundialog<Csection>, S, nullptr, kChanged | kRecalcOk | kModelChoice},
    {id::Fills, rundialog<Cfills>, S, nullptr, kChanged | kRecalc},
    {id::Shading, rundialog<Cshading>, S, nullptr, kReplotOk | kChanged | kRecalc},
    {id::Striations, rundialog<CStriations>, S, nullptr, kChanged | kRecalc},
    {id::InterAngle, rundialog<Cangle>, C, rundialog<Qangle>, kChanged},
    {id::DonnayHarker, rundialog<Cspgp>, C, donnayharkernotice, kFormsList | kChanged | kRecalc},
    // Input2: the view settings.
    {id::LineColors, rundialog<Clincol>, S, nullptr, kReplotOk | kChanged},
    {id::LinePatterns, rundialog<Clinpat>, S, nullptr, kReplotOk | kChanged},
    {id::LineAttributes, rundialog<Ccrysedges>, S, nullptr, kReplotOk | kChanged},
    {id::Background, rundialog<Cbckgrnd>, S, nullptr, kReplotOk | kChanged},
    {id::Perspective, rundialog<Cperspec>, S, nullptr, kBarFields | kPerspField | kReplotOk | kChanged},
    {id::StereoAngle, rundialog<Cstpairs>, S, nullptr, kStereoField | kReplotOk | kChanged},
    {id::CrystalAxes, rundialog<Caxesunit>, S, nullptr, kReplotOk | kChanged},
    {id::InitialOrient, rundialog<Cinitor>, S, nullptr, kReplotOk | kChanged},
    {id::Scaling, rundialog<Cscaling>, S, nullptr, kReplotOk | kChanged},
    {id::Centering, rundialog<Ccentering>, S, nullptr, kReplotOk | kChanged},
    {id::ResetCentering, rundialog<Cresetsc>, S, nullptr, kReplotOk, id::RightResetScale},
    {id::Params3D, rundialog<Cthreed>, S, nullptr, kReplotOk | kChanged},
    // Display.
    {id::ScaleGrid, rundialog<Cscgrid>, S, nullptr, kReplotOk | kChanged},
    {id::Anaglyph, rundialog<Canaglyph>, S, nullptr, kStereoFieldOk | kReplotOk | kChanged},
    {id::Labels, rundialog<Clabels>, S, nullptr, kReplotOk | kChanged},
    // Rotation.
    {id::RotCartesian, rundialog<Ccartrot>, S, nullptr, kReplotOk | kIndicatorOk},
    {id::RotVector, rundialog<Cvecrot>, C, rundialog<Qvecrot>, kReplotOk | kIndicator},
    {id::RotClino, rundialog<Cclino>, S, nullptr, kReplotOk | kClinoBoxOk | kIndicatorOk},
    {id::RotAlign, rundialog<Calign>, C, rundialog<Qalign>, kReplotOk | kIndicator | kClinoBox},
    {id::RotSaveRecover, rundialog<Cremrot>, S, nullptr, kReplotOk | kClinoBoxOk},
    {id::RotCurrent, rundialog<Ccurorient>, S, nullptr, 0},
    {id::RotContinuous, rundialog<Ccontin>, S, nullptr, kRotateOk},
    {id::RotationMovie, rundialog<Cmovie>, S, nullptr, kOutBusy | kChanged},
};

void showclino(GraxFrame* frame)
{
  if (sb.barright && frame->RightBar()) frame->RightBar()->ShowClino();
}

// Automatic recalculation: the preference, or the left bar's Auto box, which keeps
// the picture up to date after every change.
bool automatic() { return sb.autocalc != 0 || sb.autoreplot != 0; }

void recalculate(GraxFrame* frame)
{
  wxCommandEvent calc;
  frame->OnCalculate(calc);
}

}  // namespace

std::span<const DialogRow> DialogRows() { return kRows; }

const DialogRow* FindDialogRow(int id)
{
  for (const DialogRow& row : kRows)
    if (row.id == id || (row.alias && row.alias == id)) return &row;
  return nullptr;
}

DialogRun DialogOf(const DialogRow& row)
{
  if (cb.cartmode != 0 && row.cart == CartRun::Own) return row.cartrun;
  return row.run;
}

bool DialogAvailable(int id)
{
  const DialogRow* row = FindDialogRow(id);
  return row && DialogOf(*row);
}

void RunDialogRow(GraxFrame* frame, const DialogRow& row)
{
  DialogRun run = DialogOf(row);
  if (!run) return;
  const unsigned s = row.steps;
  if (s & kFirstCrystal) cb.ixtl = 1;
  if (s & kOutBusy) sb.outbusy = 1;
  const bool ok = run(frame);
  if (s & kOutBusy) sb.outbusy = 0;

  if (s & kBarFields) frame->UpdateRightBarFields();
  DBRPanel* bar = frame->RightBar();
  if ((s & kPerspField) && bar) bar->ShowPerspective();
  if (((s & kStereoField) || (ok && (s & kStereoFieldOk))) && bar) bar->ShowStereoAngle();
  if ((s & kFormsList) && sb.barright) frame->RefillFormsBar();
  if (s & kEpitaxyBar) {
    UpdateEpitaxyBar();
    sb.redraw = 1;
  }
  if (ok && (s & kReplotOk)) frame->Replot();
  if ((s & kIndicator) || (ok && (s & kIndicatorOk))) frame->RefreshIndicator();
  if ((s & kClinoBox) || (ok && (s & kClinoBoxOk))) showclino(frame);
  if ((s & kModelChoice) && frame->LeftBar()) {
    frame->LeftBar()->ShowModes();
    frame->LeftBar()->Refresh();
  }
  if (s & kChanged) sb.changed = 1;
  const bool calc = automatic() && ((s & kRecalc) || (ok && (s & kRecalcOk)));
  if (calc) recalculate(frame);
  if ((s & kRefreshNoCalc) && !calc) frame->Refresh();
  if (s & kOutBusy) frame->Refresh(true);
  if (ok && (s & kRotateOk)) {
    frame->Show();
    frame->ContinuousRotation();
  }
}

void RunDialogCommand(GraxFrame* frame, int id)
{
  if (const DialogRow* row = FindDialogRow(id)) RunDialogRow(frame, *row);
}

}  // namespace vx
