#include "app/dcport.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dcmemory.h>
#include <wx/dcprint.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/gtk/print.h>
#include <wx/image.h>
#include <wx/pen.h>

#include <cairo.h>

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

// An image of w x h pixels, each 0xRRGGBB as pixel(x, y) gives it; null when cairo
// cannot make it.
template <class Pixel>
cairo_surface_t* rgbsurface(int w, int h, Pixel pixel)
{
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(image);
    return nullptr;
  }
  cairo_surface_flush(image);
  unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  for (int y = 0; y < h; y++) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < w; x++) row[x] = pixel(x, y);
  }
  cairo_surface_mark_dirty(image);
  return image;
}

// A rectangle as the outline DcPort::printerfill takes.
std::vector<std::vector<wxPoint>> outlineof(const qd::Rect& r)
{
  return {{{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}}};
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
  if (printerfill(outlineof(r))) return;
  dc_.SetPen(*wxTRANSPARENT_PEN);
  dc_.SetBrush(brushof(pat_));
  dc_.DrawRectangle(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void DcPort::eraserect(const qd::Rect& r)
{
  const int mode = rop_;
  setrop(wxCOPY);
  const qd::Pattern saved = pat_;
  pat_ = qd::patwhite;  // the background colour
  const bool printed = printerfill(outlineof(r));
  pat_ = saved;
  if (!printed) {
    dc_.SetPen(*wxTRANSPARENT_PEN);
    dc_.SetBrush(wxBrush(colourof(back_)));
    dc_.DrawRectangle(r.left, r.top, r.right - r.left, r.bottom - r.top);
  }
  setrop(mode);
}

void DcPort::paintpoly(const qd::Point* pts, int n)
{
  if (n < 2) return;
  std::vector<std::vector<wxPoint>> p(1, std::vector<wxPoint>(static_cast<std::size_t>(n)));
  for (int i = 0; i < n; i++) p[0][static_cast<std::size_t>(i)] = {pts[i].h, pts[i].v};
  filloutlines(p);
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
  std::vector<std::vector<wxPoint>> p;
  for (const std::vector<qd::Point>& o : outlines) {
    p.emplace_back();
    for (const qd::Point& q : o) p.back().emplace_back(q.h, q.v);
  }
  filloutlines(p);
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

cairo_t* DcPort::printercontext() const
{
  auto* printer = dynamic_cast<wxGtkPrinterDCImpl*>(dc_.GetImpl());
  return printer ? static_cast<cairo_t*>(printer->GetCairoContext()) : nullptr;
}

// The toolkit's printer DC fills with a stipple brush in the brush's colour alone (a
// pattern of black and white came out black), and drew some solid fills in a colour
// it took to be set already (a black face came out white). There every fill is made
// on the DC's Cairo context: the outlines (logical units) each filled as a polygon of
// its own, in the foreground colour, the background colour or the pattern in both, a
// bit of the pattern a logical unit of the port, its rows counted from the DC's
// logical (0, 0). False where the DC is another.
bool DcPort::printerfill(const std::vector<std::vector<wxPoint>>& outlines)
{
  cairo_t* cr = printercontext();
  if (!cr) return false;
  auto rgb = [](const qd::RGBColor& c) {
    return (std::uint32_t{c.red} >> 8) << 16 | (std::uint32_t{c.green} >> 8) << 8 | std::uint32_t{c.blue} >> 8;
  };
  cairo_pattern_t* source = nullptr;
  if (solid(pat_) || pat_ == qd::patwhite) {
    const qd::RGBColor& c = solid(pat_) ? fore_ : back_;
    source = cairo_pattern_create_rgb(c.red / 65535.0, c.green / 65535.0, c.blue / 65535.0);
  } else {
    constexpr int kSide = 8;  // a pattern's rows and columns
    cairo_surface_t* tile = rgbsurface(
        kSide, kSide, [&](int x, int y) { return rgb((pat_.bits[y] >> (kSide - 1 - x)) & 1 ? fore_ : back_); });
    if (!tile) return false;
    // A logical unit in the DC's device units, and where its logical (0, 0) lies.
    constexpr int kUnits = 1 << 16;
    const double sx = static_cast<double>(dc_.LogicalToDeviceXRel(kUnits)) / kUnits;
    const double sy = static_cast<double>(dc_.LogicalToDeviceYRel(kUnits)) / kUnits;
    source = cairo_pattern_create_for_surface(tile);
    cairo_surface_destroy(tile);
    cairo_matrix_t m;
    cairo_matrix_init_scale(&m, 1 / sx, 1 / sy);
    cairo_matrix_translate(&m, -dc_.LogicalToDeviceX(0), -dc_.LogicalToDeviceY(0));
    cairo_pattern_set_matrix(source, &m);
    cairo_pattern_set_filter(source, CAIRO_FILTER_NEAREST);
    cairo_pattern_set_extend(source, CAIRO_EXTEND_REPEAT);
  }
  cairo_save(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_set_source(cr, source);
  for (const std::vector<wxPoint>& o : outlines) {
    if (o.size() < 2) continue;
    cairo_new_path(cr);
    cairo_move_to(cr, dc_.LogicalToDeviceX(o[0].x), dc_.LogicalToDeviceY(o[0].y));
    for (std::size_t i = 1; i < o.size(); i++)
      cairo_line_to(cr, dc_.LogicalToDeviceX(o[i].x), dc_.LogicalToDeviceY(o[i].y));
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  cairo_pattern_destroy(source);
  return true;
}

// The outlines (logical units) filled with the current pattern: a polygon each.
void DcPort::filloutlines(const std::vector<std::vector<wxPoint>>& outlines)
{
  if (printerfill(outlines)) return;
  dc_.SetPen(*wxTRANSPARENT_PEN);
  dc_.SetBrush(brushof(pat_));
  for (const std::vector<wxPoint>& o : outlines)
    if (o.size() >= 2) dc_.DrawPolygon(static_cast<int>(o.size()), o.data());
}

// The toolkit's printer DC draws a bitmap as a picture clipped to its box rounded to
// whole points (its document rounds the box of an image drawn without smoothing so):
// bands of the page whose edges fall between points leave a strip of paper up to half
// a point high between them, or lose as much of their rows. On the DC's Cairo context
// the band is drawn a point further right and down, its last column and row repeated
// there, for the box rounded to reach the band's edge; the bands and strips that
// follow, drawn over it, meet it without a gap.
bool DcPort::copytoprinter(const qd::Raster& source, const qd::Rect& src, const qd::Rect& dst)
{
  cairo_t* cr = printercontext();
  if (!cr) return false;
  const int w = std::min(src.right, source.width()) - std::max(src.left, 0);
  const int h = std::min(src.bottom, source.height()) - std::max(src.top, 0);
  // The band's corners in the DC's device units, where the DC places its own drawing.
  const double x0 = dc_.LogicalToDeviceX(dst.left), y0 = dc_.LogicalToDeviceY(dst.top);
  const double x1 = dc_.LogicalToDeviceX(dst.right), y1 = dc_.LogicalToDeviceY(dst.bottom);
  if (w <= 0 || h <= 0 || x1 == x0 || y1 == y0) return true;  // nothing to draw
  cairo_surface_t* image = rgbsurface(
      w, h, [&](int x, int y) { return source.rgb(std::max(src.left, 0) + x, std::max(src.top, 0) + y) & 0xFFFFFFu; });
  if (!image) return false;
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(image);
  cairo_matrix_t m;
  cairo_matrix_init_scale(&m, w / (x1 - x0), h / (y1 - y0));
  cairo_matrix_translate(&m, -x0, -y0);
  cairo_pattern_set_matrix(pattern, &m);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  // A point of the page (of the context's device, whose units are points) in the DC's
  // device units, whatever way the page is turned.
  double px = 1, py = 0;
  cairo_device_to_user_distance(cr, &px, &py);
  const double point = std::hypot(px, py);
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);  // the band is opaque: copied as it is
  cairo_set_source(cr, pattern);
  cairo_new_path(cr);
  cairo_rectangle(cr, x0, y0, x1 - x0 + point, y1 - y0 + point);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_pattern_destroy(pattern);
  cairo_surface_destroy(image);
  return true;
}

void DcPort::copybits(const qd::Raster& source, const qd::Rect& src, const qd::Rect& dst)
{
  const int w = std::min(src.right, source.width()) - std::max(src.left, 0);
  const int h = std::min(src.bottom, source.height()) - std::max(src.top, 0);
  if (w <= 0 || h <= 0 || dst.right <= dst.left || dst.bottom <= dst.top) return;
  if (copytoprinter(source, src, dst)) return;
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
