// The drawing port: the few QuickDraw operations the two-dimensional picture uses,
// behind one interface with a raster back end and a recording back end.
#pragma once

#include <cstdint>

#include "platform/qd_types.h"

namespace vx::qd {

class Raster;

// A device point; QuickDraw's h is across (x), v is down (y).
struct Point {
  int h;
  int v;
  bool operator==(const Point&) const = default;
};

// A rectangle of the pixel grid: its edges run between pixels, so it covers the
// pixels left..right-1 across and top..bottom-1 down.
struct Rect {
  int left;
  int top;
  int right;
  int bottom;
  bool operator==(const Rect&) const = default;
};

// An 8x8 black-and-white pattern, one byte per row, the high bit leftmost; a set bit
// takes the foreground colour, a clear bit the background colour.
struct Pattern {
  std::uint8_t bits[8];
  bool operator==(const Pattern&) const = default;
};

inline constexpr Pattern patblack = {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}};
inline constexpr Pattern patwhite = {{0, 0, 0, 0, 0, 0, 0, 0}};

// Pen transfer modes, with their QuickDraw codes: copy (8, patCopy) replaces the
// pixels, addOver (34) adds colours (held at white rather than wrapping round as
// QuickDraw does, so that a line drawn twice does not turn dark), adMin (39) keeps the
// smaller value of each component (red over cyan gives black: the anaglyph's way of
// mixing the two eyes' pictures).
enum class PenMode { copy = 8, addOver = 34, adMin = 39 };

// Text face flags of TextFace (QuickDraw's bold and italic bits).
inline constexpr int facebold = 1;
inline constexpr int faceitalic = 2;

// Font metrics in pixels, as GetFontInfo gives them.
struct FontInfo {
  int ascent;
  int descent;
  int widMax;
  int leading;
};

// All coordinates are local integer device coordinates. The pen is a pensize
// rectangle hanging below and to the right of the pen location: a line covers every
// pen square along the pixel path between its ends, both ends included. Painting
// and lines use the pen pattern, the pen mode and the foreground colour; polygons are
// filled on the pixels whose centres lie inside them.
class Port {
public:
  virtual ~Port() = default;

  // SetOrigin: the top-left pixel of the port gets local coordinates (h, v). The clip
  // rectangle stays in local coordinates; patterns follow local coordinates, so that
  // bands drawn with different origins join without a seam.
  virtual void setorigin(int h, int v) = 0;
  virtual void cliprect(const Rect& r) = 0;

  virtual void pensize(int width, int height) = 0;
  virtual void penmode(PenMode mode) = 0;
  virtual void penpat(const Pattern& pat) = 0;
  virtual void rgbforecolor(RGBColor c) = 0;
  virtual void rgbbackcolor(RGBColor c) = 0;
  virtual RGBColor getforecolor() const = 0;

  virtual void moveto(int h, int v) = 0;
  virtual void lineto(int h, int v) = 0;
  virtual Point getpen() const = 0;

  // Outline of the oval inscribed in r, pen size thick, inside r.
  virtual void frameoval(const Rect& r) = 0;
  virtual void paintrect(const Rect& r) = 0;
  // Fills r with the background colour, whatever the pen.
  virtual void eraserect(const Rect& r) = 0;
  // Polygon of n points (closed back to the first) in the pen pattern and mode.
  virtual void paintpoly(const Point* pts, int n) = 0;
  // The same with pat in copy mode, as QuickDraw's FillPoly.
  virtual void fillpoly(const Point* pts, int n, const Pattern& pat) = 0;
  // A polygon of several closed loops, their points one loop after the other in pts,
  // counts[k] points in loop k of nloops: a shape cut into pieces or with holes. It is
  // painted as one shape by the even-odd rule, with no edge from one loop to the next
  // (such an edge would paint a seam on devices that paint every pixel a path touches).
  virtual void paintpolys(const Point* pts, const int* counts, int nloops) = 0;
  // The same with pat in copy mode.
  virtual void fillpolys(const Point* pts, const int* counts, int nloops, const Pattern& pat) = 0;

  // Mac font name ("Monaco", "Times"); the back ends map it to an installed family.
  virtual void textfont(const char* name) = 0;
  virtual void textsize(int points) = 0;
  virtual void textface(int face) = 0;
  // Draws text with its base line at the pen and moves the pen to its end.
  virtual void drawstring(const char* text) = 0;
  virtual int stringwidth(const char* text) = 0;
  virtual FontInfo getfontinfo() = 0;

  // Source copy of the rectangle src of a raster into the rectangle dst of the port,
  // scaled when the sizes differ.
  virtual void copybits(const Raster& source, const Rect& src, const Rect& dst) = 0;
};

}  // namespace vx::qd
