// Csympt, "Point Symmetry": the crystal class of the current crystal (ixtl), one of
// 37 buttons in the group boxes of the crystal systems. "Remove Symmetry" turns the
// faces of a calculated crystal into forms of their own, leaving it in class 1.
#pragma once

#include <functional>

#include "dialogs/base/validialog.h"
#include "dialogs/crystal/sympoint_data.h"

class wxRadioButton;

namespace vx {

class Csympt : public Validialog {
public:
  static constexpr int kIdCrystal = 6017, kIdSymbols = 6001, kIdRemove = 6023;

  // Runs the dialog on crystal ixtl: 1 when confirmed (the class code is stored), 0
  // when cancelled or when the window could not be created.
  int RunDialog(wxWindow* parent);

  void OnPointGroup(wxCommandEvent& event);
  void OnRemoveSymmetry(wxCommandEvent& event);

private:
  void CreateControls();
  void Select(int pos);

  int position = 0;  // selected button, 0..36

  wxDECLARE_EVENT_TABLE();
};

// Called after "Remove Symmetry" has turned faces into forms, so that the windows
// showing the forms (the graphics window's forms list) show them again. Empty by
// default; an empty function removes it.
void SetFormsChangedHook(std::function<void()> hook);

}  // namespace vx
