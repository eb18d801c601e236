#include "dialogs/crystal/cplanes.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>

#include "core/crystal_block.h"
#include "core/twinops.h"
#include "core/ui.h"
#include "dialogs/base/recnav_data.h"
#include "dialogs/base/wxutil.h"
#include "dialogs/crystal/cpdat.h"
#include "dialogs/crystal/cplanes_data.h"

namespace vx {

namespace {

constexpr int kIdCaption = 6017, kIdList = 6024, kIdRevise = 6025, kIdDelete = 6026, kIdAdd = 6027;
constexpr int kGap = 4;

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(Ccplanes, Validialog)
  EVT_BUTTON(kIdAdd,          Ccplanes::OnAdd)
  EVT_BUTTON(kIdDelete,       Ccplanes::OnDelete)
  EVT_BUTTON(kIdRevise,       Ccplanes::OnRevise)
  EVT_LISTBOX_DCLICK(kIdList, Ccplanes::OnDoubleClick)
  EVT_UPDATE_UI(kIdAdd,       Ccplanes::OnUpdateUI)
  EVT_UPDATE_UI(kIdRevise,    Ccplanes::OnUpdateUI)
wxEND_EVENT_TABLE()
// clang-format on

int Ccplanes::RunDialog(wxWindow* parent)
{
  if (!Create(parent, "Compositon Planes", "STR_INPUT1_CPLANES")) return 0;
  CreateControls();
  FillList();
  return ShowModalWithDefault() == kIdOk ? 1 : 0;
}

void Ccplanes::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(CreateTitledListBox(this, kIdCaption, kIdList, planesheading(), 120), 1, wxEXPAND);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, kIdRevise, "Revise..."), 0, wxALL, kGap);
  buttons->AddSpacer(20);
  buttons->Add(new wxButton(this, kIdDelete, "Delete"), 0, wxALL, kGap);
  buttons->AddSpacer(20);
  buttons->Add(new wxButton(this, kIdAdd, "Add..."), 0, wxALL, kGap);
  body->Add(buttons, 0, wxALIGN_CENTER);
  LayoutDialog(body);
}

void Ccplanes::FillList()
{
  auto* list = dynamic_cast<wxListBox*>(FindWindow(kIdList));
  if (!list) return;
  list->Clear();
  for (const std::string& line : planelines(cb.cartmode != 0)) list->Append(wxs(line));
  int sel = listline(cb.curitem, static_cast<int>(list->GetCount()));
  cb.curitem = sel < 0 ? 0 : sel;
  if (sel >= 0) list->SetSelection(sel);
  Refresh();
}

void Ccplanes::RunRecord(int n, int adding)
{
  // Planes of the Cartesian mode are edited in the Cartesian dialog, which this program
  // does not have yet: its buttons are greyed (OnUpdateUI).
  if (cb.cartmode == 0) {
    Ccpdat dlg;
    dlg.RunDialog(n, adding, this);
  }
  FillList();
}

void Ccplanes::OnAdd(wxCommandEvent&)
{
  if (cb.cartmode != 0) return;
  if (!addplane()) return;
  cb.curitem = cb.ncp - 1;
  RunRecord(cb.ncp, 1);
}

void Ccplanes::OnRevise(wxCommandEvent&)
{
  if (cb.cartmode != 0) return;
  auto* list = dynamic_cast<wxListBox*>(FindWindow(kIdList));
  int sel = list ? list->GetSelection() : wxNOT_FOUND;
  if (sel == wxNOT_FOUND) return;
  cb.curitem = sel;
  RunRecord(sel + 1, 0);
}

void Ccplanes::OnDoubleClick(wxCommandEvent& event) { OnRevise(event); }

void Ccplanes::OnDelete(wxCommandEvent&)
{
  auto* list = dynamic_cast<wxListBox*>(FindWindow(kIdList));
  int sel = list ? list->GetSelection() : wxNOT_FOUND;
  if (sel == wxNOT_FOUND) return;
  cb.curitem = sel;
  if (ui::question(ui::Ask::YesNo, "", deleteplanequestion(sel)) != ui::Answer::Yes) return;
  deleteplane(sel + 1);
  FillList();
}

void Ccplanes::OnUpdateUI(wxUpdateUIEvent& event) { event.Enable(cb.cartmode == 0); }

}  // namespace vx
