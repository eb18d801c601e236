// The output commands of the graphics window's File menu: each runs its dialog (which
// writes on OK) under the repaint guard, then repaints the window from its kept
// picture.
#include <functional>

#include "app/graxframe.h"
#include "app/listresults.h"
#include "app/printing.h"
#include "app/savegraphics.h"
#include "core/state_block.h"
#include "dialogs/base/modedialog.h"
#include "dialogs/output/penplot.h"
#include "dialogs/output/pict.h"
#include "dialogs/output/postsc.h"
#include "dialogs/output/print3d.h"
#include "dialogs/output/raster.h"
#include "dialogs/output/vrmldlg.h"
#include "output/writers.h"

namespace vx {

namespace {

// outbusy around the output, then the window repainted with erasing.
void runoutput(GraxFrame* frame, const std::function<void()>& run)
{
  sb.outbusy = 1;
  run();
  sb.outbusy = 0;
  frame->Refresh(true);
}

}  // namespace

void GraxFrame::OnPostScript(wxCommandEvent&)
{
  runoutput(this, [this] { runone<Cpostsc>(this); });
}

void GraxFrame::OnVrml(wxCommandEvent&)
{
  runoutput(this, [this] { runone<Cvrml>(this); });
}

void GraxFrame::On3DPrint(wxCommandEvent&)
{
  runoutput(this, [this] { runone<CPrint3D>(this); });
}

// No dialog: the writer asks for its file and writes with the current 3D settings.
void GraxFrame::OnPovRay(wxCommandEvent&)
{
  runoutput(this, [] { writers().pov(); });
}

void GraxFrame::OnRasterFile(wxCommandEvent&)
{
  runoutput(this, [this] { runone<Craster>(this); });
}

void GraxFrame::OnPict(wxCommandEvent&)
{
  runoutput(this, [this] { runone<Cpict>(this); });
}

void GraxFrame::OnPenPlotter(wxCommandEvent&)
{
  runoutput(this, [this] { runone<Cpenplot>(this); });
}

void GraxFrame::OnSaveGraphicsWindow(wxCommandEvent&) { SaveGraphicsWindow(this, keptbitmap.get()); }

void GraxFrame::OnListResults(wxCommandEvent&) { ListResults(this); }

void GraxFrame::OnListSectionData(wxCommandEvent&) { ListSectionData(this); }

void GraxFrame::OnPrint(wxCommandEvent&)
{
  sb.outbusy = 1;
  printgraphics(this);
  sb.outbusy = 0;
  Refresh(true);
}

void GraxFrame::OnPageSetup(wxCommandEvent&) { pagesetup(this); }

}  // namespace vx
