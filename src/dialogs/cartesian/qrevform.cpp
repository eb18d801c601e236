/*
 * Runs the form record dialog that cb.cartmode selects at the call and returns its result.
 */
#include "dialogs/cartesian/qrevform.h"

#include "core/crystal_block.h"

namespace vx {

int RunFormRecord(int form, int adding, wxWindow* parent)
{
  if (cb.cartmode) {
    Qrevform dlg;
    return dlg.RunDialog(form, adding, parent);
  }
  Crevform dlg;
  return dlg.RunDialog(form, adding, parent);
}

}  // namespace vx
