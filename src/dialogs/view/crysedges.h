// Ccrysedges, "Line Attributes": how the crystal's edges are drawn — back edges left
// out, dashed or solid, the dash length and ratio of dashed back edges, and the edge
// widths on the screen and on every other output, in the preferred unit.
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/view/crysedges_data.h"

namespace vx {

class Ccrysedges : public Validialog {
public:
  static constexpr int kIdReplot = 6059;
  static constexpr int kIdBackEdges = 6060;
  static constexpr int kIdDashCaption = 6063, kIdDashLength = 6064, kIdDashRatio = 6065;
  static constexpr int kIdWidthCaption = 6068, kIdScreenWidth = 6066, kIdOutputWidth = 6067;

  // True after OK with Replot ticked; false after Cancel (nothing stored), when the
  // window could not be created, or after OK with Replot unticked (values stored).
  bool RunDialog(wxWindow* parent);

private:
  void CreateControls();

  CrysedgesFields fields;
};

}  // namespace vx
