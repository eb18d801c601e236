/*
 * Runs the dialogs behind menu commands from one table, where a row ties a command id to a dialog
 * function for the standard mode, one for the Cartesian mode, and flags for the work around the
 * call. A command id is looked up in the table, the mode picks the function, and RunDialogRow
 * calls it and then carries out the flagged steps in a fixed order. Flags whose names end in Ok
 * take effect only when the dialog returned true; the others also apply after Cancel. The steps
 * work through the shared state in sb and cb as well as the frame and its bars.
 */
#include "app/dialogcmds.h"

#include "app/epibar.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/leftbar.h"
#include "app/rightbar.h"
#include "core/crystal_block.h"
#include "core/messages.h"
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
  // The false result skips only the row's Ok steps: the forms list, epitaxy bar and recalculation
  // steps of Donnay-Harker still run after the notice.
  ui::message(kMessageTitle, "Donnay-Harker morphology is not applicable to quasi-crystals");
  return false;
}

// The commands.
const DialogRow kRows[] = {
    // Input1: the crystal data.
    {id::TitleAxes, dialogs<CTitleAxes>, kFirstCrystal | kRecalc},
    {id::Symmetry, dialogs<Csympt, Csymct>, kRecalc},
    {id::Forms, dialogs<Cformlist>, kFirstCrystal | kBarFields | kFormsList | kRecalc},
    // Twins may delete the epitaxial crystals before it opens, Donnay-Harker's OK deletes
    // them: the forms list and the epitaxy bar then show the main crystal alone.
    {id::Twins, dialogs<Ctwins>, kFormsList | kEpitaxyBar | kRecalc},
    {id::Epitaxy, dialogs<Cepilist>, kFormsList | kEpitaxyBar | kRecalc | kRefreshNoCalc},
    {id::Sections, dialogs<Csection>, kRecalcOk | kModelChoice},
    {id::Fills, dialogs<Cfills>, kRecalc},
    {id::Shading, dialogs<Cshading>, kReplotOk | kRecalc},
    {id::Striations, dialogs<CStriations>, kRecalc},
    {id::InterAngle, dialogs<Cangle, Qangle>, 0},
    // After its OK the right bar shows the main crystal's new forms.
    {id::DonnayHarker, {rundialog<Cspgp>, donnayharkernotice}, kRefreshOk | kFormsList | kEpitaxyBar | kRecalc},
    // Input2: the view settings.
    {id::LineColors, dialogs<Clincol>, kReplotOk},
    {id::LinePatterns, dialogs<Clinpat>, kReplotOk},
    {id::LineAttributes, dialogs<Ccrysedges>, kReplotOk},
    {id::Background, dialogs<Cbckgrnd>, kReplotOk},
    {id::Perspective, dialogs<Cperspec>, kBarFields | kReplotOk},
    {id::StereoAngle, dialogs<Cstpairs>, kBarFields | kReplotOk},
    {id::CrystalAxes, dialogs<Caxesunit>, kReplotOk},
    {id::InitialOrient, dialogs<Cinitor>, kReplotOk},
    {id::Scaling, dialogs<Cscaling>, kReplotOk},
    {id::Centering, dialogs<Ccentering>, kReplotOk},
    {id::ResetCentering, dialogs<Cresetsc>, kReplotOk, id::RightResetScale},
    {id::Params3D, dialogs<Cthreed>, kReplotOk},
    // Display.
    {id::ScaleGrid, dialogs<Cscgrid>, kReplotOk},
    {id::Anaglyph, dialogs<Canaglyph>, kBarFields | kReplotOk},
    {id::Labels, dialogs<Clabels>, kReplotOk},
    // Rotation.
    {id::RotCartesian, dialogs<Ccartrot>, kReplotOk | kIndicatorOk},
    {id::RotVector, dialogs<Cvecrot, Qvecrot>, kReplotOk | kIndicator},
    {id::RotClino, dialogs<Cclino>, kReplotOk | kClinoBoxOk | kIndicatorOk},
    {id::RotAlign, dialogs<Calign, Qalign>, kReplotOk | kIndicator | kClinoBox},
    {id::RotSaveRecover, dialogs<Cremrot>, kReplotOk | kClinoBoxOk},
    {id::RotCurrent, dialogs<Ccurorient>, 0},
    {id::RotContinuous, dialogs<Ccontin>, kRotateOk},
    // Writing a movie changes nothing of the data set.
    {id::RotationMovie, dialogs<Cmovie>, kOutBusy},
};

void showclino(GraxFrame* frame)
{
  if (sb.barright && frame->RightBar()) frame->RightBar()->ShowClino();
}

// Automatic recalculation: the preference, or the left bar's Auto box, which keeps
// the picture up to date after every change.
bool automatic() { return sb.autocalc != 0 || sb.autoreplot != 0; }

// Calls the frame's Calculate handler directly with an empty event, so it returns before
// RunDialogRow goes on to its next step.
void recalculate(GraxFrame* frame)
{
  wxCommandEvent calc;
  frame->OnCalculate(calc);
}

}  // namespace

std::span<const DialogRow> DialogRows() { return kRows; }

// Finds a row by its own id or its alias; id::RightResetScale, for instance, gives the
// ResetCentering row. An alias of 0 means none, hence the test before the comparison. The result
// is null for an id outside the table.
const DialogRow* FindDialogRow(int id)
{
  for (const DialogRow& row : kRows)
    if (row.id == id || (row.alias && row.alias == id)) return &row;
  return nullptr;
}

// The mode is read at each call, so the same row can give another function after a mode change.
// The result may be null, which callers must test.
DialogRun DialogOf(const DialogRow& row) { return ofmode(row.runs.standard, row.runs.cartesian); }

bool DialogAvailable(int id)
{
  const DialogRow* row = FindDialogRow(id);
  return row && DialogOf(*row);
}

// The order of the steps matters: bars and flags are brought up to date first, then the picture is
// recalculated or refreshed, and rotation comes last.
void RunDialogRow(GraxFrame* frame, const DialogRow& row)
{
  DialogRun run = DialogOf(row);
  // Leaves before any step, so a command without a dialog in this mode changes neither cb.ixtl nor
  // sb.outbusy.
  if (!run) return;
  const unsigned s = row.steps;
  // Set before the dialog opens and not put back afterwards, even on Cancel.
  if (s & kFirstCrystal) cb.ixtl = 1;
  if (s & kOutBusy) sb.outbusy = 1;
  const bool ok = run(frame);
  // Cleared after OK and Cancel alike, ahead of the redrawing steps below.
  if (s & kOutBusy) sb.outbusy = 0;

  if (ok && (s & kRefreshOk) && sb.barright) frame->Refresh();
  if (s & kBarFields) frame->UpdateRightBarFields();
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
  // With autocalc 0 and autoreplot 1, Forms recalculates even after Cancel (kRecalc), but Sections
  // only after OK (kRecalcOk). With both at 0 neither does.
  const bool calc = automatic() && ((s & kRecalc) || (ok && (s & kRecalcOk)));
  if (calc) recalculate(frame);
  // Epitaxy gets a plain refresh here only when no recalculation was made above.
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
