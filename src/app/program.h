// The program as a whole: start-up and exit, the cursors, and the commands every
// window offers (About, help, quit).
#pragma once

#include <wx/string.h>

class wxCursor;
class wxTopLevelWindow;

namespace vx {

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
// Shows a window made at its saved place for the first time, at that place. Until the
// window manager has told the frame size it adds, the toolkit holds back the first
// windows of a run (the start-up window, a window opened from the command line) and
// maps them at the screen's corner, where a window manager that keeps the places
// programs give keeps them: such a window is moved to its place once it is mapped.
void ShowInPlace(wxTopLevelWindow* win);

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

}  // namespace vx
