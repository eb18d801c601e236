// Qtopdat, "Twin Operator (Cartesian)": the operator record dialog of the Cartesian
// mode, for one twin operator: a reflection on the plane of a normal or a rotation
// about an axis, each given as a Cartesian vector (stored as a unit vector) instead of
// Miller indices. It shows no parent (an operator keeps the one it has); everything
// else is Ctopdat's.
#pragma once

#include "dialogs/crystal/topdat.h"

namespace vx {

class Qtopdat : public Ctopdat {
public:
  Qtopdat() : Ctopdat(true) {}
};

}  // namespace vx
