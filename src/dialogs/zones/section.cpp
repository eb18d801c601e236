#include "dialogs/zones/section.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/secedges.h"
#include "dialogs/base/modedialog.h"
#include "dialogs/zones/seccol.h"
#include "dialogs/zones/sectpat.h"
#include "dialogs/zones/zone.h"

namespace vx {

namespace {

constexpr int kLabelId = 6001;

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(Csection, Validialog)
  EVT_BUTTON(Csection::kIdZoneSettings, Csection::OnZoneSettings)
  EVT_BUTTON(Csection::kIdLineColors,   Csection::OnLineColors)
  EVT_BUTTON(Csection::kIdPatterns,     Csection::OnPatternsPens)
  EVT_BUTTON(Csection::kIdAddEdges,     Csection::OnAddSectionEdges)
wxEND_EVENT_TABLE()
// clang-format on

bool Csection::RunDialog(wxWindow* parent)
{
  fields = section_copyin();
  if (!Create(parent, "Sections and Growth Zones", "STR_INPUT1_SECTIONS")) return false;
  CreateControls();
  if (ShowModalWithDefault() != kIdOk) return false;
  section_ok(fields);
  return true;
}

void Csection::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);

  auto* top = new wxBoxSizer(wxHORIZONTAL);
  const wxString types[2] = {"Single section outline", "Growth zones"};
  AddToRow(top, CreateRadioGroup(this, kIdType, "Type", wxArrayString(2, types), 1, &fields.type), kLooseBorder);
  top->AddSpacer(kColumnGap);
  AddToRow(top, new wxButton(this, kIdZoneSettings, "Zone Settings"), kLooseBorder);
  body->Add(top);

  auto* height = new wxBoxSizer(wxHORIZONTAL);
  // Room for "-0.000000e+00".
  AddNumberRow(this, height, {kLabelId, "Section height (x coordinate):", kIdHeight, 13, "text", kLooseBorder},
               &fields.height);
  body->Add(height);

  const wxString scalings[2] = {"Section only", "All corners"};
  body->Add(CreateRadioGroup(this, kIdScaling, "Scaling", wxArrayString(2, scalings), 2, &fields.scaling), 0, wxALL,
            kLooseBorder);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  AddToRow(buttons, new wxButton(this, kIdAddEdges, "Add Section Edges to Whole Crystal"), kLooseBorder);
  buttons->AddSpacer(kGroupGap);
  AddToRow(buttons, new wxButton(this, kIdLineColors, "Line Colors"), kLooseBorder);
  buttons->AddSpacer(kGroupGap);
  AddToRow(buttons, new wxButton(this, kIdPatterns, "Patterns/Pens"), kLooseBorder);
  body->Add(buttons);

  LayoutDialog(body);
}

// The sub-dialogs store their own settings on their own OK; this dialog's fields stay
// as typed.
void Csection::OnZoneSettings(wxCommandEvent&) { runone<Czone>(this); }

void Csection::OnLineColors(wxCommandEvent&) { runone<Cseccol>(this); }

void Csection::OnPatternsPens(wxCommandEvent&) { runone<Csectpat>(this); }

// Appends the section drawn last, at the height stored (not the one typed), and ends
// the dialog without storing what was typed; the opener then does not recalculate,
// which would remove the appended section again.
void Csection::OnAddSectionEdges(wxCommandEvent&)
{
  if (addsectionedges() == SecEdgesResult::Added) EndModal(kEndAdded);
}

}  // namespace vx
