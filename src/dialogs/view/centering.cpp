/*
 * Shows the centering settings and stores them only after OK. RunDialog fills the fields from
 * centering_copyin, binds the controls to the addresses of those members, and passes the fields to
 * centering_ok. Its result says whether to redraw, not whether anything was stored: OK with Replot
 * unticked stores and still returns false.
 */
#include "dialogs/view/centering.h"

#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace vx {

namespace {

constexpr int kFieldChars = 9;

}  // namespace

bool Ccentering::RunDialog(wxWindow* parent)
{
  // Read afresh at each opening, and before CreateControls, which binds the controls to these
  // members.
  fields = centering_copyin();
  if (!Create(parent, "Centering and Displacement", "STR_INPUT2_CENTERING")) return false;
  CreateControls();
  if (ShowModalWithDefault() != kIdOk) return false;
  centering_ok(fields);
  return fields.replot;
}

void Ccentering::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(CreateCheckBox(this, kIdReplot, "Replot", &fields.replot), 0, wxALL, kLooseBorder);
  const wxString modes[3] = {"No centering or displacements", "Automatic centering", "Constant displacements:"};
  body->Add(CreateRadioGroup(this, kIdMode, "Mode", wxArrayString(3, modes), 1, &fields.mode), 0, wxALL, kLooseBorder);
  // The fields stay editable in every mode: the mode decides at OK what they do.
  auto* grid = new wxFlexGridSizer(2, 0, 0);
  grid->Add(CreateField(this, kIdHorizontal, kFieldChars, wxString(), "IDC_EDIT1"), 0, wxLEFT | wxRIGHT | wxTOP,
            kLooseBorder);
  grid->Add(CreateField(this, kIdVertical, kFieldChars, wxString(), "IDC_EDIT2"), 0, wxLEFT | wxRIGHT | wxTOP,
            kLooseBorder);
  // The grid has two columns and the two fields fill its first row, so these captions fall under
  // them.
  AddToRow(grid, new wxStaticText(this, kLabelId, "Horizontal"), kLooseBorder, wxALIGN_CENTER_HORIZONTAL);
  AddToRow(grid, new wxStaticText(this, kLabelId, "Vertical"), kLooseBorder, wxALIGN_CENTER_HORIZONTAL);
  body->Add(grid, 0, wxALL, kLooseBorder);

  AttachDoubleValidator(kIdHorizontal, &fields.horizontal);
  AttachDoubleValidator(kIdVertical, &fields.vertical);

  LayoutDialog(body);
}

}  // namespace vx
