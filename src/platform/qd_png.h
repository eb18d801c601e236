// PNG files of rasters, for the developer tools and the tests.
#pragma once

#include <string>

#include "platform/qd_raster.h"

namespace vx::qd {

// Writes the raster as an 8-bit RGB PNG (any depth; 8-bit rasters through their
// colour table). Returns 0 if the file could not be written (no raster, the folder
// missing or not writable, the disk full): why then holds the message for the user
// ("Could not write the picture file PATH: REASON"), and a partly written file has
// been removed. Nothing is shown here; draw/pngfile.h shows it.
int writepng(const Raster& raster, const char* path, std::string& why);

}  // namespace vx::qd
