#include "dialogs/view/remrot.h"

#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace vx {

bool Cremrot::RunDialog(wxWindow* parent)
{
  fields = RemrotFields{};
  if (!Create(parent, "Save/Recover Orientation", "STR_ROTATE_REMOVE")) return false;
  CreateControls();
  if (ShowModalWithDefault() != kIdOk) return false;
  return remrot_ok(fields);
}

void Cremrot::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(CreateCheckBox(this, kIdReplot, "Replot", &fields.replot), 0, wxALL, kLooseBorder);
  body->Add(new wxStaticText(this, kIdMessage, wxString()), 0, wxLEFT | wxRIGHT, kLooseBorder);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  const wxString actions[3] = {"Return to original orientation", "Return to initial orientation ",
                               "Save current as initial orientation"};
  row->Add(CreateRadioGroup(this, kIdAction, "Action", wxArrayString(3, actions), 1, &fields.action), 0, wxALL,
           kLooseBorder);
  auto* notes = new wxBoxSizer(wxVERTICAL);
  notes->Add(new wxStaticText(this, kLabelId, "Initial orientation is after initial "));
  notes->Add(new wxStaticText(this, kLabelId, "and clinographic rotations"));
  AddToRow(row, notes, kLooseBorder);
  body->Add(row, 0);

  LayoutDialog(body);
}

}  // namespace vx
