// Cpsset, "PostScript Settings": resolution, page size and margins in the length unit
// of the preferences, Linear or Custom transfer function (Ctransfer edits the custom
// one), and the preview colour.
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/output/psset_data.h"

namespace vx {

class Cpsset : public Validialog {
public:
  static constexpr int kIdResText = 18466, kIdRes = 18497, kIdTransfer = 18468, kIdCustom = 18539;
  static constexpr int kIdPage = 18534, kIdSizeAcross = 18488, kIdSizeDown = 18489, kIdMarginAcross = 18486;
  static constexpr int kIdMarginDown = 18487, kIdPreview = 18536;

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
