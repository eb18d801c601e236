#include "dialogs/base/listdialog.h"

#include <algorithm>

#include <wx/gdicmn.h>
#include <wx/listbox.h>

#include "core/crystal_block.h"
#include "dialogs/base/recnav_data.h"
#include "dialogs/base/wxutil.h"

namespace vx {

void Listdialog::BindList(const ListIds& ids)
{
  listid = ids.list;
  wxASSERT_MSG(List(), wxString::Format("no list with id %d", ids.list));
  Bind(wxEVT_LISTBOX_DCLICK, &Listdialog::OnRevise, this, ids.list);
  if (ids.add) {
    Bind(wxEVT_BUTTON, &Listdialog::OnAdd, this, ids.add);
    Bind(wxEVT_UPDATE_UI, &Listdialog::OnEditable, this, ids.add);
  }
  if (ids.revise) {
    Bind(wxEVT_BUTTON, &Listdialog::OnRevise, this, ids.revise);
    Bind(wxEVT_UPDATE_UI, &Listdialog::OnEditable, this, ids.revise);
  }
  if (ids.erase) Bind(wxEVT_BUTTON, &Listdialog::OnDelete, this, ids.erase);
  FillList();
}

wxListBox* Listdialog::List() const { return dynamic_cast<wxListBox*>(FindWindow(listid)); }

void Listdialog::FillList()
{
  wxListBox* list = List();
  if (!list) return;
  list->Clear();
  // A line wider than the list (a long crystal title) widens the list and the window,
  // up to most of the screen's width.
  int widest = 0;
  for (const std::string& line : ListLines()) {
    list->Append(wxs(line));
    widest = std::max(widest, list->GetTextExtent(wxs(line) + "    x").x);  // in the list's font
  }
  widest = std::min(widest, wxGetDisplaySize().x * 3 / 4);
  if (widest > list->GetMinSize().x) {
    list->SetMinSize(wxSize(widest, list->GetMinSize().y));
    if (GetSizer()) GetSizer()->SetSizeHints(this);
  }
  int sel = SelectLine(static_cast<int>(list->GetCount()));
  if (sel >= 0) list->SetSelection(sel);
  Refresh();
}

int Listdialog::SelectLine(int lines)
{
  int sel = listline(cb.curitem, lines);
  cb.curitem = sel < 0 ? 0 : sel;
  return sel;
}

int Listdialog::Selected() const
{
  wxListBox* list = List();
  int sel = list ? list->GetSelection() : wxNOT_FOUND;
  return sel == wxNOT_FOUND ? -1 : sel;
}

int Listdialog::ActionLine()
{
  int sel = Selected();
  if (sel < 0) return -1;
  cb.curitem = sel;
  return TakeFields() ? sel : -1;
}

void Listdialog::ShowAgain()
{
  TransferDataToWindow();
  FillList();
}

void Listdialog::OnAdd(wxCommandEvent&)
{
  if (!Editable() || !TakeFields()) return;
  if (AddRecord()) ShowAgain();
}

void Listdialog::OnRevise(wxCommandEvent&)
{
  if (!Editable()) return;
  int line = ActionLine();
  if (line >= 0 && ReviseRecord(line)) ShowAgain();
}

void Listdialog::OnDelete(wxCommandEvent&)
{
  int line = ActionLine();
  if (line >= 0 && DeleteRecord(line)) ShowAgain();
}

void Listdialog::OnEditable(wxUpdateUIEvent& event) { event.Enable(Editable()); }

}  // namespace vx
