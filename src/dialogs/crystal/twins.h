// Ctwins, "Twins": the settings of all twins (kind of twin, composition-plane edges,
// scaling of interpenetration individuals) and the list of twin operators. Add, Revise
// and Delete change the operator table at once through the Twin Operator dialog
// (Ctopdat); "Composition Planes..." opens the plane list (Ccplanes). The settings are
// stored on OK only. Twins and epitaxial crystals exclude each other: the dialog opens
// only once the guests are gone.
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/crystal/twins_data.h"

class wxUpdateUIEvent;

namespace vx {

class Ctwins : public Validialog {
public:
  // Returns 1 on OK, else 0 (also when the guests are kept and nothing opens).
  int RunDialog(wxWindow* parent);

  void OnOK(wxCommandEvent& event);
  void OnAdd(wxCommandEvent& event);
  void OnRevise(wxCommandEvent& event);
  void OnDelete(wxCommandEvent& event);
  void OnDoubleClick(wxCommandEvent& event);
  void OnCompositionPlanes(wxCommandEvent& event);
  void OnUpdateUI(wxUpdateUIEvent& event);

private:
  void CreateControls();
  void FillList();
  // The fields into the members, so that what was typed survives a list action.
  void KeepFields();
  // Operator t in the Twin Operator dialog, then the list and fields again.
  void RunRecord(int t, int adding);

  TwinsEdit edit;

  wxDECLARE_EVENT_TABLE();
};

}  // namespace vx
