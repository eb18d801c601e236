// Cinitor, "Initial Orientation": the rotations about x, y and z that the orientation
// set up after a calculation starts from, and whether the clinographic view belongs to
// it. A change rebuilds the initial orientation at once without turning the model.
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/view/initor_data.h"

namespace vx {

class Cinitor : public Validialog {
public:
  static constexpr int kIdXLabel = 6018, kIdX = 6019;
  static constexpr int kIdYLabel = 6020, kIdY = 6036;
  static constexpr int kIdZLabel = 6038, kIdZ = 6037;
  static constexpr int kIdClino = 6105;

  // True after OK when a value changed (the initial orientation rebuilt); false after
  // Cancel, an unchanged OK, or when the window could not be created.
  bool RunDialog(wxWindow* parent);

private:
  void CreateControls();

  InitorFields fields;
};

}  // namespace vx
