#include "dialogs/output/penplot.h"
#include "dialogs/output/outunits.h"

#include <initializer_list>

#include <wx/button.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/state_block.h"
#include "dialogs/base/refill.h"
#include "dialogs/output/ppset.h"

namespace vx {

namespace {

constexpr int kFieldChars = 9;  // digits a frame field shows

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(Cpenplot, Validialog)
  EVT_BUTTON(Cpenplot::kIdSettings,  Cpenplot::OnSettings)
wxEND_EVENT_TABLE()
// clang-format on

int Cpenplot::RunDialog(wxWindow* parent)
{
  data = penplot_copyin();
  if (!Create(parent, "Pen Plotter (Vector) File", "STR_OUTPUT_PENPLOT")) return 0;
  CreateControls();
  SetChildLabel(kIdName, sb.plname.c_str());
  // The destination is kept but not offered: the plotter writer writes a file.
  FindWindow(kIdDest)->Hide();
  unitsradio->SetSelection(data.unit - 1);
  Layout();
  if (ShowModalWithDefault() != kIdOk) return 0;
  ShowRefusal(penplot_ok(data));
  return 1;
}

void Cpenplot::CreateControls()
{
  auto* plotter = new wxBoxSizer(wxHORIZONTAL);
  AddToRow(plotter, new wxStaticText(this, kIdCaption, "Current pen plotter:"), kControlBorder, wxALIGN_CENTER_VERTICAL,
           wxRIGHT);
  AddStretchedToRow(plotter, new wxStaticText(this, kIdName, "HPGL plotter"), 3 * kControlBorder, wxRIGHT);
  plotter->Add(new wxButton(this, kIdSettings, "Settings..."), 0, wxALIGN_CENTER_VERTICAL);

  auto* radios = new wxBoxSizer(wxHORIZONTAL);
  auto radio = [&](int id, const char* title, std::initializer_list<const char*> choices, int* value) {
    wxArrayString list;
    for (const char* c : choices) list.Add(c);
    wxRadioBox* box = value ? CreateRadioGroup(this, id, title, list, 1, value)
                            : new wxRadioBox(this, id, title, wxDefaultPosition, wxDefaultSize, list, 1,
                                             wxRA_SPECIFY_COLS);
    radios->Add(box, 0, wxRIGHT | wxEXPAND, kControlBorder);
    return box;
  };
  radio(kIdDest, "Destination", {"Plotter", "File"}, &data.dest);
  radio(kIdOutype, "Output type", {"Full page", "Frame"}, &data.outype);
  radio(kIdOrient, "Orientation", {"Portrait", "Landscape"}, &data.orient);
  unitsradio = CreateUnitsRadio(this, data.unit);
  radios->Add(unitsradio, 0, wxRIGHT | wxEXPAND, kControlBorder);

  // The Frame group: "Size:" and "Offset:" rows, "Across" and "Down" under the columns.
  auto* group = new wxStaticBoxSizer(wxVERTICAL, this, "Frame");
  wxWindow* box = group->GetStaticBox();
  auto* grid = CreateFrameGrid(
      *this, box, {"Offset:", {kIdSizeAcross, kIdSizeDown, kIdOffAcross, kIdOffDown}, kFieldChars, kFieldChars},
      data.frame, data.frame + 2);
  BindRefill(*this, kIdUnits, [this](int selection) { penplot_units(data, selection + 1); });
  group->Add(grid, 0, wxALL, kControlBorder);

  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(plotter, 0, wxEXPAND | wxBOTTOM, 2 * kControlBorder);
  body->Add(radios, 0, wxBOTTOM, 2 * kControlBorder);
  body->Add(group, 0, wxEXPAND);
  LayoutDialog(body);
}

Refusal Cpenplot::OkRefusal() { return penplot_refusal(data); }

// The plotter name and the frame keep what they show; Dots are converted with the
// plotter units in force when OK is pressed.
void Cpenplot::OnSettings(wxCommandEvent&) { ShowCppset(this); }

}  // namespace vx
