// Listdialog: the window half of a list dialog (the list side of the list/record
// dialogs, as Recordialog is the record side). The dialog gives the lines of its
// table and opens its record dialog; the kit fills the list, keeps the selection on
// the current line (cb.curitem) and answers Add, Revise, a double-click and Delete.
//
// Before any list action the dialog's own fields are validated and taken: a field
// that does not read is refused with its message and the action does not run. After
// an action that changed the table the fields and the list are shown again.
//
// A list dialog derives from it, builds its list with CreateTitledListBox and its
// buttons itself, and names their ids with BindList (a button it does not have is 0).
#pragma once

#include <string>
#include <vector>

#include "dialogs/base/validialog.h"

class wxListBox;
class wxUpdateUIEvent;

namespace vx {

// The ids of the list and of its buttons; 0 for a button the dialog does not have.
struct ListIds {
  int list, revise, erase, add;
};

class Listdialog : public Validialog {
public:
  // The table's lines into the list, the selection on the current line.
  void FillList();
  // The selected line, -1 when none.
  int Selected() const;

protected:
  // Binds Add, Revise, Delete and the double-click of the list, greys Add and Revise
  // while Editable() is false, and fills the list. Called once the controls exist.
  void BindList(const ListIds& ids);
  // The lines of the table, one a line.
  virtual std::vector<std::string> ListLines() = 0;
  // The line to select in a list of `lines` lines, -1 for none; keeps cb.curitem on
  // it (0 for an empty list). listline() by default.
  virtual int SelectLine(int lines);
  // False when Add and Revise cannot open the record dialog (the Cartesian mode of a
  // dialog that edits Miller indices): they do nothing and are greyed.
  virtual bool Editable() const { return true; }
  // The actions, each true when the table changed (the list is filled again). Line
  // is 0-based; cb.curitem is already on it.
  virtual bool AddRecord() { return false; }
  virtual bool ReviseRecord(int line) { return false; }
  virtual bool DeleteRecord(int line) { return false; }

private:
  void OnAdd(wxCommandEvent& event);
  void OnRevise(wxCommandEvent& event);
  void OnDelete(wxCommandEvent& event);
  void OnEditable(wxUpdateUIEvent& event);
  // The line of a Revise or Delete: selected, cb.curitem on it, the fields taken; -1
  // when the action does not run.
  int ActionLine();
  // After an action that changed the table: the fields and the list again.
  void ShowAgain();
  wxListBox* List() const;

  int listid = 0;
};

}  // namespace vx
