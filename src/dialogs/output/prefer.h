// Cprefer, "Preferences": the on-screen increments, the stereo-pair angle, the resize
// cursor's factor, the dialog font size, the stereonet symbol radii in the length unit
// chosen here, the screen at start-up and the program's switches.
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/output/prefer_data.h"

namespace vx {

class Cprefer : public Validialog {
public:
  static constexpr int kIdRotInc = 6293, kIdDispInc = 6294, kIdRescInc = 6295, kIdStereo = 6296;
  static constexpr int kIdCursorFac = 6303, kIdFontSize = 6019;
  static constexpr int kIdSounds = 6300, kIdDblBuf = 6301, kIdEdgesInFaces = 6085, kIdCpEdges = 6302;
  static constexpr int kIdSaveQuery = 6569, kIdAutoCalc = 6570, kIdRotQuery = 6059;
  static constexpr int kIdScreenRad = 6297, kIdDotRad = 6298, kIdPenRad = 6299;
  static constexpr int kIdUnits = 6092, kIdStartup = 6106;

  // True after OK (everything stored; the dialog font has the new size), false on
  // Cancel, the close box, or when the window cannot be created. The unit choice is
  // stored when it is clicked, Cancel or not.
  bool RunDialog(wxWindow* parent);

  void OnScalingUnits(wxCommandEvent& event);

private:
  void CreateControls();

  PreferFields fields;

  wxDECLARE_EVENT_TABLE();
};

// Settings > Preferences: runs the dialog without a parent; its result.
bool ShowCprefer();

}  // namespace vx
