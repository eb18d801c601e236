// Ccurorient, "Current Orientation": the view direction and the vertical of the
// screen in the axes of crystal 1, as directions and as face indices. It shows only.
#pragma once

#include "dialogs/base/validialog.h"

namespace vx {

class Ccurorient : public Validialog {
public:
  static constexpr int kLabelId = 6001;
  // The value texts: view direction [uvw] and (hkl), vertical [uvw] and (hkl).
  static constexpr int kIdViewVector = 6018, kIdViewFace = 6020;
  static constexpr int kIdVerticalVector = 6038, kIdVerticalFace = 6055;

  // True when closed (OK alone closes it: Escape and the close box press it); false
  // when the window could not be created. Nothing changes either way.
  bool RunDialog(wxWindow* parent);

private:
  void CreateControls();
};

}  // namespace vx
