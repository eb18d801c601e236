/*
 * Runs the On/Off choice on a copy of the state and leaves the turning of the model to clino_ok
 * after OK.
 */
#include "dialogs/view/clino.h"

#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>

namespace vx {

bool Cclino::RunDialog(wxWindow* parent)
{
  fields = clino_copyin();
  if (!Create(parent, "Clinographic Viewing", "STR_ROTATE_CLINO")) return false;
  CreateControls();
  if (ShowModalWithDefault() != kIdOk) return false;
  // clino_ok stands first so that the view is switched even with Replot unticked; the tick decides
  // only the result.
  return clino_ok(fields) && fields.replot;
}

void Cclino::CreateControls()
{
  const wxString choices[] = {"On", "Off"};
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(CreateUntitledRadioGroup(this, kIdChoice, wxArrayString(2, choices), 1, &fields.choice), 0,
            wxALL | wxEXPAND, kLooseBorder);
  body->AddSpacer(kLooseBorder);
  body->Add(CreateCheckBox(this, kIdReplot, "Replot", &fields.replot), 0, wxALL, kLooseBorder);
  LayoutDialog(body);
}

}  // namespace vx
