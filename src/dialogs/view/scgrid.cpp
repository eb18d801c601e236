#include "dialogs/view/scgrid.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace vx {

bool Cscgrid::RunDialog(wxWindow* parent)
{
  fields = scgrid_copyin();
  if (!Create(parent, "Scale Grid", "STR_DISPLAY_GRID")) return false;
  CreateControls();
  if (ShowModalWithDefault() != kIdOk) return false;
  scgrid_ok(fields);
  return fields.replot;
}

void Cscgrid::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  AddToRow(top, CreateCheckBox(this, kIdShow, "Show grid", &fields.show));
  top->AddStretchSpacer();
  AddToRow(top, CreateCheckBox(this, kIdReplot, "Replot", &fields.replot));
  body->Add(top, 0, wxEXPAND);

  body->Add(CreateColourRow(this, kColourIds, fields.colour, {"grid"}), 0, wxALL, kControlBorder);
  SetChildLabel(kColourIds.select, "Select  Color...");

  auto* patpen = new wxBoxSizer(wxHORIZONTAL);
  AddToRow(patpen, CreateLabelled(this, kIdPatternLabel, "Black-and-white pattern:", 2 * kControlBorder)
                       ->Field(CreatePatternChoice(this, kIdPattern, &fields.pattern)));
  patpen->AddSpacer(kColumnGap);
  AddNumberRow(this, patpen, {kIdPenLabel, "Pen number:", kIdPen, 6, "IDC_EDITPEN", kControlBorder}, &fields.pen);
  body->Add(patpen);

  body->Add(CreateNumField(this, kIdIntervalLabel, kIdInterval, "Grid interval (cdu):", &fields.interval, 0,
                           kMaxGridInterval, 8),
            0, wxALL, kControlBorder);

  LayoutDialog(body);
}

}  // namespace vx
