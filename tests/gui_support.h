// Harness of the GUI test program: a modal-dialog hook that answers the boxes a
// test expects (checking their caption and text, and that a message box is the
// program's own) and fails on any other, and waits for what the toolkit and the
// display server bring about.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/radiobox.h>
#include <wx/window.h>

class wxDialog;
class wxFileDialog;
class wxWindow;

namespace vx::test {

// How long a test waits at most for the toolkit, the display server or another
// process: generous, for a loaded machine.
inline constexpr double kWaitSeconds = 60;

// Runs the toolkit (its events, paints and idle handling) until done() holds. When it
// does not within `seconds`, fails the test naming `what` (what was awaited) and
// returns false.
bool yielduntil(const std::function<bool()>& done, const std::string& what, double seconds = kWaitSeconds);

// Refreshes the whole of `win` (shown) and runs the toolkit until it has painted;
// false, with a failure, when it did not.
bool painted(wxWindow* win);

// Runs the toolkit until `win` (shown) has been painted since it was shown (the display
// server brings that paint), then paints at once what was refreshed since: the window
// shows what it was asked to show. Nothing is refreshed for it: a refresh the window
// failed to ask for is not made up for. False, with a failure, when no paint came.
bool drawn(wxWindow* win);

// Keeps count of the windows painted since they were last shown, for drawn(); started
// once by the test program, with the toolkit.
void watchpaints();

// Puts the current folder back after each test: the program changes folder as it works
// (to the data folder, to the folder of a file chosen), and each test starts in the
// folder the test program was started in, as the first one does. Started once by the
// test program.
void keepfolder();

struct ExpectedModal {
  std::string title;  // caption the dialog must have
  std::string text;   // message text of a message box (checked when not empty)
  int answer;         // id ShowModal returns: wxID_OK, wxID_YES, wxID_NO, wxID_CANCEL
  // Optional action on a custom dialog (set controls) before it is answered.
  std::function<void(wxDialog*)> act = {};
};

// A guard on a dialog that a test lets show itself and acts on inside its modal loop
// (live, in dlg_support.h). Armed before the dialog's loop runs (guarddialog), it ends
// the dialog, failing the test, when the test's action has not begun within
// kActionStartSeconds (the loop never came to it) or has left the dialog open for
// kLeftOpenSeconds after it ended; while the action runs it waits (the action's own
// waits have deadlines). The guard goes when the dialog's modal run ends
// (ModalScript::Exit, unguarddialog).
inline constexpr int kActionStartSeconds = 15;
inline constexpr int kLeftOpenSeconds = 5;
void guarddialog(wxDialog* dlg);
// The test's action on dlg begins, and has ended: nothing when dlg has no guard.
void guardbegin(wxDialog* dlg);
void guardend(wxDialog* dlg);
void unguarddialog(wxDialog* dlg);

class ModalScript : public wxModalDialogHook {
public:
  ModalScript();
  ~ModalScript() override;  // fails the test when expected dialogs were not shown

  ModalScript& expect(std::string title, std::string text, int answer,
                      std::function<void(wxDialog*)> act = {});
  int shown() const { return shown_; }

protected:
  int Enter(wxDialog* dlg) override;
  void Exit(wxDialog* dlg) override { unguarddialog(dlg); }

private:
  std::deque<ExpectedModal> expected_;
  int shown_ = 0;
};

// Saves the window's client area as the screen shows it (once drawn) to
// VORIX_SHOTS/name.png when VORIX_SHOTS names a folder (to look at); nothing otherwise.
// Without a window manager the frame's place is only guessed: the client area is taken.
void shoot(wxWindow* w, const char* name);

// The colour the screen shows at the screen point `at` (read with ImageMagick); an
// unset colour, with a test failure, when it cannot be read.
wxColour screenColour(const wxPoint& at);

// The path the next file dialog answers with, through chooseScripted (installed with
// SetFileChooser or SetShellFileChooser).
extern std::string chosenPath;
wxString chooseScripted(wxFileDialog& dlg);

// Captures what is sent to the toolkit's log while it is alive.
class LogCapture : public wxLog {
public:
  LogCapture() { old_ = wxLog::SetActiveTarget(this); }
  ~LogCapture() override { wxLog::SetActiveTarget(old_); }
  std::vector<std::string> lines;

protected:
  void DoLogTextAtLevel(wxLogLevel, const wxString& msg) override { lines.push_back(msg.utf8_string()); }

private:
  wxLog* old_;
};

// --- the controls of a window ------------------------------------------------------------

// The name of a type (wxCheckBox), and of the kind of a window (wxRadioBox).
std::string typenamed(const std::type_info& type);
std::string kindof(const wxWindow* w);

// The window w as a T; a failure says that what is missing or of another kind.
template <class T>
T* as(wxWindow* w, const std::string& what = "the window")
{
  T* t = dynamic_cast<T*>(w);
  if (!t && w)
    ADD_FAILURE() << what << " is a " << kindof(w) << ", not a " << typenamed(typeid(T));
  else if (!t)
    ADD_FAILURE() << what << " is missing (a " << typenamed(typeid(T)) << " asked for)";
  return t;
}

// Control id inside parent (a dialog, a bar, a panel) as a T; a failure names the id
// and the kind asked for when there is none or it is of another kind.
template <class T>
T* control(wxWindow* parent, int id)
{
  return as<T>(parent ? parent->FindWindow(id) : nullptr, "control " + std::to_string(id));
}

inline wxRadioBox* radio(wxWindow* parent, int id) { return control<wxRadioBox>(parent, id); }
inline wxCheckBox* checkbox(wxWindow* parent, int id) { return control<wxCheckBox>(parent, id); }

}  // namespace vx::test
