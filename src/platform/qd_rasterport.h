// The drawing port on a 32-bit raster, drawn through Cairo without antialiasing.
#pragma once

#include <string>

#include "platform/qd_port.h"

struct _cairo;
struct _cairo_surface;
struct _cairo_pattern;

namespace vx::qd {

// Draws into a 32-bit Raster, which must outlive the port. Lines, rectangles,
// polygons and ovals land on whole pixels; text is drawn with hinted, unsmoothed
// glyphs. The raster's pixels are current after every call.
class RasterPort final : public Port {
public:
  // A raster of another depth (or empty) gives a port that draws nothing (ok() false).
  explicit RasterPort(Raster& raster);
  ~RasterPort() override;
  RasterPort(const RasterPort&) = delete;
  RasterPort& operator=(const RasterPort&) = delete;

  bool ok() const;

  void setorigin(int h, int v) override;
  void cliprect(const Rect& r) override;
  void pensize(int width, int height) override;
  void penmode(PenMode mode) override;
  void penpat(const Pattern& pat) override;
  void rgbforecolor(RGBColor c) override;
  void rgbbackcolor(RGBColor c) override;
  RGBColor getforecolor() const override { return fore_; }
  void moveto(int h, int v) override;
  void lineto(int h, int v) override;
  Point getpen() const override { return pen_; }
  void frameoval(const Rect& r) override;
  void paintrect(const Rect& r) override;
  void eraserect(const Rect& r) override;
  void paintpoly(const Point* pts, int n) override;
  void fillpoly(const Point* pts, int n, const Pattern& pat) override;
  void paintpolys(const Point* pts, const int* counts, int nloops) override;
  void fillpolys(const Point* pts, const int* counts, int nloops, const Pattern& pat) override;
  void textfont(const char* name) override;
  void textsize(int points) override;
  void textface(int face) override;
  void drawstring(const char* text) override;
  int stringwidth(const char* text) override;
  FontInfo getfontinfo() override;
  void copybits(const Raster& source, const Rect& src, const Rect& dst) override;

private:
  void placeclip();
  void usefont();
  void usesource(const Pattern& pat, bool copy);
  void finish();
  bool addloops(const Point* pts, const int* counts, int nloops);

  _cairo_surface* surface_ = nullptr;
  _cairo* cr_ = nullptr;
  Point origin_ = {0, 0};
  Rect clip_ = {0, 0, 0, 0};
  bool clipped_ = false;
  Point pensize_ = {1, 1};
  PenMode mode_ = PenMode::copy;
  Pattern pat_ = patblack;
  RGBColor fore_ = {0, 0, 0};
  RGBColor back_ = {65535, 65535, 65535};
  Point pen_ = {0, 0};
  std::string font_ = "Monaco";
  int size_ = 12;
  int face_ = 0;
  bool fontdirty_ = true;
};

}  // namespace vx::qd
