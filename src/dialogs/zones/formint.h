// Cformint, "Growth Intervals": the discontinuous growth law of one form, up to 16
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
  static constexpr int kIdLabel = 6001, kIdBlank = 9157;
  // Rate and end-time field of intervals 1..16.
  static constexpr int kIdRate[16] = {6206, 6210, 6214, 6218, 6222, 6227, 6231, 6235,
                                      6240, 6244, 6248, 6253, 6258, 6262, 6267, 6414};
  static constexpr int kIdEnd[16] = {6399, 6400, 6401, 6402, 6403, 6404, 6405, 6406,
                                     6407, 6408, 6409, 6410, 6411, 6412, 6413, 6415};

  Cformint();

  // Edits the growth parameters of form `form` (1-based); 1 after OK.
  int RunDialog(int form, wxWindow* parent);

private:
  void CreateControls() override;
};

}  // namespace vx
