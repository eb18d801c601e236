/*
 * Runs the epitaxial relations dialog that cb.cartmode selects and returns its result.
 */
#include "dialogs/cartesian/qepidat.h"

#include "core/crystal_block.h"

namespace vx {

int RunEpiRelations(wxWindow* parent)
{
  if (cb.cartmode) {
    Qepidat dlg;
    return dlg.RunDialog(parent);
  }
  Cepidat dlg;
  return dlg.RunDialog(parent);
}

}  // namespace vx
