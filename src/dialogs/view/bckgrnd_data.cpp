#include "dialogs/view/bckgrnd_data.h"

#include "core/packedcolour.h"
#include "core/state_block.h"

namespace vx {

BckgrndFields bckgrnd_copyin()
{
  BckgrndFields f;
  f.red = rgbcomp(sb.bgcolor, 0);
  f.green = rgbcomp(sb.bgcolor, 1);
  f.blue = rgbcomp(sb.bgcolor, 2);
  return f;
}

void bckgrnd_ok(const BckgrndFields& f) { sb.bgcolor = rgbpack(f.red, f.green, f.blue); }

}  // namespace vx
