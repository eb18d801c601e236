// Csymct, "Symmetry - Cartesian Matrices": in the Cartesian mode the symmetry of the
// current crystal (`ixtl`) is the set of matrices of a symmetry file. The user names
// the file (typed, or chosen with Browse), reads it (Browse, Get Symmetry), sees the
// symbol, centre and number of matrices read, or removes the symmetry, every face
// becoming a form of its own (Remove Symmetry).
//
// Browse, Get Symmetry and Remove Symmetry change the crystal at once; Cancel does not
// undo them. OK keeps the dialog open until the field names a file whose matrices
// the crystal has.
#pragma once

#include "dialogs/base/validialog.h"

namespace vx {

class Csymct : public Validialog {
public:
  static constexpr int kIdCrystal = 6017, kIdNameText = 6018, kIdName = 6019, kIdInfo = 6020;
  static constexpr int kIdBrowse = 6021, kIdGet = 6022, kIdRemove = 6023;

  // False when cancelled or when the window could not be created; true on OK, the
  // crystal's `symfile` then naming the file in the field, its matrices read.
  bool RunDialog(wxWindow* parent);

  void OnBrowse(wxCommandEvent& event);
  void OnGetSymmetry(wxCommandEvent& event);
  void OnRemoveSymmetry(wxCommandEvent& event);

private:
  Refusal OkRefusal() override;
  void CreateControls();
  void ShowInfo();
  void ShowName();  // the crystal's `symfile` in the field

  wxString filename;     // the file-name field
  bool matread = false;  // a file was read from this dialog (the one `symfile` names)

  wxDECLARE_EVENT_TABLE();
};

}  // namespace vx
