// The frame renderer of the 3D view: lights, culling, depth, the projection and the
// eye passes of one frame (frame.h computes them), then the scene in its fixed order.
#pragma once

#include <cstdint>

namespace vx {

// Renders the picture rows firstrow..lastrow (0 .. drawwh[1] is the whole picture)
// into the current context, its viewport starting at x offset. background 0 clears to
// white instead of the background colour. stereobuffers: the context has left and
// right back buffers.
void glrender(int xoffset, double firstrow, double lastrow, int background, bool stereobuffers = false);

// What the window and the kept bitmap do around glrender once their context is
// current: quadric detail and projection centre reset, screen output, the label fonts
// when labels or labelled axes are shown, the frame, the fonts deleted.
void glrenderframe(int xoffset, bool stereobuffers);

// Renders the whole drawing area (sb.drawwh) off screen into pixels (rows of rowbytes,
// top row first, 32 bits 0x00RRGGBB or 16 bits x-5-5-5). False after "OpenGL setup
// failed" when no context could be made.
bool glrenderbitmap(void* pixels, int rowbytes, int bits);

// Renders rows firstrow..lastrow of a picture 2 x halfwidth wide into pixels of `rows`
// rows (the band of a movie frame or printout), with the background of the output in
// progress. False after "OpenGL setup failed".
bool glrenderport(double halfwidth, double firstrow, double lastrow, int rows, void* pixels,
                  int rowbytes, int bits);

// The OpenGL error flag read at the end of the last off-screen frame (0: none).
unsigned glframeerror();

}  // namespace vx
