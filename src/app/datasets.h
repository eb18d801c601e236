// Data sets: opening (Open, Open Recent, a document named on the command line) with
// the questions before a data set is replaced, saving, and the graphics window that
// shows a data set (also one that New or Import put in place).
#pragma once

#include <wx/string.h>

class wxFileDialog;

namespace vx {

void OpenDataFile();
void OpenRecentFile(int id);
// Opens pendingpath, a document named on the command line: a data file (.vxm) after
// the question whether to replace the data set shown and the questions of Open, a
// text file (.vxo) in the text window. Any other kind is refused with a message.
void OpenFinderFile();
void CreateGraphicsWindow();
// What a data set just put in place has of a data file.
enum class DataFile {
  Own,       // read from its data file (Open, Open Recent, a command-line document)
  Proposed,  // entered (New) or imported: datapath only proposes a name until it is saved
};
// Shows the data set a command has just put in place: a first graphics window made, or
// the one there titled "VORIX [dataname]", its left bar's mode choices set, drawn
// afresh (its kept picture is the replaced crystal's) and its right and epitaxy bars
// brought up to date. A data set with a data file of its own goes first in the recent
// files; one without stays out of them, and its first save asks for a name.
void ShowDataSet(DataFile file);
void RememberFilePath(const wxString& path);
// When calculated, the question whether to store the turned orientation (saveorient).
// A stored orientation that is the data set's only unsaved change is saved to the data
// file; with other unsaved edits nothing is written and the data set stays changed,
// for the save-changes question that follows to decide. False when the user cancelled
// or that save failed.
bool AskSaveOrientation();
// The orientation and save-changes questions before a data set is replaced or its
// graphics window closed; false when the user cancelled or a requested save failed.
bool AskBeforeReplace();
// Whether the data set has a data file of its own: one it was read from or saved to.
// A new or imported data set has none until it is saved; its datapath only proposes
// a name.
bool HasDataFile();
// Writes the data file to datapath; clears `changed` only when the write succeeded.
// A data set without a data file of its own goes through SaveDataFileAs instead.
bool SaveDataFile();
// The Save As file dialog, then the data file written to the path chosen, which
// becomes the data set's file; false after Cancel, a refused replace or a failed write.
bool SaveDataFileAs();
// The question "Save changes to file:" with Yes, No, Cancel; false to stop.
bool AskSaveChanges();
// A data-set command may run: not while a rotation runs or another such command runs.
bool DataCommandAllowed();

// Runs the Save As file dialog and returns the chosen path, empty after Cancel;
// tests install their own (nullptr restores the modal dialog).
using ShellFileChooser = wxString (*)(wxFileDialog& dlg);
void SetShellFileChooser(ShellFileChooser chooser);
wxString RunShellFileDialog(wxFileDialog& dlg);

// File name and folder of a path, through wxFileName.
wxString FileNameOf(const wxString& path);
wxString FolderOf(const wxString& path);

}  // namespace vx
