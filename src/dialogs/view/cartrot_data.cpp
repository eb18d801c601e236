/*
 * Hands turnabout one axis and one angle per press, the axis being a viewer unit vector or a
 * triple of clinoaxes.
 */
#include "dialogs/view/cartrot_data.h"

#include <algorithm>

#include "core/state_block.h"
#include "dialogs/view/rotturns_data.h"

namespace vx {

void cartrot_press(CartrotFields& f)
{
  // Clamped so that k + 3 * a stays within 0..8; y reads elements 3 to 5.
  const int a = std::clamp(f.axis, 0, 2);
  double axis[3] = {0, 0, 0};
  if (f.system == kCartrotViewer)
    axis[a] = 1;
  else
    for (int k = 0; k < 3; k++) axis[k] = sb.clinoaxes[k + 3 * a];
  turnabout(axis, f.angle);
  f.count++;
}

}  // namespace vx
