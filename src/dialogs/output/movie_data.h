// The window-free half of the "Rotation Movie File" dialog: what it shows, the change
// of frame unit, the values it refuses, and the OK path that stores the settings and
// writes the movie (MOV or Flash).
#pragma once

#include <string>

#include "dialogs/base/validators_data.h"
#include "dialogs/output/framefields_data.h"

namespace vx {

struct MovieFields {
  int axis = 2;        // 0 x, 1 y, 2 z of the viewer frame
  int pixsize = 3;     // 0 1-bit, 1 8-bit, 2 16-bit, 3 24-bit
  int type = 1;        // 0 MOV, 1 Flash (Flash at every opening)
  FrameFields frame;   // the frame and its nominal dots per unit; the unit is stored
  double res = 0;      // dots per inch the frame stands for (kept through unit changes)
  double step = 1;     // degrees a frame
  double total = 9.1;  // degrees in all
  int fps = 15;        // frames a second
};

// The range of the frames-per-second spin.
inline constexpr int kMovieFpsMin = 1, kMovieFpsMax = 32;

// The pixel-size choices in their order, and the bits each stands for.
inline constexpr int kMovieBits[4] = {1, 8, 16, 24};

// Fills the fields from the settings, the frame in sb.units; the movie type Flash.
MovieFields movie_copyin();

// The dialog's title, "Rotation Movie File".
std::string movie_title();

// A new unit picked in the dialog (code 1..3). Leaving Inches or Centimeters takes the
// dots per unit into movdpu at once, rounded to the nearest whole dot per inch (Cancel
// keeps it).
void movie_convert(MovieFields& f, int newunit);

// The frame in dots (w, h) and the whole dots per inch (nearest) the fields give.
void movie_pixels(const MovieFields& f, double& w, double& h, int& dpi);

// The message refusing these fields, or an empty text when they may be written: a resolution
// under 1 dot per inch, a frame under 1 dot, a frame rate outside 1..32, a rotation
// increment of 0.
std::string movie_refusal(const MovieFields& f);

// OK: stores the settings, sets the output state and writes the movie through
// writers().movie or writers().flash; "Finished writing movie" (titled "Message")
// when a file was written. scrres and devresx are put back afterwards. An empty
// refusal; refused fields (movie_refusal) store and write nothing, and the refusal is
// returned for the caller to show (ShowRefusal).
Refusal movie_ok(const MovieFields& f);

}  // namespace vx
