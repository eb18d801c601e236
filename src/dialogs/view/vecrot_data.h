// The window-free half of "Rotate on Crystal Vector": turns about a lattice direction
// [u v w] of the main crystal, collected as the rotation dialogs do (rotturns_data.h).
#pragma once

#include <string>

namespace vx {

// What the dialog shows in either mode besides the vector.
struct VecrotChoices {
  bool replot = true;
  double angle = 10;  // degrees per press
  int count = 0;      // presses made in this opening
};

// The dialog's setting: the vector as the mode gives it, whole indices [u v w]
// (VecrotFields, cb.rotuvw) or a Cartesian vector's components (QvecrotFields,
// qvecrot_data.h).
template <class T>
struct VecrotSetting : VecrotChoices {
  T vec[3] = {1, 0, 0};
};

using VecrotFields = VecrotSetting<int>;

VecrotFields vecrot_copyin();
// One press about the direction v[0] a + v[1] b + v[2] c of crystal 1, its axes as
// they stand (the length of v does not matter; it is not zero).
void turnaboutxtl(const double v[3], double angle);
// Rotate: the vector becomes cb.rotuvw and one turn by f.angle about u a + v b + w c
// of crystal 1 (its axes as they stand) is collected; the count goes up. A zero
// vector turns nothing and stores nothing: the text of its refusal, else empty.
std::string vecrot_press(VecrotFields& f);

}  // namespace vx
