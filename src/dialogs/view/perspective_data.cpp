/*
 * Moves the perspective flag and distance between sb and the dialog; the distance goes through
 * setperspdist together with its range, 0 to 1000.
 */
#include "dialogs/view/perspective_data.h"

#include "core/state_block.h"
#include "core/viewsettings.h"

namespace vx {

PerspectiveFields perspective_copyin()
{
  PerspectiveFields f;
  f.replot = true;
  f.persp = sb.persp != 0;
  f.distance = sb.perspdist;
  return f;
}

void perspective_ok(const PerspectiveFields& f)
{
  setperspdist(f.distance, kPerspectiveDistance);
  sb.persp = f.persp ? 1 : 0;
}

}  // namespace vx
