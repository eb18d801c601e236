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
  // True when confirmed with "Replot" ticked (the caller draws again); false after
  // Cancel, whatever Replot shows, or when the window could not be created.
  bool RunDialog(wxWindow* parent);

  void OnSelectColor(wxCommandEvent& event);

private:
  void CreateControls();

  ShadingData data;

  wxDECLARE_EVENT_TABLE();
};

}  // namespace vx
