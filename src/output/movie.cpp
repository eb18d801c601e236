#include "output/movie.h"

#include <cmath>
#include <cstring>

#include "core/cstrings.h"
#include "core/engine.h"
#include "core/matrix.h"
#include "core/state_block.h"
#include "core/view.h"
#include "output/frameunits.h"

namespace vx {

namespace {

// Sets viewmat to the turn by angle degrees about the movie axis and applies it. The
// axis is the continuous rotation's: with the clinographic view on, the axis of the
// clinographic frame, so that a crystal standing upright in it stays upright.
void turnmodel(double angle)
{
  const int axis = sb.movaxis >= 0 && sb.movaxis <= 2 ? sb.movaxis : 2;
  unitmat(sb.viewmat);
  frameaxis(axis);
  rotview(angle);
  rotmodel(0);
}

}  // namespace

int movieframes(double step, double total)
{
  // A negative step turns the other way as far: only its size counts against the total.
  const double size = std::fabs(step);
  int n = 1;
  for (double done = 0; n < kMaxMovieFrames && done + size <= total; done += size) n++;
  return n;
}

bool moviestep()
{
  if (!(std::fabs(sb.movdone) + std::fabs(sb.movstep) <= sb.movtotal)) return false;
  turnmodel(sb.movstep);
  sb.movdone += sb.movstep;
  return true;
}

void movierewind()
{
  // A negative increment covers a negative angle: it is turned back too.
  if (sb.movdone != 0) turnmodel(-sb.movdone);
}

MovieRewind::MovieRewind() { sb.movdone = 0; }

MovieRewind::~MovieRewind() { movierewind(); }

namespace {

constexpr const char* kProgressTitle = "Rotation Movie";

std::string framemessage(int k, int frames) { return strformat("Writing frame %d of %d", k + 1, frames); }

}  // namespace

MovieProgress::MovieProgress()
    : frames_(movieframes(sb.movstep, sb.movtotal)), box_(kProgressTitle, framemessage(0, frames_), frames_)
{}

bool MovieProgress::next(int k) { return box_.update(k, framemessage(k, frames_)); }

void MovieProgress::done() { box_.update(frames_, framemessage(frames_ - 1, frames_)); }

const char* movierefusal(int fps, double w, double h)
{
  if (fps < 1) return "The frame rate must be at least 1 frame per second";
  return framerefusal(w, h, 1);
}

std::string moviefilefailed(const std::string& path, int err)
{
  return strformat("Cannot create movie file %s: %s", path.c_str(), std::strerror(err));
}

}  // namespace vx
