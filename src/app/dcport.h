// A drawing port over any wxDC: the printer's page (and, in tests, a memory bitmap).
// The picture code draws through qd::Port; this back end turns each operation into
// the toolkit's drawing calls in the DC's logical units.
#pragma once

#include <string>

#include <wx/dc.h>

#include "platform/qd_port.h"

namespace vx {

class DcPort final : public qd::Port {
public:
  // dc: the page; base: the logical point of the DC that is local (0, 0) before any
  // setorigin (the page's printable corner); dpi: logical units per inch, so that
  // text sizes (given in the port's units, as the picture code gives them) become
  // the right point size.
  DcPort(wxDC& dc, wxPoint base = {0, 0}, double dpi = 72.0);
  ~DcPort() override;

  void setorigin(int h, int v) override;
  void cliprect(const qd::Rect& r) override;
  void pensize(int width, int height) override;
  void penmode(qd::PenMode mode) override;
  void penpat(const qd::Pattern& pat) override;
  void rgbforecolor(qd::RGBColor c) override;
  void rgbbackcolor(qd::RGBColor c) override;
  qd::RGBColor getforecolor() const override { return fore_; }
  void moveto(int h, int v) override;
  void lineto(int h, int v) override;
  qd::Point getpen() const override { return pen_; }
  void frameoval(const qd::Rect& r) override;
  void paintrect(const qd::Rect& r) override;
  void eraserect(const qd::Rect& r) override;
  void paintpoly(const qd::Point* pts, int n) override;
  void fillpoly(const qd::Point* pts, int n, const qd::Pattern& pat) override;
  void paintpolys(const qd::Point* pts, const int* counts, int nloops) override;
  void fillpolys(const qd::Point* pts, const int* counts, int nloops, const qd::Pattern& pat) override;
  void textfont(const char* name) override;
  void textsize(int points) override;
  void textface(int face) override;
  void drawstring(const char* text) override;
  int stringwidth(const char* text) override;
  qd::FontInfo getfontinfo() override;
  void copybits(const qd::Raster& source, const qd::Rect& src, const qd::Rect& dst) override;

private:
  void applyfont();
  void applyclip();
  wxBrush brushof(const qd::Pattern& pat) const;
  void setpenfor(bool outline);
  void setrop(int mode);
  wxDC& dc_;
  wxPoint base_;
  double dpi_;
  qd::Point origin_ = {0, 0};
  qd::Rect clip_ = {0, 0, 0, 0};  // local coordinates
  bool clipped_ = false;
  qd::Point pen_ = {0, 0};
  qd::RGBColor fore_ = {0, 0, 0};
  qd::RGBColor back_ = {65535, 65535, 65535};
  qd::Pattern pat_ = qd::patblack;
  int penw_ = 1;
  qd::PenMode mode_ = qd::PenMode::copy;
  int rop_ = wxCOPY;  // the DC's logical function as last set
  std::string font_ = "Monaco";
  int size_ = 12;
  int face_ = 0;
};

}  // namespace vx
