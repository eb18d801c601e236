/*
 * Runs the fill record dialog that cb.cartmode selects at the call and returns its result.
 */
#include "dialogs/cartesian/qfilldat.h"

#include "core/crystal_block.h"

namespace vx {

int RunFillRecord(int number, int adding, wxWindow* parent)
{
  if (cb.cartmode) {
    Qfilldat dlg;
    return dlg.RunDialog(number, adding, parent);
  }
  Cfilldat dlg;
  return dlg.RunDialog(number, adding, parent);
}

}  // namespace vx
