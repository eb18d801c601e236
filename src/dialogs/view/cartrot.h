// Ccartrot, "Rotate on Cartesian Axes": turns about a viewer axis or a clinographic
// axis, one per Rotate press, collected while the dialog is open and applied to the
// model on Done; the picture is redrawn after that, not during the presses.
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/view/cartrot_data.h"

namespace vx {

class Ccartrot : public Validialog {
public:
  static constexpr int kIdAxis = 6092, kIdSystem = 6060;
  static constexpr int kIdAngleLabel = 6001, kIdAngle = 6019;
  static constexpr int kIdRotate = 6131, kIdReplot = 6070, kIdCount = 6018;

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
