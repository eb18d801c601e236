// Cformrcon, "Exponential Growth Rate Constants": the exponential growth law of one
// form, Rate(t) = a1 + a2 t^b2 + a3 t^b3 + a4 t^b4, kept in the form's interval slots
// (a1..a4 the rate values of slots 1..4, b2..b4 the end-time values of slots 2..4).
// Opened for a form by the forms list of the growth-rate constants and by the form
// dialogs' Rate Constants button while the growth law is exponential. Last Form and
// Next Form step through the shared form table and move the list selection with it.
#pragma once

#include "dialogs/zones/growthstep.h"

namespace vx {

class Cformrcon : public Growthdialog {
public:
  static constexpr int kIdFormula = 6018, kIdLabel = 6001, kIdBlank = 9157;
  static constexpr int kIdValue[7] = {6395, 6396, 6397, 6398, 6212, 6216, 6220};

  Cformrcon();

  // Edits the growth parameters of form `form` (1-based); 1 after OK.
  int RunDialog(int form, wxWindow* parent);

private:
  void CreateControls() override;
};

}  // namespace vx
