// Qcpdat, "Composition Plane (Cartesian)": the plane record dialog of the Cartesian
// mode, for one composition plane, its normal given as a Cartesian vector (stored as a
// unit vector) instead of Miller indices; everything else is Ccpdat's.
#pragma once

#include "dialogs/crystal/cpdat.h"

namespace vx {

class Qcpdat : public Ccpdat {
public:
  Qcpdat() : Ccpdat(true) {}
};

}  // namespace vx
