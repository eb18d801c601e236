// Caxesunit, "Crystal Axes": whether the crystal axes are drawn with the crystal,
// dashed or solid, their length, the displacement of their origin, their colour,
// pattern and pen, their labels and label size, and whether the scaling makes room for
// them. "Font" sets the label font the axes share with the face labels; "Locate With
// Mouse" lets the next click on the drawing place the axes.
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/view/axesunit_data.h"

namespace vx {

class Caxesunit : public Validialog {
public:
  static constexpr int kIdShow = 6095, kIdDashed = 6096, kIdReplot = 6059;
  static constexpr int kIdScaleLabel = 6063, kIdScale = 6097, kIdInclude = 6102;
  static constexpr int kIdHorizontal = 6098, kIdVertical = 6099, kIdFrontBack = 6100;
  static constexpr int kIdLocate = 6103;
  static constexpr int kIdPatternLabel = 6047, kIdPattern = 6048, kIdPenLabel = 6049, kIdPen = 6050;
  static constexpr int kIdLabels = 6101, kIdLabelScale = 6066;
  static constexpr int kIdFont = 6104, kIdFontLabel = 6108;
  static constexpr ColourRowIds kColourIds = {6032, 6042, 6043, 6044, 6045, 6046};
  // End code of the dialog after "Locate With Mouse" (the settings are stored).
  static constexpr int kEndLocate = 16;

  // After OK (every setting stored) the state of "Replot"; false after Cancel (nothing
  // stored but a font chosen with "Font"), after "Locate With Mouse" (everything
  // stored, no replot) or when the window could not be created.
  bool RunDialog(wxWindow* parent);

private:
  void CreateControls();
  void OnLocateWithMouse(wxCommandEvent& event);
  void OnFont(wxCommandEvent& event);

  AxesunitFields fields;

  wxDECLARE_EVENT_TABLE();
};

}  // namespace vx
