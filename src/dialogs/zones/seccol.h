// Cseccol, "Colors for Sections and Growth Zones": the colours of one-face and
// two-face section edges, sector boundaries, the back edges of a section appended to
// the crystal, and marker zones; one colour row each, the swatches following the
// typing and the picker.
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/zones/seccol_data.h"

namespace vx {

class Cseccol : public Validialog {
public:
  static constexpr int kIdReplot = 6070;
  // The rows in SecColRow order; the back edges' swatch is 6009.
  static constexpr ColourRowIds kRowIds[kSecColRows] = {
      {6001, 6416, 6417, 6418, 6419, 6420}, {6001, 6421, 6422, 6423, 6424, 6425},
      {6001, 6426, 6427, 6428, 6429, 6430}, {6001, 6431, 6432, 6433, 6009, 6434},
      {6001, 6435, 6436, 6437, 6438, 6439}};

  // After OK (the five colours stored) the state of "Replot"; false after Cancel or
  // when the window could not be created (nothing stored).
  bool RunDialog(wxWindow* parent);

private:
  void CreateControls();

  SeccolFields fields;
};

}  // namespace vx
