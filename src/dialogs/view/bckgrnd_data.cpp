/*
 * Unpacks the stored background colour into components for the dialog and packs them again on OK.
 */
#include "dialogs/view/bckgrnd_data.h"

#include "core/state_block.h"
#include "dialogs/base/rgb_data.h"

namespace vx {

BckgrndFields bckgrnd_copyin()
{
  BckgrndFields f;
  f.colour = rgbof(sb.bgcolor);
  return f;
}

void bckgrnd_ok(const BckgrndFields& f) { sb.bgcolor = rgbpack(f.colour); }

}  // namespace vx
