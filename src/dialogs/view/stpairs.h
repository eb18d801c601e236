// Cstpairs, "Stereopair Angle": the angle between the two views of a stereo pair.
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/view/stpairs_data.h"

namespace vx {

class Cstpairs : public Validialog {
public:
  static constexpr int kLabelId = 6001;
  static constexpr int kIdReplot = 6070, kIdAngle = 6019;

  // After OK (the angle stored) the state of "Replot"; false after Cancel or when the
  // window could not be created (nothing stored).
  bool RunDialog(wxWindow* parent);

private:
  void CreateControls();

  StpairsFields fields;
};

}  // namespace vx
