#include "dialogs/crystal/formslist.h"

#include <cstdio>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/crystal_block.h"
#include "core/ui.h"
#include "dialogs/base/recnav_data.h"
#include "dialogs/base/wxutil.h"
#include "dialogs/cartesian/qrevform.h"
#include "dialogs/crystal/formslist_data.h"
#include "dialogs/crystal/revform.h"
#include "dialogs/crystal/revform_data.h"

namespace vx {

namespace {

constexpr int kIdCrystal = 6017, kIdCaption = 6018, kIdList = 6024;
constexpr int kIdRevise = 6025, kIdDelete = 6026, kIdAdd = 6027;
constexpr int kIdFactorText = 6028, kIdFactor = 6029, kIdMultiply = 6030, kIdAll = 6031;
constexpr int kGap = 4;

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(Cformlist, Validialog)
  EVT_BUTTON(kIdAdd,             Cformlist::OnAdd)
  EVT_BUTTON(kIdDelete,          Cformlist::OnDelete)
  EVT_BUTTON(kIdRevise,          Cformlist::OnRevise)
  EVT_BUTTON(kIdMultiply,        Cformlist::OnMultiply)
  EVT_LISTBOX_DCLICK(kIdList,    Cformlist::OnDoubleClick)
wxEND_EVENT_TABLE()
// clang-format on

int Cformlist::RunDialog(wxWindow* parent)
{
  factor = 1.0;
  allparams = false;
  if (!Create(parent, "Forms List", "STR_INPUT1_BNDFORMS")) return 0;
  CreateControls();
  FillList();
  return ShowModalWithDefault() == kIdOk ? 1 : 0;
}

void Cformlist::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  char line[64];
  if (cb.ixtl <= 1)
    std::snprintf(line, sizeof line, "Main crystal");
  else
    std::snprintf(line, sizeof line, "Epitaxial crystal number %d", cb.ixtl);
  body->Add(new wxStaticText(this, kIdCrystal, line), 0, wxALL, kGap);

  auto* scale = new wxStaticBoxSizer(wxVERTICAL, this, "Scale central distances");
  wxWindow* box = scale->GetStaticBox();
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxButton(box, kIdMultiply, "Multiply"), 0, wxRIGHT | wxALIGN_CENTER_VERTICAL, kGap);
  row->Add(CreateNumField(box, kIdFactorText, kIdFactor, "central distances by factor:", &factor, false, -1e10, 1e10,
                          8),
           0, wxALIGN_CENTER_VERTICAL);
  scale->Add(row, 0, wxALL, kGap);
  scale->Add(new wxCheckBox(box, kIdAll, "Multiply all parameters by factor"), 0, wxALL, kGap);
  AttachCheckBoxValidator(kIdAll, &allparams);
  body->Add(scale, 0, wxALL | wxEXPAND, kGap);

  body->Add(CreateTitledListBox(this, kIdCaption, kIdList, formsheading(cb.cartmode != 0), 180), 1, wxEXPAND);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, kIdRevise, "Revise"), 0, wxALL, kGap);
  buttons->Add(new wxButton(this, kIdDelete, "Delete"), 0, wxALL, kGap);
  buttons->Add(new wxButton(this, kIdAdd, "Add"), 0, wxALL, kGap);
  body->Add(buttons, 0, wxALIGN_CENTER);

  LayoutDialog(body);
  // Only the main crystal is scaled; the box keeps its place and size without them.
  if (cb.ixtl > 1) {
    scale->SetMinSize(scale->GetSize());
    for (int id : {kIdMultiply, kIdFactorText, kIdFactor, kIdAll}) FindWindow(id)->Hide();
    Layout();
  }
}

void Cformlist::FillList()
{
  auto* list = dynamic_cast<wxListBox*>(FindWindow(kIdList));
  if (!list) return;
  list->Clear();
  for (const std::string& line : formlines(cb.cartmode != 0)) list->Append(wxs(line));
  int sel = listline(cb.curitem, static_cast<int>(list->GetCount()));
  if (sel >= 0) {
    cb.curitem = sel;
    list->SetSelection(sel);
  }
  Refresh();
}

void Cformlist::RunRecord(int form, int adding)
{
  if (cb.cartmode) {
    Qrevform dlg;
    dlg.RunDialog(form, adding, this);
  } else {
    Crevform dlg;
    dlg.RunDialog(form, adding, this);
  }
  TransferDataToWindow();
  FillList();
}

void Cformlist::OnRevise(wxCommandEvent&)
{
  auto* list = dynamic_cast<wxListBox*>(FindWindow(kIdList));
  int sel = list ? list->GetSelection() : wxNOT_FOUND;
  if (sel == wxNOT_FOUND) return;
  cb.curitem = sel;
  RunRecord(cb.formfirst(cb.ixtl) + sel, 0);
}

void Cformlist::OnDoubleClick(wxCommandEvent& event) { OnRevise(event); }

void Cformlist::OnAdd(wxCommandEvent&)
{
  if (!appendform("input forms")) return;
  cb.curitem = cb.formlast(cb.ixtl) - cb.formfirst(cb.ixtl);
  RunRecord(cb.formlast(cb.ixtl), 1);
}

void Cformlist::OnDelete(wxCommandEvent&)
{
  auto* list = dynamic_cast<wxListBox*>(FindWindow(kIdList));
  int sel = list ? list->GetSelection() : wxNOT_FOUND;
  if (sel == wxNOT_FOUND) return;
  cb.curitem = sel;
  if (ui::question(ui::Ask::YesNo, "", deleteformquestion(sel)) != ui::Answer::Yes) return;
  dropform(cb.formfirst(cb.ixtl) + sel);
  FillList();
}

// An unreadable factor is refused by its field and nothing is multiplied.
void Cformlist::OnMultiply(wxCommandEvent&)
{
  if (!Validate() || !TransferDataFromWindow()) return;
  multiplyforms(factor, allparams);
  TransferDataToWindow();
  FillList();
}

}  // namespace vx
