// Cclino, "Clinographic Viewing": switches the clinographic view on (the crystal
// turned and tilted as in a textbook drawing, its axes the frame of the
// clinographic rotations) or off (the crystal turned back by the inverse).
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/view/clino_data.h"

namespace vx {

class Cclino : public Validialog {
public:
  static constexpr int kIdChoice = 6092, kIdReplot = 6070;

  // True after an OK that changed the state with "Replot" ticked; false after an OK
  // that chose the current state, after Cancel, or when the window could not be
  // created.
  bool RunDialog(wxWindow* parent);

private:
  void CreateControls();

  ClinoFields fields;
};

}  // namespace vx
