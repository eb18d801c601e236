// Clstinp, "List Input": chooses what the RESULTS report lists beyond its fixed
// sections, the tables of faces, corners and edges and the angles between the edges in
// each face. It writes nothing itself: the List Results command writes the report.
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/output/lstinp_data.h"

namespace vx {

class Clstinp : public Validialog {
public:
  // Control ids of the two check boxes.
  static constexpr int kIdDetail = 6176, kIdAngles = 6177;

  // True after OK with both settings stored; false on Cancel (nothing stored) or when
  // the window could not be created.
  bool RunDialog(wxWindow* parent);

private:
  void CreateControls();

  ListInput l;
};

}  // namespace vx
