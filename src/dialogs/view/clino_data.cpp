/*
 * Switches the view by loading the turn into viewmat, setting clinoaxes to match, and letting
 * turnsapply carry the turn out.
 */
#include "dialogs/view/clino_data.h"

#include <cstring>

#include "core/crystal_block.h"
#include "core/matrix.h"
#include "core/state_block.h"
#include "dialogs/view/rotturns_data.h"

namespace vx {

ClinoFields clino_copyin()
{
  ClinoFields f;
  f.choice = sb.clino ? kClinoOn : kClinoOff;
  return f;
}

bool clino_ok(const ClinoFields& f)
{
  const bool on = f.choice == kClinoOn;
  // Without this a second On would turn the model by clinomat again.
  if (on == (sb.clino != 0)) return false;
  // The view matrix is overwritten: turns another dialog collected are not applied.
  if (on) {
    std::memcpy(sb.viewmat, cb.clinomat, sizeof sb.viewmat);
    std::memcpy(sb.clinoaxes, cb.clinomat, sizeof sb.clinoaxes);
  } else {
    // The transpose of a rotation is its inverse, so this undoes the turn made by On.
    transpose3(cb.clinomat, sb.viewmat);
    unitmat(sb.clinoaxes);
  }
  sb.clino = on ? 1 : 0;
  turnsapply();
  return true;
}

}  // namespace vx
