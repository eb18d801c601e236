/*
 * Edits three starting angles and the clinographic tick on a copy, and passes them to initor_ok
 * after OK. The result of RunDialog is then whatever initor_ok returns; Cancel and a failed
 * creation give false without calling it.
 */
#include "dialogs/view/initor.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace vx {

namespace {

constexpr int kAngleChars = 8;

}  // namespace

bool Cinitor::RunDialog(wxWindow* parent)
{
  fields = initor_copyin();
  if (!Create(parent, "Initial Orientation", "STR_INPUT2_INITOR")) return false;
  CreateControls();
  if (ShowModalWithDefault() != kIdOk) return false;
  return initor_ok(fields);
}

void Cinitor::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(new wxStaticText(this, wxID_ANY, "Initial Cartesian rotations (deg.):"), 0, wxALL, kLooseBorder);
  auto* grid = new wxFlexGridSizer(2, 0, 0);
  const struct {
    int label, field;
    const char* text;
    const char* name;
  } rows[] = {{kIdXLabel, kIdX, "x:", "IDC_EDIT1"}, {kIdYLabel, kIdY, "y:", "IDC_EDIT2"},
              {kIdZLabel, kIdZ, "z:", "IDC_EDIT3"}};
  for (int k = 0; k < 3; k++) {
    const auto& r = rows[k];
    // Row k is bound to angle[k], so the rows must stay in the order x, y, z; the same limit
    // applies to each angle in both directions.
    AddNumberRow(this, grid, {r.label, r.text, r.field, kAngleChars, r.name, kTightBorder}, &fields.angle[k],
                 -kInitAngleMax, kInitAngleMax);
  }
  body->Add(grid, 0, wxLEFT | wxRIGHT, kLooseBorder);
  body->Add(CreateCheckBox(this, kIdClino, "Clinographic viewing", &fields.clino), 0, wxALL, kLooseBorder);

  LayoutDialog(body);
}

}  // namespace vx
