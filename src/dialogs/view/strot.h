// Cstrot, "Stereopair Rotation": turns the crystal about the vertical of the screen
// to a stereo-pair angle, keeping account of the turn already made so that it can be
// changed or removed. Rotate and Remove turn the pending rotation at once; OK applies
// it to the model, Cancel drops it.
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/view/strot_data.h"

namespace vx {

class Cstrot : public Validialog {
public:
  static constexpr int kLabelId = 6001;
  static constexpr int kIdCurrent = 6017, kIdAngle = 6019;
  static constexpr int kIdRotate = 6131, kIdRemove = 6138, kIdReplot = 6070;

  // After OK (the turns applied to the model) the state of "Replot"; false after
  // Cancel or closing (the turns dropped, the stereo-pair angle as it was) or when the
  // window could not be created.
  bool RunDialog(wxWindow* parent);

  void OnRotate(wxCommandEvent& event);
  void OnRemove(wxCommandEvent& event);

private:
  void CreateControls();
  void ShowCurrentRotation();
  // After a turn: the beep has sounded; the label shows the new angle.
  void TurnShown();

  StrotFields fields;

  wxDECLARE_EVENT_TABLE();
};

}  // namespace vx
