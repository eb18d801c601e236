#include "dialogs/view/cartrot.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "core/messages.h"
#include "dialogs/view/rotturns_data.h"

namespace vx {

namespace {

constexpr int kBorder = 5;
constexpr int kAngleChars = 8;

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(Ccartrot, Validialog)
  EVT_BUTTON(Ccartrot::kIdRotate, Ccartrot::OnRotate)
wxEND_EVENT_TABLE()
// clang-format on

bool Ccartrot::RunDialog(wxWindow* parent)
{
  if (!Create(parent, "Rotate on Cartesian Axes", "STR_ROTATE_CARTROT")) return false;
  fields = CartrotFields{};
  CreateControls();
  turnsopen();
  if (ShowModalWithDefault() != kIdOk) {
    turnsdrop();
    return false;
  }
  turnsapply();
  return fields.replot;
}

void Ccartrot::CreateControls()
{
  const wxString axes[] = {"x", "y", "z"};
  const wxString systems[] = {"Clinographic axes", "Viewer axes"};
  auto* left = new wxBoxSizer(wxVERTICAL);
  left->Add(CreateRadioGroup(this, kIdAxis, "Axis", wxArrayString(3, axes), 3, &fields.axis), 0, wxALL | wxEXPAND,
            kBorder);
  left->Add(CreateRadioGroup(this, kIdSystem, "Coordinate system", wxArrayString(2, systems), 1, &fields.system), 0,
            wxALL | wxEXPAND, kBorder);
  left->Add(CreateNumField(this, kIdAngleLabel, kIdAngle, "Angle (deg.):", &fields.angle, -kTurnAngleMax,
                           kTurnAngleMax, kAngleChars),
            0, wxALL, kBorder);
  auto* right = new wxBoxSizer(wxVERTICAL);
  right->Add(new wxButton(this, kIdRotate, "Rotate"), 0, wxALL | wxEXPAND, kBorder);
  right->AddSpacer(2 * kBorder);
  right->Add(new wxCheckBox(this, kIdReplot, "Replot"), 0, wxALL, kBorder);
  auto* columns = new wxBoxSizer(wxHORIZONTAL);
  columns->Add(left, 0);
  columns->Add(right, 0, wxLEFT, 2 * kBorder);
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(columns, 0);
  // Sized by its longest text; the run shows the count before the dialog appears.
  body->Add(new wxStaticText(this, kIdCount, "No. of rotations made: 9999999", wxDefaultPosition, wxDefaultSize,
                             wxST_NO_AUTORESIZE),
            0, wxALL, kBorder);
  SetChildLabel(kIdCount, turnscountline(0).c_str());
  AttachCheckBoxValidator(kIdReplot, &fields.replot);
  LayoutDialog(body, ButtonRow{"Done"});
}

void Ccartrot::OnRotate(wxCommandEvent&)
{
  // The fields as typed, without the range check of Done: a field that does not
  // read keeps its value.
  TakeFieldValues();
  cartrot_press(fields);
  SetChildLabel(kIdCount, turnscountline(fields.count).c_str());
  beep();
  Refresh();
}

}  // namespace vx
