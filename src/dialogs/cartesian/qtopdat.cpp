/*
 * Runs the twin operator dialog that cb.cartmode selects at the call and returns its result.
 */
#include "dialogs/cartesian/qtopdat.h"

#include "core/crystal_block.h"

namespace vx {

int RunTwinRecord(int number, int adding, wxWindow* parent)
{
  if (cb.cartmode) {
    Qtopdat dlg;
    return dlg.RunDialog(number, adding, parent);
  }
  Ctopdat dlg;
  return dlg.RunDialog(number, adding, parent);
}

}  // namespace vx
