// The drawing port on a 32-bit raster, drawn through Cairo without antialiasing.
//
// Everything is built as paths whose corners are whole pixel corners (or, for ovals,
// smooth outlines) and filled with antialiasing off, so a pixel is drawn exactly when
// its centre lies inside the path. Lines are not Cairo strokes: a QuickDraw line is
// the union of pen squares along its pixel path, built here as one rectangle per run
// of pixels and filled once, so that adding pen modes touch each pixel only once.
#include "platform/qd_rasterport.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/fontmap.h"
#include "platform/qd_raster.h"

namespace vx::qd {

namespace {

// QuickDraw's TextSize 0 means the system size.
constexpr int systemsize = 12;

double unit(std::uint16_t c) { return comp8(c) / 255.0; }

void setrgb(cairo_t* cr, RGBColor c) { cairo_set_source_rgb(cr, unit(c.red), unit(c.green), unit(c.blue)); }

cairo_operator_t opof(PenMode mode)
{
  switch (mode) {
  case PenMode::addOver:
    return CAIRO_OPERATOR_ADD;
  case PenMode::adMin:
    return CAIRO_OPERATOR_DARKEN;
  default:
    return CAIRO_OPERATOR_SOURCE;
  }
}

std::uint32_t packed(RGBColor c)
{
  return (static_cast<std::uint32_t>(comp8(c.red)) << 16) | (comp8(c.green) << 8) | comp8(c.blue);
}

// Cairo wants UTF-8 and stops drawing for good after invalid text; labels are plain
// ASCII, anything above it is taken as Latin-1.
std::string utf8of(const char* text)
{
  std::string s;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; p++) {
    if (*p < 0x80) {
      s += static_cast<char>(*p);
    } else {
      s += static_cast<char>(0xC0 | (*p >> 6));
      s += static_cast<char>(0x80 | (*p & 0x3F));
    }
  }
  return s;
}

void addrect(cairo_t* cr, int left, int top, int right, int bottom)
{
  cairo_rectangle(cr, left, top, right - left, bottom - top);
}

// Pixel path of a line by its major axis, the minor coordinate rounded half away
// from zero; each run of pixels on one row (or column, for steep lines) becomes one
// rectangle widened by the pen.
void addlinepath(cairo_t* cr, Point a, Point b, Point pen)
{
  const int dx = b.h - a.h;
  const int dy = b.v - a.v;
  const bool steep = std::abs(dy) > std::abs(dx);
  const int n = steep ? std::abs(dy) : std::abs(dx);
  const int major = steep ? dy : dx;
  const int minor = steep ? dx : dy;
  auto minorat = [&](int i) {
    if (n == 0)
      return 0;
    const long num = static_cast<long>(minor) * i;
    const long q = (2 * std::labs(num) + n) / (2L * n);
    return static_cast<int>(num < 0 ? -q : q);
  };
  const int sgn = major < 0 ? -1 : 1;
  int runstart = 0;
  for (int i = 0; i <= n; i++) {
    const int m = minorat(i);
    if (i < n && minorat(i + 1) == m)
      continue;
    const int lo = std::min(runstart, i) * sgn;
    const int hi = std::max(runstart, i) * sgn;
    const int from = std::min(lo, hi);
    const int to = std::max(lo, hi);
    if (steep)
      addrect(cr, a.h + m, a.v + from, a.h + m + pen.h, a.v + to + pen.v);
    else
      addrect(cr, a.h + from, a.v + m, a.h + to + pen.h, a.v + m + pen.v);
    runstart = i + 1;
  }
}

void addpoly(cairo_t* cr, const Point* pts, int n)
{
  cairo_move_to(cr, pts[0].h, pts[0].v);
  for (int i = 1; i < n; i++)
    cairo_line_to(cr, pts[i].h, pts[i].v);
  cairo_close_path(cr);
}

void addoval(cairo_t* cr, double left, double top, double right, double bottom)
{
  cairo_save(cr);
  cairo_translate(cr, (left + right) / 2, (top + bottom) / 2);
  cairo_scale(cr, (right - left) / 2, (bottom - top) / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * 3.14159265358979323846);
  cairo_close_path(cr);
  cairo_restore(cr);
}

// A 32-bit Cairo image of a raster of any depth (shares the pixels at 32 bits).
cairo_surface_t* surfaceof(const Raster& r, std::vector<std::uint32_t>& store)
{
  if (r.depth() == 32) {
    auto* data = const_cast<unsigned char*>(r.row(0));
    return cairo_image_surface_create_for_data(data, CAIRO_FORMAT_RGB24, r.width(), r.height(), r.rowbytes());
  }
  store.resize(static_cast<std::size_t>(r.width()) * r.height());
  for (int y = 0; y < r.height(); y++)
    for (int x = 0; x < r.width(); x++)
      store[static_cast<std::size_t>(y) * r.width() + x] = r.rgb(x, y);
  return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(store.data()), CAIRO_FORMAT_RGB24,
                                             r.width(), r.height(), r.width() * 4);
}

}  // namespace

