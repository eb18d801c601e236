// CTitleAxes, "Title - Axes": the title, crystal system and unit cell of the current
// crystal (ixtl). The system decides which cell values can be typed; the others are
// hidden and follow from the system on OK. Changing the system ends the modal loop
// with kReshow and the dialog is shown again at once with what was typed so far.
#pragma once

#include <utility>
#include <vector>

#include "dialogs/base/validialog.h"
#include "dialogs/crystal/titleaxes_data.h"

namespace vx {

class CTitleAxes : public Validialog {
public:
  static constexpr int kIdCrystal = 6017, kIdTitleText = 6001, kIdTitle = 6002;
  static constexpr int kIdSystem = 6003, kIdSystemText = 6004;
  static constexpr int kIdFirstLabel = 6005;  // a, b, c, alpha, beta, gamma: 6005..6010
  static constexpr int kIdFirstField = 6011;  // their fields: 6011..6016

  // End code of a showing that is to be shown again for a new system.
  static constexpr int kReshow = -9;

  // Runs the dialog on crystal ixtl: 1 when confirmed (title, system and cell stored),
  // 0 when cancelled or when the window could not be created.
  int RunDialog(wxWindow* parent);

  void OnCrystalSystem(wxCommandEvent& event);
  void OnTitleText(wxCommandEvent& event);

  // Fills the fields from the members, then puts back the texts that could not be
  // read when the system changed.
  bool TransferDataToWindow() override;

private:
  void CreateControls();
  void ShowCellFields();
  bool TransferFields();

  TitleAxes t;
  wxString title;  // the title field's text
  std::vector<std::pair<int, wxString>> unread;  // fields (id, text) not read at the last change of system

  wxDECLARE_EVENT_TABLE();
};

}  // namespace vx
