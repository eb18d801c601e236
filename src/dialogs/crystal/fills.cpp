#include "dialogs/crystal/fills.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/sizer.h>

#include "core/crystal_block.h"
#include "core/fills.h"
#include "dialogs/base/recnav_data.h"
#include "dialogs/base/wxutil.h"
#include "dialogs/crystal/filldat.h"
#include "dialogs/crystal/fills_data.h"

namespace vx {

namespace {

constexpr int kIdCaption = 6017, kIdList = 6024, kIdRevise = 6360, kIdDelete = 6026, kIdAdd = 6027;
constexpr int kIdFillAll = 6078, kIdEdges = 6085;
constexpr int kGap = 4;

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(Cfills, Validialog)
  EVT_BUTTON(kIdAdd,          Cfills::OnAdd)
  EVT_BUTTON(kIdFillAll,      Cfills::OnFillAllForms)
  EVT_BUTTON(kIdDelete,       Cfills::OnDelete)
  EVT_BUTTON(kIdRevise,       Cfills::OnRevise)
  EVT_LISTBOX_DCLICK(kIdList, Cfills::OnDoubleClick)
  EVT_UPDATE_UI(kIdAdd,       Cfills::OnUpdateUI)
  EVT_UPDATE_UI(kIdRevise,    Cfills::OnUpdateUI)
wxEND_EVENT_TABLE()
// clang-format on

int Cfills::RunDialog(wxWindow* parent)
{
  showedges = cb.noedges == 0;
  if (!Create(parent, "Face or Form Fills", "STR_INPUT1_FILLS")) return 0;
  CreateControls();
  FillList();
  if (ShowModalWithDefault() != kIdOk) return 0;
  cb.noedges = showedges ? 0 : 1;
  return 1;
}

void Cfills::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  top->Add(new wxButton(this, kIdFillAll, "Fill All Forms"), 0, wxALL | wxALIGN_CENTER_VERTICAL, kGap);
  top->AddSpacer(FromDIP(120));
  top->Add(new wxCheckBox(this, kIdEdges, "Show crystal edges"), 0, wxALL | wxALIGN_CENTER_VERTICAL, kGap);
  body->Add(top, 0, wxALL, kGap);
  AttachCheckBoxValidator(kIdEdges, &showedges);

  body->Add(CreateTitledListBox(this, kIdCaption, kIdList, fillsheading(cb.cartmode != 0), FromDIP(120)), 1,
            wxEXPAND);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  const std::pair<int, const char*> defs[3] = {{kIdRevise, "Revise"}, {kIdDelete, "Delete"}, {kIdAdd, "Add"}};
  for (int i = 0; i < 3; i++) {
    if (i > 0) buttons->AddSpacer(FromDIP(40));
    buttons->Add(new wxButton(this, defs[i].first, defs[i].second), 0, wxALL, kGap);
  }
  body->Add(buttons, 0, wxALIGN_CENTER);

  LayoutDialog(body);
}

// The record dialog takes Miller indices: in the Cartesian mode the buttons that
// would open it are greyed.
void Cfills::OnUpdateUI(wxUpdateUIEvent& event) { event.Enable(cb.cartmode == 0); }

void Cfills::FillList()
{
  auto* list = dynamic_cast<wxListBox*>(FindWindow(kIdList));
  if (!list) return;
  list->Clear();
  for (const std::string& line : filllines(cb.cartmode != 0)) list->Append(wxs(line));
  int sel = listline(cb.curitem, static_cast<int>(list->GetCount()));
  cb.curitem = sel < 0 ? 0 : sel;
  if (sel >= 0) list->SetSelection(sel);
  Refresh();
}

int Cfills::Selected()
{
  auto* list = dynamic_cast<wxListBox*>(FindWindow(kIdList));
  int sel = list ? list->GetSelection() : wxNOT_FOUND;
  if (sel == wxNOT_FOUND) return -1;
  cb.curitem = sel;
  return sel;
}

void Cfills::RunRecord(int n, int adding)
{
  if (cb.cartmode == 0) {
    Cfilldat dlg;
    dlg.RunDialog(n, adding, this);
  }
  TransferDataToWindow();
  FillList();
}

void Cfills::OnAdd(wxCommandEvent&)
{
  if (cb.cartmode != 0 || !TransferDataFromWindow()) return;
  if (!addfill()) return;
  cb.curitem = cb.nfill - 1;
  RunRecord(cb.nfill, 1);
}

void Cfills::OnRevise(wxCommandEvent&)
{
  if (cb.cartmode != 0) return;
  int sel = Selected();
  if (sel < 0 || !TransferDataFromWindow()) return;
  RunRecord(sel + 1, 0);
}

void Cfills::OnDoubleClick(wxCommandEvent& event) { OnRevise(event); }

void Cfills::OnDelete(wxCommandEvent&)
{
  int sel = Selected();
  if (sel < 0 || !TransferDataFromWindow()) return;
  if (!askdeletefill(sel + 1)) return;
  TransferDataToWindow();
  FillList();
}

void Cfills::OnFillAllForms(wxCommandEvent&)
{
  if (!TransferDataFromWindow()) return;
  if (fillallforms() < 0) return;
  TransferDataToWindow();
  FillList();
}

}  // namespace vx
