// Cppcomm, "Pen Plotter Commands": the HPGL command words, the pen type, the
// plotter's range, the pen position at the end of a plot and the plotter units per
// length unit, edited by hand (ppcomm_data.h).
#pragma once

#include <wx/string.h>

#include "dialogs/base/validialog.h"
#include "dialogs/output/ppcomm_data.h"

namespace vx {

class Cppcomm : public Validialog {
public:
  static constexpr int kIdName = 18466, kIdType = 18468, kIdUnitLabel = 18534, kIdUnits = 18533;
  static constexpr int kIdMaxX = 18529, kIdMaxY = 18531, kIdFinX = 18530, kIdFinY = 18532;

  // 1 after OK (the settings stored), 0 on Cancel, on closing or when the window could
  // not be created.
  int RunDialog(wxWindow* parent);

private:
  // A command word too long for its setting (ppcomm_refusal, naming it): the dialog
  // stays open.
  Refusal OkRefusal() override;
  void CreateControls();

  PpcommFields data;
  wxString words[8];
};

}  // namespace vx
