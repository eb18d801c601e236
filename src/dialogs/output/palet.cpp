/*
 * Edits sixteen RGB colours in a modal dialog and stores them in the main palette on OK. The
 * member colours is the working copy: it is filled from the palette before the controls are built,
 * the buttons read or replace it, and OK writes it back. File and palette calls take PaletteRows,
 * so the handlers convert at that border. Colours from a file or from the defaults reach the
 * controls through ShowRows.
 */
#include "dialogs/output/palet.h"

#include <string>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "dialogs/base/filedlg.h"
#include "dialogs/base/modedialog.h"

namespace vx {

// clang-format off
wxBEGIN_EVENT_TABLE(Cpalet, Validialog)
  EVT_BUTTON(Cpalet::kIdReadFile, Cpalet::OnReadFile)
  EVT_BUTTON(Cpalet::kIdSaveFile, Cpalet::OnSaveFile)
  EVT_BUTTON(Cpalet::kIdDefaults, Cpalet::OnDefaults)
wxEND_EVENT_TABLE()
// clang-format on

int Cpalet::RunDialog(wxWindow* parent)
{
  // Must come before CreateControls, which builds the rows from colours.
  colours = paletcolours(palet_copyin());
  if (!Create(parent, "Main Palette", "STR_SETTINGS_PALETTES")) return 0;
  CreateControls();
  if (ShowModalWithDefault() != kIdOk) return 0;
  palet_ok(paletrows(colours));
  return 1;
}

void Cpalet::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(new wxStaticText(this, kIdHeading, "Main Palette"), 0, wxALL, kControlBorder);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  AddToRow(buttons, new wxButton(this, kIdReadFile, "Read File..."), kControlBorder, wxALIGN_CENTER_VERTICAL, wxRIGHT);
  AddToRow(buttons, new wxButton(this, kIdSaveFile, "Save File..."), kWideGroupGap, wxALIGN_CENTER_VERTICAL, wxRIGHT);
  AddToRow(buttons, new wxButton(this, kIdDefaults, "Defaults"), kWideGroupGap, wxALIGN_CENTER_VERTICAL, wxRIGHT);
  buttons->Add(new wxStaticText(this, kIdNote, "RGB values from 0 to 255"), 0, wxALIGN_CENTER_VERTICAL);
  body->Add(buttons, 0, wxALL, kControlBorder);

  auto* grids = new wxBoxSizer(wxHORIZONTAL);
  for (int half = 0; half < 2; half++) {
    wxFlexGridSizer* grid = CreateColourGrid(this, "Red", "Green", "Blue");
    // The first pass makes rows 0 to 7 and the second rows 8 to 15, eight to a grid.
    for (int r = 8 * half; r < 8 * half + 8; r++) {
      AddColourGridRow(this, grid, kRowIds[r], wxString::Format("%d", r), colours[r],
                       {"palette color " + std::to_string(r)}, wxString::Format("Select %d", r));
      // The row's label is its number alone: the messages say "Color 9, Blue".
      SetFieldLabel(kRowIds[r].red, wxString::Format("Color %d, Red", r));
      SetFieldLabel(kRowIds[r].green, wxString::Format("Color %d, Green", r));
      SetFieldLabel(kRowIds[r].blue, wxString::Format("Color %d, Blue", r));
    }
    grids->Add(grid, 0, wxALL, kControlBorder);
  }
  body->Add(grids, 0, wxALL, kControlBorder);
  LayoutDialog(body);
}

void Cpalet::ShowRows(const PaletteRows& rows)
{
  colours = paletcolours(rows);
  // Loads the controls from colours, so the assignment has to come first; values typed but not yet
  // taken are overwritten.
  TransferDataToWindow();
  Refresh(true);
}

// The file's colours replace the dialog's only; OK stores them.
void Cpalet::OnReadFile(wxCommandEvent&)
{
  std::string path;
  if (!SelectFile(0, "Read a Palette File", "pal", "Palette files", path)) return;
  // Typed values are not collected here: a successful read replaces every row, and a failed one
  // leaves the fields and colours as they are.
  PaletteRows read = paletrows(colours);
  if (palet_read(path.c_str(), read)) ShowRows(read);
}

// The fields as they stand, whole numbers without a range test.
void Cpalet::OnSaveFile(wxCommandEvent&)
{
  // Without this the file would get the colours last loaded or taken, not the ones now in the
  // fields.
  TakeFieldValues();
  std::string path;
  if (!SelectFile(1, "Save a palette file", "pal", "Palette files", path)) return;
  palet_save(path.c_str(), paletrows(colours));
}

void Cpalet::OnDefaults(wxCommandEvent&)
{
  TakeFieldValues();
  PaletteRows rows = paletrows(colours);
  // When the question is declined, the fields keep what was typed.
  if (palet_defaults(rows)) ShowRows(rows);
}

int ShowCpalet() { return runone<Cpalet>(nullptr); }

}  // namespace vx
