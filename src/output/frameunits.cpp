/*
 * Converts output frames between dots, inches and centimetres. A change of unit goes through
 * inches, so each unit needs just one factor each way. Frames with a resolution field carry that
 * field along, because it counts dots per shown unit. The shared state is only read, for sb.units
 * and sb.cmperin; results go back through return values and reference arguments.
 */
#include "output/frameunits.h"

#include "core/state_block.h"

namespace vx {

int shownunit() { return sb.units >= kUnitDots && sb.units <= kUnitCm ? sb.units : kUnitInches; }

double frametoinches(double shown, int unit, double res)
{
  switch (unit) {
    case kUnitDots: return shown / res;
    case kUnitCm: return shown / sb.cmperin;
    default: return shown;
  }
}

double inchestoframe(double inches, int unit, double res)
{
  switch (unit) {
    case kUnitDots: return inches * res;
    case kUnitCm: return inches * sb.cmperin;
    default: return inches;
  }
}

void convertframe(double* values, int n, int from, int to, double res)
{
  for (int i = 0; i < n; i++) values[i] = inchestoframe(frametoinches(values[i], from, res), to, res);
}

void convertresframe(ResFrame& f, double& res, int from, int to)
{
  // Starting values for Dots, where the division below needs a nonzero res.
  double dotsx = f.across, dotsy = f.down;
  if (from == kUnitInches || from == kUnitCm) {
    // Must precede the division: with cmperin 2.54, 5.08 cm at 100 dots per cm gives res 254, 508
    // dots, 2 inches.
    res = from == kUnitCm ? f.field * sb.cmperin : f.field;
    dotsx = f.across * f.field;
    dotsy = f.down * f.field;
  }
  const double inx = dotsx / res, iny = dotsy / res;
  switch (to) {
    case kUnitDots:
      f.across = inx * res;
      f.down = iny * res;
      f.field = 1;
      break;
    case kUnitCm:
      f.across = inx * sb.cmperin;
      f.down = iny * sb.cmperin;
      f.field = res / sb.cmperin;
      break;
    default:
      f.across = inx;
      f.down = iny;
      f.field = res;
  }
}

ResFrame shownresframe(double across, double down, double res, int unit)
{
  switch (unit) {
    case kUnitDots:
      return {across * res, down * res, 1};
    case kUnitCm:
      return {across * sb.cmperin, down * sb.cmperin, res / sb.cmperin};
    default:
      return {across, down, res};
  }
}

void resframepixels(const ResFrame& f, int unit, double res, double& w, double& h, double& dpi)
{
  if (unit == kUnitDots) {
    dpi = res;
    w = f.across;
    h = f.down;
    return;
  }
  dpi = unit == kUnitCm ? f.field * sb.cmperin : f.field;
  // Length and field share a unit, so cmperin cancels out here.
  w = f.across * f.field;
  h = f.down * f.field;
}

const char* framerefusal(double wdots, double hdots, double res)
{
  // Negated because comparisons with NaN are false, which refuses it.
  if (!(res >= 1)) return "The resolution must be at least 1 dot per inch";
  if (!(wdots >= 1) || !(hdots >= 1)) return "The frame must be at least 1 dot across and down";
  return nullptr;
}

}  // namespace vx
