// A drawing port that writes one line of text per call, for tests.
#pragma once

#include <string>
#include <vector>

#include "platform/qd_port.h"

namespace vx::qd {

// Logs every call as one line: "origin 0 10", "clip 0 0 100 50", "pensize 2 2",
// "penmode adMin", "penpat 55aa55aa55aa55aa", "forecolor 65535 0 0", "backcolor ...",
// "move 10 10", "line 10 10 20 10" (from the pen to the new point), "frameoval l t r b",
// "paintrect l t r b", "eraserect l t r b", "paintpoly n: h v h v ...",
// "fillpoly PATTERN n: h v ...", "paintpolys n+n+...: h v ..." (the points of each loop
// in turn), "fillpolys PATTERN n+n+...: h v ...", "textfont Monaco", "textsize 9", "textface 1",
// "drawstring h v TEXT", "copybits W H: l t r b -> l t r b".
// Text is measured with a fixed stand-in metric (every character 6/10 of the size
// wide, ascent 3/4, descent 1/4, leading 0), so tests of label placement do not
// depend on installed fonts.
class RecordingPort final : public Port {
public:
  std::vector<std::string> lines;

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
  void add(const char* fmt, ...);
  RGBColor fore_ = {0, 0, 0};
  Point pen_ = {0, 0};
  int size_ = 12;
};

}  // namespace vx::qd
