// The program's one fixed colour table of 8-bit pixels, laid out as the Mac system
// palette: white first, the 6 x 6 x 6 colour cube from light to dark, ramps of ten
// reds, greens, blues and greys between the cube's levels, black last.
#pragma once

#include <vector>

#include "platform/qd_raster.h"
#include "platform/qd_types.h"

namespace vx::qd {

// Entries in the table.
inline constexpr int kCtableSize = 256;

// The table: 256 colours with 16-bit components.
const std::vector<RGBColor>& ctable8();

// Gives an 8-bit raster the fixed table (rasters of other depths have none).
void usectable8(Raster& r);

}  // namespace vx::qd