RasterPort::RasterPort(Raster& raster)
{
  if (raster.empty() || raster.depth() != 32)
    return;
  surface_ = cairo_image_surface_create_for_data(raster.pixels(), CAIRO_FORMAT_RGB24, raster.width(),
                                                 raster.height(), raster.rowbytes());
  cr_ = cairo_create(surface_);
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
  cairo_font_options_t* fo = cairo_font_options_create();
  cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_NONE);
  cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_FULL);
  cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_ON);
  cairo_set_font_options(cr_, fo);
  cairo_font_options_destroy(fo);
}

RasterPort::~RasterPort()
{
  if (cr_)
    cairo_destroy(cr_);
  if (surface_) {
    cairo_surface_flush(surface_);
    cairo_surface_destroy(surface_);
  }
}

bool RasterPort::ok() const { return cr_ && cairo_status(cr_) == CAIRO_STATUS_SUCCESS; }

void RasterPort::placeclip()
{
  cairo_identity_matrix(cr_);
  cairo_translate(cr_, -origin_.h, -origin_.v);
  cairo_reset_clip(cr_);
  if (clipped_) {
    addrect(cr_, clip_.left, clip_.top, clip_.right, clip_.bottom);
    cairo_clip(cr_);
  }
}

void RasterPort::setorigin(int h, int v)
{
  origin_ = {h, v};
  if (cr_)
    placeclip();
}

void RasterPort::cliprect(const Rect& r)
{
  clip_ = r;
  clipped_ = true;
  if (cr_)
    placeclip();
}

void RasterPort::pensize(int width, int height) { pensize_ = {std::max(0, width), std::max(0, height)}; }
void RasterPort::penmode(PenMode mode) { mode_ = mode; }
void RasterPort::penpat(const Pattern& pat) { pat_ = pat; }
void RasterPort::rgbforecolor(RGBColor c) { fore_ = c; }
void RasterPort::rgbbackcolor(RGBColor c) { back_ = c; }

// Sets the source for pat: solid colour for all-set or all-clear patterns, else an 8x8
// tile repeated from local (0, 0), so the phase follows local coordinates.
void RasterPort::usesource(const Pattern& pat, bool copy)
{
  cairo_set_operator(cr_, copy ? CAIRO_OPERATOR_SOURCE : opof(mode_));
  if (pat == patblack) {
    setrgb(cr_, fore_);
    return;
  }
  if (pat == patwhite) {
    setrgb(cr_, back_);
    return;
  }
  cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 8, 8);
  unsigned char* data = cairo_image_surface_get_data(tile);
  const int stride = cairo_image_surface_get_stride(tile);
  for (int y = 0; y <= 7; y++) {
    auto* px = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x <= 7; x++)
      px[x] = (pat.bits[y] >> (7 - x)) & 1 ? packed(fore_) : packed(back_);
  }
  cairo_surface_mark_dirty(tile);
  cairo_pattern_t* p = cairo_pattern_create_for_surface(tile);
  cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(p, CAIRO_FILTER_NEAREST);
  cairo_set_source(cr_, p);
  cairo_pattern_destroy(p);
  cairo_surface_destroy(tile);
}

void RasterPort::finish()
{
  cairo_new_path(cr_);
  cairo_surface_flush(surface_);
}

void RasterPort::moveto(int h, int v) { pen_ = {h, v}; }

void RasterPort::lineto(int h, int v)
{
  const Point from = pen_;
  pen_ = {h, v};
  if (!cr_ || pensize_.h < 1 || pensize_.v < 1)
    return;
  addlinepath(cr_, from, pen_, pensize_);
  cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
  usesource(pat_, false);
  cairo_fill(cr_);
  finish();
}

void RasterPort::frameoval(const Rect& r)
{
  if (!cr_ || r.right <= r.left || r.bottom <= r.top)
    return;
  addoval(cr_, r.left, r.top, r.right, r.bottom);
  const Rect in = {r.left + pensize_.h, r.top + pensize_.v, r.right - pensize_.h, r.bottom - pensize_.v};
  if (in.right > in.left && in.bottom > in.top)
    addoval(cr_, in.left, in.top, in.right, in.bottom);
  cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
  usesource(pat_, false);
  cairo_fill(cr_);
  finish();
}

void RasterPort::paintrect(const Rect& r)
{
  if (!cr_ || r.right <= r.left || r.bottom <= r.top)
    return;
  addrect(cr_, r.left, r.top, r.right, r.bottom);
  usesource(pat_, false);
  cairo_fill(cr_);
  finish();
}

