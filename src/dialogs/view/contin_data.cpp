/*
 * Copies the three settings to and from the dialog's fields unchanged; the increment lives in sb,
 * the axis and delay in cb.
 */
#include "dialogs/view/contin_data.h"

#include "core/crystal_block.h"
#include "core/state_block.h"

namespace vx {

ContinFields contin_copyin()
{
  ContinFields f;
  f.axis = cb.contaxis;
  f.increment = sb.continc;
  f.delay = cb.contdelay;
  return f;
}

void contin_ok(const ContinFields& f)
{
  cb.contdelay = f.delay;
  sb.continc = f.increment;
  cb.contaxis = f.axis;
}

}  // namespace vx
