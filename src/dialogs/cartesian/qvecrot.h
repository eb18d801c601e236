// Qvecrot, "Rotate on Cartesian Crystal Vector": the crystal-vector rotation of the
// Cartesian mode, about a direction fixed in the main crystal typed as a Cartesian
// vector (qvecrot_data.h); everything else is Cvecrot's.
#pragma once

#include "dialogs/view/vecrot.h"

namespace vx {

class Qvecrot : public Cvecrot {
public:
  Qvecrot() : Cvecrot(true) {}
};

}  // namespace vx
