// Csym3d, "Symmetry Element Display (3D Mode)": how the 3D view draws the symmetry
// axes (lines or cylinders, radius, colour, length, symbol size) and the mirror planes
// (circular or square plates, thickness, opacity, colour, size), and the scale of the
// crystal that leaves room for them. Opened by "Symmetry" of the 3D mode settings.
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/view/sym3d_data.h"

namespace vx {

class Csym3d : public Validialog {
public:
  static constexpr int kLabelId = 6001;
  static constexpr int kIdAxStyle = 6092, kIdRadius = 6493;
  static constexpr ColourRowIds kAxisIds = {kLabelId, 6514, 6016, 6515, 6516, 6517};
  static constexpr int kIdThickness = 6518, kIdOpacity = 6495, kIdOutline = 6106;
  static constexpr ColourRowIds kPlaneIds = {kLabelId, 6519, 6520, 6521, 6522, 6523};
  static constexpr int kIdAxScale = 6524, kIdMirScale = 6525, kIdSymSize = 6527, kIdXtlScale = 6526;

  // True when OK stored the settings; false after Cancel or when the window could not
  // be created (nothing stored).
  bool RunDialog(wxWindow* parent);

private:
  Refusal OkRefusal() override;
  void CreateControls();

  Sym3dFields fields;
};

}  // namespace vx
