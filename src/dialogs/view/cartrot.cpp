/*
 * Turns the crystal step by step from an open dialog: each press of the rotate button reads the
 * controls into the fields, applies one turn and shows the updated count. The shared turns base
 * runs the dialog and calls back to build the controls, while this class supplies the axis,
 * coordinate system and angle.
 */
#include "dialogs/view/cartrot.h"

#include <wx/radiobox.h>
#include <wx/sizer.h>

#include "dialogs/view/rotturns_data.h"

namespace vx {

namespace {

constexpr int kAngleChars = 8;

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(Ccartrot, Turnsdialog)
  EVT_BUTTON(Ccartrot::kIdRotate, Ccartrot::OnRotate)
wxEND_EVENT_TABLE()
// clang-format on

bool Ccartrot::RunDialog(wxWindow* parent)
{
  // Each opening starts from the defaults, so no angle, axis or count carries over from an earlier
  // run.
  fields = CartrotFields{};
  return RunTurns(parent, "Rotate on Cartesian Axes", "STR_ROTATE_CARTROT", [this] { CreateControls(); },
                  &fields.replot);
}

void Ccartrot::CreateControls()
{
  // The choice is kept as a position, 0 for x, 1 for y and 2 for z, so the order matters.
  const wxString axes[] = {"x", "y", "z"};
  const wxString systems[] = {"Clinographic axes", "Viewer axes"};
  auto* left = new wxBoxSizer(wxVERTICAL);
  left->Add(CreateRadioGroup(this, kIdAxis, "Axis", wxArrayString(3, axes), 3, &fields.axis), 0, wxALL | wxEXPAND,
            kLooseBorder);
  left->Add(CreateRadioGroup(this, kIdSystem, "Coordinate system", wxArrayString(2, systems), 1, &fields.system), 0,
            wxALL | wxEXPAND, kLooseBorder);
  left->Add(CreateNumField(this, kIdAngleLabel, kIdAngle, "Angle (deg.):", &fields.angle, -kTurnAngleMax, kTurnAngleMax,
                           kAngleChars),
            0, wxALL, kLooseBorder);
  auto* columns = new wxBoxSizer(wxHORIZONTAL);
  columns->Add(left, 0);
  columns->Add(CreateRotateColumn(&fields.replot), 0, wxLEFT, 2 * kLooseBorder);
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(columns, 0);
  body->Add(CreateCountLine(), 0, wxALL, kLooseBorder);
  LayoutDialog(body, ButtonRow{"Done"});
}

void Ccartrot::OnRotate(wxCommandEvent&)
{
  // The angle as Done takes it: out of range or no number, it is refused by its
  // validator's message and nothing turns.
  if (!TakeFields()) return;
  // Runs only on freshly taken fields, and before ShowPress, which displays the count held in
  // them.
  cartrot_press(fields);
  ShowPress(fields.count);
}

}  // namespace vx
