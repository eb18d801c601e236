// Cshading, "Shading": how the faces of the drawing are shaded (on or off, the light
// direction, the darkest shade and the darkness angle), whether crystal edges are
// drawn over filled faces, the main crystal's colour, one colour per crystal for
// twins and epitaxial crystals, and the colour zones of the shading palette.
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/crystal/shading_data.h"

namespace vx {

class Cshading : public Validialog {
public:
  static constexpr int kIdOn = 6079, kIdReplot = 6070;
  static constexpr int kIdLightText = 6001, kIdLightX = 6080, kIdLightY = 6081, kIdLightZ = 6082;
  static constexpr int kIdShadeText = 6083, kIdShade = 6084;
  static constexpr int kIdAngleText = 6086, kIdAngle = 6087, kIdEdges = 6085;
  static constexpr ColourRowIds kColourIds = {6001, 6088, 6089, 6012, 6090, 6091};
  static constexpr int kIdIndividual = 6509, kIdMoreColors = 6510, kIdZones = 6092;

  // True when confirmed with "Replot" ticked (the caller draws again); false after
  // Cancel, whatever Replot shows, or when the window could not be created.
  bool RunDialog(wxWindow* parent);

  void OnMoreColors(wxCommandEvent& event);

private:
  void CreateControls();

  ShadingData data;

  wxDECLARE_EVENT_TABLE();
};

}  // namespace vx
