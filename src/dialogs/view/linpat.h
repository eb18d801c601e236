// Clinpat, "Line Patterns and Pen Numbers": for the eight kinds of line of the
// graphics window, the black-and-white pattern that replaces the line's colour on
// black-and-white output and the pen that draws the line on the pen plotter.
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/view/linpat_data.h"

namespace vx {

class Clinpat : public Validialog {
public:
  static constexpr int kIdReplot = 6070;
  // Pattern choice and pen field of each row, in LinPatRow order.
  static constexpr int kIdPattern[kLinPatRows] = {6343, 6345, 6355, 6347, 6349, 6351, 6353, 6357};
  static constexpr int kIdPen[kLinPatRows] = {6344, 6346, 6356, 6348, 6350, 6352, 6354, 6358};

  // True after OK with Replot ticked; false after Cancel (nothing stored), when the
  // window could not be created, or after OK with Replot unticked (values stored).
  bool RunDialog(wxWindow* parent);

private:
  void CreateControls();

  LinpatFields fields;
};

}  // namespace vx
