#include "dialogs/view/resetsc.h"

#include <string>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "core/ui.h"
#include "dialogs/view/resetsc_data.h"

namespace vx {

namespace {

constexpr int kButtonWidth = 70;

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(Cresetsc, Validialog)
  EVT_BUTTON(Cresetsc::kIdCurrent, Cresetsc::OnCurrent)
  EVT_BUTTON(Cresetsc::kIdLast,    Cresetsc::OnLast)
  EVT_BUTTON(Cresetsc::kIdDefault, Cresetsc::OnDefault)
wxEND_EVENT_TABLE()
// clang-format on

bool Cresetsc::RunDialog(wxWindow* parent)
{
  if (!Create(parent, "Reset Scaling and Centering", "STR_RESETSC")) return false;
  CreateControls();
  return ShowModalWithDefault() == kIdOk;
}

void Cresetsc::CreateControls()
{
  const ResetscLines lines = resetsc_lines();
  auto* body = new wxBoxSizer(wxVERTICAL);
  for (const char* text : {"Use to remove or finalize effects of interactive scaling or positioning",
                           "Choose Last to recover settings at last calculation or reset",
                           "Choose Current to finalize changes "})
    body->Add(new wxStaticText(this, kTextId, text), 0, wxLEFT | wxRIGHT | wxTOP, kLooseBorder);
  const struct {
    int button;
    const char* label;
    int scalingid, centringid;
    std::string scaling, centring;
  } rows[] = {
      {kIdCurrent, "Current", kIdScaling, kIdCentring, lines.scaling, lines.centring},
      {kIdLast, "Last", kIdLastScaling, kIdLastCentring, lines.lastscaling, lines.lastcentring},
      {kIdDefault, "Default", kIdDefaultScaling, kIdDefaultCentring, "Scaling:  Universal Maximum - Rescale 1.0",
       "Centering: Automatic"},
  };
  for (const auto& r : rows) {
    wxSizer* row = AddRow(body);
    AddToRow(row, CreateSizedButton(this, r.button, r.label, kButtonWidth), kLooseBorder);
    auto* texts = new wxBoxSizer(wxVERTICAL);
    texts->Add(new wxStaticText(this, r.scalingid, r.scaling), 0, wxLEFT | wxRIGHT, kLooseBorder);
    texts->Add(new wxStaticText(this, r.centringid, r.centring), 0, wxLEFT | wxRIGHT, kLooseBorder);
    row->Add(texts, 0, wxALIGN_CENTER_VERTICAL);
  }
  ButtonRow buttons;
  buttons.ok = nullptr;
  LayoutDialog(body, buttons);
}

// Keeps the current values; nothing to redraw.
void Cresetsc::OnCurrent(wxCommandEvent&)
{
  resetsc_current();
  EndModal(0);
}

void Cresetsc::OnLast(wxCommandEvent&)
{
  if (ui::question(ui::Ask::OkCancel, "", "Reset scaling and centering modes to previous values?") != ui::Answer::Ok)
    return;
  resetsc_last();
  EndModal(kIdOk);
}

void Cresetsc::OnDefault(wxCommandEvent&)
{
  if (ui::question(ui::Ask::OkCancel, "", "Reset scaling and centering modes to defaults?") != ui::Answer::Ok) return;
  resetsc_default();
  EndModal(kIdOk);
}

}  // namespace vx
