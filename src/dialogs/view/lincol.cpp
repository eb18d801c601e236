#include "dialogs/view/lincol.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace vx {

namespace {

// The row of a Select button; -1 for none.
int rowof(int id)
{
  for (int r = 0; r < kLineKinds; r++)
    if (id == Clincol::kRowIds[r].select) return r;
  return -1;
}

}  // namespace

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
  for (int r = 0; r < kLineKinds; r++) {
    AddColourGridRow(this, grid, kRowIds[r], kLineKindRows[r].label, &fields.rgb[r][0], &fields.rgb[r][1],
                     &fields.rgb[r][2]);
    Bind(wxEVT_BUTTON, &Clincol::OnSelect, this, kRowIds[r].select);
  }
  body->Add(grid, 0, wxALL, kControlBorder);

  AttachCheckBoxValidator(kIdReplot, &fields.replot);
  LayoutDialog(body);
}

void Clincol::OnSelect(wxCommandEvent& event)
{
  int r = rowof(event.GetId());
  if (r < 0) return;
  TransferColour(kRowIds[r], false);
  if (PickColour(kRowIds[r], fields.rgb[r][0], fields.rgb[r][1], fields.rgb[r][2], kLineKindRows[r].what)) Refresh();
}

}  // namespace vx
