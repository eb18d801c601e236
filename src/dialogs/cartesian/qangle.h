// Qangle, "Interfacial Angle (Cartesian)": the angle between two faces of the main
// crystal given by their normals as Cartesian vectors, in the Cartesian mode. It is
// Cangle with real fields (qangle_data.h); it stores nothing in the crystal.
#pragma once

#include "dialogs/crystal/angle.h"

namespace vx {

class Qangle : public Cangle {
public:
  Qangle() : Cangle(true) {}
};

}  // namespace vx
