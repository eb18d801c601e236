// The dialogs that come in two kinds, one for the standard mode and one for the
// Cartesian mode (Qtopdat beside Ctopdat, Qalign beside Calign ...), are opened through
// ofmode, the one place that picks the kind by the data set's mode: the record
// openers through runofmode, the graphics window's commands through their rows
// (app/dialogcmds.h), the New wizard's symmetry step (Csympt or Csymct) through the
// steps of its two modes (app/newdataset.cpp). The Q class derives from the C class
// and overrides its hooks for the fields that differ.
#pragma once

#include <utility>

#include "core/crystal_block.h"

namespace vx {

// The one of a pair that serves the data set's mode: cartesian in the Cartesian mode,
// else standard.
template <class T>
T ofmode(T standard, T cartesian)
{
  return cb.cartmode != 0 ? cartesian : standard;
}

// Creates dialog D, runs it on args and destroys it; its RunDialog's result. The one
// way a dialog is opened, whatever its mode. The args are passed on as given, so a
// RunDialog that fills an argument taken by reference fills the caller's.
template <class D, class... Args>
int runone(Args&&... args)
{
  D dlg;
  return dlg.RunDialog(std::forward<Args>(args)...);
}

// Runs the dialog of the data set's mode, C or its Cartesian Q, on args; its
// RunDialog's result.
template <class C, class Q, class... Args>
int runofmode(Args&&... args)
{
  return ofmode(&runone<C, Args...>, &runone<Q, Args...>)(std::forward<Args>(args)...);
}

}  // namespace vx
