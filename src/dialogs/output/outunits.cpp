#include "dialogs/output/outunits.h"

#include <wx/radiobox.h>
#include <wx/validate.h>

namespace vx {

wxRadioBox* CreateUnitsRadio(wxWindow* parent, int unit)
{
  const wxString choices[3] = {"Dots", "Inches", "Centimeters"};
  auto* box = new wxRadioBox(parent, kIdFrameUnits, "Units for frame", wxDefaultPosition, wxDefaultSize, 3, choices, 1,
                             wxRA_SPECIFY_COLS);
  box->SetSelection(unit >= 1 && unit <= 3 ? unit - 1 : 1);
  return box;
}

void TakeFieldValues(wxWindow* win)
{
  for (wxWindow* w : win->GetChildren()) {
    if (w->IsTopLevel()) continue;
    if (wxValidator* v = w->GetValidator()) v->TransferFromWindow();
    TakeFieldValues(w);
  }
}

}  // namespace vx
