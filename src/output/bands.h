// The band scheme of every bitmap output: the picture is rendered in horizontal
// bands into one off-screen raster whose height follows from a memory budget, so a
// large frame never needs a bitmap of its full size.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/qd_raster.h"

namespace vx {

// A planned band scheme for a frame of W x H pixels.
struct BandPlan {
  int W = 0, H = 0;      // frame in pixels
  int depth = 0;         // bits per pixel of the band raster
  int stripw = 0;        // columns of one strip (W outside the OpenGL modes)
  int nstrips = 1;       // strips across the frame, the last one ending at column W - 1
  int F = 0;             // rows of a band
  std::int64_t rowbytes = 0;  // bytes of one band row: whole bytes, rounded up
  int bands() const { return F > 0 ? (H - 1) / F + 1 : 0; }
  // First column and end column (exclusive) of strip s.
  int stripleft(int s) const { return s * stripw; }
  int stripend(int s) const { return s == nstrips - 1 ? W : (s + 1) * stripw; }
};

// Budget of a band raster in bytes: maxmem KB when maxmem is above 0, else the free
// memory times factor (0.8 or 0.4). 64-bit: a large maxmem does not overflow.
std::int64_t bandbudget(double factor);

// Free memory in bytes as the budget sees it; tests replace it.
extern std::function<std::int64_t()> freememory;

struct BandRequest {
  double width = 0, height = 0;  // frame in pixels, rounded half up to W and H
  int depth = 32;                // 1, 8, 16 or 32 bits per pixel
  double factor = 0.8;           // share of the free memory when maxmem is 0
  bool strips = false;           // the writer splits columns in the OpenGL modes
  // The final message when not even two rows can be had.
  const char* abortmsg = "Less than two rows in band - process aborted";
  // Rows the writer keeps beside the band raster, counted in the budget with it:
  // scratch, the 32-bit rows a 2D band of fewer bits is drawn through (renderband2d);
  // wholerows, a band's rows across the whole frame when the frame is split into strips.
  bool scratch = false;
  bool wholerows = false;
};

// Plans the bands and allocates the band raster (depth of the request, bounds
// 0, 0, F, width of the widest strip: the last one, which also takes the columns
// that W / k leaves over; F from the budget over the bytes of a band row and of the
// rows kept beside it), trying F, then the first height / 2, / 3, ... after each
// failure with the memory message "Memory allocation failed - try setting Maximum
// Memory to less than %d KBytes" (title "Error"). False, after the abort message,
// when the height falls to 1 or less; false without a message for a frame that has
// no pixel (W or H below 1). In the OpenGL draw modes the height is at most
// glmaxwh[1] and, with strips, the strip width at most glmaxwh[0].
bool planbands(const BandRequest& req, qd::Raster& band, BandPlan& plan);

// Keeps the largest viewport OpenGL renders off screen (gl::glmaxviewport) as the
// limits of the OpenGL bands: into sb.glmaxwh, each dimension only when it exceeds 2048.
void storemaxviewport(const int dims[2]);

// Runs the band loop: for each band (sb.bandfirst .. sb.bandlast, the last one cut
// at row H - 1) and each strip from the left, calls each(strip); a false answer ends
// the loop and makes runbands return false. While it runs sb.gworld, sb.bandrect,
// sb.bandrowbytes and sb.pixbase describe the band raster; sb.gworld is cleared on
// every exit.
bool runbands(const BandPlan& plan, qd::Raster& band, const std::function<bool(int strip)>& each);

// Renders the 2D picture into the band: the picture rows sb.bandfirst .. sb.bandlast
// and the columns of strip s land in the band's top rows (drawpicrect with the
// origin at the band's corner). Bands of depth below 32 are drawn through a 32-bit
// scratch raster and converted pixel by pixel (Raster::setpixel). False when the
// scratch raster cannot be had.
bool renderband2d(qd::Raster& band, const BandPlan& plan, int strip);

}  // namespace vx
