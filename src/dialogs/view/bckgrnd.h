// Cbckgrnd, "Background Color": the colour painted behind the crystal drawing, one
// colour row.
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/view/bckgrnd_data.h"

namespace vx {

class Cbckgrnd : public Validialog {
public:
  static constexpr int kIdReplot = 6070;
  static constexpr ColourRowIds kColourIds = {6001, 6088, 6089, 6094, 6045, 6046};

  // After OK (the colour stored) the state of "Replot"; false after Cancel or when
  // the window could not be created (nothing stored).
  bool RunDialog(wxWindow* parent);

private:
  void CreateControls();

  BckgrndFields fields;
};

}  // namespace vx
