/*
 * Runs a two-box dialog on the copy l: listinputin fills it, the check boxes are bound to its
 * members, and applylistinput writes it back only after OK.
 */
#include "dialogs/output/lstinp.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>

namespace vx {

bool Clstinp::RunDialog(wxWindow* parent)
{
  // Refilled at every run, so ticks from a cancelled dialog do not reappear.
  l = listinputin();
  if (!Create(parent, "List Input", "STR_FILE_LISTINPUT")) return false;
  CreateControls();
  if (ShowModalWithDefault() != kIdOk) return false;
  applylistinput(l);
  return true;
}

void Clstinp::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->AddSpacer(kLooseBorder);
  body->Add(CreateCheckBox(this, kIdDetail, "List detailed information on faces, corners and edges", &l.detail), 0,
            wxALL, kLooseBorder);
  body->Add(CreateCheckBox(this, kIdAngles, "List angles between edges in faces", &l.angles), 0, wxALL, kLooseBorder);
  LayoutDialog(body);
}

}  // namespace vx
