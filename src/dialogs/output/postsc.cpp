#include "dialogs/output/postsc.h"

#include <climits>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/modes.h"
#include "core/ui.h"
#include "dialogs/base/wxutil.h"
#include "dialogs/output/outunits.h"
#include "dialogs/output/psset.h"

namespace vx {

namespace {

constexpr int kBorder = 2;  // pixels around every control
constexpr int kGap = 10;    // pixels between the groups of a row
constexpr int kFieldChars = 8;

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(Cpostsc, Validialog)
  EVT_BUTTON(Cpostsc::kIdSettings,     Cpostsc::OnSettings)
  EVT_RADIOBOX(kIdFrameUnits, Cpostsc::OnFrameUnits)
wxEND_EVENT_TABLE()
// clang-format on

int Cpostsc::RunDialog(wxWindow* parent)
{
  fields = postsc_copyin();
  if (!Create(parent, "PostScript Output", "STR_OUTPUT_POSTSCRIPT")) return 0;
  CreateControls();
  PrepareControls();
  if (ShowModalWithDefault() != kIdOk) return 0;
  postsc_ok(fields, IsOpenGLMode());
  return 1;
}

void Cpostsc::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  auto pad = [](wxSizer* s, wxWindow* w) { s->Add(w, 0, wxALL, kBorder); };

  auto* top = new wxBoxSizer(wxHORIZONTAL);
  auto* checks = new wxBoxSizer(wxVERTICAL);
  pad(checks, new wxCheckBox(this, kIdPreview, "Screen Preview"));
  pad(checks, new wxCheckBox(this, kIdColor, "Color"));
  pad(checks, new wxCheckBox(this, kIdBackground, "Background (color only)"));
  const wxString dest[2] = {"Printer", "File"};
  pad(checks, CreateRadioGroup(this, kIdDest, "Destination", wxArrayString(2, dest), 1, &fields.dest));
  top->Add(checks, 0, wxRIGHT, kGap);
  auto* radios = new wxBoxSizer(wxVERTICAL);
  const wxString outype[2] = {"Full page", "Frame"};
  pad(radios, CreateRadioGroup(this, kIdOutType, "Output type", wxArrayString(2, outype), 1, &fields.outype));
  const wxString orient[2] = {"Portrait", "Landscape"};
  pad(radios, CreateRadioGroup(this, kIdOrient, "Orientation", wxArrayString(2, orient), 1, &fields.orient));
  top->Add(radios, 0, wxRIGHT, kGap);
  top->Add(new wxButton(this, kIdSettings, "Settings..."), 0, wxALL, kBorder);
  body->Add(top, 0, wxALL, kBorder);

  auto* framerow = new wxBoxSizer(wxHORIZONTAL);
  unitsradio = CreateUnitsRadio(this, fields.unit);
  framerow->Add(unitsradio, 0, wxALL, kBorder);
  auto* group = new wxStaticBoxSizer(wxVERTICAL, this, "Frame");
  wxWindow* box = group->GetStaticBox();
  auto* grid = CreateFrameGrid(
      box, {"Offset:", {kIdSizeAcross, kIdSizeDown, kIdOffAcross, kIdOffDown}, kFieldChars, kFieldChars});
  group->Add(grid, 0, wxALL, kBorder);
  framerow->Add(group, 0, wxALL, kBorder);
  body->Add(framerow, 0, wxALL, kBorder);

  auto* memrow = new wxBoxSizer(wxHORIZONTAL);
  memrow->Add(new wxStaticText(this, kIdMemText, "Maximum memory (kb) - 0 to use all:"), 0,
              wxALL | wxALIGN_CENTER_VERTICAL, kBorder);
  memrow->Add(CreateField(this, kIdMem, kFieldChars, "IDC_EDITMAX"),
              0, wxALL | wxALIGN_CENTER_VERTICAL, kBorder);
  body->Add(memrow, 0, wxALL, kBorder);
  body->Add(new wxStaticText(this, kIdGlNote, "3D Mode - file will be a bitmap - background always included"), 0,
            wxALL, 2 * kBorder);

  AttachCheckBoxValidator(kIdPreview, &fields.preview);
  AttachCheckBoxValidator(kIdColor, &fields.color);
  AttachCheckBoxValidator(kIdBackground, &fields.background);
  AttachDoubleValidator(kIdSizeAcross, &fields.frame[0]);
  AttachDoubleValidator(kIdSizeDown, &fields.frame[1]);
  AttachDoubleValidator(kIdOffAcross, &fields.frame[2]);
  AttachDoubleValidator(kIdOffDown, &fields.frame[3]);
  AttachIntValidator(kIdMem, &fields.maxmem);

  LayoutDialog(body);
}

// The title, and the memory field and the bitmap note in the OpenGL draw modes only.
void Cpostsc::PrepareControls()
{
  SetTitle("EPS File Output");
  if (!IsOpenGLMode()) {
    for (int id : {kIdMemText, kIdGlNote, kIdMem}) FindWindow(id)->Hide();
    GetSizer()->SetSizeHints(this);
  }
}

void Cpostsc::ConvertFrameUnits()
{
  TakeFieldValues();
  postsc_convert(fields, unitsradio->GetSelection() + 1);
  TransferDataToWindow();
}

void Cpostsc::OnFrameUnits(wxCommandEvent&)
{
  ConvertFrameUnits();
  Refresh();
}

// The PostScript settings; the fields here are not refreshed afterwards.
void Cpostsc::OnSettings(wxCommandEvent&) { ShowCpsset(this); }

// A frame the writer cannot draw keeps the dialog open.
Refusal Cpostsc::OkRefusal()
{
  return postsc_refusal(fields);
}

}  // namespace vx
