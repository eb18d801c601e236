// Cepitimes, "Start and End Times for Epitaxial Crystals": the growth time at which
// each epitaxial crystal (2..16) starts and stops growing on the host. Only the
// crystals present have fields; the host always grows from 0.0 to 1.0, which OK
// stores. Any numbers are accepted, in any order.
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/zones/epitimes_data.h"

namespace vx {

class Cepitimes : public Validialog {
public:
  // 1 after OK, 0 after Cancel or when the dialog cannot be created.
  int RunDialog(wxWindow* parent);

private:
  void CreateControls();

  EpiTimes data;
};

}  // namespace vx
