// Canaglyph, "Anaglyph Settings": the rotation angle between the two pictures, the
// pair of line colours (red with blue, green or cyan) and a black or white background.
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/view/anaglyph_data.h"

namespace vx {

class Canaglyph : public Validialog {
public:
  static constexpr int kLabelId = 6001, kIdAngle = 6019, kIdReplot = 6070;
  static constexpr int kIdPair = 6106, kIdBackground = 6092;

  // After OK (the settings stored) the state of "Replot"; false after Cancel or when
  // the window could not be created (nothing stored).
  bool RunDialog(wxWindow* parent);

private:
  void CreateControls();

  AnaglyphFields fields;
};

}  // namespace vx
