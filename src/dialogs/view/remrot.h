// Cremrot, "Save/Recover Orientation": back to the orientation the calculation builds
// the crystal in, back to the initial orientation, or the current orientation saved as
// the initial one.
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/view/remrot_data.h"

namespace vx {

class Cremrot : public Validialog {
public:
  static constexpr int kLabelId = 6001;
  static constexpr int kIdReplot = 6059, kIdMessage = 6017, kIdAction = 6092;

  // True after OK with a return action and "Replot" ticked (the caller replots);
  // false after the save action, with Replot unticked, after Cancel or closing, or
  // when the window could not be created.
  bool RunDialog(wxWindow* parent);

private:
  void CreateControls();

  RemrotFields fields;
};

}  // namespace vx
