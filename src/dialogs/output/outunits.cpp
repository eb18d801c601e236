/*
 * Builds the frame controls shared by the output dialogs and ties them to the caller's variables.
 * AddFrameLine joins the units box and the size box, binds the two size fields and routes unit
 * changes to the caller's convert; AddBitmapLines adds the resolution, pattern and memory
 * controls, and CreateFrameGrid makes the four-field grid. The bound variables belong to the
 * caller and must outlive the dialog's use of them.
 */
#include "dialogs/output/outunits.h"

#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialogs/base/refill.h"
#include "dialogs/base/validialog.h"

namespace vx {

wxRadioBox* CreateUnitsRadio(wxWindow* parent, int unit)
{
  const wxString choices[3] = {"Dots", "Inches", "Centimeters"};
  auto* box = new wxRadioBox(parent, kIdFrameUnits, "Units for frame", wxDefaultPosition, wxDefaultSize, 3, choices, 1,
                             wxRA_SPECIFY_COLS);
  // Codes start at 1 and selections at 0, so code 3 selects entry 2; a code outside 1..3 falls
  // back to entry 1, Inches.
  box->SetSelection(unit >= 1 && unit <= 3 ? unit - 1 : 1);
  return box;
}

wxStaticBoxSizer* CreateFrameSizeBox(wxWindow* parent, const FrameSizeBox& b)
{
  auto* group = new wxStaticBoxSizer(wxVERTICAL, parent, "Frame size");
  wxWindow* box = group->GetStaticBox();
  auto* grid = new wxFlexGridSizer(2, 0, 0);
  // The fields get no variable here; a caller binds them by id, as AddFrameLine does.
  grid->Add(CreateField(box, b.across, b.chars, wxString(), "IDC_EDITACROSS"), 0, wxALL, kControlBorder);
  grid->Add(CreateField(box, b.down, b.chars, wxString(), "IDC_EDITDOWN"), 0, wxALL, kControlBorder);
  AddToRow(grid, new wxStaticText(box, b.acrosscaption, "Across"), kControlBorder, wxALIGN_CENTER_HORIZONTAL);
  AddToRow(grid, new wxStaticText(box, b.downcaption, "Down"), kControlBorder, wxALIGN_CENTER_HORIZONTAL);
  group->Add(grid, 0, wxALL, kControlBorder);
  return group;
}

void AddFrameLine(Validialog& dlg, wxSizer* body, const FrameSizeBox& box, FrameFields& frame, int gap,
                  std::function<void(int unit)> convert)
{
  wxSizer* line = AddRow(body, kTightBorder);
  line->Add(CreateUnitsRadio(&dlg, frame.unit), 0, wxALL, kTightBorder);
  if (gap > 0) line->AddSpacer(gap);
  line->Add(CreateFrameSizeBox(&dlg, box), 0, wxALL, kTightBorder);
  // Follows the creation of the size box because the fields are addressed by their ids.
  dlg.AttachDoubleValidator(box.across, &frame.across);
  dlg.AttachDoubleValidator(box.down, &frame.down);
  // Adding 1 turns the selection back into a unit code. The function is moved into the handler,
  // which runs long after this parameter is gone.
  BindRefill(dlg, kIdFrameUnits, [convert = std::move(convert)](int selection) { convert(selection + 1); });
}

void AddBitmapLines(Validialog& dlg, wxSizer* body, const BitmapLines& lines, FrameFields& frame, int* patterns,
                    int* maxmem)
{
  wxSizer* res = AddRow(body, kTightBorder);
  // Bound to the same frame.field that a unit change rewrites, so the number always counts dots
  // per shown unit, not per inch.
  dlg.AddNumberRow(&dlg, res, lines.res, &frame.field);
  res->AddSpacer(kColumnGap);
  const wxString choices[2] = {"Fine", "Coarse"};
  AddToRow(res, dlg.CreateRadioGroup(&dlg, lines.patternsid, lines.patterns, wxArrayString(2, choices), 2, patterns),
           kTightBorder);
  dlg.AddNumberRow(&dlg, AddRow(body, kTightBorder), lines.mem, maxmem);
}

wxFlexGridSizer* CreateFrameGrid(Validialog& dlg, wxWindow* box, const FrameGrid& g, double* size, double* second)
{
  constexpr int kGridGap = 4;
  // Three columns: caption, across, down. Cells fill in the order of the calls below, so moving
  // one shifts all that follow.
  auto* grid = new wxFlexGridSizer(3, kGridGap, kGridGap);
  auto caption = [&](const char* text, int flags) { grid->Add(new wxStaticText(box, g.captionid, text), 0, flags); };
  auto field = [&](int k, int chars) {
    static const char* const names[4] = {"IDC_EDITSZACR", "IDC_EDITSZDWN", "IDC_EDITOFACR", "IDC_EDITOFDWN"};
    grid->Add(CreateField(box, g.ids[k], chars, wxString(), names[k]), 0, wxALIGN_CENTER_VERTICAL);
  };
  caption("Size:", wxALIGN_CENTER_VERTICAL);
  field(0, g.acrosschars);
  field(1, g.downchars);
  caption(g.second, wxALIGN_CENTER_VERTICAL);
  field(2, g.acrosschars);
  field(3, g.downchars);
  // An empty cell under the captions, without which "Across" would land in the caption column.
  grid->AddSpacer(0);
  caption("Across", wxALIGN_CENTER_HORIZONTAL);
  caption("Down", wxALIGN_CENTER_HORIZONTAL);
  // The first two ids go to size, the others to second: k = 3 binds the lower down field to
  // second[1].
  for (int k = 0; k < 4; k++) dlg.AttachDoubleValidator(g.ids[k], k < 2 ? &size[k] : &second[k - 2]);
  return grid;
}

}  // namespace vx
