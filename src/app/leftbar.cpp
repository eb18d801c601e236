#include "app/leftbar.h"

#include <cmath>
#include <cstdio>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/graxframe.h"
#include "app/ids.h"
#include "app/shell.h"
#include "core/crystal_block.h"
#include "core/modes.h"
#include "core/state_block.h"

namespace vx {

namespace {

// Bar geometry (pixels): width, and the two columns of rotation buttons.
constexpr int kW = 94;
constexpr int kCtlX = 6, kCtlW = kW - 14;
constexpr int kColA = kW / 2 - 32, kColB = kW / 2;
constexpr int kButton = 32;

// The draw-mode choice lists the modes 0..3 and then the anaglyph (mode 4 has no item).
constexpr int kAnaglyphChoice = 4;

const char* const kAxisNames[3] = {"a", "b", "c"};

wxPoint pt(double x, double y) { return wxPoint(nearest(x), nearest(y)); }

}  // namespace

wxBEGIN_EVENT_TABLE(DBLPanel, wxPanel)
  EVT_LEFT_DOWN(DBLPanel::OnLeftDown)
  EVT_PAINT(DBLPanel::OnPaint)
  EVT_CHECKBOX(id::BarAuto, DBLPanel::OnAutoCheck)
wxEND_EVENT_TABLE()

wxBitmap PatternBitmap(int image)
{
  wxBitmap bmp(kButton - 8, kButton - 8);
  wxMemoryDC dc(bmp);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  dc.SetPen(wxPen(*wxBLACK, 2));
  dc.SetBrush(*wxBLACK_BRUSH);
  const int c = (kButton - 8) / 2;
  auto head = [&dc](wxPoint tip, wxPoint a, wxPoint b) {
    wxPoint p[3] = {tip, a, b};
    dc.DrawPolygon(3, p);
  };
  switch (image) {
    case 11:  // clockwise
    case 12:  // anticlockwise
      dc.SetBrush(*wxTRANSPARENT_BRUSH);
      dc.DrawEllipticArc(c - 8, c - 8, 16, 16, 120, 420 - 60);
      dc.SetBrush(*wxBLACK_BRUSH);
      if (image == 11)
        head(wxPoint(c + 8, c + 4), wxPoint(c + 4, c - 2), wxPoint(c + 11, c - 1));
      else
        head(wxPoint(c - 8, c + 4), wxPoint(c - 4, c - 2), wxPoint(c - 11, c - 1));
      break;
    case 13:
      dc.DrawLine(c, c + 9, c, c - 4);
      head(wxPoint(c, c - 10), wxPoint(c - 5, c - 3), wxPoint(c + 5, c - 3));
      break;
    case 14:
      dc.DrawLine(c, c - 9, c, c + 4);
      head(wxPoint(c, c + 10), wxPoint(c - 5, c + 3), wxPoint(c + 5, c + 3));
      break;
    case 15:
      dc.DrawLine(c + 9, c, c - 4, c);
      head(wxPoint(c - 10, c), wxPoint(c - 3, c - 5), wxPoint(c - 3, c + 5));
      break;
    default:
      dc.DrawLine(c - 9, c, c + 4, c);
      head(wxPoint(c + 10, c), wxPoint(c + 3, c - 5), wxPoint(c + 3, c + 5));
      break;
  }
  dc.SelectObject(wxNullBitmap);
  return bmp;
}

DBLPanel::DBLPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style, "panel")
{
  shell.indcentre = kW * 0.5;
  shell.indlen = kW * 0.5 * 0.7;
  shell.indrect[0] = shell.indrect[1] = 0;
  shell.indrect[2] = shell.indrect[3] = kW;

  const int images[6] = {12, 11, 14, 13, 16, 15};
  for (int k = 0; k < 6; k++)
    new wxBitmapButton(this, id::BarRot1 + k, PatternBitmap(images[k]),
                       wxPoint(k % 2 ? kColB : kColA, 98 + 32 * (k / 2)), wxSize(kButton, kButton));
  char text[32];
  std::snprintf(text, sizeof text, "%7.2f", cb.rotinc);
  angleField = new wxTextCtrl(this, id::BarAngle, text, wxPoint(kCtlX, 200), wxSize(44, 22));
  angleField->SetMaxLength(12);
  new wxStaticText(this, wxID_ANY, "Deg.", wxPoint(54, 200), wxSize(-1, 18));
  autoBox = new wxCheckBox(this, id::BarAuto, "Auto", wxPoint(kCtlX, 224), wxSize(kCtlW, 20));
  autoBox->SetValue(sb.autoreplot != 0);
  const struct {
    int id;
    const char* label;
    int y;
  } buttons[] = {{id::BarReplot, "Replot", 246}, {id::BarCalculate, "Calculate", 274}, {id::BarOpen, "Open", 302},
                 {id::BarSave, "Save", 330},     {id::BarSaveAs, "Saveas", 358},      {id::BarPrint, "Print", 386}};
  for (const auto& b : buttons) new wxButton(this, b.id, b.label, wxPoint(kCtlX, b.y), wxSize(kCtlW, 20));
  new wxStaticText(this, id::BarCaption, "Model Mode", wxPoint(kCtlX, 409), wxSize(kCtlW, -1), wxALIGN_CENTRE_HORIZONTAL);
  const wxString models[] = {"Standard", "Stereonet", "Sector Zones"};
  modelChoice = new wxChoice(this, id::BarModel, wxPoint(kCtlX, 427), wxSize(kCtlW, 20), 3, models);
  new wxStaticText(this, id::BarCaption, "Drawing Mode", wxPoint(kCtlX, 455));
  const wxString draws[] = {"2D Single", "2D Stereo Pair", "OGL Single", "OGL Stereo Pair", "Anaglyph"};
  drawChoice = new wxChoice(this, id::BarDraw, wxPoint(kCtlX, 475), wxSize(kCtlW, 20), 5, draws);
  new wxStaticText(this, id::BarCaption, "Cryst-Cartes", wxPoint(kCtlX, 503), wxSize(kCtlW, -1), wxALIGN_CENTRE_HORIZONTAL);
  const wxString carts[] = {"Crystal", "Cartesian"};
  cartChoice = new wxChoice(this, id::BarCart, wxPoint(kCtlX, 524), wxSize(kCtlW, 20), 2, carts);
  fullscreenButton = new wxButton(this, id::BarFullScreen, "Fullscreen", wxPoint(kCtlX, 552), wxSize(kCtlW, 20));
  new wxButton(this, id::BarHelp, "Help", wxPoint(kCtlX, 580), wxSize(kCtlW, 20));
  ShowModes();
  if (sb.cursors[kCurNormal]) SetCursor(*sb.cursors[kCurNormal]);
  thinPen = wxPen(*wxBLACK, 1, wxPENSTYLE_SOLID);
  thickPen = wxPen(*wxBLACK, 2, wxPENSTYLE_SOLID);
}

