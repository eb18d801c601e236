#include "app/listresults.h"

#include <ctime>

#include <wx/filefn.h>
#include <wx/string.h>

#include "app/datasets.h"
#include "app/graxframe.h"
#include "app/shellstate.h"
#include "app/textframe.h"
#include "core/crystal_block.h"
#include "core/messages.h"
#include "core/pathtext.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "dialogs/base/modedialog.h"
#include "dialogs/output/lstinp.h"
#include "output/sectfile.h"
#include "output/writers.h"

namespace vx {

void ListResults(GraxFrame* frame)
{
  if (!runone<Clstinp>(frame)) return;
  TextFrame* win = shell.resultsopen ? shell.resultswin : nullptr;
  // The new report replaces the window's text: its edits first, while they can be kept.
  if (win && !win->AskSaveEdits(true)) return;
  writers().results();

  char path[512];
  if (!startpath(path, sizeof path, "RESULTS.VXO")) return;
  const wxString file = wxString::FromUTF8(path);
  if (!wxFileExists(file)) return;
  if (win)
    win->LoadFile(file);
  else
    win = shell.resultswin = new TextFrame(sb.outwin, &shell.resultsopen, file, frame, wxID_ANY, "Text Window");
  win->SetTitle("List Results (File: " + FileNameOf(file) + ")");
  win->Raise();
}

void ListSectionData(GraxFrame* frame)
{
  if (cb.nseccorn <= 0) {
    ui::message(kMessageTitle, "No section corners");
    return;
  }
  TextFrame* win = shell.sectopen ? shell.sectwin : nullptr;
  // The new listing replaces the window's text: its edits first, while they can be kept.
  if (win && !win->AskSaveEdits(true)) return;
  char path[512];
  const bool named = startpath(path, sizeof path, "SECTOUT.VXO") != 0;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const SectFile result = named ? writesectfile(path, local) : SectFile::OpenFailed;
  if (result == SectFile::NoCorners) {
    ui::message(kMessageTitle, "No section corners");
    return;
  }
  if (result == SectFile::OpenFailed) {
    ui::message(kMessageTitle, "Error opening SECTOUT.VXO file");
    cb.secflag = 0;
    return;
  }
  const wxString file = wxString::FromUTF8(path);
  if (win)
    win->LoadFile(file);
  else
    win = shell.sectwin = new TextFrame(sb.secwin, &shell.sectopen, file, frame, wxID_ANY, "Text Window");
  win->SetTitle("Section Output (File: " + FileNameOf(file) + ")");
}

}  // namespace vx
