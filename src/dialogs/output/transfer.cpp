/*
 * Builds and runs the modal dialog for the eleven transfer values. The fields are copied in first,
 * each edit field is tied to one element of the copy with the limits 0 to 1, and transfer_ok
 * stores them all only after OK.
 */
#include "dialogs/output/transfer.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialogs/base/wxutil.h"

namespace vx {

namespace {

constexpr int kFieldChars = 7;
// Runs parallel to kTransferIds, kTransferNames and the level array; one index k picks from all
// four.
constexpr const char* kLevelLabels[kTransferLevels] = {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5",
                                                        "0.6", "0.7", "0.8", "0.9", "1.0"};

}  // namespace

int Ctransfer::RunDialog(wxWindow* parent)
{
  fields = transfer_copyin();
  if (!Create(parent, "PostScript Transfer Function", "STR_TRANSFER")) return 0;
  CreateControls();
  if (ShowModalWithDefault() != kIdOk) return 0;
  transfer_ok(fields);
  return 1;
}

void Ctransfer::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(new wxStaticText(this, wxID_ANY, "Nominal white value - transmitted value"), 0, wxALL, 2 * kTightBorder);
  auto* columns = new wxBoxSizer(wxHORIZONTAL);
  wxFlexGridSizer* grids[2] = {new wxFlexGridSizer(2, 0, 0), new wxFlexGridSizer(2, 0, 0)};
  for (int k = 0; k < kTransferLevels; k++) {
    // Levels 0.0 to 0.5 fill the left column and 0.6 to 1.0 the right.
    wxFlexGridSizer* grid = grids[k <= 5 ? 0 : 1];
    AddNumberRow(this, grid, {wxID_ANY, kLevelLabels[k], kTransferIds[k], kFieldChars, kTransferNames[k], kTightBorder},
                 &fields.level[k], kTransferMin, kTransferMax);
    // The visible label is just a number, so the field gets a fuller one, looked up by its id once
    // it exists.
    SetFieldLabel(kTransferIds[k], wxString("Nominal white value ") + kLevelLabels[k]);
  }
  columns->Add(grids[0], 0, wxRIGHT, kColumnGap);
  columns->Add(grids[1], 0, wxALIGN_TOP);
  body->Add(columns, 0, wxALL, kTightBorder);
  LayoutDialog(body);
}

}  // namespace vx
