// Ccplanes, "Compositon Planes": the list of the composition planes that cut contact
// twins, opened from the Twins dialog. Add, Revise and Delete change the plane table at
// once through the Composition Plane Data dialog (Ccpdat); OK and Cancel only close it.
#pragma once

#include "dialogs/base/validialog.h"

class wxUpdateUIEvent;

namespace vx {

class Ccplanes : public Validialog {
public:
  // Returns 1 when the list was closed with OK, else 0 (the table has changed either way).
  int RunDialog(wxWindow* parent);

  void OnAdd(wxCommandEvent& event);
  void OnDelete(wxCommandEvent& event);
  void OnRevise(wxCommandEvent& event);
  void OnDoubleClick(wxCommandEvent& event);
  void OnUpdateUI(wxUpdateUIEvent& event);

private:
  void CreateControls();
  void FillList();
  // Plane n in the record dialog, then the list again.
  void RunRecord(int n, int adding);

  wxDECLARE_EVENT_TABLE();
};

}  // namespace vx
