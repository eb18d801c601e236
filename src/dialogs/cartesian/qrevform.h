// Qrevform, "Add/Revise Form (Cartesian)": the form record dialog of the Cartesian
// mode. A form is given by the normal of its faces (stored as a unit vector) instead
// of Miller indices; everything else is Crevform's.
#pragma once

#include "dialogs/crystal/revform.h"

namespace vx {

class Qrevform : public Crevform {
public:
  Qrevform() : Crevform(true) {}
};

}  // namespace vx
