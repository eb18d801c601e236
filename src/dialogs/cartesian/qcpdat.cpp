/*
 * Runs the plane record dialog that cb.cartmode selects at the call and returns its result.
 */
#include "dialogs/cartesian/qcpdat.h"

#include "core/crystal_block.h"

namespace vx {

int RunPlaneRecord(int number, int adding, wxWindow* parent)
{
  if (cb.cartmode) {
    Qcpdat dlg;
    return dlg.RunDialog(number, adding, parent);
  }
  Ccpdat dlg;
  return dlg.RunDialog(number, adding, parent);
}

}  // namespace vx
