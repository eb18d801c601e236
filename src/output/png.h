// PNG raster files of the picture, rendered in bands and written row by row.
#pragma once

#include <functional>

#include "output/bands.h"
#include "platform/qd_raster.h"

namespace vx {

// The whole PNG output: frame w x h pixels, pixel size 1, 8, 16 or 24 (another size
// is taken as 24). Asks for the file, renders the picture band by band and writes
// it; every failure is told in one box and leaves no file (an old file of that name
// stays as it was).
void writeraster(double w, double h, int bits);

// Renders a band of an OpenGL draw mode: rows sb.bandfirst..sb.bandlast of the 3D
// view into the top rows of the 32-bit band, in the band's own pixel order; false
// when it could not. The off-screen renderer (glrasterband) unless replaced; empty
// counts as that renderer.
extern std::function<bool(qd::Raster& band, const BandPlan& plan, int strip)> glbandrender;

}  // namespace vx
