// Cangle, "Interfacial Angle": the angle between two faces of the main crystal given
// by their Miller indices. It stores nothing in the crystal; "Done" closes it.
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/crystal/angle_data.h"

namespace vx {

class Cangle : public Validialog {
public:
  // Runs the dialog; it has no OK button, so it ends with 0 ("Done", the close box),
  // as it does when the window could not be created.
  int RunDialog(wxWindow* parent);

  void OnGetAngle(wxCommandEvent& event);

private:
  void CreateControls();
  void ShowAngle(bool defined);

  AngleData data;

  wxDECLARE_EVENT_TABLE();
};

}  // namespace vx
