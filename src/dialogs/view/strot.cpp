#include "dialogs/view/strot.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace vx {

namespace {

constexpr int kAngleChars = 8;
// The label is laid out as wide as this text, so that every angle fits.
constexpr const char* kSizingText = "Current rotation (deg): 180.22xxxxxx  ";

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(Cstrot, Validialog)
  EVT_BUTTON(Cstrot::kIdRemove, Cstrot::OnRemove)
  EVT_BUTTON(Cstrot::kIdRotate, Cstrot::OnRotate)
wxEND_EVENT_TABLE()
// clang-format on

bool Cstrot::RunDialog(wxWindow* parent)
{
  fields = StrotFields{};
  if (!Create(parent, "Stereopair Rotation", "STR_ROTATE_STEREO")) return false;
  CreateControls();
  const double opened = strot_open();
  ShowCurrentRotation();
  if (ShowModalWithDefault() != kIdOk) {
    strot_drop(opened);
    return false;
  }
  strot_ok();
  return fields.replot;
}

void Cstrot::CreateControls()
{
  auto* left = new wxBoxSizer(wxVERTICAL);
  left->Add(new wxStaticText(this, kIdCurrent, kSizingText, wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE), 0,
            wxALL, kLooseBorder);
  left->Add(CreateLabelled(this, kLabelId, "Angle:", kLooseBorder)
                ->Field(CreateField(this, kIdAngle, kAngleChars, wxString(), "IDC_EDIT1")),
            0, wxALL, kLooseBorder);
  auto* actions = new wxBoxSizer(wxHORIZONTAL);
  actions->Add(CreateSizedButton(this, kIdRotate, "Rotate"), 0, wxRIGHT, kLooseBorder);
  actions->Add(CreateSizedButton(this, kIdRemove, "Remove"), 0);
  left->Add(actions, 0, wxALL, kLooseBorder);

  auto* body = new wxBoxSizer(wxHORIZONTAL);
  body->Add(left, 0);
  body->Add(CreateCheckBox(this, kIdReplot, "Replot", &fields.replot), 0, wxALL | wxALIGN_BOTTOM, kLooseBorder);

  AttachDoubleValidator(kIdAngle, &fields.angle);

  LayoutDialog(body);
}

void Cstrot::ShowCurrentRotation() { SetChildLabel(kIdCurrent, strotlabel().c_str()); }

void Cstrot::TurnShown()
{
  ShowCurrentRotation();
  Refresh(true);
}

void Cstrot::OnRotate(wxCommandEvent&)
{
  if (!TakeFields()) return;
  if (strot_rotate(fields.angle)) TurnShown();
}

void Cstrot::OnRemove(wxCommandEvent&)
{
  if (!TakeFields()) return;
  if (strot_remove()) TurnShown();
}

}  // namespace vx
