// Opening a data set (Open, Open Recent, a document named on the command line),
// showing a data set put in place and creating the graphics window; saving (Save, Save As), closing the graphics window
// and quitting.
#include <memory>
#include <string>

#include <wx/filedlg.h>
#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include "app/datasets.h"
#include "app/epibar.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/initframe.h"
#include "app/leftbar.h"
#include "app/program.h"
#include "app/shellstate.h"
#include "app/textframe.h"
#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/engine.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "dialogs/base/filedlg.h"
#include "dialogs/base/filedlg_data.h"
#include "dialogs/base/opencryst.h"
#include "dialogs/base/questions.h"
#include "dialogs/base/wxutil.h"
#include "files/datafile.h"
#include "files/datafiletext.h"
#include "files/openfile.h"

namespace vx {

namespace {

constexpr const char* kDataExt = ".VXM";
constexpr const char* kReportExt = ".VXO";
constexpr const char* kRecentGone = "The file %s no longer exists - remove it from the recent files?";

ShellFileChooser savechooser = nullptr;

// The data set was read from datapath or saved to it (see HasDataFile).
bool hasdatafile = false;

// What opencryst and openchosen return for a file read and calculated.
constexpr int kOpened = 2;

// The graphics window's title while it shows the data set.
wxString title() { return "VORIX [" + wxs(sb.dataname.c_str()) + "]"; }

wxString textwindowtitle(const wxString& path) { return "VORIX Text File: " + FileNameOf(path); }

void addrecent(const wxString& path)
{
  if (sb.recentfiles) sb.recentfiles->AddFileToHistory(path);
}

// After the reader (openchosen, or opencryst with its file dialog): a data set read
// takes its folders, is shown and goes first in the recent files. A failed read has
// put the model back, and the data set stays as it was; so does a cancelled file
// dialog. False then.
bool showopened(int result)
{
  if (result != kOpened) {
    if (GraxFrame* g = graxframe()) g->UpdateRightBarFields();
    return false;
  }
  RememberFilePath(wxs(sb.datapath.c_str()));
  ShowDataSet(DataFile::Own);
  return true;
}

// Open Recent and a document named on the command line, once the caller's questions
// are answered.
bool opendataset(const wxString& path)
{
  shell.busy = true;
  const int result = openchosen(0, utf8(path));
  shell.busy = false;
  return showopened(result);
}

}  // namespace

wxString RunShellFileDialog(wxFileDialog& dlg)
{
  if (savechooser) return savechooser(dlg);
  return dlg.ShowModal() == wxID_OK ? dlg.GetPath() : wxString();
}


void SetShellFileChooser(ShellFileChooser chooser) { savechooser = chooser; }

wxString FileNameOf(const wxString& path) { return wxFileName(path).GetFullName(); }

wxString FolderOf(const wxString& path) { return wxFileName(path).GetPath(); }

bool DataCommandAllowed()
{
  if (shell.rotating || shell.busy) {
    wxBell();
    return false;
  }
  return true;
}

bool HasDataFile() { return hasdatafile; }

bool SaveDataFile()
{
  if (!hasdatafile) return SaveDataFileAs();
  int status = 1;
  writecryst(sb.datapath.c_str(), status);
  if (status != 0) return false;  // the writer has reported it; the data stay changed
  markunchanged();
  return true;
}

bool SaveDataFileAs()
{
  // A data set without a file of its own proposes its name in the folder of its path.
  const wxString folder = hasdatafile ? wxs(sb.lastdir.c_str()) : FolderOf(wxs(sb.datapath.c_str()));
  wxFileDialog dlg(nullptr, "Save a VORIX data file", folder, wxs(sb.dataname.c_str()), "*.vxm;*.VXM",
                   wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  wxString path = RunShellFileDialog(dlg);
  if (path.empty()) return false;
  // A name without extension gets ".vxm". The dialog asked before replacing the name
  // as typed, not the completed one: that question is asked here.
  bool completed = wxFileName(path).GetExt().empty();
  if (completed) path += ".vxm";
  if (const Refusal why = pathrefusalbox(utf8(path)); why) {
    ShowRefusal(why);
    return false;
  }
  if (completed && wxFileExists(path) &&
      ui::question(ui::Ask::YesNo, "",
                   strformat("The file %s already exists. Do you want to replace it?", utf8(path).c_str())) !=
          ui::Answer::Yes)
    return false;
  int status = 1;
  writecryst(utf8(path).c_str(), status);
  if (status != 0) return false;  // reported; path, title and unsaved state stay as they were
  RememberFilePath(path);
  hasdatafile = true;
  if (GraxFrame* g = graxframe()) g->SetTitle(title());
  markunchanged();
  addrecent(path);
  return true;
}

bool AskSaveChanges()
{
  switch (ui::question(ui::Ask::YesNoCancel, "Save changes to file:", sb.dataname.c_str())) {
    case ui::Answer::Cancel: return false;
    case ui::Answer::Yes: return SaveDataFile();
    default: return true;
  }
}

bool AskSaveOrientation()
{
  if (sb.calcstate != 2) return true;
  // Edits made before are not written unasked: with them the data set stays changed,
  // and the save-changes question that follows decides for them and the orientation.
  const bool edited = datasetchanged();
  const SaveOrientResult r = saveorient();
  if (r == kOrientCancelled) return false;
  return r != kOrientStored || edited || SaveDataFile();
}

bool AskBeforeReplace()
{
  if (sb.calcstate == 0) return true;
  if (!AskSaveOrientation()) return false;
  return !datasetchanged() || AskSaveChanges();
}

void RememberFilePath(const wxString& path)
{
  sb.datapath.set(utf8(path).c_str());
  sb.dataname.set(utf8(FileNameOf(path)).c_str());
  sb.lastdir.set(utf8(FolderOf(path)).c_str());
  sb.workdir = sb.lastdir.c_str();
}

void CreateGraphicsWindow()
{
  int r[4];
  ClampRect(sb.grxwin, 400, 300, r);
  auto* g = new GraxFrame(sb.initframe, "wxVORIX Graphics Window", wxPoint(r[0], r[1]), wxSize(r[2], r[3]));
  // A rectangle the window stored itself wins; the built-in one gives way to a size that
  // shows the whole left bar.
  if (!sb.grxwin[4]) g->SetClientSize(g->DefaultClientSize());
  sb.grafframe = g;
  g->SetTitle(title());
  g->UpdateRightBarFields();
  ShowInPlace(g);
  // Showing sizes the window, which draws the picture; draw it here only when that
  // has not happened yet.
  g->ReplotIfResized();
}

void ShowDataSet(DataFile file)
{
  hasdatafile = file == DataFile::Own;
  if (GraxFrame* g = graxframe()) {
    g->SetTitle(title());
    if (g->LeftBar()) g->LeftBar()->ShowModes();
    g->Replot();
    if (g->LeftBar()) g->LeftBar()->Refresh();
    g->UpdateRightBarFields();
    g->RefillFormsBar();
    UpdateEpitaxyBar();
  } else {
    CreateGraphicsWindow();
  }
  if (file == DataFile::Own) addrecent(wxs(sb.datapath.c_str()));
}

void OpenDataFile()
{
  if (!DataCommandAllowed() || !AskBeforeReplace()) return;
  shell.busy = true;
  const int result = opencryst(0);
  shell.busy = false;
  showopened(result);
}

void OpenRecentFile(int id)
{
  if (!DataCommandAllowed()) return;
  int k = id - id::RecentFirst;
  if (!sb.recentfiles || k < 0 || k >= static_cast<int>(sb.recentfiles->GetCount())) return;
  wxString path = sb.recentfiles->GetHistoryFile(static_cast<size_t>(k));
  if (path.empty()) return;
  // A file deleted or renamed since it was listed: its entry can only fail again, and
  // the data set shown stays without a question about it.
  if (!wxFileName::FileExists(path)) {
    if (ui::question(ui::Ask::YesNo, kRefusalTitle, strformat(kRecentGone, utf8(path).c_str())) == ui::Answer::Yes)
      sb.recentfiles->RemoveFileFromHistory(static_cast<size_t>(k));
    return;
  }
  if (!AskBeforeReplace()) return;
  opendataset(path);
}

void OpenFinderFile()
{
  wxString path = pendingpath;
  wxString ext = path.Right(4).Upper();
  if (ext == kDataExt) {
    if (!DataCommandAllowed()) return;
    if (sb.calcstate == 2 &&
        ui::question(ui::Ask::OkCancel, "",
                     strformat("Replace the current data set with the file %s?", utf8(path).c_str())) !=
            ui::Answer::Ok)
      return;
    // The same questions as Open: the turned orientation, then unsaved changes.
    if (!AskBeforeReplace()) return;
    opendataset(path);
  } else if (ext == kReportExt) {
    if (shell.txtopen && shell.txtframe) {
      // The window's unsaved edits are offered for saving before they are replaced.
      TextFrame* t = shell.txtframe;
      if (t->AskSaveEdits(true) && t->LoadFile(path)) t->SetTitle(textwindowtitle(path));
      return;
    }
    shell.txtframe = new TextFrame(sb.txtwin, &shell.txtopen, path, sb.initframe, wxID_ANY, textwindowtitle(path));
  } else {
    ui::message(kRefusalTitle, strformat("%s cannot be opened: VORIX opens data files (.vxm) and text files (.vxo)",
                                         utf8(path).c_str()));
  }
}

// --- saving, closing, quitting ------------------------------------------------------

void GraxFrame::OnOpen(wxCommandEvent&) { OpenDataFile(); }

void GraxFrame::OnRecentFile(wxCommandEvent& event) { OpenRecentFile(event.GetId()); }

void GraxFrame::OnSave(wxCommandEvent&)
{
  if (sb.calcstate != 2 || !DataCommandAllowed()) return;
  if (saveorient() == kOrientCancelled) return;
  SaveDataFile();
}

void GraxFrame::OnSaveAs(wxCommandEvent&)
{
  if (!DataCommandAllowed()) return;
  // The orientation stored goes out with this save alone: only the file the user
  // names is written, and Cancel in the file dialog writes nothing.
  if (sb.calcstate == 2 && saveorient() == kOrientCancelled) return;
  SaveDataFileAs();
}

void GraxFrame::OnCloseWindow(wxCloseEvent& event)
{
  if (shell.rotating) {
    // The loop uses this window: halt it, and close once it has ended.
    HaltRotation();
    if (shell.haltflag) {
      wxWeakRef<GraxFrame> self(this);
      shell.afterrotation = [self] {
        if (self) self->Close(true);
      };
    }
    if (event.CanVeto()) event.Veto();
    return;
  }
  if (shell.busy) {
    if (event.CanVeto()) event.Veto();
    return;
  }
  EndDrag();
  // The questions stand over this window, which they keep open until answered: the
  // road of Quit comes through the hidden start-up window, which would hold them
  // behind this one.
  BoxParentScope over(this);
  if (!AskBeforeReplace()) {
    if (event.CanVeto()) event.Veto();
    return;
  }
  markunchanged();  // saved, or the user discarded the changes: nothing may write them later
  if (shell.resultsopen && shell.resultswin) shell.resultswin->Close(true);
  cb.nxtl = 1;
  sb.calcstate = 0;
  hasdatafile = false;
  SaveWindowRect(this, sb.grxwin);
  sb.grxwin[4] = 1;  // the window's own rectangle
  if (sb.recentfiles && recentMenu) sb.recentfiles->RemoveMenu(recentMenu);
  recentMenu = nullptr;
  Hide();
  if (sb.initframe) sb.initframe->Show(true);
  sb.grafframe = nullptr;
  Destroy();
}

bool CloseDocumentWindows()
{
  // The slots are read afresh each time: a closed window clears its own.
  for (TextFrame** slot : {&shell.txtframe, &shell.resultswin, &shell.sectwin})
    if (*slot && !(*slot)->Close()) return false;
  if (GraxFrame* g = graxframe()) return g->Close();
  return true;
}

void GraxFrame::OnQuit(wxCommandEvent&)
{
  if (shell.rotating) {
    HaltRotation();
    if (shell.haltflag) shell.afterrotation = [] { QuitProgram(); };
    return;
  }
  if (shell.busy) return;
  if (ui::question(ui::Ask::YesNo, "", "Are you sure you want to quit VORIX? ") == ui::Answer::Yes) QuitProgram();
}

}  // namespace vx
