// PNG files of the drawing's rasters, with the user told when one cannot be written.
#pragma once

#include "platform/qd_raster.h"

namespace vx {

// Writes the raster as a PNG file (qd::writepng). 1 written; 0 not written, after a
// message box naming the file and the reason (no partly written file is left).
int savepng(const qd::Raster& raster, const char* path);

}  // namespace vx
