// Cformlist, "Forms List": the list of the current crystal's forms (cb.ixtl) with
// their indices or normals, central distances and d-spacings. Add, Revise and Delete
// change the form table at once through the form record dialog (Crevform, or
// Qrevform in the Cartesian mode); for the main crystal it also scales the crystal
// by a factor. OK and Cancel only close it.
#pragma once

#include "dialogs/base/listdialog.h"

namespace vx {

class Cformlist : public Listdialog {
public:
  static constexpr int kIdCrystal = 6017, kIdCaption = 6018, kIdList = 6024;
  static constexpr int kIdRevise = 6025, kIdDelete = 6026, kIdAdd = 6027;
  static constexpr int kIdFactorText = 6028, kIdFactor = 6029, kIdMultiply = 6030, kIdAll = 6031;

  // The caller sets cb.ixtl to the crystal whose forms are listed. Returns 1 when the
  // dialog ended with OK, else 0 (the table has changed either way).
  int RunDialog(wxWindow* parent);

  void OnMultiply(wxCommandEvent& event);

private:
  void CreateControls();
  std::vector<std::string> ListLines() override;
  // An empty list leaves curitem alone.
  int SelectLine(int lines) override;
  bool AddRecord() override;
  bool ReviseRecord(int line) override;
  bool DeleteRecord(int line) override;

  double factor = 1.0;
  bool allparams = false;

  wxDECLARE_EVENT_TABLE();
};

}  // namespace vx
