#include "dialogs/zones/rconst.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>

#include "core/crystal_block.h"
#include "dialogs/base/wxutil.h"
#include "dialogs/zones/growthstep.h"
#include "dialogs/zones/rconst_data.h"

namespace vx {

namespace {

constexpr int kIdCaption = 6017, kIdList = 6024, kIdRevise = 6360;
constexpr int kGap = 5, kListHeight = 120, kReviseWidth = 75;

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(Crconst, Validialog)
  EVT_BUTTON(kIdRevise,          Crconst::OnRevise)
  EVT_LISTBOX_DCLICK(kIdList,    Crconst::OnListDoubleClick)
wxEND_EVENT_TABLE()
// clang-format on

int Crconst::RunDialog(wxWindow* parent)
{
  if (!Create(parent, "Forms List for Growth Rate Constants", "STR_INPUT1_RCONST")) return 0;
  CreateControls();
  FillList();
  return ShowModalWithDefault() == kIdOk ? 1 : 0;
}

void Crconst::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(CreateTitledListBox(this, kIdCaption, kIdList, kRconstHeading, kListHeight), 1, wxEXPAND | wxALL, kGap);
  auto* revise = new wxButton(this, kIdRevise, "Revise");
  wxSize best = revise->GetBestSize();
  revise->SetMinSize(wxSize(std::max(FromDIP(kReviseWidth), best.x), std::max(ButtonSize().y, best.y)));
  body->Add(revise, 0, wxALIGN_CENTER | wxALL, kGap);
  LayoutDialog(body);
}

void Crconst::FillList()
{
  auto* list = dynamic_cast<wxListBox*>(FindWindow(kIdList));
  if (!list) return;
  list->Clear();
  for (const std::string& line : rconstlines()) list->Append(wxs(line));
  int sel = rconstselect(static_cast<int>(list->GetCount()));
  if (sel >= 0) list->SetSelection(sel);
}

void Crconst::OnRevise(wxCommandEvent&)
{
  auto* list = dynamic_cast<wxListBox*>(FindWindow(kIdList));
  int sel = list ? list->GetSelection() : wxNOT_FOUND;
  // Nothing selected leaves curitem alone: a row of -1 would select nothing later.
  if (sel == wxNOT_FOUND) return;
  cb.curitem = sel;
  RunGrowthEditor(sel + 1, this);
  TransferDataToWindow();
  FillList();
  Refresh();
}

void Crconst::OnListDoubleClick(wxCommandEvent& event) { OnRevise(event); }

}  // namespace vx
