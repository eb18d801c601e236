// Rotation movies: the crystal turned about one axis of the viewing frame (the
// continuous rotation's: the clinographic frame's while the clinographic view is on) by
// sb.movstep degrees a frame up to sb.movtotal, and turned back at the end. The two
// writers (mov.h for QuickTime, swf.h for Flash) share the frame count and the turns.
#pragma once

#include <string>

#include "output/outseams.h"

namespace vx {

// Frames of a movie: the first frame shows the starting view, then one more per step
// while the angle covered plus the step does not exceed the total; at most 360 (a
// step of 0 gives 360 frames of one view, a value that is not a number one frame). A
// negative step turns the other way and gives as many frames as the positive one.
int movieframes(double step, double total);

// The most frames a movie has.
inline constexpr int kMaxMovieFrames = 360;

// When the size of sb.movdone plus the size of sb.movstep does not exceed sb.movtotal
// (for a positive step: sb.movdone + sb.movstep): turns the whole model by sb.movstep
// degrees about frame axis sb.movaxis (0 x, 1 y, 2 z; frameaxis, core/view.h), adds
// the step to sb.movdone and returns true; otherwise returns false and changes nothing.
bool moviestep();

// Turns the model back by sb.movdone about sb.movaxis when sb.movdone is not 0;
// sb.movdone keeps its value.
void movierewind();

// Starts a movie (sb.movdone = 0) and turns the model back (movierewind) when it goes
// out of scope, however the movie ends.
class MovieRewind {
public:
  MovieRewind();
  ~MovieRewind();
  MovieRewind(const MovieRewind&) = delete;
  MovieRewind& operator=(const MovieRewind&) = delete;
};

// The progress box of a movie (ProgressBox): titled "Rotation Movie", showing the
// frame in hand of the movie's frames (movieframes of sb.movstep and sb.movtotal:
// "Writing frame 3 of 360"), with Cancel. Shown at once, before the first frame, and
// taken down when the object goes out of scope.
class MovieProgress {
public:
  MovieProgress();
  // Frame k (0 the first) is next: the box shows k frames done. False when the user
  // has asked to stop.
  bool next(int k);
  // Every frame is done: the box shows them all while the file is finished.
  void done();

private:
  int frames_;
  ProgressBox box_;
};

// The message refusing a movie's frame rate or frame (w x h pixels), or null when the
// writers may go on.
const char* movierefusal(int fps, double w, double h);

// What a writer says when the movie file at path cannot be made, err the system's
// error number: "Cannot create movie file /x/y.mov: Permission denied".
std::string moviefilefailed(const std::string& path, int err);

}  // namespace vx
