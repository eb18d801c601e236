#include "app/listresults.h"

#include <wx/filefn.h>
#include <wx/string.h>

#include "app/graxframe.h"
#include "app/shellstate.h"
#include "app/textframe.h"
#include "core/pathtext.h"
#include "core/state_block.h"
#include "dialogs/output/lstinp.h"
#include "output/writers.h"

namespace vx {

void ListResults(GraxFrame* frame)
{
  {
    Clstinp dlg;
    if (!dlg.RunDialog(frame)) return;
  }
  TextFrame* win = shell.resultsopen ? shell.resultswin : nullptr;
  // The new report replaces the window's text: its edits first, while they can be kept.
  if (win && !win->AskSaveEdits(true)) return;
  sb.changed = 1;
  writers().results();

  char path[512];
  if (!startpath(path, sizeof path, "RESULTS.VXO")) return;
  const wxString file = wxString::FromUTF8(path);
  if (!wxFileExists(file)) return;
  if (win)
    win->LoadFile(file);
  else
    win = shell.resultswin = new TextFrame(sb.outwin, &shell.resultsopen, file, frame, wxID_ANY, "Text Window");
  win->SetTitle("List Results (File: Results.vxo)");
  win->Raise();
}

}  // namespace vx
