// Qepidat, "Epitaxial Relations (Cartesian)": the relations dialog of the Cartesian
// mode for the current crystal (a guest): the host and guest faces and the vectors in
// them given as real Cartesian vectors (stored as unit vectors) instead of indices;
// everything else is Cepidat's.
#pragma once

#include "dialogs/crystal/epidat.h"

namespace vx {

class Qepidat : public Cepidat {
public:
  Qepidat() : Cepidat(true) {}
};

}  // namespace vx
