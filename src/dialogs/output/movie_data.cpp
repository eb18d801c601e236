/*
 * Holds the movie settings while the dialog is open and carries out its OK. movie_convert and
 * movie_pixels share sb.movdpu as the resolution in whole dots per inch, so a unit change already
 * writes that setting. movie_ok refuses bad fields before it touches sb, then stores the settings,
 * sets the output state the writers run under, calls one writer and puts the screen resolution
 * back.
 */
#include "dialogs/output/movie_data.h"

#include <cmath>

#include "core/messages.h"
#include "core/restore.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "output/writers.h"

namespace vx {

namespace {

// Nearest whole dots per inch; 0 for a value that is not a number or below a half.
int wholedpi(double dpi)
{
  // The upper bound keeps the rounded value within an int. 299.5 gives 300; the 0 for unusable
  // values is left for movie_refusal to turn down.
  return std::isfinite(dpi) && dpi >= 0.5 && dpi < 1e9 ? static_cast<int>(std::lround(dpi)) : 0;
}

}  // namespace

MovieFields movie_copyin()
{
  MovieFields f;
  f.axis = sb.movaxis;
  f.pixsize = sb.movpix;
  f.type = 1;
  f.res = sb.movdpu;
  f.frame = frame_copyin(sb.movsize[0], sb.movsize[1], sb.movdpu);
  f.step = sb.movstep;
  f.total = sb.movtotal;
  f.fps = sb.movfps;
  return f;
}

std::string movie_title() { return "Rotation Movie File"; }

void movie_convert(MovieFields& f, int newunit)
{
  // Read before frame_convert, which changes the unit. Leaving Dots keeps sb.movdpu; leaving
  // Centimeters with 100 dots per unit makes it 254.
  const bool fromdots = f.frame.unit == kUnitDots;
  frame_convert(f.frame, f.res, newunit);
  if (!fromdots) sb.movdpu = wholedpi(f.res);
}

void movie_pixels(const MovieFields& f, double& w, double& h, int& dpi)
{
  double real;
  // sb.movdpu goes in by value and dpi is written last, so a caller may pass sb.movdpu itself as
  // dpi, as movie_ok does.
  frame_pixels(f.frame, sb.movdpu, w, h, real);
  dpi = wholedpi(real);
}

std::string movie_refusal(const MovieFields& f)
{
  double w, h;
  int dpi;
  movie_pixels(f, w, h, dpi);
  if (const char* why = framerefusal(w, h, dpi)) return why;
  if (f.fps < kMovieFpsMin || f.fps > kMovieFpsMax) return "The frame rate must be 1 to 32 frames per second";
  // Frames that do not turn would all be alike, as many as a movie may have.
  if (f.step == 0) return "The rotation increment must not be zero";
  return {};
}

Refusal movie_ok(const MovieFields& f)
{
  if (Refusal why = movie_refusal(f)) return why;
  double w, h;
  sb.units = f.frame.unit;
  movie_pixels(f, w, h, sb.movdpu);
  // The refusal above has ruled out a resolution of 0, so the division holds: 720 dots at 72 per
  // inch are stored as 10 inches.
  sb.movsize[0] = w / sb.movdpu;
  sb.movsize[1] = h / sb.movdpu;
  sb.movpix = f.pixsize >= 0 && f.pixsize < 4 ? f.pixsize : 3;
  sb.movaxis = f.axis >= 0 && f.axis <= 2 ? f.axis : 2;
  sb.movstep = f.step;
  sb.movtotal = f.total;
  sb.movfps = f.fps;
  // Height is in element 0 and width in element 1, the reverse of movsize.
  sb.movwh[1] = static_cast<int>(std::floor(w + 0.5));
  sb.movwh[0] = static_cast<int>(std::floor(h + 0.5));

  sb.landscape = 1;
  sb.devdash = sb.movdpu * sb.dashlength;
  // Has to be built before scrres and devresx are overwritten below, since it keeps the values
  // that restore puts back.
  Restore device(sb.scrres, sb.devresx);
  sb.scrdash = sb.movdpu * sb.dashlength;
  // movpix was held to 0..3 above, so the lookup stays inside the table; choice 0 gives 1 bit and
  // turns curmono on.
  sb.rastbits = kMovieBits[sb.movpix];
  sb.curmono = sb.rastbits == 1 ? 1 : 0;
  sb.scrres = sb.devresx = sb.movdpu;
  bool written = false;
  if (f.type == 0) {
    // The writer is tested before the call; when none is set, written stays false and no message
    // appears.
    written = writers().movie && writers().movie();
  } else {
    sb.rastfmt = kRastFmtFile;
    sb.pskind = 0;
    sb.pspvcolor = 0;
    sb.outbusy = 1;
    written = writers().flash && writers().flash(w, h, sb.rastbits);
  }
  sb.outbusy = 0;
  device.restore();
  if (written) ui::message(kMessageTitle, "Finished writing movie");
  return {};
}

}  // namespace vx
