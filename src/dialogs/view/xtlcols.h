// Cxtlcols, "Crystal Colors": the colour of each crystal of the model (the main
// crystal, epitaxial crystals, twin individuals), listed one line per crystal, the
// selected crystal's colour in one colour row. A pick is stored at once; OK stores
// the row into the selected crystal. Opened by "More Colors" of Shading and "More
// crystal colors..." of 3D Mode Settings.
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/view/xtlcols_data.h"

class wxListBox;

namespace vx {

class Cxtlcols : public Validialog {
public:
  static constexpr int kCaptionId = 6001, kIdList = 6024, kBlankId = 9157;
  static constexpr ColourRowIds kColourIds = {kBlankId, 6519, 6520, 6521, 6522, 6523};

  // True after OK (the row stored into the selected crystal); false after Cancel or
  // when the window could not be created. Picks are stored whatever the end.
  bool RunDialog(wxWindow* parent);

  void OnListSelect(wxCommandEvent& event);
  void OnListDoubleClick(wxCommandEvent& event);

private:
  void CreateControls();
  void FillList();
  // A colour picked for the selected crystal: stored, listed and painted.
  void StorePick();

  XtlcolsFields fields;
  wxListBox* list = nullptr;

  wxDECLARE_EVENT_TABLE();
};

// The openers' "More Colors": runs the dialog on parent, whatever its end.
void ShowCrystalColours(wxWindow* parent);

}  // namespace vx
