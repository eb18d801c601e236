// Cperspec, "Perspective": perspective viewing on or off and the viewing distance.
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/view/perspective_data.h"

namespace vx {

class Cperspec : public Validialog {
public:
  static constexpr int kLabelId = 6001;
  static constexpr int kIdReplot = 6070, kIdPersp = 6069, kIdDistance = 6019;

  // After OK (the settings stored) the state of "Replot"; false after Cancel or when
  // the window could not be created (nothing stored).
  bool RunDialog(wxWindow* parent);

private:
  void CreateControls();

  PerspectiveFields fields;
};

}  // namespace vx
