// Ccontin, "Continuous Rotation": the axis, the angle step and the delay of the
// continuous rotation; the caller starts the rotation after OK.
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/view/contin_data.h"

namespace vx {

class Ccontin : public Validialog {
public:
  static constexpr int kLabelId = 6001;
  static constexpr int kIdAxis = 6092, kIdIncrement = 6463, kIdDelay = 6036;

  // True after OK (the settings stored: the caller starts the rotation); false after
  // Cancel or when the window could not be created (nothing stored).
  bool RunDialog(wxWindow* parent);

private:
  void CreateControls();

  ContinFields fields;
};

}  // namespace vx
