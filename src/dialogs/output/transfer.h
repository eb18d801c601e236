// Ctransfer, "PostScript Transfer Function": the grey value PostScript output
// transmits for each nominal white value 0.0, 0.1, ..., 1.0, each in 0..1.
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/output/transfer_data.h"

namespace vx {

class Ctransfer : public Validialog {
public:
  // 1 after OK (the values stored), 0 on Cancel, the close box, or when the window
  // cannot be created.
  int RunDialog(wxWindow* parent);

private:
  void CreateControls();

  TransferFields fields;
};

}  // namespace vx