void RasterPort::eraserect(const Rect& r)
{
  if (!cr_ || r.right <= r.left || r.bottom <= r.top)
    return;
  addrect(cr_, r.left, r.top, r.right, r.bottom);
  cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
  setrgb(cr_, back_);
  cairo_fill(cr_);
  finish();
}

void RasterPort::paintpoly(const Point* pts, int n)
{
  if (!cr_ || n < 3)
    return;
  addpoly(cr_, pts, n);
  cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
  usesource(pat_, false);
  cairo_fill(cr_);
  finish();
}

void RasterPort::fillpoly(const Point* pts, int n, const Pattern& pat)
{
  if (!cr_ || n < 3)
    return;
  addpoly(cr_, pts, n);
  cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
  usesource(pat, true);
  cairo_fill(cr_);
  finish();
}

// Each loop a closed subpath of one path; loops of fewer than three points enclose
// nothing and are left out. False when no loop is left.
bool RasterPort::addloops(const Point* pts, const int* counts, int nloops)
{
  if (pts == nullptr || counts == nullptr) return false;
  bool any = false;
  for (int k = 0; k < nloops; k++) {
    if (counts[k] >= 3) {
      addpoly(cr_, pts, counts[k]);
      any = true;
    }
    pts += std::max(counts[k], 0);
  }
  return any;
}

void RasterPort::paintpolys(const Point* pts, const int* counts, int nloops)
{
  if (!cr_) return;
  if (addloops(pts, counts, nloops)) {
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
    usesource(pat_, false);
    cairo_fill(cr_);
  }
  finish();
}

void RasterPort::fillpolys(const Point* pts, const int* counts, int nloops, const Pattern& pat)
{
  if (!cr_) return;
  if (addloops(pts, counts, nloops)) {
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
    usesource(pat, true);
    cairo_fill(cr_);
  }
  finish();
}

void RasterPort::textfont(const char* name)
{
  font_ = name ? name : "";
  fontdirty_ = true;
}

void RasterPort::textsize(int points)
{
  size_ = points > 0 ? points : systemsize;
  fontdirty_ = true;
}

void RasterPort::textface(int face)
{
  face_ = face;
  fontdirty_ = true;
}

void RasterPort::usefont()
{
  if (!fontdirty_)
    return;
  cairo_select_font_face(cr_, mapfont(font_.c_str()),
                         face_ & faceitalic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         face_ & facebold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr_, size_);
  fontdirty_ = false;
}

// Text takes the foreground colour in the pen mode, so anaglyph labels mix like lines.
void RasterPort::drawstring(const char* text)
{
  if (!cr_ || text == nullptr)
    return;
  const int w = stringwidth(text);
  cairo_move_to(cr_, pen_.h, pen_.v);
  cairo_set_operator(cr_, opof(mode_));
  setrgb(cr_, fore_);
  cairo_show_text(cr_, utf8of(text).c_str());
  finish();
  pen_.h += w;
}

int RasterPort::stringwidth(const char* text)
{
  if (!cr_ || text == nullptr)
    return 0;
  usefont();
  cairo_text_extents_t e;
  cairo_text_extents(cr_, utf8of(text).c_str(), &e);
  return static_cast<int>(std::lround(e.x_advance));
}

FontInfo RasterPort::getfontinfo()
{
  if (!cr_)
    return {0, 0, 0, 0};
  usefont();
  cairo_font_extents_t e;
  cairo_font_extents(cr_, &e);
  const int ascent = static_cast<int>(std::ceil(e.ascent));
  const int descent = static_cast<int>(std::ceil(e.descent));
  const int leading = std::max(0, static_cast<int>(std::lround(e.height)) - ascent - descent);
  return {ascent, descent, static_cast<int>(std::ceil(e.max_x_advance)), leading};
}

void RasterPort::copybits(const Raster& source, const Rect& src, const Rect& dst)
{
  if (!cr_ || source.empty() || src.right <= src.left || src.bottom <= src.top || dst.right <= dst.left ||
      dst.bottom <= dst.top)
    return;
  std::vector<std::uint32_t> store;
  cairo_surface_t* s = surfaceof(source, store);
  cairo_save(cr_);
  addrect(cr_, dst.left, dst.top, dst.right, dst.bottom);
  cairo_clip(cr_);
  cairo_translate(cr_, dst.left, dst.top);
  cairo_scale(cr_, static_cast<double>(dst.right - dst.left) / (src.right - src.left),
              static_cast<double>(dst.bottom - dst.top) / (src.bottom - src.top));
  cairo_set_source_surface(cr_, s, -src.left, -src.top);
  cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_NEAREST);
  cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr_);
  cairo_restore(cr_);
  cairo_surface_destroy(s);
  finish();
}

}  // namespace vx::qd
