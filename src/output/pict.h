// PICT pictures of the drawing: the bitmap PICT (banded), the vector PICT (the 2D
// drawing as picture opcodes), the copy of the graphics window, to a PICT file or the
// clipboard; and the PICT preview of an EPS file.
//
// What the callers set first: the PICT dialog stores sb.pictdest, sb.pictres,
// sb.pictmono, sb.pictbackgr, sb.curmono (= pictmono), sb.scrres (= pictres), sb.maxmem,
// sb.patoff, and the frame (sb.xcen, sb.ycen are set again by the writers), then calls
// saveview(0), writebitmappict or writevectorpict with sb.pictdest as the clipboard
// flag, and saveview(1).
//
// The clipboard gets the PICT and, for the programs that do not read PICT, a PNG image
// beside it: the PICT's own pixels for a bitmap PICT (written band by band, at the
// PICT's resolution), the drawing at the screen's 72 dots per inch for a metafile
// (which has no pixels, and would cost what a bitmap does at its resolution), the
// window's pixels for its copy. No raster is made whole: the images are drawn in bands
// within the memory budget of the bitmaps (sb.maxmem).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace vx {

class AtomicFile;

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

// The PICT file: asks for it ("Write a PICT File", outputname("pict")) and opens it for
// writing. 0 and the open file; 1 when the chooser was cancelled (after "Failed to
// open file"), 2 when the file cannot be created. Nothing is shown for 2: the writer
// reports its own failure.
int openpictfile(std::unique_ptr<AtomicFile>& file);
// The image put beside a PICT on the clipboard for programs that do not read PICT: a
// PNG of width x height pixels; empty when there is none.
struct ClipImage {
  std::vector<std::uint8_t> png;
  int width = 0, height = 0;
};

// Writes the picture into the open file (512 zero bytes, then the picture) and
// completes it, or, without a file, puts the picture and the image beside it on the
// clipboard. 0 done; non-zero when the file could not be written or the clipboard did
// not take the picture (the old file is kept). Nothing is shown: the writers tell the
// failure, or that the drawing is in the clipboard.
int putpict(const std::vector<std::uint8_t>& pict, AtomicFile* file, const ClipImage& image);

}  // namespace vx
