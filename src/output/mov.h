// The QuickTime rotation movie, written with FFmpeg: the mov container, one video
// track of the Animation codec ('rle ', FFmpeg's qtrle), time scale 600 (or one the
// frame rate divides, qtclock), each frame rendered off screen by OpenGL.
#pragma once

#include <functional>

#include "platform/qd_raster.h"

namespace vx {

// Writes the movie of sb.movwh (element 1 the width, 0 the height) at sb.rastbits bits
// and sb.movfps frames a second: asks for the file through the movie save chooser
// (outseams().moviefile, "Enter movie file name:", outputname("mov"); a cancel shows
// "File not selected" titled "Message" and writes nothing, a path the chooser refuses
// writes nothing with only the chooser's refusal shown), renders a frame of the
// present view, turns the model by sb.movstep about sb.movaxis, and so on while the
// covered angle plus the step does not exceed sb.movtotal (at most 360 frames); then
// turns the model back. While the frames are made the movie's progress box
// (MovieProgress, movie.h) shows them, and its Cancel stops the movie, which then
// leaves no file. Frame k starts at k x d and lasts d units of the track's time
// scale, both from qtclock(movfps), so that the movie plays at exactly movfps.
// Pixels: 24 bits as rgb24, 16 as rgb555be, 8 through the fixed colour table as rgb24,
// 1 as gray (rgb24 for a width that is not a multiple of 4, which the codec's gray form
// cannot take). The file is written beside the chosen path and renamed over it when
// complete: a failed step shows its message titled "Message" ("CompressImage error",
// FFmpeg's reason on a second line; "CreateMovieFile error" the file and the system's
// reason, moviefilefailed) and leaves no file. A frame rate or frame below 1 is refused
// with a message before anything is asked. The file gets type MooV, creator TVOD. True
// when the movie was written.
bool writemovie();

// The time scale of a movie track at fps frames a second (fps >= 1) and the duration
// of one frame in it: 600 units a second where fps divides 600 (40 units a frame at
// 15), else the least common multiple of 600 and fps (4200 at 7, a frame 600), and fps
// itself (a frame 1) where that multiple would not fit a 32-bit time scale.
struct QtClock {
  int timescale;
  int duration;
};
QtClock qtclock(int fps);

// Renders the present view as one movie frame: the frame geometry the OpenGL renderer
// reads is set from sb.movwh for the call. frame becomes sb.movwh[1] x sb.movwh[0]:
// 16-bit for 16 bits, 8-bit with the fixed table for 8, 1-bit for 1 (nearest
// colours of the 32-bit picture), else 32-bit. False after "OpenGL setup failed" or
// when the raster cannot be had.
bool movieframe(qd::Raster& frame);

// Test hook: when set and returning true for a step's message name ("CompressImage"),
// that step fails as if FFmpeg had refused it.
extern std::function<bool(const char* step)> movfail;

}  // namespace vx
