// CStriations, "Striations": the list of striated faces with the settings of random
// strokes. Add, Revise and Delete change the striation table at once through the
// record dialog CStriate; OK stores the random-stroke settings, Cancel leaves them.
// The same dialog serves the standard and the Cartesian mode.
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/crystal/striations_data.h"

namespace vx {

class CStriations : public Validialog {
public:
  // Returns 1 when the dialog ended with OK, else 0 (the table has changed either way).
  int RunDialog(wxWindow* parent);

  void OnAdd(wxCommandEvent& event);
  void OnDelete(wxCommandEvent& event);
  void OnRevise(wxCommandEvent& event);
  void OnDoubleClick(wxCommandEvent& event);

private:
  void CreateControls();
  void FillList();
  // The typed settings into the members before a list action, so that refilling the
  // fields afterwards shows them again; false (with the field's message) when one is
  // refused, and the action does not run.
  bool TakeFields();
  // The list line selected, stored in curitem; -1 without a selection.
  int Selected();
  void RunRecord(int n, int adding);

  StriRandom random;

  wxDECLARE_EVENT_TABLE();
};

}  // namespace vx
