#include "dialogs/view/stpairs.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>

namespace vx {

namespace {

constexpr int kAngleChars = 7;

}  // namespace

bool Cstpairs::RunDialog(wxWindow* parent)
{
  fields = stpairs_copyin();
  if (!Create(parent, "Stereopair Angle", "STR_INPUT2_STPAIRS")) return false;
  CreateControls();
  if (ShowModalWithDefault() != kIdOk) return false;
  stpairs_ok(fields);
  return fields.replot;
}

void Cstpairs::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(CreateCheckBox(this, kIdReplot, "Replot", &fields.replot), 0, wxALL, kLooseBorder);
  body->Add(CreateNumField(this, kLabelId, kIdAngle, "Rotation angle (deg.):", &fields.angle, -kStereoAngleMax,
                           kStereoAngleMax, kAngleChars),
            0, wxALL, kLooseBorder);
  LayoutDialog(body);
}

}  // namespace vx
