// The window-free half of "Rotate on Crystal Vector": turns about a lattice direction
// [u v w] of the main crystal, collected as the rotation dialogs do (rotturns_data.h).
#pragma once

#include <string>

namespace vx {

struct VecrotFields {
  bool replot = true;
  double angle = 10;        // degrees per press
  int uvw[3] = {1, 0, 0};   // cb.rotuvw
  int count = 0;            // presses made in this opening
};

VecrotFields vecrot_copyin();
// One press about the direction v[0] a + v[1] b + v[2] c of crystal 1, its axes as
// they stand (the length of v does not matter; it is not zero).
void turnaboutxtl(const double v[3], double angle);
// Rotate: the vector becomes cb.rotuvw and one turn by f.angle about u a + v b + w c
// of crystal 1 (its axes as they stand) is collected; the count goes up. A zero
// vector turns nothing and stores nothing: the text of its refusal, else empty.
std::string vecrot_press(VecrotFields& f);

}  // namespace vx
