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
  static constexpr int kIdLabel = 6001, kIdHostEnd = 9157;
  // Start and end field of crystal n at index n - 2 (crystals 2..16).
  static constexpr int kIdStart[15] = {6210, 6214, 6218, 6222, 6227, 6231, 6235, 6240,
                                       6244, 6248, 6253, 6258, 6262, 6267, 6414};
  static constexpr int kIdEnd[15] = {6400, 6401, 6402, 6403, 6404, 6405, 6406, 6407,
                                     6408, 6409, 6410, 6411, 6412, 6413, 6415};

  // 1 after OK, 0 after Cancel or when the dialog cannot be created.
  int RunDialog(wxWindow* parent);

private:
  void CreateControls();

  EpiTimes data;
};

}  // namespace vx
