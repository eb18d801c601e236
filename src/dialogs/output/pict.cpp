/*
 * Shows the picture settings in a modal dialog and, on OK, hands them to pict_ok, which stores
 * them and writes the picture. The controls work on the member fields, so it is filled before they
 * are created and has to live as long as they do. OkRefusal checks these fields while the dialog
 * is open, and pict_ok repeats the check before it stores anything.
 */
#include "dialogs/output/pict.h"

#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/ui.h"
#include "dialogs/base/wxutil.h"
#include "dialogs/output/outunits.h"

namespace vx {

int Cpict::RunDialog(wxWindow* parent)
{
  fields = pict_copyin();
  if (!Create(parent, "Pict Files/Clipboard", "STR_OUTPUT_PICT")) return 0;
  CreateControls();
  // Replaces the title given to Create before the dialog is shown.
  SetTitle(wxs(pict_title()));
  if (ShowModalWithDefault() != kIdOk) return 0;
  // A refusal from pict_ok appears after the modal run has ended, and the result is still 1.
  ShowRefusal(pict_ok(fields));
  return 1;
}

void Cpict::CreateControls()
{
  auto pad = [](wxSizer* s, wxWindow* w) { s->Add(w, 0, wxALL, kTightBorder); };
  auto* body = new wxBoxSizer(wxVERTICAL);

  auto* top = new wxBoxSizer(wxHORIZONTAL);
  auto* first = new wxBoxSizer(wxVERTICAL);
  const wxString dest[2] = {"PICT File", "Clipboard"};
  pad(first, CreateRadioGroup(this, kIdDest, "Destination", wxArrayString(2, dest), 2, &fields.dest));
  // The position in the list is the stored value: pict_ok takes 1 as a bitmap, so swapping the
  // strings would swap the outputs.
  const wxString type[2] = {"Metafile", "Bitmap"};
  pad(first, CreateRadioGroup(this, kIdType, "Type of image", wxArrayString(2, type), 2, &fields.type));
  pad(first, CreateCheckBox(this, kIdBackground, "Background (color only)", &fields.background));
  top->Add(first, 0, wxRIGHT, kGroupGap);
  auto* second = new wxBoxSizer(wxVERTICAL);
  const wxString color[2] = {"B/w", "Color"};
  pad(second, CreateRadioGroup(this, kIdColor, "Color", wxArrayString(2, color), 2, &fields.color));
  const wxString depth[2] = {"16-bit", "32-bit"};
  pad(second, CreateRadioGroup(this, kIdDepth, "Color depth", wxArrayString(2, depth), 2, &fields.depth));
  top->Add(second, 0);
  body->Add(top, 0, wxALL, kTightBorder);

  // The frame line and the bitmap lines below share fields.frame; a unit change converts it
  // through pict_convert.
  AddFrameLine(*this, body, {kIdAcross, kIdDown, 8, kIdAcrossText, kIdDownText}, fields.frame, kGroupGap,
               [this](int unit) { pict_convert(fields, unit); });
  AddBitmapLines(
      *this, body,
      {{kIdResText, "Dots/unit: ", kIdRes, 7, "IDC_EDIT1", kTightBorder},
       kIdPatterns,
       "Patterns (b/w) only",
       {kIdMemText, "Maximum memory for bitmaps (KB) - 0 to use all:", kIdMem, 8, "IDC_EDITMM", kTightBorder}},
      fields.frame, &fields.patterns, &fields.maxmem);

  LayoutDialog(body);
}

// A frame or resolution the writer cannot draw keeps the dialog open.
Refusal Cpict::OkRefusal() { return pict_refusal(fields); }

}  // namespace vx
