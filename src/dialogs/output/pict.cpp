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

namespace {

constexpr int kBorder = 2;  // pixels around every control
constexpr int kGap = 10;    // pixels between the columns of a row

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(Cpict, Validialog)
  EVT_RADIOBOX(kIdFrameUnits, Cpict::OnFrameUnits)
wxEND_EVENT_TABLE()
// clang-format on

int Cpict::RunDialog(wxWindow* parent)
{
  fields = pict_copyin();
  unitsel = fields.unit - 1;
  if (!Create(parent, "Pict Files/Clipboard", "STR_OUTPUT_PICT")) return 0;
  CreateControls();
  UpdateTitle();
  if (ShowModalWithDefault() != kIdOk) return 0;
  pict_ok(fields);
  return 1;
}

void Cpict::CreateControls()
{
  auto pad = [](wxSizer* s, wxWindow* w) { s->Add(w, 0, wxALL, kBorder); };
  auto* body = new wxBoxSizer(wxVERTICAL);

  auto* top = new wxBoxSizer(wxHORIZONTAL);
  auto* first = new wxBoxSizer(wxVERTICAL);
  const wxString dest[2] = {"PICT File", "Clipboard"};
  pad(first, CreateRadioGroup(this, kIdDest, "Destination", wxArrayString(2, dest), 2, &fields.dest));
  const wxString type[2] = {"Metafile", "Bitmap"};
  pad(first, CreateRadioGroup(this, kIdType, "Type of image", wxArrayString(2, type), 2, &fields.type));
  pad(first, new wxCheckBox(this, kIdBackground, "Background (color only)"));
  top->Add(first, 0, wxRIGHT, kGap);
  auto* second = new wxBoxSizer(wxVERTICAL);
  const wxString color[2] = {"B/w", "Color"};
  pad(second, CreateRadioGroup(this, kIdColor, "Color", wxArrayString(2, color), 2, &fields.color));
  const wxString depth[2] = {"16-bit", "32-bit"};
  pad(second, CreateRadioGroup(this, kIdDepth, "Color depth", wxArrayString(2, depth), 2, &fields.depth));
  top->Add(second, 0);
  body->Add(top, 0, wxALL, kBorder);

  auto* framerow = new wxBoxSizer(wxHORIZONTAL);
  framerow->Add(CreateUnitsRadio(this, fields.unit), 0, wxALL, kBorder);
  framerow->AddSpacer(kGap);
  framerow->Add(CreateFrameSizeBox(this, {kIdAcross, kIdDown, 8, kIdAcrossText, kIdDownText}), 0, wxALL, kBorder);
  body->Add(framerow, 0, wxALL, kBorder);

  auto* resrow = new wxBoxSizer(wxHORIZONTAL);
  resrow->Add(new wxStaticText(this, kIdResText, "Dots/unit: "), 0, wxALL | wxALIGN_CENTER_VERTICAL, kBorder);
  resrow->Add(CreateField(this, kIdRes, 7, "IDC_EDIT1"), 0,
              wxALL | wxALIGN_CENTER_VERTICAL, kBorder);
  resrow->AddSpacer(2 * kGap);
  const wxString patterns[2] = {"Fine", "Coarse"};
  resrow->Add(CreateRadioGroup(this, kIdPatterns, "Patterns (b/w) only", wxArrayString(2, patterns), 2,
                               &fields.patterns),
              0, wxALL | wxALIGN_CENTER_VERTICAL, kBorder);
  body->Add(resrow, 0, wxALL, kBorder);

  auto* memrow = new wxBoxSizer(wxHORIZONTAL);
  memrow->Add(new wxStaticText(this, kIdMemText, "Maximum memory for bitmaps (KB) - 0 to use all:"), 0,
              wxALL | wxALIGN_CENTER_VERTICAL, kBorder);
  memrow->Add(CreateField(this, kIdMem, 8, "IDC_EDITMM"), 0,
              wxALL | wxALIGN_CENTER_VERTICAL, kBorder);
  body->Add(memrow, 0, wxALL, kBorder);

  AttachRadioBoxValidator(kIdFrameUnits, &unitsel);
  AttachCheckBoxValidator(kIdBackground, &fields.background);
  AttachDoubleValidator(kIdAcross, &fields.across);
  AttachDoubleValidator(kIdDown, &fields.down);
  AttachDoubleValidator(kIdRes, &fields.field);
  AttachIntValidator(kIdMem, &fields.maxmem);

  LayoutDialog(body);
}

void Cpict::UpdateTitle() { SetTitle(wxs(pict_title())); }

void Cpict::ConvertFrameUnits()
{
  TakeFieldValues();
  pict_convert(fields, unitsel + 1);
  TransferDataToWindow();
}

void Cpict::OnFrameUnits(wxCommandEvent&)
{
  ConvertFrameUnits();
  UpdateTitle();
  Refresh();
}

// A frame or resolution the writer cannot draw keeps the dialog open.
Refusal Cpict::OkRefusal()
{
  return pict_refusal(fields);
}

}  // namespace vx
