// Cvrml, "VRML File": how the crystal is shown in a VRML scene (edges as lines or
// cylinders, faces, fills, the face colour and transparency), the 3D display settings
// the OpenGL view shares; OK stores them and starts the VRML writer, which asks for the
// file itself. An opacity outside 0..1 is refused at OK, as a colour component outside
// 0..255 is.
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/output/vrmldlg_data.h"

namespace vx {

class Cvrml : public Validialog {
public:
  static constexpr int kIdEdges = 6085, kIdEdgeType = 6106, kIdRadiusLabel = 9157, kIdRadius = 6493;
  static constexpr int kIdFaces = 6176, kIdFills = 6452, kIdTransp = 6494, kIdOpacity = 6495;
  static constexpr ColourRowIds kColourIds = {6001, 6088, 6089, 6012, 6090, 6091};

  // True after OK (the settings stored and the writer started, whether or not it
  // wrote a file); false on Cancel, with nothing stored, or when the window could not
  // be created.
  bool RunDialog(wxWindow* parent);

private:
  void CreateControls();

  VrmlFields fields;
};

// File > VRML: runs the dialog with the graphics window as parent; its answer.
bool ShowCvrml(wxWindow* parent);

}  // namespace vx
