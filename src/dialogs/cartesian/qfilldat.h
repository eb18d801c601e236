// Qfilldat, "Face or Form Fill Data (Cartesian)": the fill record dialog of the
// Cartesian mode, for one fill, its face named by the normal as a Cartesian vector
// (stored as a unit vector) instead of Miller indices; everything else is Cfilldat's.
#pragma once

#include "dialogs/crystal/filldat.h"

namespace vx {

class Qfilldat : public Cfilldat {
public:
  Qfilldat() : Cfilldat(true) {}
};

}  // namespace vx
