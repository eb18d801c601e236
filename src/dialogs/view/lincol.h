// Clincol, "Line Colors": the colours of the eight kinds of lines of the drawing
// (crystal edges back and front, striations, axes, stereonet outline and symbols,
// imaginary edges), one colour row each.
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/view/lincol_data.h"

namespace vx {

class Clincol : public Validialog {
public:
  static constexpr int kIdReplot = 6070;
  // The rows in the order of kLineKindRows; the label ids are the toolkit's any-id.
  static constexpr ColourRowIds kRowIds[kLineKinds] = {
      {-1, 6304, 6305, 6306, 6307, 6308}, {-1, 6309, 6310, 6311, 6312, 6313},
      {-1, 6334, 6335, 6075, 6336, 6337}, {-1, 6314, 6315, 6316, 6317, 6318},
      {-1, 6319, 6320, 6321, 6322, 6323}, {-1, 6324, 6325, 6326, 6327, 6328},
      {-1, 6329, 6330, 6331, 6332, 6333}, {-1, 6338, 6339, 6340, 6341, 6342}};

  // After OK (the colours stored) the state of "Replot"; false after Cancel or when
  // the window could not be created (nothing stored).
  bool RunDialog(wxWindow* parent);

private:
  void CreateControls();

  LincolFields fields;
};

}  // namespace vx
