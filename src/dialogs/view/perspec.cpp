#include "dialogs/view/perspec.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace vx {

namespace {

constexpr int kDistanceChars = 7;

}  // namespace

bool Cperspec::RunDialog(wxWindow* parent)
{
  fields = perspective_copyin();
  if (!Create(parent, "Perspective", "STR_INPUT2_PERSPEC")) return false;
  CreateControls();
  if (ShowModalWithDefault() != kIdOk) return false;
  perspective_ok(fields);
  return fields.replot;
}

void Cperspec::CreateControls()
{
  const auto centred = wxALL | wxALIGN_CENTER_VERTICAL;
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(new wxCheckBox(this, kIdReplot, "Replot"), 0, wxALL, kLooseBorder);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxCheckBox(this, kIdPersp, "Perspective viewing"), 0, centred, kLooseBorder);
  row->AddSpacer(kColumnGap);
  row->Add(new wxStaticText(this, kLabelId, "Perspective distance(cdu):"), 0, centred, kLooseBorder);
  row->Add(CreateField(this, kIdDistance, kDistanceChars, wxString(), "IDC_EDIT1"), 0, centred, kLooseBorder);
  body->Add(row);

  AttachDoubleValidator(kIdDistance, &fields.distance, kPerspDistMin, kPerspDistMax);
  AttachCheckBoxValidator(kIdReplot, &fields.replot);
  AttachCheckBoxValidator(kIdPersp, &fields.persp);

  LayoutDialog(body);
}

}  // namespace vx
