// Cmacmarg, "Print Page Margins": the four margins of text printing in whole
// millimetres (macmarg_data.h).
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/output/macmarg_data.h"

namespace vx {

class Cmacmarg : public Validialog {
public:
  static constexpr int kIdCaption = 18471;  // shared by the four captions
  static constexpr int kIdLeft = 18473, kIdRight = 18474, kIdTop = 18475, kIdBottom = 18476;

  // True after OK with the margins stored; false on Cancel or when the window could
  // not be created.
  bool RunDialog(wxWindow* parent);

private:
  void CreateControls();

  MacmargFields data;
};

// The text window's "Page Margins".
bool ShowCmacmarg(wxWindow* parent);

}  // namespace vx
