// PICT pictures of the drawing: the bitmap PICT (banded), the vector PICT (the 2D
// drawing as picture opcodes), the copy of the graphics window, to a PICT file or the
// clipboard; and the PICT preview of an EPS file.
#pragma once

namespace vx {

namespace qd {
class Raster;
}

// Bitmap PICT of the picture in a frame of w x h pixels at depth bits (16, 32, or 1).
void writebitmappict(int clipboard, float w, float h, int depth);
// Vector PICT of the 2D picture in a frame of w x h pixels.
void writevectorpict(int clipboard, double w, double h);
// PICT of the graphics window's kept bitmap (its last drawing).
void writewinpict(const qd::Raster& kept, int clipboard);
// Keeps (0) or restores (1) the screen view values around a PICT export.
void saveview(int restore);
// Draws the screen picture into a PICT of w x h pixels at 72 dots per inch and keeps
// it as the preview resource 'PICT' 256 "Preview" of the file at path. 0 done.
int addpictpreview(double w, double h, const char* path);

}  // namespace vx
