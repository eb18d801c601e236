// Ccentering, "Centering and Displacement": where the drawing sits in its frame: not
// displaced, centred automatically at each layout, or shifted by two constant
// displacements (central distance units).
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/view/centering_data.h"

namespace vx {

class Ccentering : public Validialog {
public:
  static constexpr int kLabelId = 6001;
  static constexpr int kIdReplot = 6070, kIdMode = 6092;
  static constexpr int kIdHorizontal = 6019, kIdVertical = 6036;

  // After OK (the settings stored) the state of "Replot"; false after Cancel or when
  // the window could not be created (nothing stored).
  bool RunDialog(wxWindow* parent);

private:
  void CreateControls();

  CenteringFields fields;
};

}  // namespace vx
