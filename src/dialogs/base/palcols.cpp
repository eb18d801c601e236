#include "dialogs/base/palcols.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/colordlg.h>
#include <wx/dcclient.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "core/crystal_block.h"
#include "core/messages.h"
#include "core/packedcolour.h"
#include "core/palette.h"
#include "core/state_block.h"
#include "dialogs/base/dlgtext.h"

namespace vx {

namespace {

constexpr int kIdCustom = 6139;      // "Custom" button; palette swatch k is kIdCustom + k
constexpr int kIdCustomBox = 6156;   // swatch of the custom colour
constexpr int kIdRadio = 9100;       // custom radio; palette radio k is kIdRadio + k
constexpr int kIdBlank = 6017;
constexpr int kIdPaletteText = 6001;
constexpr int kEntries = 16;         // colours of the main palette

// Button and radio cells of the layout, pixels.
const wxSize kCell(100, 24);

ColorPicker picker = nullptr;

// The toolkit's colour dialog, in place of the platform picker. Components go to it
// as their high bytes and come back as bytes x 257 (high byte = low byte).
void dialogpicker(wxWindow* parent, const wxString& prompt, const qd::RGBColor& in, qd::RGBColor& out)
{
  wxColourData data;
  data.SetChooseFull(true);
  data.SetColour(wxColour(in.red >> 8, in.green >> 8, in.blue >> 8));
  wxColourDialog dlg(parent, &data);
  dlg.SetTitle(prompt);
  out = in;
  if (dlg.ShowModal() != wxID_OK) return;
  wxColour c = dlg.GetColourData().GetColour();
  auto w = [](unsigned char b) { return static_cast<std::uint16_t>(b * 257); };
  out = {w(c.Red()), w(c.Green()), w(c.Blue())};
}

int paletteColor(int k)
{
  const auto& e = cb.palette[0][k - 1];
  return rgbpack(e[0], e[1], e[2]);
}

// A radio button of the layout's cell, widened when the toolkit's font needs more
// room for "255 255 255" than the cell gives (GTK complains of a negative size).
void radio(wxWindow* parent, int id, const wxString& label, wxPoint at, long style = 0)
{
  auto* rb = new wxRadioButton(parent, id, label, at, kCell, style);
  rb->SetSize(wxSize(std::max(kCell.x, rb->GetBestSize().x), kCell.y));
}

int palx(int k) { return 16 + 102 * ((k - 1) % 4); }
int paly(int k) { return 50 + 54 * ((k - 1) / 4); }

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(Cpalcols, Validialog)
  EVT_RADIOBUTTON(wxID_ANY, Cpalcols::OnRadio)
  EVT_BUTTON(kIdCustom,     Cpalcols::OnCustom)
  EVT_PAINT(                Cpalcols::OnPaint)
wxEND_EVENT_TABLE()
// clang-format on

void GetColor(wxWindow* parent, const wxString& prompt, const qd::RGBColor& in, qd::RGBColor& out)
{
  (picker ? picker : dialogpicker)(parent, prompt, in, out);
}

void SetColorPicker(ColorPicker p) { picker = p; }

bool Cpalcols::RunDialog(const char* w, wxWindow* parent)
{
  selection = 0;
  word = w ? w : "";
  if (!Create(parent, "Select Color", "STR_COLORS")) return false;
  SetSize(wxSize(564, 306));
  CreateControls();
  dynamic_cast<wxRadioButton*>(FindWindow(kIdRadio + selection))->SetValue(true);
  for (int id = kIdCustom + 1; id <= kIdCustomBox; id++) FindWindow(id)->Hide();
  for (int k = 1; k <= kEntries; k++) SetChildLabel(kIdRadio + k, colorlabel(paletteColor(k)).c_str());
  custom = sb.pickcolor;
  SetChildLabel(kIdRadio, colorlabel(custom).c_str());
  if (ShowModalWithDefault() != kIdOk) return false;
  sb.pickcolor = selection >= 1 ? paletteColor(selection) : custom;
  return true;
}

void Cpalcols::CreateControls()
{
  new wxButton(this, kIdOk, "OK", wxPoint(448, 30), kCell);
  new wxButton(this, kIdCancel, "Cancel", wxPoint(448, 60), kCell);
  new wxButton(this, kIdHelp, "Help", wxPoint(448, 90), kCell);
  new wxStaticBox(this, kIdCustomBox, wxString(), wxPoint(448, 144), kCell);
  radio(this, kIdRadio, "255 255 255 ", wxPoint(448, 168), wxRB_GROUP);
  new wxButton(this, kIdCustom, "Custom", wxPoint(448, 198), kCell);
  new wxStaticText(this, kIdBlank, " ", wxPoint(10, 6), wxSize(-1, 24));
  for (int k = 1; k <= kEntries; k++) {
    new wxStaticBox(this, kIdCustom + k, wxString(), wxPoint(palx(k), paly(k)), kCell);
    radio(this, kIdRadio + k, "255 255 255 ", wxPoint(palx(k), paly(k) + 24));
  }
  new wxStaticText(this, kIdPaletteText, "Colors in current VORIX palette", wxPoint(10, 30));
}

void Cpalcols::OnRadio(wxCommandEvent& event)
{
  int id = event.GetId();
  if (id != kIdRadio + selection)
    if (auto* old = dynamic_cast<wxRadioButton*>(FindWindow(kIdRadio + selection))) old->SetValue(false);
  if (auto* now = dynamic_cast<wxRadioButton*>(FindWindow(id))) now->SetValue(true);
  selection = id - kIdRadio;
}

void Cpalcols::OnCustom(wxCommandEvent&)
{
  qd::RGBColor in = qdrgb(custom);
  qd::RGBColor out = in;
  GetColor(this, "Custom color", in, out);
  custom = rgb16pack(out.red, out.green, out.blue);
  SetChildLabel(kIdRadio, colorlabel(custom).c_str());
  Refresh();
}

void Cpalcols::OnPaint(wxPaintEvent&)
{
  wxPaintDC dc(this);
  for (int k = 1; k <= kEntries; k++) {
    int c = paletteColor(k);
    PaintColourSwatch(dc, this, rgbcomp(c, 0), rgbcomp(c, 1), rgbcomp(c, 2), kIdCustom + k);
  }
  PaintColourSwatch(dc, this, rgbcomp(custom, 0), rgbcomp(custom, 1), rgbcomp(custom, 2), kIdCustomBox);
}

}  // namespace vx
