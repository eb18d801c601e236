/*
 * Edits the settings of the continuous rotation but starts nothing itself. RunDialog loads the
 * fields, binds the controls to them, and writes them back through contin_ok after OK. There is no
 * Replot box here, so true simply means that OK was pressed.
 */
#include "dialogs/view/contin.h"

#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace vx {

namespace {

constexpr int kIncrementChars = 8;
constexpr int kDelayChars = 6;

}  // namespace

bool Ccontin::RunDialog(wxWindow* parent)
{
  fields = contin_copyin();
  if (!Create(parent, "Continuous Rotation", "STR_ROTATE_CONTIN")) return false;
  CreateControls();
  if (ShowModalWithDefault() != kIdOk) return false;
  contin_ok(fields);
  return true;
}

void Ccontin::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  const wxString axes[3] = {"x", "y", "z"};
  // The position of a label is the value stored as the axis: x is 0, y is 1, z is 2.
  body->Add(CreateRadioGroup(this, kIdAxis, "Axis", wxArrayString(3, axes), 3, &fields.axis), 0, wxALL, kLooseBorder);
  auto* grid = new wxFlexGridSizer(2, 0, 0);
  AddNumberRow(this, grid, {kLabelId, "Increment (degrees):", kIdIncrement, kIncrementChars, "IDC_INC", kTightBorder},
               &fields.increment);
  AddNumberRow(this, grid, {kLabelId, "Delay (sec):", kIdDelay, kDelayChars, "IDC_EDIT2", kTightBorder}, &fields.delay);
  body->Add(grid, 0, wxLEFT | wxRIGHT, kLooseBorder);
  // What stops the rotation: a press on the drawing, Shift+Q, closing the window.
  body->Add(new wxStaticText(this, kLabelId, "OK will start rotation - click the drawing or press Shift+Q to stop"), 0,
            wxALL, kLooseBorder);

  LayoutDialog(body);
}

}  // namespace vx
