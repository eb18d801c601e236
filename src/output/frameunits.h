// Frame units of the output dialogs: frames are stored in inches and shown in Dots
// (the dialog's own device dots), Inches or Centimeters.
#pragma once

namespace vx {

// Unit codes as stored in sb.units; a radio box selection is the code minus 1.
inline constexpr int kUnitDots = 1;
inline constexpr int kUnitInches = 2;
inline constexpr int kUnitCm = 3;

// The unit a dialog opens in: sb.units, or Inches when the settings hold no unit code.
int shownunit();

// A value shown in unit (res dots per inch for Dots) in inches, and back. A unit
// code other than 1..3 counts as Inches.
double frametoinches(double shown, int unit, double res);
double inchestoframe(double inches, int unit, double res);

// The conversion of the dialogs without a resolution field (PostScript, pen
// plotter, print): each of the n values, sizes and offsets alike, from unit from to
// unit to, through inches.
void convertframe(double* values, int n, int from, int to, double res);

// The conversion of the dialogs with a resolution field (PICT, raster): across and
// down are the frame as shown, field the resolution per shown unit (1 in Dots), res
// the dialog's resolution in dots per inch. Leaving Inches or Centimeters takes the
// field into res (dots per inch); leaving Dots keeps res and ignores the field.
struct ResFrame {
  double across = 0, down = 0, field = 0;
};
void convertresframe(ResFrame& f, double& res, int from, int to);

// A stored frame (inches across and down) and resolution (dots per inch) as a dialog
// with a resolution field shows them in unit: Dots the frame in dots and field 1,
// Centimeters the frame in centimetres and the dots per centimetre, Inches (and any
// other code) as stored.
ResFrame shownresframe(double across, double down, double res, int unit);

// The pixel frame (w, h) and the resolution in dots per inch that a frame with a
// resolution field stands for on OK: in Dots the frame as shown at the dialog's own
// res; in Inches or Centimeters the field's dots per shown unit.
void resframepixels(const ResFrame& f, int unit, double res, double& w, double& h, double& dpi);

// The frame and resolution an output dialog refuses on OK, whatever the unit: a
// frame under one dot (pixel, plotter unit) across or down, or a resolution under 1
// dot per inch; the writers' band plans and scales need at least that. The message
// for the user, or null when the values are fine. Not-a-number values are refused too.
const char* framerefusal(double wdots, double hdots, double res);

}  // namespace vx
