// Bitmap output of the OpenGL draw modes: each tile of a banded output (raster file,
// bitmap PICT, bitmap EPS, printed page) rendered off screen into the band raster, and
// the banded printing of the OpenGL picture.
//
// An OpenGL tile fills the BOTTOM rows of the band raster: the renderer's viewport sits
// at the raster's bottom, so a band shorter than the raster (the last one) has its
// valid rows at the bottom. The pixels come in the raster's own formats (32-bit
// 0x00RRGGBB, 16-bit x-5-5-5), so no byte swapping is needed.
#pragma once

#include <functional>

#include "output/bands.h"
#include "platform/qd_port.h"
#include "platform/qd_raster.h"

namespace vx {

// Runs after the scene of each tile while its context is still current (tests read the
// OpenGL state there). Empty unless set.
extern std::function<void()> hookglband;

// Renders rows firstrow..lastrow and columns firstcol up to endcol (exclusive) of the
// OpenGL picture whose centre is (xcen, ycen) pixels into the band raster sb.gworld,
// `height` rows by `width` columns of it, at bits per pixel 16 or 32. background 0
// paints white instead of the background colour. False when no context could be made:
// then "OpenGL setup failed" (title "Error") is shown once for the output in progress
// (the output goes on) and the band keeps what it held.
bool glrenderband(double xcen, double ycen, double firstrow, double lastrow, double firstcol, double endcol,
                  int height, int width, int bits, int background);

// The tile of strip s of the band in progress (rows sb.bandfirst..sb.bandlast) through
// glrenderband, the picture centred at (sb.xcen, sb.ycen). False as glrenderband.
bool glbandtile(qd::Raster& band, const BandPlan& plan, int strip, int background);

// Raster row holding the band's first picture row after glbandtile.
int glbandtop(const qd::Raster& band);

// The raster file's band source in the OpenGL modes: the tile, its rows then moved to
// the top of the band. True also when the context failed (the output goes on).
bool glrasterband(qd::Raster& band, const BandPlan& plan, int strip);

// The bitmap EPS's band source in the OpenGL modes: the raster row of the band's first
// picture row.
int glpsband(qd::Raster& band, const BandPlan& plan);

// Prints the OpenGL picture on the current port (the printer page) in 16-bit bands and
// strips: frame width x height dots at offset across x and down y (rounded, halves away
// from zero) from the port origin printportorigin(). Each band's valid rows are copied
// once, so bands and strips meet without gap or overlap. The edges are drawn
// printedgewidth(cb.linewout, sb.devresx) dots wide. False when no band raster could
// be had (after "Less than two rows in print band - process aborted").
bool printbandsgl(double width, double height, double x, double y);

// The width in printer dots of printed edges of width w (inches) at dpi dots per
// inch: as wide on paper as the screen draws them, w in pixels of 72 per inch but at
// least one pixel, each pixel dpi / 72 dots. From a point up that is w x dpi dots,
// the width of a 2D print's pen.
double printedgewidth(double w, double dpi);

}  // namespace vx
