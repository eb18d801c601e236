#include "dialogs/zones/seccol.h"

#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "core/packedcolour.h"

namespace vx {

namespace {

constexpr int kLabelId = 6001, kBlankId = 9157;
constexpr int kBorder = 4;
constexpr const char* kRowLabels[kSecColRows] = {"One-face edges", "Two-face edges", "Sector boundaries",
                                                 "Back edges", "Marker zones"};
constexpr const char* kPickerWhat[kSecColRows] = {"one-face edges", "two-face edges", "sector boundaries",
                                                  "back edges", "marker zones"};

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(Cseccol, Validialog)
  EVT_COMMAND_RANGE(Cseccol::kRowIds[0].red,    Cseccol::kRowIds[kSecColRows - 1].blue,   wxEVT_TEXT,
                    Cseccol::OnColourText)
  EVT_COMMAND_RANGE(Cseccol::kRowIds[0].select, Cseccol::kRowIds[kSecColRows - 1].select, wxEVT_BUTTON,
                    Cseccol::OnSelect)
  EVT_PAINT(                                  Cseccol::OnPaint)
wxEND_EVENT_TABLE()
// clang-format on

bool Cseccol::RunDialog(wxWindow* parent)
{
  ready = false;
  fields = seccol_copyin();
  if (!Create(parent, "Colors for Sections and Growth Zones", "STR_INPUT1_SECCOL")) return false;
  CreateControls();
  ready = true;
  if (ShowModalWithDefault() != kIdOk) return false;
  seccol_ok(fields);
  return fields.replot;
}

void Cseccol::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(new wxCheckBox(this, kIdReplot, "Replot"), 0, wxALL, kBorder);

  auto* grid = new wxFlexGridSizer(6, 0, 0);
  for (const char* head : {" ", "R", "G", "B", " ", " "}) {
    int id = head[0] == ' ' ? kBlankId : kLabelId;
    grid->Add(new wxStaticText(this, id, head), 0, wxALL | wxALIGN_CENTER_HORIZONTAL, kBorder / 2);
  }
  for (int r = 0; r < kSecColRows; r++)
    AddColourGridRow(this, grid, kRowIds[r], kRowLabels[r], &fields.rgb[r][0], &fields.rgb[r][1],
                     &fields.rgb[r][2]);
  body->Add(grid, 0, wxALL, kBorder);

  AttachCheckBoxValidator(kIdReplot, &fields.replot);
  LayoutDialog(body);
}

int Cseccol::RowOf(int id)
{
  for (int r = 0; r < kSecColRows; r++) {
    const ColourRowIds& ids = kRowIds[r];
    if (id == ids.red || id == ids.green || id == ids.blue || id == ids.select) return r;
  }
  return -1;
}

// A component typed: that row's swatch alone is repainted, without erasing.
void Cseccol::OnColourText(wxCommandEvent& event)
{
  int r = RowOf(event.GetId());
  if (!ready || r < 0) return;
  TransferColour(kRowIds[r], false);
  RefreshSwatch(kRowIds[r]);
}

void Cseccol::OnSelect(wxCommandEvent& event)
{
  int r = RowOf(event.GetId());
  if (r < 0) return;
  TransferColour(kRowIds[r], false);
  ready = false;
  const bool picked = PickColour(kRowIds[r], fields.rgb[r][0], fields.rgb[r][1], fields.rgb[r][2], kPickerWhat[r]);
  ready = true;
  if (picked) Refresh();
}

// Every swatch follows its fields at every paint.
void Cseccol::OnPaint(wxPaintEvent&)
{
  wxPaintDC dc(this);
  for (int r = 0; r < kSecColRows; r++) {
    TransferColour(kRowIds[r], false);
    const int* c = fields.rgb[r];
    PaintColourSwatch(dc, this, c[0], c[1], c[2], kRowIds[r].swatch);
    painted[r] = rgbpack(c[0] & 255, c[1] & 255, c[2] & 255);
  }
}

}  // namespace vx
