// The program's message box, and two small question dialogs: "Save Changes" (yes/no,
// with a box that turns such questions off for good) and an OK/Cancel question with
// a Help button whose page the caller names by its title key.
#pragma once

#include <wx/string.h>

#include "dialogs/base/validialog.h"

namespace vx {

// A message box as the toolkit's wxMessageBox shows it (the same style flags and
// answers: wxOK, wxYES, wxNO, wxCANCEL), the program's own window, so that it is at
// least as wide as its title needs (TitleWidth): the window manager shows the whole
// caption. A box given no caption (the questions) is titled with the program's name
// (kProgramName, core/messages.h). Given no parent (nor a BoxParentScope), it stands over the window the
// toolkit picks (the active one), else over the graphics or the start-up window that
// is shown; it is raised in front of its parent whenever the parent comes on screen.
int ShowMessageBox(const wxString& text, const wxString& caption, long style = wxOK | wxCENTRE,
                   wxWindow* parent = nullptr);

// While one lives, a message box given no parent is shown over `over`: a box that
// comes through the user seam (ui::message, ShowRefusal) over the window that asked
// for it. Scopes nest; the innermost counts.
class BoxParentScope {
public:
  explicit BoxParentScope(wxWindow* over);
  ~BoxParentScope();
  BoxParentScope(const BoxParentScope&) = delete;
  BoxParentScope& operator=(const BoxParentScope&) = delete;

private:
  wxWindow* before;
};

// True means save the edited record: at once when the questions are turned off
// (`nosave`), otherwise the user's answer to the question.
bool ShowSaveChanges(wxWindow* parent, const wxString& message);

class Csavechange : public Validialog {
public:
  static constexpr int kIdMessage = 18500;  // the message
  static constexpr int kIdOmit = 18483;     // "In future, omit ..." check box

  // True when the user answered Yes; sets `nosave` from the check box afterwards.
  bool RunDialog(wxWindow* parent, const wxString& message);

private:
  void CreateControls(const wxString& message);

  bool omit = false;  // bound to the check box "In future, omit 'Save Changes' queries"
};

class Chelpdialog : public Validialog {
public:
  static constexpr int kIdQuestion = 18462;  // the message

  // True when the user answered OK. The dialog is titled with the program's name
  // (kProgramName); its help page comes from titlekey ("STR_SETTINGSFILES" ->
  // hidd_settingsfiles.htm).
  bool RunDialog(wxWindow* parent, const wxString& message, const wxString& titlekey);

private:
  void CreateControls(const wxString& message);
};

}  // namespace vx
