// PNG raster files of the picture, rendered in bands and written row by row.
#pragma once

#include <cstdio>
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

// What the raster file and the frames of a Flash movie share.

// Sets sb.rastbits for pixel size bits (1, 8 or 16 as asked outside the OpenGL draw
// modes, else 24) and returns the depth of the band raster (32 for 24).
int rasterdepth(int bits);

// Renders strip s of the band in progress (rows sb.bandfirst..sb.bandlast) into the
// band's top rows: the 2D picture, or glbandrender in the OpenGL draw modes. sb.ycen
// is kept. False when the band could not be drawn.
bool rasterband(qd::Raster& band, const BandPlan& plan, int strip);

// Sets the page centre (pagecy, pagecx) of the plan's frame and, when the frame needs
// more than one band, asks "Writing raster file - will use %d bands" (OK, Cancel):
// false, with sb.iabort set, on Cancel.
bool askbands(const BandPlan& plan);

// The output state of a raster file while its bands are drawn: busy cursor, the
// background on (prbackgr), outmode kOutRaster, offscreen for 8-bit bands, sb.outfile
// = f. Everything goes back when it ends (outmode to kOutScreen), and PNG structures
// still held are released.
class RasterState {
public:
  RasterState(std::FILE* f, bool eightbit);
  ~RasterState();
  RasterState(const RasterState&) = delete;
  RasterState& operator=(const RasterState&) = delete;

private:
  int prbackgr_;
  int offscreen_;
};

}  // namespace vx
