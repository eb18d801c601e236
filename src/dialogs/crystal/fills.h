// Cfills, "Face or Form Fills": the list of all fills with Add, Revise, Delete and
// "Fill All Forms" and the box "Show crystal edges". Every action changes the fill
// table at once (through the record dialog of the mode, Cfilldat or Qfilldat, for Add
// and Revise); OK stores only the box. In the Cartesian mode the fills are listed by
// their normals.
#pragma once

#include "dialogs/base/listdialog.h"

namespace vx {

class Cfills : public Listdialog {
public:
  static constexpr int kIdCaption = 6017, kIdList = 6024, kIdRevise = 6360, kIdDelete = 6026, kIdAdd = 6027;
  static constexpr int kIdFillAll = 6078, kIdEdges = 6085;

  // Returns 1 when the dialog ended with OK, else 0 (the table has changed either way).
  int RunDialog(wxWindow* parent);

  void OnFillAllForms(wxCommandEvent& event);

private:
  void CreateControls();
  std::vector<std::string> ListLines() override;
  bool AddRecord() override;
  bool ReviseRecord(int line) override;
  bool DeleteRecord(int line) override;

  bool showedges = true;

  wxDECLARE_EVENT_TABLE();
};

}  // namespace vx
