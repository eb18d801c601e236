// The three PNG routines of the raster file, also used for the frames of movies: a
// PNG file on sb.outfile, written row by row from the band raster while the bands
// are rendered. One PNG file is written at a time.
#pragma once

#include <array>
#include <cstdint>

#include "platform/qd_types.h"

namespace vx {

// Starts the PNG file on sb.outfile for a frame of W x H pixels of sb.rastbits bits:
//   1: grey, 1 bit (the raster's black set bits inverted to the PNG's 0 black);
//   8: palette of the fixed colour table (platform/qd_ctable.h);
//   16: RGB of 8 bits from the raster's x-5-5-5 pixels, sBIT 5, 5, 5;
//   24: RGB of 8 bits from the raster's 32-bit pixels, the spare byte dropped.
// Writes the header chunks (IHDR, sBIT, PLTE, pHYs from sb.rastres, the texts
// "Title" = sb.doctitle and "Software" = sb.version) and sets the pixel transforms.
// The third argument is not used; filler -1 drops the spare byte whatever the depth.
// False after a library failure, with everything it made released: the caller
// discards the file.
bool pngbegin(int W, int H, int unused, int filler);

// Writes rows sb.bandfirst..sb.bandlast of the band raster (sb.pixbase, rows
// sb.bandrowbytes apart, the band's first row at its top): topdown set, from the
// first row down, else from the last row up. False after a library failure (a full
// disk), with the structures released.
bool pngrows(int topdown);

// Finishes the file (IEND) and releases the structures. False after a library failure.
bool pngend();

// Releases the structures without finishing the file (an output that stops half way).
// Nothing happens when none are held.
void pngdiscard();

// The library's text of the last failure ("Write Error"), empty when none.
const char* pnglasterror();

// A colour table entry as a PLTE entry: each 16-bit component times 1/257 rounded
// half away from zero.
std::array<std::uint8_t, 3> pngpalentry(qd::RGBColor c);

}  // namespace vx
