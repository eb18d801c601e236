// The frame fields of the output dialogs with a resolution field (PICT, raster, rotation
// movie): the unit the frame is shown in, the frame across and down as shown, and the
// dots per shown unit. A dialog stores its frame in inches with a resolution in dots per
// inch of its own (pictres, rastres, movdpu); the fields show them in Dots, Inches or
// Centimeters, and a change of unit shows the same frame again in the new unit.
#pragma once

#include <string>

#include "output/frameunits.h"

namespace vx {

struct FrameFields {
  int unit = kUnitInches;       // unit code the frame is shown in: 1 Dots, 2 Inches, 3 Centimeters
  double across = 0, down = 0;  // frame as shown
  double field = 0;             // dots per shown unit (1 in Dots)
};

// A stored frame (inches across and down) at res dots per inch, shown in the unit the
// dialogs open in (shownunit: sb.units, else Inches).
FrameFields frame_copyin(double across, double down, double res);

// A frame of w by h dots, as a caller that knows its size in dots fills the fields.
FrameFields frame_indots(double w, double h);

// A new unit picked in the dialog (code 1..3): the frame and the field shown in it.
// Leaving Inches or Centimeters takes the field's dots per unit into res (dots per
// inch) at once; leaving Dots keeps res and ignores the field.
void frame_convert(FrameFields& f, double& res, int newunit);

// The pixel frame (w, h) and the resolution in dots per inch the fields stand for: in
// Dots the frame as shown at res, in Inches or Centimeters the field's dots per unit.
void frame_pixels(const FrameFields& f, double res, double& w, double& h, double& dpi);

// The message refusing the fields (a frame under one dot across or down, a resolution
// under 1 dot per inch, a value that is not a number), or an empty text when they may be written.
std::string frame_refusal(const FrameFields& f, double res);

}  // namespace vx
