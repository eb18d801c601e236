// Cmater3d, "3D Material Parameters": the light-reflection coefficients and the
// shininess of the two OpenGL materials, one for edges and axes, one for faces and
// mirror planes. Opened by "Materials" of the 3D mode settings.
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/view/mater3d_data.h"

namespace vx {

class Cmater3d : public Validialog {
public:
  // True when OK stored the values; false after Cancel or when the window could not
  // be created (nothing stored).
  bool RunDialog(wxWindow* parent);

private:
  void CreateControls();

  Mater3dFields fields;
};

}  // namespace vx
