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
  body->Add(new wxCheckBox(this, kIdReplot, "Replot"), 0, wxALL, kControlBorder);

  wxFlexGridSizer* grid = CreateColourGrid(this);
  for (int r = 0; r < kLineKinds; r++)
    AddColourGridRow(this, grid, kRowIds[r], kLineKindRows[r].label, fields.colours[r], {kLineKindRows[r].what});
  body->Add(grid, 0, wxALL, kControlBorder);

  AttachCheckBoxValidator(kIdReplot, &fields.replot);
  LayoutDialog(body);
}

}  // namespace vx
