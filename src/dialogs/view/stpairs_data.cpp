#include "dialogs/view/stpairs_data.h"

#include "core/state_block.h"
#include "core/viewsettings.h"

namespace vx {

StpairsFields stpairs_copyin()
{
  StpairsFields f;
  f.replot = true;
  f.angle = sb.stangle;
  return f;
}

void stpairs_ok(const StpairsFields& f) { setstereoangle(f.angle, kStpairsAngle); }

}  // namespace vx
