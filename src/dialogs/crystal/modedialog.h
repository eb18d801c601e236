// The record dialogs that come in two kinds, one for the standard mode and a Cartesian
// one (Qtopdat beside Ctopdat ...), are opened through the one of the data set's mode.
#pragma once

#include "core/crystal_block.h"

namespace vx {

// Runs a Q (cb.cartmode set) or else a C dialog on args; its RunDialog's result.
template <class Q, class C, class... Args>
int runofmode(Args... args)
{
  if (cb.cartmode) {
    Q dlg;
    return dlg.RunDialog(args...);
  }
  C dlg;
  return dlg.RunDialog(args...);
}

}  // namespace vx
