// Cresetsc, "Reset Scaling and Centering": shows the current scaling and centring and
// the kept copy of them, and offers Current (keep the current values), Last (back to
// the kept copy) and Default (universal maximum, automatic centring).
#pragma once

#include "dialogs/base/validialog.h"

namespace vx {

class Cresetsc : public Validialog {
public:
  static constexpr int kTextId = 18462;
  static constexpr int kIdCurrent = 18554, kIdLast = 18555, kIdDefault = 18558;
  static constexpr int kIdScaling = 18466, kIdCentring = 18534;
  static constexpr int kIdLastScaling = 18556, kIdLastCentring = 18557;
  static constexpr int kIdDefaultScaling = 18559, kIdDefaultCentring = 18560;

  // True after Last or Default changed the settings (the caller redraws); false after
  // Current, Cancel, or when the window could not be created.
  bool RunDialog(wxWindow* parent);

  void OnCurrent(wxCommandEvent& event);
  void OnLast(wxCommandEvent& event);
  void OnDefault(wxCommandEvent& event);

private:
  void CreateControls();

  wxDECLARE_EVENT_TABLE();
};

}  // namespace vx
