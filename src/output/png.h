// PNG raster files of the picture, rendered in bands and written row by row.
#pragma once

namespace vx {

// The whole PNG output: frame w x h pixels, pixel size 1, 8, 16 or 24.
void writeraster(double w, double h, int bits);

}  // namespace vx
