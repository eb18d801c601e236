/*
 * Runs the window that edits a pattern and a pen number for each line kind. The controls work on
 * fields, filled before they are created, and linpat_ok stores the lot after OK, whether or not
 * Replot is ticked.
 */
#include "dialogs/view/linpat.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>

namespace vx {

namespace {

constexpr int kLabelId = 6001, kBlankId = 9157;
// Must follow LinPatRow, since the row number alone picks the setting; upper comes before lower
// here, the reverse of kLineKindRows.
constexpr const char* kRowLabels[kLinPatRows] = {
    "Edges - back",      "Edges - front",
    "Striations",        "Crystal Axes",
    "Stereonet outline", "Stereonet symbols - upper hem.",
    "Stereonet symbols - lower hem.", "Edges - imaginary"};

}  // namespace

bool Clinpat::RunDialog(wxWindow* parent)
{
  fields = linpat_copyin();
  if (!Create(parent, "Line Patterns and Pen Numbers", "STR_INPUT2_LINPAT")) return false;
  CreateControls();
  if (ShowModalWithDefault() != kIdOk) return false;
  linpat_ok(fields);
  return fields.replot;
}

void Clinpat::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(CreateCheckBox(this, kIdReplot, "Replot", &fields.replot), 0, wxALL, kControlBorder);
  wxFlexGridSizer* grid = CreatePatternPenGrid(this, kBlankId, kLabelId);
  for (int r = 0; r < kLinPatRows; r++)
    AddPatternPenRow(this, grid, kLabelId, kRowLabels[r], kIdPattern[r], kIdPen[r], &fields.pattern[r], &fields.pen[r]);
  body->Add(grid, 0, wxALL, kControlBorder);
  LayoutDialog(body);
}

}  // namespace vx
