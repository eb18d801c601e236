// The drawing port that records a picture: every drawing call becomes a QuickDraw
// picture opcode, and the finished picture is the byte stream of a version 2 PICT
// (big-endian, opcodes of one word, each opcode's data padded to a whole word).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/qd_port.h"

namespace vx::qd {

class RasterPort;

// Records into a picture of the given frame (picture coordinates) at dpi dots per
// inch in both directions, written as the extended version 2 header (version -2).
// Coordinates are those of the port's pixels: a local point minus the origin set
// by setorigin. State opcodes (clip, pen, colours, font) are written only when the
// state differs from what the picture already holds, just before the drawing that
// needs it. Text is measured with the same fonts as the raster port, so a label
// lands where the screen would draw it.
class PictPort final : public Port {
public:
  PictPort(const Rect& frame, double dpi);
  ~PictPort() override;
  PictPort(const PictPort&) = delete;
  PictPort& operator=(const PictPort&) = delete;

  // Ends the picture (OpEndPic) and returns its bytes, without the 512-byte header
  // of a PICT file; the port records nothing afterwards.
  std::vector<std::uint8_t> close();
  const Rect& frame() const { return frame_; }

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
  // A picture's polygon has one outline: a polygon of several loops becomes one
  // PaintPoly (FillPoly) for each outer loop, its holes joined to it inside the shape
  // (outlinesof), so that no edge runs from one piece to another across what lies
  // between them.
  void paintpolys(const Point* pts, const int* counts, int nloops) override;
  void fillpolys(const Point* pts, const int* counts, int nloops, const Pattern& pat) override;
  void textfont(const char* name) override;
  void textsize(int points) override;
  void textface(int face) override;
  void drawstring(const char* text) override;
  int stringwidth(const char* text) override;
  FontInfo getfontinfo() override;
  // Records the pixels of src as PackBitsRect (1- and 8-bit rasters, with their
  // colour table) or DirectBitsRect (16-bit, packed by pixels; 32-bit, packed by
  // component planes), source copy into dst.
  void copybits(const Raster& source, const Rect& src, const Rect& dst) override;

  // The font number written with a font name (the classic Macintosh numbers; other
  // names get numbers from 1024 up, one per name within the picture).
  int fontid(const std::string& name);

private:
  // Picture state as last written, and as the drawing calls want it (the clip of
  // the drawing calls in local coordinates, the one written in the picture's).
  struct State {
    Rect clip = {0, 0, 0, 0};
    Point pensize = {1, 1};
    PenMode mode = PenMode::copy;
    Pattern pat = patblack;
    RGBColor fore = {0, 0, 0};
    RGBColor back = {65535, 65535, 65535};
    std::string font;
    int size = 0;
    int face = 0;
  };
  void op(int code);
  void word(int v);
  void lword(std::uint32_t v);
  void byte(int v);
  void point(int h, int v);  // picture point: v first
  void rect(const Rect& r);  // picture rectangle: top, left, bottom, right
  void pad();
  void syncclip();
  void syncpen();
  void synccolors();
  void synctext();
  void polygon(int code, const Point* pts, int n);
  Point topict(int h, int v) const;
  Rect topict(const Rect& r) const;

  std::vector<std::uint8_t> out_;
  Rect frame_;
  bool closed_ = false;
  Point origin_ = {0, 0};
  State want_;
  State have_;
  bool fontset_ = false;
  bool clipset_ = false;
  RGBColor fore_ = {0, 0, 0};
  Point pen_ = {0, 0};
  std::vector<std::string> extrafonts_;
  std::unique_ptr<Raster> measureraster_;
  std::unique_ptr<RasterPort> measure_;
};

// The PackBits run-length encoding of n units of unit bytes each (1, or 2 for the
// 16-bit pixels of packing type 3), appended to out.
void packbits(const std::uint8_t* data, int n, int unit, std::vector<std::uint8_t>& out);

}  // namespace vx::qd
