// Ccartrot, "Rotate on Cartesian Axes": turns about a viewer axis or a clinographic
// axis, one per Rotate press, collected while the dialog is open and applied to the
// model on Done; the picture is redrawn after that, not during the presses.
#pragma once

#include "dialogs/view/cartrot_data.h"
#include "dialogs/view/turnsdialog.h"

namespace vx {

class Ccartrot : public Turnsdialog {
public:
  static constexpr int kIdAxis = 6092, kIdSystem = 6060;
  static constexpr int kIdAngleLabel = 6001, kIdAngle = 6019;

  // After Done (the model turned) the state of "Replot"; false after Cancel or the
  // close box (the presses dropped) or when the window could not be created.
  bool RunDialog(wxWindow* parent);

  void OnRotate(wxCommandEvent& event);

private:
  void CreateControls();

  CartrotFields fields;

  wxDECLARE_EVENT_TABLE();
};

}  // namespace vx
