// Cfills, "Face or Form Fills": the list of all fills with Add, Revise, Delete and
// "Fill All Forms" and the box "Show crystal edges". Every action changes the fill
// table at once (through the record dialog Cfilldat for Add and Revise); OK stores
// only the box. In the Cartesian mode the fills are listed by their normals, and Add
// and Revise, whose record dialog takes Miller indices, are greyed.
#pragma once

#include "dialogs/base/validialog.h"

class wxUpdateUIEvent;

namespace vx {

class Cfills : public Validialog {
public:
  // Returns 1 when the dialog ended with OK, else 0 (the table has changed either way).
  int RunDialog(wxWindow* parent);

  void OnAdd(wxCommandEvent& event);
  void OnFillAllForms(wxCommandEvent& event);
  void OnDelete(wxCommandEvent& event);
  void OnRevise(wxCommandEvent& event);
  void OnDoubleClick(wxCommandEvent& event);
  void OnUpdateUI(wxUpdateUIEvent& event);

private:
  void CreateControls();
  void FillList();
  // The list line selected, stored in curitem; -1 without a selection.
  int Selected();
  void RunRecord(int n, int adding);

  bool showedges = true;

  wxDECLARE_EVENT_TABLE();
};

}  // namespace vx
