/*
 * Runs a modal dialog for the pattern and pen number of five section line kinds, working on a copy
 * in fields that sectpat_ok stores after OK.
 */
#include "dialogs/zones/sectpat.h"

#include <wx/sizer.h>

namespace vx {

namespace {

constexpr int kLabelId = 6001, kBlankId = 9157;
constexpr const char* kRowLabels[kSectPatRows] = {"One-face edge", "Two-face edge", "Sector boundaries",
                                                  "Back edges", "Marker zones"};

}  // namespace

bool Csectpat::RunDialog(wxWindow* parent)
{
  fields = sectpat_copyin();
  if (!Create(parent, "Line Patterns and Pen Numbers for Sections", "STR_INPUT1_PATSECT")) return false;
  CreateControls();
  if (ShowModalWithDefault() != kIdOk) return false;
  sectpat_ok(fields);
  return true;
}

void Csectpat::CreateControls()
{
  wxFlexGridSizer* grid = CreatePatternPenGrid(this, kBlankId, kLabelId);
  // Row r ties its controls to fields.pattern[r] and fields.pen[r], so the labels, the ids and the
  // settings behind sectpatsetting must share one row order.
  for (int r = 0; r < kSectPatRows; r++)
    AddPatternPenRow(this, grid, kLabelId, kRowLabels[r], kIdPattern[r], kIdPen[r], &fields.pattern[r], &fields.pen[r]);
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(grid, 0, wxALL, kControlBorder);

  LayoutDialog(body);
}

}  // namespace vx
