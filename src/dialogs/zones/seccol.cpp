/*
 * Lets the user edit five line colours in a modal dialog. The controls are bound to a working copy
 * in fields, and the stored settings change only after OK.
 */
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

bool Cseccol::RunDialog(wxWindow* parent)
{
  fields = seccol_copyin();
  if (!Create(parent, "Colors for Sections and Growth Zones", "STR_INPUT1_SECCOL")) return false;
  CreateControls();
  if (ShowModalWithDefault() != kIdOk) return false;
  seccol_ok(fields);
  // seccol_ok ignores replot, so the caller learns of it here alone.
  return fields.replot;
}

void Cseccol::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(CreateCheckBox(this, kIdReplot, "Replot", &fields.replot), 0, wxALL, kControlBorder);

  wxFlexGridSizer* grid = CreateColourGrid(this);
  // The loop index is both the grid row and the SecColRow value, so kRowIds, kRowLabels and
  // kPickerWhat must keep that enum's order.
  for (int r = 0; r < kSecColRows; r++)
    AddColourGridRow(this, grid, kRowIds[r], kRowLabels[r], fields.colours[r], {kPickerWhat[r]});
  body->Add(grid, 0, wxALL, kControlBorder);

  LayoutDialog(body);
}

}  // namespace vx
