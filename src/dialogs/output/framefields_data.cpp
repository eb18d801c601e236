/*
 * Converts a picture frame between the fields shown in the user's unit and its size in pixels,
 * leaving the arithmetic to the ResFrame functions.
 */
#include "dialogs/output/framefields_data.h"

namespace vx {

namespace {

ResFrame resframe(const FrameFields& f) { return {f.across, f.down, f.field}; }

}  // namespace

FrameFields frame_copyin(double across, double down, double res)
{
  FrameFields f;
  f.unit = shownunit();
  const ResFrame shown = shownresframe(across, down, res, f.unit);
  f.across = shown.across;
  f.down = shown.down;
  f.field = shown.field;
  return f;
}

FrameFields frame_indots(double w, double h) { return {kUnitDots, w, h, 1}; }

void frame_convert(FrameFields& f, double& res, int newunit)
{
  ResFrame r = resframe(f);
  convertresframe(r, res, f.unit, newunit);
  f.across = r.across;
  f.down = r.down;
  f.field = r.field;
  // Set last, because convertresframe needs the old f.unit as the unit to convert from.
  f.unit = newunit;
}

void frame_pixels(const FrameFields& f, double res, double& w, double& h, double& dpi)
{
  resframepixels(resframe(f), f.unit, res, w, h, dpi);
}

std::string frame_refusal(const FrameFields& f, double res)
{
  double w, h, dpi;
  frame_pixels(f, res, w, h, dpi);
  const char* why = framerefusal(w, h, dpi);
  // A null reason means the frame is accepted; it becomes "" because a std::string must not be
  // built from null.
  return why ? why : "";
}

}  // namespace vx
