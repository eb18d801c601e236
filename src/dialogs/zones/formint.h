// Cformint, "Growth Invervals": the discontinuous growth law of one form, up to 16
// intervals of a rate and the growth time at which the interval ends, kept in the
// form's interval slots 1..16. Storing a form counts its intervals (nintv): the list
// ends at the first end time that is zero or less, or that does not increase (which
// is reported). Opened for a form by the forms list of the growth-rate constants and
// by the form dialogs' Rate Constants button while the growth law is discontinuous.
// Last Form and Next Form step through the shared form table; the list selection
// stays where it was.
#pragma once

#include "dialogs/zones/growthstep.h"

namespace vx {

class Cformint : public Growthdialog {
public:
  Cformint();

  // Edits the growth parameters of form `form` (1-based); 1 after OK.
  int RunDialog(int form, wxWindow* parent);

private:
  void CreateControls() override;
};

}  // namespace vx
