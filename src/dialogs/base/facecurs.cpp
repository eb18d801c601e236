#include "dialogs/base/facecurs.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/crystal_block.h"
#include "core/packedcolour.h"
#include "core/state_block.h"
#include "dialogs/base/facefill.h"
#include "dialogs/base/palcols.h"

namespace vx {

namespace {

constexpr int kIdFace = 6017, kIdForm = 6018, kIdCrystal = 6020, kIdAngle = 6038;
constexpr int kIdDistText = 6001, kIdDist = 6450, kIdRecalc = 6451;
constexpr int kIdFill = 6452, kIdKind = 6092;
constexpr int kIdColorText = 6032, kIdRed = 6042, kIdGreen = 6043, kIdBlue = 6044;
constexpr int kIdSwatch = 6045, kIdSelect = 6046;
constexpr int kIdPatText = 6047, kIdPattern = 6048;

constexpr int kLabelWidth = 280;  // pixels, each line of the face description

// A size of the dialog metrics, or the toolkit's default before they are set.
wxSize metric(const int* wh)
{
  return wxSize(wh[0] > 0 ? wh[0] : -1, wh[1] > 0 ? wh[1] : -1);
}

int border() { return sb.dlgborder > 0 ? sb.dlgborder : 4; }

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(Cfacecurs, Validialog)
  EVT_BUTTON(kIdSelect, Cfacecurs::OnSelectColour)
  EVT_TEXT(kIdRed,      Cfacecurs::OnColourText)
  EVT_TEXT(kIdGreen,    Cfacecurs::OnColourText)
  EVT_TEXT(kIdBlue,     Cfacecurs::OnColourText)
  EVT_PAINT(            Cfacecurs::OnPaint)
wxEND_EVENT_TABLE()
// clang-format on

bool Cfacecurs::RunDialog(int faceindex, int formindex, int crystal, wxWindow* parent)
{
  face = faceindex;
  form = formindex;
  xtl = crystal;
  int f = face + 1;
  int match = facefillof(f, form + 1);
  found = match != 0;
  fillindex = found ? match - 1 : 0;
  fillon = found;
  // With no match the first fill slot's values are offered, whatever it holds.
  int slot = fillindex + 1;
  red = rgbcomp(cb.fillcolor(slot), 0);
  green = rgbcomp(cb.fillcolor(slot), 1);
  blue = rgbcomp(cb.fillcolor(slot), 2);
  // Kept inside the choices: the slot may hold anything a file gave it.
  pattern = std::clamp(cb.fillpat(slot), 0, 15);
  kind = std::clamp(cb.filltype(slot), 0, 1);
  recalc = false;
  dist = cb.formdist(form + 1);
  ready = false;

  if (!Create(parent, "Face at Cursor", "STR_DISPLAY_CURSOR")) return false;
  CreateControls(this, true, true);
  AttachCheckBoxValidator(kIdFill, &fillon);
  AttachIntValidator(kIdBlue, &blue, true, 0, 255);
  AttachIntValidator(kIdGreen, &green, true, 0, 255);
  AttachIntValidator(kIdRed, &red, true, 0, 255);
  AttachChoiceValidator(kIdPattern, &pattern);
  AttachRadioBoxValidator(kIdKind, &kind);
  AttachCheckBoxValidator(kIdRecalc, &recalc);
  AttachDoubleValidator(kIdDist, &dist, false, -1e10, 1e10);

  double angle = lastfaceangle(f, xtl);
  rememberface(f, xtl);
  SetChildLabel(kIdFace, facelabel(f).c_str());
  SetChildLabel(kIdForm, formlabel(form + 1).c_str());
  SetChildLabel(kIdCrystal, crystallabel(xtl).c_str());
  SetChildLabel(kIdAngle, anglelabel(angle).c_str());

  ready = true;
  if (ShowModalWithDefault() != kIdOk) return false;
  FaceFill chosen;
  chosen.fillon = fillon;
  chosen.kind = kind;
  chosen.red = red;
  chosen.green = green;
  chosen.blue = blue;
  chosen.pattern = pattern;
  chosen.dist = dist;
  chosen.recalc = recalc;
  return applyfacefill(f, form + 1, xtl, found ? fillindex + 1 : 0, chosen);
}

void Cfacecurs::CreateControls(wxWindow* parent, bool fit, bool setsizer)
{
  auto* main = new wxBoxSizer(wxVERTICAL);

  auto* top = new wxBoxSizer(wxHORIZONTAL);
  auto* lines = new wxBoxSizer(wxVERTICAL);
  const int ids[4] = {kIdFace, kIdForm, kIdCrystal, kIdAngle};
  for (int i = 0; i < 4; i++)
    lines->Add(new wxStaticText(parent, ids[i], wxString::Format("Static%d", i), wxDefaultPosition,
                                wxSize(kLabelWidth, -1)),
               0, wxALL, 5);
  top->Add(lines, 0, wxALL, 5);
  auto* buttons = new wxBoxSizer(wxVERTICAL);
  buttons->Add(new wxButton(parent, kIdOk, "OK", wxDefaultPosition, metric(sb.btnsize)), 0, wxALL, border());
  buttons->Add(new wxButton(parent, kIdCancel, "Cancel", wxDefaultPosition, metric(sb.btnsize)), 0, wxALL, border());
  buttons->Add(new wxButton(parent, kIdHelp, "Help", wxDefaultPosition, metric(sb.btnsize)), 0, wxALL, border());
  top->Add(buttons, 0, wxALL, 5);
  main->Add(top, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);

  auto* distrow = new wxBoxSizer(wxHORIZONTAL);
  distrow->Add(new wxStaticText(parent, kIdDistText, "Central distance:"), 0, wxALL | wxALIGN_CENTER_VERTICAL, 2);
  distrow->Add(new wxTextCtrl(parent, kIdDist, "IDC_EDITCD", wxDefaultPosition, wxSize(60, -1)), 0,
               wxALL | wxALIGN_CENTER_VERTICAL, 2);
  distrow->Add(60, 10, 0, wxALL, 5);
  distrow->Add(new wxCheckBox(parent, kIdRecalc, "Recalculate"), 0, wxALL | wxALIGN_CENTER_VERTICAL, 2);
  main->Add(distrow, 0, wxALL, 5);

  auto* fillbox = new wxStaticBoxSizer(wxVERTICAL, parent, "Face or form fill");
  wxWindow* box = fillbox->GetStaticBox();
  auto* kindrow = new wxBoxSizer(wxHORIZONTAL);
  kindrow->Add(new wxCheckBox(box, kIdFill, "Fill -"), 0, wxALL | wxALIGN_CENTER_VERTICAL, 2);
  const wxString kinds[2] = {"Face", "Form"};
  kindrow->Add(new wxRadioBox(box, kIdKind, "-", wxDefaultPosition, wxDefaultSize, 2, kinds, 2, wxRA_SPECIFY_COLS),
               0, wxALL | wxALIGN_CENTER_VERTICAL, 2);
  fillbox->Add(kindrow, 0, 0, 0);

  auto* colorrow = new wxBoxSizer(wxHORIZONTAL);
  colorrow->Add(new wxStaticText(box, kIdColorText, "Color (RGB):"), 0, wxALL | wxALIGN_CENTER_VERTICAL, 2);
  const int fields[3] = {kIdRed, kIdGreen, kIdBlue};
  const char* placeholders[3] = {"IDC_EDITFR", "IDC_EDITFG", "IDC_EDITFB"};
  for (int i = 0; i < 3; i++)
    colorrow->Add(new wxTextCtrl(box, fields[i], placeholders[i], wxDefaultPosition, wxSize(30, -1)), 0,
                  wxALL | wxALIGN_CENTER_VERTICAL, 2);
  // The swatch is painted by the dialog over this empty text; it must therefore be
  // the dialog's own child, so that its rectangle is in the dialog's coordinates.
  colorrow->Add(new wxStaticText(parent, kIdSwatch, wxString(), wxDefaultPosition, metric(sb.swatchsize)), 0,
                wxALL | wxALIGN_CENTER_VERTICAL, 2);
  colorrow->Add(new wxButton(box, kIdSelect, "Select...", wxDefaultPosition,
                             wxSize(78, sb.ctlheight > 0 ? sb.ctlheight : -1)),
                0, wxALL | wxALIGN_CENTER_VERTICAL, border());
  fillbox->Add(colorrow, 0, wxALL, 5);

  auto* patrow = new wxBoxSizer(wxHORIZONTAL);
  patrow->Add(new wxStaticText(box, kIdPatText, "Black-and-white pattern:"), 0, wxALL | wxALIGN_CENTER_VERTICAL, 2);
  wxArrayString patterns;
  for (int i = 0; i <= 15; i++)
    patterns.Add(i == 0 ? wxString("0 white") : i == 15 ? wxString("15 black") : wxString::Format("%d", i));
  patrow->Add(new wxChoice(box, kIdPattern, wxDefaultPosition, wxSize(75, -1), patterns), 0,
              wxALL | wxALIGN_CENTER_VERTICAL, 2);
  fillbox->Add(patrow, 0, wxALL, 5);
  main->Add(fillbox, 0, wxALL, 5);

  parent->SetAutoLayout(true);
  if (setsizer) parent->SetSizer(main);
  if (fit) {
    main->Fit(parent);
    main->SetSizeHints(parent);
  }
}

// Moves red, green and blue between their fields and the variables, and nothing
// else: the swatch and the picker need the colour only, and the other fields keep
// what the user typed until OK. A field that holds no number leaves its variable.
void Cfacecurs::TransferColour(bool toWindow)
{
  for (int id : {kIdRed, kIdGreen, kIdBlue}) {
    wxWindow* field = FindWindow(id);
    wxValidator* v = field ? field->GetValidator() : nullptr;
    if (!v) continue;
    if (toWindow)
      v->TransferToWindow();
    else
      v->TransferFromWindow();
  }
}

void Cfacecurs::OnColourText(wxCommandEvent&)
{
  if (!ready) return;
  TransferColour(false);
  if (wxWindow* swatch = FindWindow(kIdSwatch)) RefreshRect(swatch->GetRect(), false);
}

void Cfacecurs::OnPaint(wxPaintEvent&)
{
  wxPaintDC dc(this);
  PaintColourSwatch(dc, this, red, green, blue, kIdSwatch);
}

void Cfacecurs::OnSelectColour(wxCommandEvent&)
{
  TransferColour(false);
  sb.pickcolor = rgbpack(red, green, blue);
  Cpalcols picker;
  if (!picker.RunDialog("fill", this)) return;
  red = rgbcomp(sb.pickcolor, 0);
  green = rgbcomp(sb.pickcolor, 1);
  blue = rgbcomp(sb.pickcolor, 2);
  TransferColour(true);  // no text event: the variables are set already
  Refresh();
}

}  // namespace vx
