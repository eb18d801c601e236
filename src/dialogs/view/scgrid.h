// Cscgrid, "Scale Grid": the grid of lines drawn over the picture at every multiple
// of the grid interval, on or off, with its colour, black-and-white pattern, plotter
// pen and interval.
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/view/scgrid_data.h"

namespace vx {

class Cscgrid : public Validialog {
public:
  static constexpr int kIdShow = 6123, kIdReplot = 6070;
  static constexpr ColourRowIds kColourIds{6032, 6042, 6043, 6044, 6045, 6046};
  static constexpr int kIdPatternLabel = 6047, kIdPattern = 6048, kIdPenLabel = 6049, kIdPen = 6050;
  static constexpr int kIdIntervalLabel = 6124, kIdInterval = 6125;

  // True after OK with Replot ticked; false after Cancel (nothing stored), when the
  // window could not be created, or after OK with Replot unticked (values stored).
  bool RunDialog(wxWindow* parent);

private:
  void CreateControls();

  ScgridFields fields;
};

}  // namespace vx
