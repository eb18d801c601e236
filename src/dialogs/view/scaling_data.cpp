#include "dialogs/view/scaling_data.h"

#include "core/lengthunit.h"
#include "core/state_block.h"

namespace vx {

namespace {

// scalemode of each radio entry, top to bottom.
constexpr int kModes[3] = {1, 0, 2};

}  // namespace

int scalingentry(int scalemode)
{
  for (int e = 0; e < 3; e++)
    if (kModes[e] == scalemode) return e;
  return 0;
}

int scalingmode(int entry) { return entry >= 0 && entry < 3 ? kModes[entry] : kModes[0]; }

ScalingFields scaling_copyin()
{
  ScalingFields f;
  f.replot = true;
  f.screen = sb.scalescr * sb.unitfac;
  f.printer = sb.scalepr * sb.unitfac;
  f.penplot = sb.scalepl * sb.unitfac;
  f.entry = scalingentry(sb.scalemode);
  f.rescale = sb.rescale;
  return f;
}

void scaling_ok(const ScalingFields& f)
{
  sb.scalescr = f.screen / sb.unitfac;
  sb.scalepr = f.printer / sb.unitfac;
  sb.scalepl = f.penplot / sb.unitfac;
  sb.scalemode = scalingmode(f.entry);
  sb.rescale = f.rescale;
}

std::string scaling_unitlabel() { return std::string(" ") + lengthunitname(); }

}  // namespace vx
