/*
 * Copies the perspective flag and distance between sb and the dialog's struct, storing the
 * distance as given.
 */
#include "dialogs/view/perspec_data.h"

#include "core/state_block.h"

namespace vx {

PerspecFields perspec_copyin()
{
  PerspecFields f;
  f.replot = true;
  f.persp = sb.persp != 0;
  f.distance = sb.perspdist;
  return f;
}

void perspec_ok(const PerspecFields& f)
{
  sb.perspdist = f.distance;
  sb.persp = f.persp ? 1 : 0;
}

}  // namespace vx
