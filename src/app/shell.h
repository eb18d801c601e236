// State of the application shell shared by the start-up window, the graphics window,
// its left dialog bar and the text windows, and the free functions both windows call
// (opening, the program-wide commands) so that no window runs another's member
// handlers on itself.
#pragma once

#include <functional>
#include <string>

#include <wx/string.h>

class wxBitmap;
class wxCursor;
class wxWindow;
class wxFrame;
class wxFileDialog;

namespace vx {

class GraxFrame;
class InitFrame;
class TextFrame;

struct ShellState {
  // Continuous rotation (the loop runs inside a command handler).
  bool rotating = false;
  bool haltflag = false;
  // What a close or quit asked for while a rotation ran; done once the loop has ended.
  std::function<void()> afterrotation;
  bool edgecursor = false;  // the circular-arrow cursor of the edge strip shows
  bool busy = false;        // a data-set command (open, save, close) runs

  // Text windows owned by the graphics window, and the one opened from the command line.
  bool resultsopen = false, sectopen = false, txtopen = false;
  TextFrame* resultswin = nullptr;
  TextFrame* sectwin = nullptr;
  TextFrame* txtframe = nullptr;

  // Drawing area of the graphics window (pixels).
  int drawleft = 0;    // left edge: 94 with the left bar
  int barwidths = 0;   // total width of the shown bars
  int winwh[2] = {0, 0};
  int drawrect[4] = {0, 0, 0, 0};
  int edgemargin = 16;  // width of the edge strip where a drag turns about x

  // Continuous-rotation step, column by column.
  double stepmat[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

  // Orientation indicator of the left bar: rows a, b, c of crystal 1 (row i at [3 i]),
  // read from the model at each paint of the bar.
  double indaxes[9] = {};
  double indcentre = 47.0, indlen = 32.9, indscale = 1.0;
  int indrect[4] = {0, 0, 94, 94};

  // Mouse drag.
  int dragx = 0, dragy = 0;
};

extern ShellState shell;

// The windows, typed (sb keeps them as plain frames).
GraxFrame* graxframe();
InitFrame* initwindow();

// The path a document handed over on the command line waits in until the start-up
// window exists (absolute: the program changes folder while it starts).
extern wxString pendingpath;

// --- start-up and exit --------------------------------------------------------------
void GetProgramName(wxString& name);
void InitAppDefaults();
void InitCursors();
void DeleteCursors();
// MyApp::OnInit without the application object: configuration, defaults, settings,
// the start-up window. The test program runs it on its own application object.
bool StartProgram();
// MyApp::OnExit: DERODA and the recent files into the configuration, which is deleted.
int EndProgram();
// Clamps a saved rectangle x, y, w, h: x or y below 0 -> 0, above 1000 -> 20; a width
// or height outside 100..4000 -> wdef or hdef.
void ClampRect(const int* r, int wdef, int hdef, int out[4]);
// Applies the current view matrix to the whole model.
void applyview();

// --- program-wide commands of both windows ---------------------------------------
void ShowAboutBox();
// Quits as closing the start-up window does: the text windows and the graphics window
// are closed first, each asking its own questions (unsaved edits, the turned
// orientation, unsaved changes); a window that stays open (Cancel, a failed save)
// stops the quit and the program runs on.
void QuitProgram();
// Closes the text windows and the graphics window as their close boxes do; false
// when one of them stayed open.
bool CloseDocumentWindows();
void ShowHelpIndex();
// The graphics window's cursor for the cursor kind: the cross-hair, in the rotate mode
// the four-headed arrow (the circular arrow over the edge strip, edge set), the resize
// cursor. May be null before the cursors are made.
wxCursor* GraphicsCursor(bool edge = false);

// --- opening a data set -----------------------------------------------------------
void OpenDataFile();
void OpenRecentFile(int id);
// Opens pendingpath, a document named on the command line: a data file (.vxm) after
// the question whether to replace the data set shown and the questions of Open, a
// text file (.vxo) in the text window. Any other kind is refused with a message.
void OpenFinderFile();
void CreateGraphicsWindow();
void RememberFilePath(const wxString& path);
// When calculated, the question whether to store the turned orientation (saveorient);
// a stored orientation is saved to the data file. False when the user cancelled or
// that save failed.
bool AskSaveOrientation();
// The orientation and save-changes questions before a data set is replaced; false
// when the user cancelled or a requested save failed.
bool AskBeforeReplace();
// Writes the data file to datapath; clears `changed` only when the write succeeded.
bool SaveDataFile();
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
