/*
 * Shows four lines of orientation values and stores nothing. CreateControls fetches them once from
 * curorient_lines and sets them out under two headings, a vector and a face line each. No control
 * is bound to a field, so there is nothing to copy back after OK.
 */
#include "dialogs/view/curorient.h"

#include <utility>

#include <wx/font.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "dialogs/view/curorient_data.h"

namespace vx {

bool Ccurorient::RunDialog(wxWindow* parent)
{
  if (!Create(parent, "Current Orientation", "STR_ROTATE_ORIENT")) return false;
  CreateControls();
  return ShowModalWithDefault() == kIdOk;
}

void Ccurorient::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(new wxStaticText(this, kLabelId, "Components in Structure Axes"), 0, wxALL, kLooseBorder);
  const struct {
    const char* heading;
    int vector, face;
  } parts[] = {{"View direction ( x observer )", kIdViewVector, kIdViewFace},
               {"Vertical ( z observer )", kIdVerticalVector, kIdVerticalFace}};
  // The value texts in the order of curorient_lines.
  const auto lines = curorient_lines();
  // The index runs on across both headings: 0 and 1 are the view vector and face, 2 and 3 those of
  // the vertical. Reordering the parts or the label pairs without curorient_lines would put values
  // beside the wrong labels.
  int line = 0;
  for (const auto& p : parts) {
    body->Add(new wxStaticText(this, kLabelId, p.heading), 0, wxLEFT | wxRIGHT | wxTOP, kLooseBorder);
    auto* grid = new wxFlexGridSizer(2, 0, 0);
    for (const auto& [label, id] : {std::pair{"Vector", p.vector}, std::pair{"Face", p.face}}) {
      AddToRow(grid, new wxStaticText(this, kLabelId, label), kTightBorder);
      // A fixed-pitch font keeps the three columns of the two lines under each other.
      auto* value = new wxStaticText(this, id, lines[line++]);
      value->SetFont(wxFont(value->GetFont().GetPointSize(), wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL,
                            wxFONTWEIGHT_NORMAL));
      AddToRow(grid, value, kTightBorder);
    }
    body->Add(grid, 0, wxLEFT | wxRIGHT, 3 * kLooseBorder);
  }
  LayoutDialog(body, ButtonRow{"OK", nullptr, true});
}

}  // namespace vx
