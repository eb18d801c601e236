#include "dialogs/output/lstinp.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>

namespace vx {

bool Clstinp::RunDialog(wxWindow* parent)
{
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
  body->Add(new wxCheckBox(this, kIdDetail, "List detailed information on faces, corners and edges"), 0, wxALL,
            kLooseBorder);
  body->Add(new wxCheckBox(this, kIdAngles, "List angles between edges in faces"), 0, wxALL, kLooseBorder);
  AttachCheckBoxValidator(kIdAngles, &l.angles);
  AttachCheckBoxValidator(kIdDetail, &l.detail);
  LayoutDialog(body);
}

}  // namespace vx
