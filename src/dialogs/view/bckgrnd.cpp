/*
 * Edits a copy of the background colour in a modal dialog and stores it only after OK.
 */
#include "dialogs/view/bckgrnd.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>

namespace vx {

bool Cbckgrnd::RunDialog(wxWindow* parent)
{
  fields = bckgrnd_copyin();
  if (!Create(parent, "Background Color", "STR_INPUT2_BCKGRND")) return false;
  CreateControls();
  if (ShowModalWithDefault() != kIdOk) return false;
  bckgrnd_ok(fields);
  return fields.replot;
}

void Cbckgrnd::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(CreateCheckBox(this, kIdReplot, "Replot", &fields.replot), 0, wxALL, kControlBorder);
  body->Add(CreateColourRow(this, kColourIds, fields.colour, {"background"}), 0, wxALL, 2 * kControlBorder);
  // Must follow CreateColourRow, which creates the button that is renamed here.
  SetChildLabel(kColourIds.select, "Select Color...");
  LayoutDialog(body);
}

}  // namespace vx
