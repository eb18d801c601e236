// Scene set-up of one tile of a banded OpenGL output (raster files, bitmap PICT and
// EPS, printing): glprepare fixes the scale of the whole picture and makes the fonts
// and quadrics; glscene lights, clears and renders the tile's rows and columns.
//
// Rows and columns are pixels of the whole picture counted from its top left. A tile
// covers rows firstrow..lastrow (both drawn) and columns firstcol up to lastcol (not
// drawn), so tiles that meet at a row or a column neither lose nor repeat a pixel; the
// whole picture of W x H pixels is rows 0..H-1 and columns 0..W. The tile's rows land
// in the bottom rows of the context (viewport at y 0).
//
// An off-screen tile has no left and right buffers: draw mode 4 is drawn side by side
// like mode 3, each eye on its half of the picture.
#pragma once

#include "view3d/frame.h"

namespace vx {

// Half width and half height of the whole picture (pixels).
void glprepare(double halfwidth, double halfheight);
// Rows firstrow..lastrow and columns firstcol..lastcol of the whole picture (pixels
// from the top left) into the current context, viewport at x offset. background 0:
// white.
void glscene(int xoffset, double halfwidth, double halfheight, double firstrow, double lastrow,
             double firstcol, double lastcol, int background);

// One eye's share of a tile.
struct BandEye {
  bool drawn = false;   // the tile holds columns of this eye's picture
  int viewport[4] = {}; // x, y, width, height (pixels)
  double box[6] = {};   // left, right, bottom, top, near, far of the projection
  GlEye eye;            // look-at, shift, turn and depth move (as the frame's)
};

// The projection set-up of a tile, computed from the view state without touching
// OpenGL (glscene applies it).
struct BandTile {
  int steye = 0;            // eye passes; 0 when the picture has no pixel
  bool pair = false;        // a side-by-side pair
  GlProjection projection = GlProjection::kOrtho;
  double halfheight = 0;    // V: half height of the view (model units)
  double halfwidth = 0;     // U: half width of one eye's view
  double perspdist = 0;     // viewing distance in use
  double stlabshift = 0;    // sideways label shift of a pair
  double gldepthmax = 0, gldepthmin = 0;
  BandEye eyes[2];
};

// The tile of rows firstrow..lastrow and columns firstcol..lastcol of a picture
// 2 x halfwidth by 2 x halfheight pixels, viewports from x offset. Writes nothing.
BandTile bandtile(int xoffset, double halfwidth, double halfheight, double firstrow, double lastrow,
                  double firstcol, double lastcol);

// The drawing is a side-by-side pair in a band (draw modes 3 and 4).
bool bandpair();

}  // namespace vx
