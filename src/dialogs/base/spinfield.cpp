#include "dialogs/base/spinfield.h"

#include <wx/spinctrl.h>
#include <wx/valgen.h>

namespace vx {

wxSpinCtrl* CreateSpinField(wxWindow* parent, int id, int* value, int min, int max)
{
  auto* spin =
      new wxSpinCtrl(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, min, max, *value);
  spin->SetValidator(wxGenericValidator(value));
  return spin;
}

}  // namespace vx
