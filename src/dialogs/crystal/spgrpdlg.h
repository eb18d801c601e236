// Cspgp, "Bravais/Donnay/Harker Morphology": the main crystal's space group by its
// Hermann-Mauguin symbol, Hall symbol or number, typed or taken from the list of
// settings in HALL.DAT, and how the central distance of a form follows from the
// d-spacing of its planes. OK sets the group and replaces the forms list by its
// Donnay-Harker list (spgrpdlg_data.h holds what it stores).
#pragma once

#include <string>
#include <vector>

#include "dialogs/crystal/spgrpdlg_data.h"
#include "dialogs/base/validialog.h"

class wxListBox;

namespace vx {

class Cspgp : public Validialog {
public:
  static constexpr int kIdKindFirst = 9117;  // radio buttons H-M symbol, Hall symbol, number
  static constexpr int kIdHm = 6019, kIdHall = 6496, kIdNumber = 6036;
  static constexpr int kIdReset = 6091, kIdCaption = 6017, kIdList = 6497, kIdSelect = 6498;
  static constexpr int kIdFunction = 6062, kIdK = 6499, kIdHmax = 6500, kIdKmax = 6501, kIdLmax = 6502;
  static constexpr int kIdSmallLabel = 9157;  // every small label of the last two rows

  // True when the space group was set and the forms list replaced; false when
  // cancelled, a question was declined or the window could not be created. OK refuses
  // a symbol that gives no group with the layer's message, and the dialog stays open.
  bool RunDialog(wxWindow* parent);

  void OnSelect(wxCommandEvent& event);
  void OnResetList(wxCommandEvent& event);
  void OnEntryKind(wxCommandEvent& event);

protected:
  Refusal OkRefusal() override;

private:
  void CreateControls();
  // Reads HALL.DAT into the list and selects the line of the group the fields show,
  // none when the list does not hold it.
  void FillGroupList();
  // Between the symbol texts the fields are bound to and the dialog's values.
  void TakeSymbols();
  void ShowSymbols();

  SpgpFields f;
  wxString hm, hall, number;  // the three symbol fields
  wxListBox* list = nullptr;
  std::vector<std::string> lines;  // the list's lines, as shown

  wxDECLARE_EVENT_TABLE();
};

}  // namespace vx
