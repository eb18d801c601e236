// Cpsset, "PostScript Settings": resolution, page size and margins in the length unit
// of the preferences, Linear or Custom transfer function (Ctransfer edits the custom
// one), and the preview colour.
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/output/psset_data.h"

namespace vx {

class Cpsset : public Validialog {
public:
  // 1 after OK (the settings stored), 0 on Cancel, the close box, or when the window
  // cannot be created.
  int RunDialog(wxWindow* parent);

  void OnSetCustomFunction(wxCommandEvent& event);

private:
  void CreateControls();

  PssetFields fields;

  wxDECLARE_EVENT_TABLE();
};

// The Settings menu and the "Settings..." button of the PostScript output dialog:
// runs the PostScript settings dialog (parent may be null) and returns its result.
int ShowCpsset(wxWindow* parent);

}  // namespace vx
