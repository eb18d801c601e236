// Off-screen pixel maps, the stand-in for QuickDraw's GWorlds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/qd_types.h"

namespace vx::qd {

// Owned pixels of width x height at 1, 8, 16 or 32 bits per pixel, rows of rowbytes
// bytes (a multiple of 4), top row first. Pixel formats:
//   1 bit: high bit leftmost, 1 black, 0 white;
//   8 bit: index into the colour table (256 entries);
//   16 bit: native-endian x-5-5-5 red, green, blue;
//   32 bit: native-endian 0x00RRGGBB, the layout of Cairo's RGB24 images.
// A new raster is white (index 0 of a fresh colour table is white too).
class Raster {
public:
  Raster() = default;

  // Allocates the pixels; returns false when the memory could not be had (or the
  // failure hook said so), leaving the raster empty. Nothing is shown: the caller
  // decides what to tell the user (band printing tries a smaller band).
  bool create(int width, int height, int depth);
  void release();

  // Test hook: when set and returning true for a request of that many bytes, create
  // fails as if the memory were exhausted.
  static std::function<bool(std::size_t bytes)> allocfail;

  bool empty() const { return data_.empty(); }
  int width() const { return width_; }
  int height() const { return height_; }
  int depth() const { return depth_; }
  int rowbytes() const { return rowbytes_; }
  std::uint8_t* row(int y) { return data_.data() + static_cast<std::size_t>(y) * rowbytes_; }
  const std::uint8_t* row(int y) const { return data_.data() + static_cast<std::size_t>(y) * rowbytes_; }
  std::uint8_t* pixels() { return data_.data(); }

  // Colour table of 8-bit rasters: 256 entries, grey ramp from white (0) to black.
  // Asking for the table to change it forgets the indices setpixel has found: change
  // it through the reference before the next setpixel, not after.
  std::vector<RGBColor>& ctable()
  {
    nearest_.clear();
    return ctable_;
  }
  const std::vector<RGBColor>& ctable() const { return ctable_; }

  // Colour of a pixel and setting a pixel to the nearest colour of the depth (8-bit
  // rasters: the nearest table entry). Coordinates must lie inside the raster.
  RGBColor getpixel(int x, int y) const;
  void setpixel(int x, int y, RGBColor c);
  // 0x00RRGGBB of a pixel, 8 bits per component.
  std::uint32_t rgb(int x, int y) const;
  // Sets n pixels from (x, y) rightwards to the colours of n 32-bit pixels at src (the
  // row of a 32-bit raster), each as setpixel sets it; the pixels must lie inside.
  void setrow(int x, int y, const std::uint8_t* src, int n);

private:
  std::uint8_t nearestindex(RGBColor c);

  int width_ = 0;
  int height_ = 0;
  int depth_ = 0;
  int rowbytes_ = 0;
  std::vector<std::uint8_t> data_;
  std::vector<RGBColor> ctable_;
  // The table index found for each colour (0xRRGGBB) at depth 8, in slots by hash;
  // a slot holds the colour, a mark above it and the index above the mark. A
  // picture has a few dozen colours, and a search of the whole table for each pixel
  // would cost far more than the pixel's drawing.
  std::vector<std::uint64_t> nearest_;
};

// 8-bit component of a 16-bit one (65535 -> 255, n * 257 -> n exactly).
inline int comp8(std::uint16_t c) { return c >> 8; }

}  // namespace vx::qd
