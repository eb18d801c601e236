#include "dialogs/zones/seccol.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace vx {

namespace {

constexpr const char* kRowLabels[kSecColRows] = {"One-face edges", "Two-face edges", "Sector boundaries",
                                                 "Back edges", "Marker zones"};
constexpr const char* kPickerWhat[kSecColRows] = {"one-face edges", "two-face edges", "sector boundaries",
                                                  "back edges", "marker zones"};

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(Cseccol, Validialog)
  EVT_COMMAND_RANGE(Cseccol::kRowIds[0].select, Cseccol::kRowIds[kSecColRows - 1].select, wxEVT_BUTTON,
                    Cseccol::OnSelect)
wxEND_EVENT_TABLE()
// clang-format on

bool Cseccol::RunDialog(wxWindow* parent)
{
  fields = seccol_copyin();
  if (!Create(parent, "Colors for Sections and Growth Zones", "STR_INPUT1_SECCOL")) return false;
  CreateControls();
  if (ShowModalWithDefault() != kIdOk) return false;
  seccol_ok(fields);
  return fields.replot;
}

void Cseccol::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(new wxCheckBox(this, kIdReplot, "Replot"), 0, wxALL, kControlBorder);

  wxFlexGridSizer* grid = CreateColourGrid(this);
  for (int r = 0; r < kSecColRows; r++)
    AddColourGridRow(this, grid, kRowIds[r], kRowLabels[r], &fields.rgb[r][0], &fields.rgb[r][1],
                     &fields.rgb[r][2]);
  body->Add(grid, 0, wxALL, kControlBorder);

  AttachCheckBoxValidator(kIdReplot, &fields.replot);
  LayoutDialog(body);
}

int Cseccol::RowOf(int id)
{
  for (int r = 0; r < kSecColRows; r++) {
    if (id == kRowIds[r].select) return r;
  }
  return -1;
}

void Cseccol::OnSelect(wxCommandEvent& event)
{
  int r = RowOf(event.GetId());
  if (r < 0) return;
  TransferColour(kRowIds[r], false);
  if (PickColour(kRowIds[r], fields.rgb[r][0], fields.rgb[r][1], fields.rgb[r][2], kPickerWhat[r])) Refresh();
}

}  // namespace vx
