// Cthreed, "3D Mode Settings": how the OpenGL view shows the crystal: edges as lines
// or cylinders, faces and their opacity, symmetry elements, where face colours come
// from, the main crystal colour, a colour per crystal, and the light direction. Its
// buttons open the symmetry element display (Csym3d) and the materials (Cmater3d);
// each stores its own settings on its own OK.
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/view/threed_data.h"

namespace vx {

class Cthreed : public Validialog {
public:
  static constexpr int kLabelId = 6001;
  static constexpr int kIdReplot = 6070;
  static constexpr int kIdEdges = 6085, kIdEdgeStyle = 6092, kIdRadius = 6493;
  static constexpr int kIdFaces = 6176, kIdOpacity = 6495;
  static constexpr int kIdSymmetry = 6508, kIdSymButton = 6507;
  static constexpr int kIdFaceColours = 6060, kIdMaterials = 6506;
  static constexpr ColourRowIds kMainIds = {kLabelId, 6088, 6089, 6012, 6090, 6091};
  static constexpr int kIdPerCrystal = 6509, kIdMoreColours = 6510;
  static constexpr int kIdLightX = 6511, kIdLightY = 6512, kIdLightZ = 6513;

  // After OK (the settings stored) the state of "Replot"; false after Cancel or when
  // the window could not be created (nothing stored).
  bool RunDialog(wxWindow* parent);

  void OnMaterials(wxCommandEvent& event);
  void OnSymmetry(wxCommandEvent& event);
  void OnMoreColors(wxCommandEvent& event);

private:
  Refusal OkRefusal() override;
  void CreateControls();

  ThreedFields fields;

  wxDECLARE_EVENT_TABLE();
};

// Runs the dialog with the given parent and returns what its run returns (true: the
// caller replots).
bool ShowCthreed(wxWindow* parent);

}  // namespace vx
