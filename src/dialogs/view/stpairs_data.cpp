#include "dialogs/view/stpairs_data.h"

#include "core/state_block.h"

namespace vx {

StpairsFields stpairs_copyin()
{
  StpairsFields f;
  f.replot = true;
  f.angle = sb.stangle;
  return f;
}

void stpairs_ok(const StpairsFields& f) { sb.stangle = f.angle; }

}  // namespace vx
