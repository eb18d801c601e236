// Cepilist, "Epitaxial Crystals": the main crystal and its epitaxial crystals
// (guests), one line each with the host and guest faces of the guest's relation. Add,
// Revise, Duplicate, Delete and Read from File change the crystal tables at once
// (core/guests.h) and open the relations dialog for the guest concerned; OK and
// Cancel only close the list, OK also keeping the "Intercrystal edges" box. Twins and
// guests exclude each other: with twins present the list first offers to delete them.
// The relations dialog is the one of the data set's mode (RunEpiRelations).
#pragma once

#include "dialogs/base/listdialog.h"

namespace vx {

class Cepilist : public Listdialog {
public:
  static constexpr int kIdCaption = 6017, kIdList = 6382, kIdEdges = 6059;
  static constexpr int kIdRevise = 6360, kIdDelete = 6026, kIdAdd = 6027, kIdDuplicate = 6383, kIdRead = 6201;

  // 1 when the dialog ended with OK, else 0 (also when the user keeps the twins and
  // the list is not shown).
  int RunDialog(wxWindow* parent);

  void OnReadFromFile(wxCommandEvent& event);
  void OnDuplicate(wxCommandEvent& event);

private:
  void CreateControls();
  std::vector<std::string> ListLines() override;
  // The first guest rather than the main crystal when there is one (episelection).
  int SelectLine(int lines) override;
  bool AddRecord() override;
  // The main crystal (line 0) is neither revised nor deleted here.
  bool ReviseRecord(int line) override;
  bool DeleteRecord(int line) override;
  // The relations dialog on the current crystal with this list as parent; 1 on OK.
  // The list's line (curitem) is kept across it.
  int RunRelations();

  bool edges = false;  // the "Intercrystal edges" box

  wxDECLARE_EVENT_TABLE();
};

}  // namespace vx
