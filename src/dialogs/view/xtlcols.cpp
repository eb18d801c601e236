#include "dialogs/view/xtlcols.h"

#include <wx/arrstr.h>
#include <wx/listbox.h>
#include <wx/sizer.h>

#include "dialogs/base/modedialog.h"

namespace vx {

namespace {

constexpr int kListHeight = 120;

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(Cxtlcols, Validialog)
  EVT_LISTBOX(Cxtlcols::kIdList, Cxtlcols::OnListSelect)
  EVT_LISTBOX_DCLICK(Cxtlcols::kIdList, Cxtlcols::OnListDoubleClick)
wxEND_EVENT_TABLE()
// clang-format on

bool Cxtlcols::RunDialog(wxWindow* parent)
{
  fields = xtlcols_copyin();
  if (!Create(parent, "Crystal Colors", "STR_XTLCOLORS")) return false;
  CreateControls();
  if (ShowModalWithDefault() != kIdOk) return false;
  xtlcols_store(fields);
  return true;
}

void Cxtlcols::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(CreateTitledListBox(this, kCaptionId, kIdList, "No.      Color (RGB)", kListHeight), 0,
            wxALIGN_LEFT | wxALL, kLooseBorder);
  // The list's caption names the row: its own label stays empty.
  body->Add(CreateColourRow(this, kColourIds, fields, {"crystal", [this] { StorePick(); }}), 0,
            wxALIGN_CENTER_HORIZONTAL | wxALL, kLooseBorder);
  SetChildLabel(kColourIds.label, nullptr);
  SetChildLabel(kColourIds.select, "Select Color");
  list = dynamic_cast<wxListBox*>(FindWindow(kIdList));
  FillList();
  LayoutDialog(body);
}

void Cxtlcols::FillList()
{
  if (!list) return;
  wxArrayString lines;
  for (const std::string& line : xtlcols_lines()) lines.Add(wxString::FromUTF8(line));
  list->Set(lines);
  const int line = xtlcols_listselection();
  if (line >= 0) list->SetSelection(line);
}

void Cxtlcols::StorePick()
{
  xtlcols_store(fields);
  FillList();
  Refresh();
}

// Another crystal: its stored colour replaces what was typed for the one before.
void Cxtlcols::OnListSelect(wxCommandEvent&)
{
  if (!list || !xtlcols_select(list->GetSelection(), fields)) return;
  TransferColour(kColourIds, true);
  Refresh();
}

// A double-click starts the picker from the crystal's stored colour, not the fields.
void Cxtlcols::OnListDoubleClick(wxCommandEvent&)
{
  XtlcolsFields stored;
  if (!list || !xtlcols_select(list->GetSelection(), stored)) return;
  if (!PickColour(stored, "crystal")) return;
  fields = stored;
  TransferColour(kColourIds, true);
  StorePick();
}

void ShowCrystalColours(wxWindow* parent) { runone<Cxtlcols>(parent); }

}  // namespace vx
