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
  // After OK (the settings stored) the state of "Replot"; false after Cancel or when
  // the window could not be created (nothing stored).
  bool RunDialog(wxWindow* parent);

  void OnSelectMain(wxCommandEvent& event);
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
