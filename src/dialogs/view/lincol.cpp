/*
 * Runs the line colour window: the settings are copied into fields, the controls edit that copy,
 * and lincol_ok writes it back after OK.
 */
#include "dialogs/view/lincol.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace vx {

bool Clincol::RunDialog(wxWindow* parent)
{
  fields = lincol_copyin();
  if (!Create(parent, "Line Colors", "STR_INPUT2_LINCOL")) return false;
  CreateControls();
  if (ShowModalWithDefault() != kIdOk) return false;
  lincol_ok(fields);
  return fields.replot;
}

void Clincol::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(CreateCheckBox(this, kIdReplot, "Replot", &fields.replot), 0, wxALL, kControlBorder);

  wxFlexGridSizer* grid = CreateColourGrid(this);
  // One index picks the ids, label, picker text and colour, so kRowIds and kLineKindRows must stay
  // in the same order.
  for (int r = 0; r < kLineKinds; r++)
    AddColourGridRow(this, grid, kRowIds[r], kLineKindRows[r].label, fields.colours[r], {kLineKindRows[r].what});
  body->Add(grid, 0, wxALL, kControlBorder);

  LayoutDialog(body);
}

}  // namespace vx
