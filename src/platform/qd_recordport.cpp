// A drawing port that writes one line of text per call, for tests.
#include "platform/qd_recordport.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/qd_raster.h"

namespace vx::qd {

namespace {

// QuickDraw's TextSize 0 means the system size.
constexpr int systemsize = 12;

// Longest logged line; a longer one (a huge polygon) is cut.
constexpr int maxline = 4096;

// Any mode other than addOver and adMin logs as "copy", the same fallback the Cairo port's opof
// makes.
const char* modename(PenMode m)
{
  switch (m) {
  case PenMode::addOver:
    return "addOver";
  case PenMode::adMin:
    return "adMin";
  default:
    return "copy";
  }
}

std::string hexof(const Pattern& p)
{
  // Two hex digits for each of the 8 pattern bytes plus the terminator. Each snprintf ends its
  // pair with a zero that the next pair overwrites, so the last one closes the string.
  char buf[17];
  for (int i = 0; i <= 7; i++)
    std::snprintf(buf + 2 * i, 3, "%02x", p.bits[i]);
  return buf;
}

// " h v" of a point, appended to s.
void addpoint(std::string& s, const Point& p)
{
  s += ' ';
  s += std::to_string(p.h);
  s += ' ';
  s += std::to_string(p.v);
}

// The points (1, 2) and (3, 4) give "2: 1 2 3 4", and n = 0 gives just "0:".
std::string pointsof(const Point* pts, int n)
{
  std::string s = std::to_string(n) + ":";
  for (int i = 0; i < n; i++) addpoint(s, pts[i]);
  return s;
}

// The loops' sizes joined by "+", then every point.
std::string loopsof(const Point* pts, const int* counts, int nloops)
{
  std::string sizes, points;
  int total = 0;
  for (int k = 0; k < nloops; k++) {
    if (k) sizes += '+';
    sizes += std::to_string(counts[k]);
    // A negative count is logged as it stands but takes no points, so counts 3, -1, 4 give
    // "3+-1+4:" and then 7 points. Loops of one or two points keep theirs in the log, though
    // RasterPort leaves them out of the path.
    total += counts[k] > 0 ? counts[k] : 0;
  }
  for (int i = 0; i < total; i++) addpoint(points, pts[i]);
  return sizes + ":" + points;
}

}  // namespace

void RecordingPort::add(const char* fmt, ...)
{
  char buf[maxline];
  va_list ap;
  va_start(ap, fmt);
  // vsnprintf stops at the buffer's size, so a line keeps at most 4095 characters and stays
  // terminated.
  std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  lines.emplace_back(buf);
}

void RecordingPort::setorigin(int h, int v) { add("origin %d %d", h, v); }
void RecordingPort::cliprect(const Rect& r) { add("clip %d %d %d %d", r.left, r.top, r.right, r.bottom); }
void RecordingPort::pensize(int width, int height) { add("pensize %d %d", width, height); }
void RecordingPort::penmode(PenMode mode) { add("penmode %s", modename(mode)); }
void RecordingPort::penpat(const Pattern& pat) { add("penpat %s", hexof(pat).c_str()); }

void RecordingPort::rgbforecolor(RGBColor c)
{
  fore_ = c;
  add("forecolor %d %d %d", c.red, c.green, c.blue);
}

void RecordingPort::rgbbackcolor(RGBColor c) { add("backcolor %d %d %d", c.red, c.green, c.blue); }

void RecordingPort::moveto(int h, int v)
{
  pen_ = {h, v};
  add("move %d %d", h, v);
}

void RecordingPort::lineto(int h, int v)
{
  // Logged before the pen moves, because the line's start is the old pen position.
  add("line %d %d %d %d", pen_.h, pen_.v, h, v);
  pen_ = {h, v};
}

void RecordingPort::frameoval(const Rect& r) { add("frameoval %d %d %d %d", r.left, r.top, r.right, r.bottom); }
void RecordingPort::paintrect(const Rect& r) { add("paintrect %d %d %d %d", r.left, r.top, r.right, r.bottom); }
void RecordingPort::eraserect(const Rect& r) { add("eraserect %d %d %d %d", r.left, r.top, r.right, r.bottom); }
void RecordingPort::paintpoly(const Point* pts, int n) { add("paintpoly %s", pointsof(pts, n).c_str()); }

void RecordingPort::fillpoly(const Point* pts, int n, const Pattern& pat)
{
  add("fillpoly %s %s", hexof(pat).c_str(), pointsof(pts, n).c_str());
}

void RecordingPort::paintpolys(const Point* pts, const int* counts, int nloops)
{
  add("paintpolys %s", loopsof(pts, counts, nloops).c_str());
}

void RecordingPort::fillpolys(const Point* pts, const int* counts, int nloops, const Pattern& pat)
{
  add("fillpolys %s %s", hexof(pat).c_str(), loopsof(pts, counts, nloops).c_str());
}

void RecordingPort::textfont(const char* name) { add("textfont %s", name ? name : ""); }

void RecordingPort::textsize(int points)
{
  // The log keeps the size as asked for, while the metrics use the replacement: textsize(0) logs 0
  // and measures at 12.
  size_ = points > 0 ? points : systemsize;
  add("textsize %d", points);
}

void RecordingPort::textface(int face) { add("textface %d", face); }

void RecordingPort::drawstring(const char* text)
{
  if (text == nullptr)
    return;
  add("drawstring %d %d %s", pen_.h, pen_.v, text);
  pen_.h += stringwidth(text);
}

int RecordingPort::stringwidth(const char* text)
{
  // A fixed advance of six tenths of the size, rounded, for each byte: at size 12 it is 77 / 10 =
  // 7, so "abc" is 21 wide. No font is consulted, so widths are the same on every machine.
  return text ? static_cast<int>(std::strlen(text)) * ((size_ * 6 + 5) / 10) : 0;
}

// Ascent is three quarters of the size and descent one quarter, both rounded, and the widest
// advance is the one stringwidth uses. Size 12 gives 9, 3, 7 and no leading.
FontInfo RecordingPort::getfontinfo() { return {(size_ * 3 + 2) / 4, (size_ + 2) / 4, (size_ * 6 + 5) / 10, 0}; }

void RecordingPort::copybits(const Raster& source, const Rect& src, const Rect& dst)
{
  // Only the source's dimensions and the two rectangles are logged; its pixels are not read.
  add("copybits %d %d: %d %d %d %d -> %d %d %d %d", source.width(), source.height(), src.left, src.top, src.right,
      src.bottom, dst.left, dst.top, dst.right, dst.bottom);
}

}  // namespace vx::qd
