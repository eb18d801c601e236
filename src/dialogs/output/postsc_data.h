// The window-free half of the "PostScript Output" dialog: what it shows, the change
// of frame unit, the frame it refuses, and the OK path that stores the settings, sets
// the output state and starts the PostScript writer.
#pragma once

#include <string>

#include "dialogs/base/validators_data.h"

namespace vx {

struct PostscFields {
  bool color = true;       // not psmono
  bool preview = false;    // pspreview
  bool background = false; // psbackgr
  int dest = 0;            // 0 Printer, 1 File
  int outype = 0;          // 0 Full page, 1 Frame
  int orient = 0;          // 0 Portrait, 1 Landscape
  int unit = 2;            // unit code the frame is shown in: 1 Dots, 2 Inches, 3 Centimeters
  double frame[4] = {0, 0, 0, 0};  // size across, size down, offset across, offset down, shown
  int maxmem = 0;          // KB, 0 = use all
};

// Before the dialog shows: a psres below 50 becomes 300 and a psdest of 2 becomes 0,
// both stored at once; the fields from the settings, the frame in sb.units.
PostscFields postsc_copyin();

// A new unit picked in the dialog (code 1..3): a psres below 50 becomes 300 first,
// the four frame values are converted, and the memory field is reloaded from maxmem.
void postsc_convert(PostscFields& f, int newunit);

// The output rectangle in PostScript dots as the writer gets it (x offset, y offset,
// width, height): the full page inside its margins, or the frame, turned for Landscape.
void postsc_rect(const PostscFields& f, double rect[4]);

// The message refusing these fields (a frame or page under one dot, a resolution
// under 1 dot per inch), or an empty text when they may be written.
std::string postsc_refusal(const PostscFields& f);

// OK: stores the settings, sets the output state and writes through writers().eps,
// or writers().epsimage when bitmap (the OpenGL draw modes); the device resolutions
// are restored afterwards; an empty refusal. Refused fields (postsc_refusal) store
// nothing and write nothing: the refusal is returned for the caller to show
// (ShowRefusal).
Refusal postsc_ok(const PostscFields& f, bool bitmap);

}  // namespace vx
