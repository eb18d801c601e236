// The clipboard of the PICT writers, and the conversion of the toolkit's bitmaps into
// the program's rasters that the window copy needs.
#pragma once

#include <cstdint>
#include <vector>

#include <wx/bitmap.h>

namespace vx {

namespace qd {
class Raster;
}

// Puts a picture on the clipboard: the PICT bytes (without the 512-byte file header)
// as the format "image/x-pict", and, when not empty, the PNG image beside it as
// "image/png", the format in which programs on this platform paste pictures. True
// only when the clipboard took the data.
bool wxputpict(const std::vector<std::uint8_t>& pict, const std::vector<std::uint8_t>& png);

// A 32-bit raster of a bitmap; false when the bitmap is not valid or the raster
// cannot be had.
bool rasterofbitmap(const wxBitmap& b, qd::Raster& r);

}  // namespace vx
