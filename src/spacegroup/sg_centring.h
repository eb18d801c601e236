// Reading a Hall symbol to its end sets the crystal's centring (cb.lattice and
// cb.latcode), as setting a space group needs. A look-up that must leave the crystal
// as it was holds a KeepCentring for its scope; keepnew() lets the centring read since
// stand (the group was set after all).
#pragma once

#include "core/crystal_block.h"

namespace vx {

class KeepCentring {
public:
  KeepCentring() : lattice_(cb.lattice), latcode_(cb.latcode) {}
  ~KeepCentring()
  {
    if (!restore_) return;
    cb.lattice = lattice_;
    cb.latcode = latcode_;
  }
  KeepCentring(const KeepCentring&) = delete;
  KeepCentring& operator=(const KeepCentring&) = delete;
  void keepnew() { restore_ = false; }

private:
  char lattice_;
  int latcode_;
  bool restore_ = true;  // the destructor puts the centring back
};

}  // namespace vx