int DrawModeOfChoice(int item) { return item == kAnaglyphChoice ? kDrawAnaglyph : item; }

void DBLPanel::ShowModes()
{
  if (cb.modelmode >= kModelStandard && cb.modelmode <= kModelSection) modelChoice->SetSelection(cb.modelmode);
  int d = sb.drawmode == kDrawAnaglyph ? kAnaglyphChoice : sb.drawmode;
  if (d >= kDraw2D && d <= kAnaglyphChoice) drawChoice->SetSelection(d);
  cartChoice->SetSelection(cb.cartmode ? 1 : 0);
}

void DBLPanel::OnLeftDown(wxMouseEvent&) {}

void DBLPanel::OnAutoCheck(wxCommandEvent& event) { sb.autoreplot = event.IsChecked() ? 1 : 0; }

void DBLPanel::OnPaint(wxPaintEvent&)
{
  wxPaintDC dc(this);
  if (sb.calcstate < 2) return;
  SetIndicatorAxes();
  dc.SetPen(*wxLIGHT_GREY_PEN);
  dc.SetBrush(*wxLIGHT_GREY_BRUSH);
  dc.DrawRectangle(shell.indrect[0], shell.indrect[1], shell.indrect[2], shell.indrect[3]);
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  if (sb.dlgfont) dc.SetFont(*sb.dlgfont);
  const double C = shell.indcentre, s = shell.indscale;
  for (int i = 0; i < 3; i++) {
    double h = shell.indaxes[3 * i + 1], u = shell.indaxes[3 * i + 2];
    int tx = nearest(C + s * h), ty = nearest(C - s * u);
    double t = s * 8.0 / C;
    dc.DrawText(kAxisNames[i], tx + nearest(t * h - 4) + 2, ty + nearest(-8 - t * u) + 2);
  }
  const wxPoint centre = pt(C, C);
  for (int i = 0; i < 3; i++) {
    double d = shell.indaxes[3 * i], h = shell.indaxes[3 * i + 1], u = shell.indaxes[3 * i + 2];
    bool front = d > -sb.eps;
    dc.SetPen(front ? thinPen : thickPen);
    dc.DrawLine(pt(C - s * h, C + s * u), centre);
    dc.SetPen(front ? thickPen : thinPen);
    dc.DrawLine(centre, pt(C + s * h, C - s * u));
  }
  int sys = cb.xtlsys(1);
  if (cb.rhombax(1) == 0 && (sys == 4 || sys == 6)) {
    double h = shell.indaxes[1] + shell.indaxes[4], u = shell.indaxes[2] + shell.indaxes[5];
    dc.SetPen(thinPen);
    dc.DrawLine(pt(C - s * h, C + s * u), pt(C + s * h, C - s * u));
  }
}

}  // namespace vx
