#include "app/leftbar.h"

#include <cmath>
#include <cstdio>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/glview.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/shellstate.h"
#include "core/crystal_block.h"
#include "core/modes.h"
#include "core/state_block.h"

namespace vx {

namespace {

// Bar geometry (pixels): the least width (and the indicator's side), the rotation
// buttons' side, the space around the controls.
constexpr int kW = 94;
constexpr int kButton = 32;  // the buttons' pictures are kButton - 8 square
constexpr int kGap = 4;

// The draw-mode choice lists the modes 0..3 and then the anaglyph (mode 4 has no item).
constexpr int kAnaglyphChoice = 4;

// Whether the graphics window frame shows a picture: the kept drawing, or the OpenGL
// canvas drawing straight into the window.
bool showspicture(const wxWindow* frame)
{
  const auto* g = dynamic_cast<const GraxFrame*>(frame);
  return g && (g->keptbitmap || (g->glview && g->glview->IsShown()));
}

const char* const kAxisNames[3] = {"a", "b", "c"};

wxPoint pt(double x, double y) { return wxPoint(nearest(x), nearest(y)); }

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(DBLPanel, wxPanel)
  EVT_LEFT_DOWN(DBLPanel::OnLeftDown)
  EVT_PAINT(DBLPanel::OnPaint)
  EVT_CHECKBOX(id::BarAuto, DBLPanel::OnAutoCheck)
wxEND_EVENT_TABLE()
// clang-format on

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
    case 16:
      dc.DrawLine(c - 9, c, c + 4, c);
      head(wxPoint(c + 10, c), wxPoint(c + 3, c - 5), wxPoint(c + 3, c + 5));
      break;
    case 17:  // shrink: a square with an arrow at each corner pointing to the middle
    case 18:  // enlarge: a small square with arrows pointing out of its corners
      dc.SetBrush(*wxTRANSPARENT_BRUSH);
      if (image == 17)
        dc.DrawRectangle(c - 3, c - 3, 7, 7);
      else
        dc.DrawRectangle(c - 4, c - 4, 8, 8);
      dc.SetBrush(*wxBLACK_BRUSH);
      for (int sx : {-1, 1})
        for (int sy : {-1, 1}) {
          // From `from` to the tip, along the diagonal of the corner (sx, sy).
          const int from = image == 17 ? 11 : 5, tip = image == 17 ? 5 : 11, leg = 5;
          const int d = image == 17 ? -1 : 1;  // the arrow's direction, outwards
          dc.DrawLine(c + sx * from, c + sy * from, c + sx * (tip - d * 1), c + sy * (tip - d * 1));
          // The head: its two legs run back along the row and the column of the tip.
          wxPoint t(c + sx * tip, c + sy * tip);
          head(t, wxPoint(t.x - d * sx * leg, t.y), wxPoint(t.x, t.y - d * sy * leg));
        }
      break;
    default:  // no such image: the button stays blank
      break;
  }
  dc.SelectObject(wxNullBitmap);
  return bmp;
}

