#include "dialogs/crystal/twins.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/validate.h>

#include "core/crystal_block.h"
#include "core/twinops.h"
#include "core/ui.h"
#include "dialogs/base/recnav_data.h"
#include "dialogs/base/wxutil.h"
#include "dialogs/crystal/cplanes.h"
#include "dialogs/crystal/topdat.h"

namespace vx {

namespace {

constexpr int kIdType = 6092, kIdEdgesInFaces = 6361, kIdPlanes = 6359, kIdShowCpEdges = 6302;
constexpr int kIdScaleOn = 6059, kIdX = 6019, kIdCaption = 6017, kIdList = 6024;
constexpr int kIdRevise = 6360, kIdDelete = 6026, kIdAdd = 6027;
constexpr int kGap = 4;

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(Ctwins, Validialog)
  EVT_BUTTON(kIdOk,           Ctwins::OnOK)
  EVT_BUTTON(kIdAdd,          Ctwins::OnAdd)
  EVT_BUTTON(kIdPlanes,       Ctwins::OnCompositionPlanes)
  EVT_BUTTON(kIdDelete,       Ctwins::OnDelete)
  EVT_BUTTON(kIdRevise,       Ctwins::OnRevise)
  EVT_LISTBOX_DCLICK(kIdList, Ctwins::OnDoubleClick)
  EVT_UPDATE_UI(kIdAdd,       Ctwins::OnUpdateUI)
  EVT_UPDATE_UI(kIdRevise,    Ctwins::OnUpdateUI)
wxEND_EVENT_TABLE()
// clang-format on

int Ctwins::RunDialog(wxWindow* parent)
{
  if (!twinsmayopen()) return 0;
  edit = twinsedit(twinsettings());
  if (!Create(parent, "Twins", "STR_INPUT1_TWINS")) return 0;
  CreateControls();
  FillList();
  return ShowModalWithDefault() == kIdOk ? 1 : 0;
}

void Ctwins::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  wxArrayString kinds;
  for (const char* k : {"Contact with composition planes", "Interpenetration - intercrystal edges",
                        "Interpenetration - no intercrystal edges"})
    kinds.Add(k);
  body->Add(CreateRadioGroup(this, kIdType, "Type - for all twins", kinds, 1, &edit.position), 0, wxALL, kGap);

  auto* planes = new wxBoxSizer(wxHORIZONTAL);
  planes->Add(new wxCheckBox(this, kIdEdgesInFaces, "Edges in faces"), 0, wxRIGHT | wxALIGN_CENTER_VERTICAL, 20);
  planes->Add(new wxButton(this, kIdPlanes, "Composition Planes..."), 0, wxALIGN_CENTER_VERTICAL);
  body->Add(planes, 0, wxALL, kGap);
  body->Add(new wxCheckBox(this, kIdShowCpEdges, "Always show composition-plane edges"), 0, wxALL, kGap);
  AttachCheckBoxValidator(kIdEdgesInFaces, &edit.edgesinfaces);
  AttachCheckBoxValidator(kIdShowCpEdges, &edit.showcpedges);

  auto* scale = new wxBoxSizer(wxHORIZONTAL);
  scale->Add(new wxCheckBox(this, kIdScaleOn, "Scale successive interpenetration twins, by factor (1-x), x =  "), 0,
             wxALIGN_CENTER_VERTICAL);
  scale->Add(new wxTextCtrl(this, kIdX, wxString(), wxDefaultPosition, wxSize(FromDIP(60), -1)), 0,
             wxALIGN_CENTER_VERTICAL);
  AttachCheckBoxValidator(kIdScaleOn, &edit.scaleon);
  AttachDoubleValidator(kIdX, &edit.x, true, kTwinScaleMin, kTwinScaleMax);
  body->Add(scale, 0, wxALL, kGap);

  body->Add(CreateTitledListBox(this, kIdCaption, kIdList, twinsheading(cb.cartmode != 0), 110), 1, wxEXPAND);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, kIdRevise, "Revise..."), 0, wxALL, kGap);
  buttons->Add(new wxButton(this, kIdDelete, "Delete"), 0, wxALL, kGap);
  buttons->Add(new wxButton(this, kIdAdd, "Add..."), 0, wxALL, kGap);
  body->Add(buttons, 0, wxALIGN_CENTER);

  LayoutDialog(body);
}

void Ctwins::FillList()
{
  auto* list = dynamic_cast<wxListBox*>(FindWindow(kIdList));
  if (!list) return;
  list->Clear();
  for (const std::string& line : twinlines(cb.cartmode != 0)) list->Append(wxs(line));
  int sel = listline(cb.curitem, static_cast<int>(list->GetCount()));
  cb.curitem = sel < 0 ? 0 : sel;
  if (sel >= 0) list->SetSelection(sel);
  Refresh();
}

void Ctwins::KeepFields()
{
  // A field that does not read keeps the value it had: the list action goes on.
  for (wxWindow* w : GetChildren())
    if (wxValidator* v = w->GetValidator()) v->TransferFromWindow();
}

void Ctwins::RunRecord(int t, int adding)
{
  // Operators of the Cartesian mode are edited in the Cartesian dialog, which this
  // program does not have yet: its buttons are greyed (OnUpdateUI).
  if (cb.cartmode == 0) {
    Ctopdat dlg;
    dlg.RunDialog(t, adding, this);
  }
  TransferDataToWindow();
  FillList();
}

void Ctwins::OnAdd(wxCommandEvent&)
{
  if (cb.cartmode != 0) return;
  KeepFields();
  if (!addtwinop()) return;
  cb.curitem = cb.ntwin - 1;
  RunRecord(cb.ntwin, 1);
}

void Ctwins::OnRevise(wxCommandEvent&)
{
  if (cb.cartmode != 0) return;
  auto* list = dynamic_cast<wxListBox*>(FindWindow(kIdList));
  int sel = list ? list->GetSelection() : wxNOT_FOUND;
  if (sel == wxNOT_FOUND) return;
  KeepFields();
  cb.curitem = sel;
  RunRecord(sel + 1, 0);
}

void Ctwins::OnDoubleClick(wxCommandEvent& event) { OnRevise(event); }

void Ctwins::OnDelete(wxCommandEvent&)
{
  auto* list = dynamic_cast<wxListBox*>(FindWindow(kIdList));
  int sel = list ? list->GetSelection() : wxNOT_FOUND;
  if (sel == wxNOT_FOUND) return;
  KeepFields();
  cb.curitem = sel;
  if (ui::question(ui::Ask::YesNo, "", deletetwinquestion(sel)) != ui::Answer::Yes) return;
  deletetwinop(sel + 1);
  TransferDataToWindow();
  FillList();
}

void Ctwins::OnCompositionPlanes(wxCommandEvent&)
{
  Ccplanes dlg;
  dlg.RunDialog(this);
}

void Ctwins::OnOK(wxCommandEvent&)
{
  ApplyEnableRules();
  if (!Validate() || !TransferDataFromWindow()) return;
  if (!applytwinsettings(twinsettingsof(edit))) return;
  EndModal(kIdOk);
}

void Ctwins::OnUpdateUI(wxUpdateUIEvent& event) { event.Enable(cb.cartmode == 0); }

}  // namespace vx
