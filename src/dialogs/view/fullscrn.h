// Cfullscrn, "Fullscreen Options": opens in full-screen display when a click misses
// the crystal. It lists the keys of the full-screen display and offers buttons that do
// the same; each button ends the dialog with its code (fullscrn_data.h), which the
// graphics window carries out once the dialog is gone.
#pragma once

#include "dialogs/base/validialog.h"

namespace vx {

class Cfullscrn : public Validialog {
public:
  // True when "Continue" ended it. Otherwise false with the end code in code; a
  // dialog that could not be created leaves code as the caller set it.
  bool RunDialog(int& code, wxWindow* parent);

  void OnRotateX(wxCommandEvent& event);
  void OnRotateY(wxCommandEvent& event);
  void OnRotateZ(wxCommandEvent& event);
  void OnScaleUp(wxCommandEvent& event);
  void OnScaleDown(wxCommandEvent& event);
  void OnCloser(wxCommandEvent& event);
  void OnFurther(wxCommandEvent& event);
  void OnMoreStereo(wxCommandEvent& event);
  void OnLessStereo(wxCommandEvent& event);
  void OnQuit(wxCommandEvent& event);

private:
  void CreateControls();
  void EndWith(int id);

  wxDECLARE_EVENT_TABLE();
};

}  // namespace vx