DBLPanel::DBLPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style, "panel")
{
  // One column: the orientation indicator (painted, kW high), the rotation buttons two
  // by two, the angle field with its unit, Auto, the command buttons, the three mode
  // choices under their captions, Fullscreen and Help. Each control takes its natural
  // size, so that no label is cut; the bar is as wide as its widest control.
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->AddSpacer(kW + kGap);
  auto* rotate = new wxGridSizer(2, 0, 0);
  const int images[6] = {12, 11, 14, 13, 16, 15};
  for (int k = 0; k < 6; k++)
    rotate->Add(new wxBitmapButton(this, id::BarRot1 + k, PatternBitmap(images[k])));
  column->Add(rotate, 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, kGap);
  char text[32];
  std::snprintf(text, sizeof text, "%7.2f", cb.rotinc);
  angleField = new wxTextCtrl(this, id::BarAngle, text);
  angleField->SetMaxLength(12);
  auto* angle = new wxBoxSizer(wxHORIZONTAL);
  angle->Add(angleField, 0, wxALIGN_CENTRE_VERTICAL);
  angle->Add(new wxStaticText(this, wxID_ANY, "Deg."), 0, wxALIGN_CENTRE_VERTICAL | wxLEFT, kGap);
  column->Add(angle, 0, wxLEFT | wxRIGHT, kGap);
  autoBox = new wxCheckBox(this, id::BarAuto, "Auto");
  autoBox->SetValue(sb.autoreplot != 0);
  column->Add(autoBox, 0, wxALL, kGap);
  const struct {
    int id;
    const char* label;
  } buttons[] = {{id::BarReplot, "Replot"}, {id::BarCalculate, "Calculate"}, {id::BarOpen, "Open"},
                 {id::BarSave, "Save"},     {id::BarSaveAs, "Saveas"},       {id::BarPrint, "Print"}};
  for (const auto& b : buttons) column->Add(new wxButton(this, b.id, b.label), 0, wxEXPAND | wxLEFT | wxRIGHT, kGap);
  auto choice = [this, column](const char* caption, int cid, std::initializer_list<wxString> items) {
    column->Add(new wxStaticText(this, id::BarCaption, caption, wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL),
                0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, kGap);
    auto* c = new wxChoice(this, cid, wxDefaultPosition, wxDefaultSize, static_cast<int>(items.size()), items.begin());
    column->Add(c, 0, wxEXPAND | wxLEFT | wxRIGHT, kGap);
    return c;
  };
  modelChoice = choice("Model Mode", id::BarModel, {"Standard", "Stereonet", "Sector Zones"});
  drawChoice = choice("Drawing Mode", id::BarDraw, {"2D Single", "2D Stereo Pair", "OGL Single", "OGL Stereo Pair", "Anaglyph"});
  cartChoice = choice("Cryst-Cartes", id::BarCart, {"Crystal", "Cartesian"});
  column->AddSpacer(kGap);
  fullscreenButton = new wxButton(this, id::BarFullScreen, "Fullscreen");
  column->Add(fullscreenButton, 0, wxEXPAND | wxLEFT | wxRIGHT, kGap);
  column->Add(new wxButton(this, id::BarHelp, "Help"), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, kGap);
  SetSizer(column);
  column->SetMinSize(wxSize(kW, -1));
  SetInitialSize(ClientToWindowSize(column->GetMinSize()));  // the border outside
  shell.indcentre = kW * 0.5;
  shell.indlen = kW * 0.5 * 0.7;
  shell.indrect[0] = shell.indrect[1] = 0;
  shell.indrect[2] = shell.indrect[3] = kW;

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
  ShowCartMode();
}

void DBLPanel::ShowCartMode() { cartChoice->SetSelection(cb.cartmode ? 1 : 0); }

wxString DBLPanel::AngleText() const { return angleField->GetValue(); }

void DBLPanel::FreezeAngleField() { angleField->Freeze(); }

void DBLPanel::ThawAngleField()
{
  if (angleField->IsFrozen()) angleField->Thaw();
}

void DBLPanel::OnLeftDown(wxMouseEvent&) {}

void DBLPanel::OnAutoCheck(wxCommandEvent& event) { sb.autoreplot = event.IsChecked() ? 1 : 0; }

void DBLPanel::OnPaint(wxPaintEvent&)
{
  wxPaintDC dc(this);
  // Without a calculated crystal the indicator is drawn only while the graphics window
  // still shows the last picture: New and Import ask "calculate now ?" with the new data
  // set, not yet calculated, behind the question, and the picture and its axes stay
  // until the answer.
  if (sb.calcstate < 2 && !showspicture(GetParent())) return;
  if (sb.calcstate >= 2) SetIndicatorAxes();
  // The indicator: the bar's width, kW high, the axes about the middle of a kW square.
  shell.indrect[2] = GetClientSize().x;
  const int indicatorx = (shell.indrect[2] - kW) / 2;
  dc.SetPen(*wxLIGHT_GREY_PEN);
  dc.SetBrush(*wxLIGHT_GREY_BRUSH);
  dc.DrawRectangle(shell.indrect[0], shell.indrect[1], shell.indrect[2], shell.indrect[3]);
  dc.SetDeviceOrigin(indicatorx, 0);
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
