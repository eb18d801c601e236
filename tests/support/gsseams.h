// Seams of filled shapes as Ghostscript draws them.
//
// PostScript fills every pixel a path touches: an edge of no width in a fill's path (a
// slit that joins two pieces of a shape) paints a line of the shape's colour across
// whatever lies between the pieces. Drawn again with only the pixels whose centres a
// fill covers (Ghostscript's fill adjustment set to 0), such an edge paints nothing,
// while every shape stays where it is within a pixel. Pixels of the first picture whose
// colour is nowhere within a few pixels of them in the second, in a group of a line's
// size, are a seam.
#pragma once

#include <string>

namespace vx::test {

struct GsSeams {
  bool ok = false;  // both pictures were drawn and read
  std::string error;
  int w = 0, h = 0;
  int colours = 0;     // distinct colours of the picture
  int seams = 0;       // pixels of seams
  int x = -1, y = -1;  // the first of them
};

// The seams of a file at dpi: an EPS file cut to its bounding box, or the first page of
// PostScript or PDF. With VORIX_SHOTS set to a folder the picture is kept there as
// name.png to look at.
GsSeams gsseams(const std::string& file, int dpi, const std::string& name);

}  // namespace vx::test
