#include "dialogs/base/palcols.h"

#include <wx/button.h>
#include <wx/colordlg.h>
#include <wx/dcclient.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "core/messages.h"
#include "core/packedcolour.h"
#include "core/palette.h"
#include "core/state_block.h"
#include "dialogs/base/wxutil.h"

namespace vx {

namespace {

constexpr int kColumns = 4;          // palette entries on a line

const wxSize kSwatch(100, 24);       // pixels

ColorPicker picker = nullptr;

// The toolkit's colour dialog, in place of the platform picker.
void dialogpicker(wxWindow* parent, const wxString& prompt, const qd::RGBColor& in, qd::RGBColor& out)
{
  wxColourData data;
  data.SetChooseFull(true);
  data.SetColour(MakeWxColour(in));
  wxColourDialog dlg(parent, &data);
  dlg.SetTitle(prompt);
  out = in;
  if (dlg.ShowModal() != wxID_OK) return;
  out = RGBColorOf(dlg.GetColourData().GetColour());
}

// A swatch: an empty text the dialog paints over, hidden so that the dialog's paint
// shows through, but keeping its place in the layout.
void addswatch(wxWindow* parent, wxSizer* cell, int id)
{
  auto* s = new wxStaticText(parent, id, wxString(), wxDefaultPosition, kSwatch);
  cell->Add(s, 0, wxRESERVE_SPACE_EVEN_IF_HIDDEN | wxEXPAND);
  s->Hide();
}

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(Cpalcols, Validialog)
  EVT_RADIOBUTTON(wxID_ANY, Cpalcols::OnRadio)
  EVT_BUTTON(Cpalcols::kIdCustom,     Cpalcols::OnCustom)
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
  custom = sb.pickcolor;
  if (!Create(parent, "Select Color", "STR_COLORS")) return false;
  CreateControls();
  radios[selection]->SetValue(true);
  if (ShowModalWithDefault() != kIdOk) return false;
  sb.pickcolor = chosencolor(selection, custom);
  return true;
}

void Cpalcols::CreateControls()
{
  // The custom radio opens the group, the palette's radios follow in it.
  radios[0] = new wxRadioButton(this, kIdRadio, wxs(colorlabel(custom)), wxDefaultPosition, wxDefaultSize,
                                wxRB_GROUP);
  auto* grid = new wxGridSizer(kColumns, kControlBorder, 2 * kControlBorder);
  for (int k = 1; k <= kPaletteEntries; k++) {
    auto* cell = new wxBoxSizer(wxVERTICAL);
    addswatch(this, cell, kIdCustom + k);
    radios[k] = new wxRadioButton(this, kIdRadio + k, wxs(colorlabel(palettecolor(k))));
    cell->Add(radios[k], 0, wxTOP, kTightBorder);
    grid->Add(cell, 0, wxEXPAND);
  }
  auto* palette = new wxBoxSizer(wxVERTICAL);
  palette->Add(new wxStaticText(this, kIdBlank, " "), 0);
  palette->Add(new wxStaticText(this, kIdPaletteText, "Colors in current VORIX palette"), 0, wxBOTTOM,
               2 * kControlBorder);
  palette->Add(grid, 0);

  auto* customcol = new wxBoxSizer(wxVERTICAL);
  customcol->AddStretchSpacer(1);
  addswatch(this, customcol, kIdCustomBox);
  customcol->Add(radios[0], 0, wxTOP, kTightBorder);
  customcol->Add(new wxButton(this, kIdCustom, "Custom"), 0, wxTOP | wxEXPAND, 2 * kControlBorder);

  auto* body = new wxBoxSizer(wxHORIZONTAL);
  body->Add(palette, 0);
  body->AddSpacer(6 * kControlBorder);
  body->Add(customcol, 0, wxEXPAND);
  LayoutDialog(body);
}

void Cpalcols::OnRadio(wxCommandEvent& event)
{
  int now = event.GetId() - kIdRadio;
  if (now < 0 || now > kPaletteEntries) return;
  radios[selection]->SetValue(false);
  radios[now]->SetValue(true);
  selection = now;
}

void Cpalcols::OnCustom(wxCommandEvent&)
{
  qd::RGBColor in = qdrgb(custom);
  qd::RGBColor out = in;
  GetColor(this, "Custom color", in, out);
  custom = rgb16pack(out.red, out.green, out.blue);
  SetChildLabel(kIdRadio, colorlabel(custom).c_str());
  GetSizer()->SetSizeHints(this);  // the new label may be wider
  Refresh();
}

void Cpalcols::OnPaint(wxPaintEvent&)
{
  wxPaintDC dc(this);
  for (int k = 1; k <= kPaletteEntries; k++) {
    int c = palettecolor(k);
    PaintColourSwatch(dc, this, rgbcomp(c, 0), rgbcomp(c, 1), rgbcomp(c, 2), kIdCustom + k);
  }
  PaintColourSwatch(dc, this, rgbcomp(custom, 0), rgbcomp(custom, 1), rgbcomp(custom, 2), kIdCustomBox);
}

}  // namespace vx
