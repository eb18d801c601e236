// The clipboard of the PICT writers, and the conversions between the program's
// rasters and the toolkit's bitmaps that it and the window copy need.
#pragma once

#include <cstdint>
#include <vector>

#include <wx/bitmap.h>

namespace vx {

namespace qd {
class Raster;
}

// Puts a picture on the clipboard: the PICT bytes (without the 512-byte file header)
// as the format "image/x-pict", and, when given, the bitmap for programs that do not
// read PICT. True only when the clipboard took the data.
bool wxputpict(const std::vector<std::uint8_t>& pict, const qd::Raster* bitmap);

// The pixels of a raster of any depth as a bitmap.
wxBitmap bitmapofraster(const qd::Raster& r);
// A 32-bit raster of a bitmap; false when the bitmap is not valid or the raster
// cannot be had.
bool rasterofbitmap(const wxBitmap& b, qd::Raster& r);

}  // namespace vx
