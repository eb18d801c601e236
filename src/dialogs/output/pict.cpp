#include "dialogs/output/pict.h"

#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/ui.h"
#include "dialogs/base/refill.h"
#include "dialogs/base/wxutil.h"
#include "dialogs/output/outunits.h"

namespace vx {

int Cpict::RunDialog(wxWindow* parent)
{
  fields = pict_copyin();
  if (!Create(parent, "Pict Files/Clipboard", "STR_OUTPUT_PICT")) return 0;
  CreateControls();
  SetTitle(wxs(pict_title()));
  if (ShowModalWithDefault() != kIdOk) return 0;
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
  const wxString type[2] = {"Metafile", "Bitmap"};
  pad(first, CreateRadioGroup(this, kIdType, "Type of image", wxArrayString(2, type), 2, &fields.type));
  pad(first, new wxCheckBox(this, kIdBackground, "Background (color only)"));
  top->Add(first, 0, wxRIGHT, kGroupGap);
  auto* second = new wxBoxSizer(wxVERTICAL);
  const wxString color[2] = {"B/w", "Color"};
  pad(second, CreateRadioGroup(this, kIdColor, "Color", wxArrayString(2, color), 2, &fields.color));
  const wxString depth[2] = {"16-bit", "32-bit"};
  pad(second, CreateRadioGroup(this, kIdDepth, "Color depth", wxArrayString(2, depth), 2, &fields.depth));
  top->Add(second, 0);
  body->Add(top, 0, wxALL, kTightBorder);

  auto* framerow = new wxBoxSizer(wxHORIZONTAL);
  framerow->Add(CreateUnitsRadio(this, fields.frame.unit), 0, wxALL, kTightBorder);
  framerow->AddSpacer(kGroupGap);
  framerow->Add(CreateFrameSizeBox(this, {kIdAcross, kIdDown, 8, kIdAcrossText, kIdDownText}), 0, wxALL, kTightBorder);
  body->Add(framerow, 0, wxALL, kTightBorder);

  auto* resrow = new wxBoxSizer(wxHORIZONTAL);
  resrow->Add(new wxStaticText(this, kIdResText, "Dots/unit: "), 0, wxALL | wxALIGN_CENTER_VERTICAL, kTightBorder);
  resrow->Add(CreateField(this, kIdRes, 7, "IDC_EDIT1"), 0, wxALL | wxALIGN_CENTER_VERTICAL, kTightBorder);
  resrow->AddSpacer(kColumnGap);
  const wxString patterns[2] = {"Fine", "Coarse"};
  resrow->Add(
      CreateRadioGroup(this, kIdPatterns, "Patterns (b/w) only", wxArrayString(2, patterns), 2, &fields.patterns), 0,
      wxALL | wxALIGN_CENTER_VERTICAL, kTightBorder);
  body->Add(resrow, 0, wxALL, kTightBorder);

  auto* memrow = new wxBoxSizer(wxHORIZONTAL);
  memrow->Add(new wxStaticText(this, kIdMemText, "Maximum memory for bitmaps (KB) - 0 to use all:"), 0,
              wxALL | wxALIGN_CENTER_VERTICAL, kTightBorder);
  memrow->Add(CreateField(this, kIdMem, 8, "IDC_EDITMM"), 0, wxALL | wxALIGN_CENTER_VERTICAL, kTightBorder);
  body->Add(memrow, 0, wxALL, kTightBorder);

  AttachCheckBoxValidator(kIdBackground, &fields.background);
  AttachDoubleValidator(kIdAcross, &fields.frame.across);
  AttachDoubleValidator(kIdDown, &fields.frame.down);
  AttachDoubleValidator(kIdRes, &fields.frame.field);
  BindRefill(*this, kIdFrameUnits, [this](int selection) { pict_convert(fields, selection + 1); });
  AttachIntValidator(kIdMem, &fields.maxmem);

  LayoutDialog(body);
}

// A frame or resolution the writer cannot draw keeps the dialog open.
Refusal Cpict::OkRefusal() { return pict_refusal(fields); }

}  // namespace vx
