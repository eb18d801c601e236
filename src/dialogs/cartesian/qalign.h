// Qalign, "Align Cartesian Face or Vector": the alignment of the Cartesian mode, from
// two directions typed as Cartesian vectors (qalign_data.h); everything else is
// Calign's.
#pragma once

#include "dialogs/view/align.h"

namespace vx {

class Qalign : public Calign {
public:
  Qalign() : Calign(true) {}
};

}  // namespace vx
