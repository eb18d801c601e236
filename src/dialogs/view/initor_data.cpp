/*
 * Reads the initial rotations and the clinographic flag from cb for the dialog, and passes the
 * edited copy to setinitialorientation.
 */
#include "dialogs/view/initor_data.h"

#include "core/crystal_block.h"
#include "core/initorient.h"

namespace vx {

InitorFields initor_copyin()
{
  InitorFields f;
  f.clino = cb.clinoinit != 0;
  for (int k = 0; k < 3; k++) f.angle[k] = cb.initang[k];
  return f;
}

bool initor_ok(const InitorFields& f) { return setinitialorientation(f.angle, f.clino); }

}  // namespace vx
