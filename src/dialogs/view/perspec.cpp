/*
 * Runs the window for perspective viewing and its distance. RunDialog fills fields, the controls
 * edit them, and after OK perspective_ok stores both settings; Cancel returns before that call.
 */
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
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(CreateCheckBox(this, kIdReplot, "Replot", &fields.replot), 0, wxALL, kLooseBorder);
  wxSizer* row = AddRow(body);
  AddToRow(row, CreateCheckBox(this, kIdPersp, "Perspective viewing", &fields.persp), kLooseBorder);
  row->AddSpacer(kColumnGap);
  // The field takes 0 to 1000, the same limits that perspective_ok hands on to setperspdist.
  AddNumberRow(this, row,
               {kLabelId, "Perspective distance(cdu):", kIdDistance, kDistanceChars, "IDC_EDIT1", kLooseBorder},
               &fields.distance, kPerspDistMin, kPerspDistMax);

  LayoutDialog(body);
}

}  // namespace vx
