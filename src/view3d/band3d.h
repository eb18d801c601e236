// Scene set-up of one tile of a banded OpenGL output (raster files, bitmap PICT and
// EPS, printing): glprepare fixes the scale of the whole picture and makes the fonts
// and quadrics; glscene lights, clears and renders the tile's rows and columns.
#pragma once

namespace vx {

// Half width and half height of the whole picture (pixels).
void glprepare(double halfwidth, double halfheight);
// Rows firstrow..lastrow and columns firstcol..lastcol of the whole picture (pixels
// from the top left) into the current context, viewport at x offset. background 0:
// white.
void glscene(int xoffset, double halfwidth, double halfheight, double firstrow, double lastrow,
             double firstcol, double lastcol, int background);

}  // namespace vx
