#include "app/dcport.h"

#include <algorithm>
#include <vector>

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dcmemory.h>
#include <wx/dcprint.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/pen.h>

#include "dialogs/base/wxutil.h"
#include "platform/fontmap.h"
#include "platform/qd_polyloops.h"
#include "platform/qd_raster.h"

namespace vx {

namespace {

constexpr double kPointsPerInch = 72.0;

wxColour colourof(const qd::RGBColor& c) { return MakeWxColour(c); }

bool solid(const qd::Pattern& p) { return p == qd::patblack; }

// Logical units per inch in which the DC sizes its fonts: a text size of n port units
// is asked of it as a font of n x 72 / that points. The port's own resolution, except
// on a printer's DC: wxWidgets makes it size a font as the screen shows it, in the
// screen's pixels per inch whatever the page's scale (on a screen of 96 pixels per
// inch a font of 10 points prints at 13.3 points).
double fontunits(const wxDC& dc, double dpi)
{
  if (!dc.IsKindOf(wxCLASSINFO(wxPrinterDC))) return dpi;
  const int ppi = wxGetDisplayPPI().y;
  return ppi > 0 ? ppi : dpi;
}

// Share of the set bits of a pattern: how much of the foreground colour it shows.
double coverage(const qd::Pattern& p)
{
  int bits = 0;
  for (std::uint8_t row : p.bits)
    for (int b = 0; b < 8; b++) bits += (row >> b) & 1;
  return bits / 64.0;
}

wxRasterOperationMode rop(qd::PenMode m)
{
  switch (m) {
    case qd::PenMode::addOver: return wxOR;
    case qd::PenMode::adMin: return wxAND;
    default: return wxCOPY;
  }
}

}  // namespace

DcPort::DcPort(wxDC& dc, wxPoint base, double dpi) : dc_(dc), base_(base), dpi_(dpi > 0 ? dpi : kPointsPerInch)
{
  dc_.SetLogicalOrigin(-base_.x, -base_.y);
  dc_.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  applyfont();
}

DcPort::~DcPort()
{
  dc_.DestroyClippingRegion();
  setrop(wxCOPY);
}

// Only a change reaches the DC: PostScript DCs know no other function than copy.
void DcPort::setrop(int mode)
{
  if (mode == rop_) return;
  rop_ = mode;
  dc_.SetLogicalFunction(static_cast<wxRasterOperationMode>(mode));
}

void DcPort::setorigin(int h, int v)
{
  // Local (h, v) at the port's corner: logical coordinates shift by the same amount.
  origin_ = {h, v};
  dc_.SetLogicalOrigin(h - base_.x, v - base_.y);
  // The DC fixes its clip on the device when it is set: set again, the clip keeps
  // its local coordinates and moves with the drawing.
  if (clipped_) applyclip();
}

void DcPort::cliprect(const qd::Rect& r)
{
  clip_ = r;
  clipped_ = true;
  applyclip();
}

void DcPort::applyclip()
{
  dc_.DestroyClippingRegion();
  dc_.SetClippingRegion(clip_.left, clip_.top, std::max(0, clip_.right - clip_.left),
                        std::max(0, clip_.bottom - clip_.top));
}

void DcPort::pensize(int width, int height) { penw_ = std::max(1, std::max(width, height)); }

void DcPort::penmode(qd::PenMode mode)
{
  mode_ = mode;
  setrop(rop(mode));
}

void DcPort::penpat(const qd::Pattern& pat) { pat_ = pat; }
void DcPort::rgbforecolor(qd::RGBColor c) { fore_ = c; }
void DcPort::rgbbackcolor(qd::RGBColor c) { back_ = c; }

// A pattern as an 8x8 stipple in the foreground and background colours.
wxBrush DcPort::brushof(const qd::Pattern& pat) const
{
  if (solid(pat)) return wxBrush(colourof(fore_));
  if (pat == qd::patwhite) return wxBrush(colourof(back_));
  wxImage img(8, 8);
  for (int y = 0; y < 8; y++)
    for (int x = 0; x < 8; x++) {
      const qd::RGBColor& c = (pat.bits[y] >> (7 - x)) & 1 ? fore_ : back_;
      img.SetRGB(x, y, static_cast<unsigned char>(c.red >> 8), static_cast<unsigned char>(c.green >> 8),
                 static_cast<unsigned char>(c.blue >> 8));
    }
  return wxBrush(wxBitmap(img));
}

// The pen of lines: the foreground colour, or for a patterned pen the mix of
// foreground and background the pattern shows.
void DcPort::setpenfor(bool outline)
{
  qd::RGBColor c = fore_;
  if (!solid(pat_)) {
    const double f = coverage(pat_);
    auto mix = [f](std::uint16_t a, std::uint16_t b) {
      return static_cast<std::uint16_t>(f * a + (1 - f) * b + 0.5);
    };
    c = {mix(fore_.red, back_.red), mix(fore_.green, back_.green), mix(fore_.blue, back_.blue)};
  }
  dc_.SetPen(wxPen(colourof(c), penw_));
  dc_.SetBrush(outline ? *wxTRANSPARENT_BRUSH : brushof(pat_));
}

void DcPort::moveto(int h, int v) { pen_ = {h, v}; }

void DcPort::lineto(int h, int v)
{
  setpenfor(true);
  // The pen hangs below and to the right of the path; both ends are drawn.
  const int off = penw_ / 2;
  dc_.DrawLine(pen_.h + off, pen_.v + off, h + off, v + off);
  dc_.DrawPoint(h + off, v + off);
  pen_ = {h, v};
}

void DcPort::frameoval(const qd::Rect& r)
{
  setpenfor(true);
  const int off = penw_ / 2;
  dc_.DrawEllipse(r.left + off, r.top + off, r.right - r.left - penw_ + 1, r.bottom - r.top - penw_ + 1);
}

void DcPort::paintrect(const qd::Rect& r)
{
  dc_.SetPen(*wxTRANSPARENT_PEN);
  dc_.SetBrush(brushof(pat_));
  dc_.DrawRectangle(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void DcPort::eraserect(const qd::Rect& r)
{
  const int mode = rop_;
  setrop(wxCOPY);
  dc_.SetPen(*wxTRANSPARENT_PEN);
  dc_.SetBrush(wxBrush(colourof(back_)));
  dc_.DrawRectangle(r.left, r.top, r.right - r.left, r.bottom - r.top);
  setrop(mode);
}

void DcPort::paintpoly(const qd::Point* pts, int n)
{
  if (n < 2) return;
  std::vector<wxPoint> p(static_cast<std::size_t>(n));
  for (int i = 0; i < n; i++) p[static_cast<std::size_t>(i)] = {pts[i].h, pts[i].v};
  dc_.SetPen(*wxTRANSPARENT_PEN);
  dc_.SetBrush(brushof(pat_));
  dc_.DrawPolygon(n, p.data());
}

void DcPort::fillpoly(const qd::Point* pts, int n, const qd::Pattern& pat)
{
  const qd::Pattern saved = pat_;
  const int mode = rop_;
  setrop(wxCOPY);
  pat_ = pat;
  paintpoly(pts, n);
  pat_ = saved;
  setrop(mode);
}

// The loops as single outlines, each drawn as a polygon of its own. A DC's polygon of
// several polygons is no help: the printer's DC of the toolkit draws it as one polygon
// with the polygons joined through their first points, edges that its PostScript or
// PDF then paints as lines across whatever lies between the pieces.
void DcPort::paintpolys(const qd::Point* pts, const int* counts, int nloops)
{
  const std::vector<std::vector<qd::Point>> outlines = qd::outlinesof(pts, counts, nloops);
  if (outlines.empty()) return;
  dc_.SetPen(*wxTRANSPARENT_PEN);
  dc_.SetBrush(brushof(pat_));
  for (const std::vector<qd::Point>& o : outlines) {
    std::vector<wxPoint> p;
    for (const qd::Point& q : o) p.emplace_back(q.h, q.v);
    dc_.DrawPolygon(static_cast<int>(p.size()), p.data());
  }
}

void DcPort::fillpolys(const qd::Point* pts, const int* counts, int nloops, const qd::Pattern& pat)
{
  const qd::Pattern saved = pat_;
  const int mode = rop_;
  setrop(wxCOPY);
  pat_ = pat;
  paintpolys(pts, counts, nloops);
  pat_ = saved;
  setrop(mode);
}

void DcPort::applyfont()
{
  // The size is in the port's units: points at the port's resolution.
  const double points = std::max(1.0, size_ * kPointsPerInch / fontunits(dc_, dpi_));
  wxFontInfo info(points);
  info.FaceName(wxs(qd::mapfont(font_.c_str())));
  if (face_ & qd::facebold) info.Bold();
  if (face_ & qd::faceitalic) info.Italic();
  dc_.SetFont(wxFont(info));
}

void DcPort::textfont(const char* name)
{
  font_ = name ? name : "";
  applyfont();
}

void DcPort::textsize(int points)
{
  size_ = points;
  applyfont();
}

void DcPort::textface(int face)
{
  face_ = face;
  applyfont();
}

void DcPort::drawstring(const char* text)
{
  if (!text || !*text) return;
  const wxString s = wxs(text);
  wxCoord w = 0, h = 0, descent = 0;
  dc_.GetTextExtent(s, &w, &h, &descent);
  dc_.SetTextForeground(colourof(fore_));
  dc_.DrawText(s, pen_.h, pen_.v - (h - descent));  // the base line at the pen
  pen_.h += w;
}

int DcPort::stringwidth(const char* text)
{
  if (!text || !*text) return 0;
  wxCoord w = 0, h = 0;
  dc_.GetTextExtent(wxs(text), &w, &h);
  return w;
}

qd::FontInfo DcPort::getfontinfo()
{
  wxCoord w = 0, h = 0, descent = 0, leading = 0;
  dc_.GetTextExtent("QXkmmjj", &w, &h, &descent, &leading);
  return {h - descent, descent, dc_.GetCharWidth(), leading};
}

void DcPort::copybits(const qd::Raster& source, const qd::Rect& src, const qd::Rect& dst)
{
  const int w = std::min(src.right, source.width()) - std::max(src.left, 0);
  const int h = std::min(src.bottom, source.height()) - std::max(src.top, 0);
  if (w <= 0 || h <= 0 || dst.right <= dst.left || dst.bottom <= dst.top) return;
  wxImage img(w, h);
  unsigned char* px = img.GetData();
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      const std::uint32_t c = source.rgb(src.left + x, src.top + y);
      *px++ = static_cast<unsigned char>(c >> 16);
      *px++ = static_cast<unsigned char>(c >> 8);
      *px++ = static_cast<unsigned char>(c);
    }
  const int dw = dst.right - dst.left, dh = dst.bottom - dst.top;
  if (dw != w || dh != h) img.Rescale(dw, dh, wxIMAGE_QUALITY_NEAREST);
  dc_.DrawBitmap(wxBitmap(img), dst.left, dst.top, false);
}

}  // namespace vx
