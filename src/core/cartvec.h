// A direction typed as a Cartesian vector (a face normal, a twin axis or mirror
// normal, a composition-plane normal) and the unit vector the tables keep of it.
#pragma once

namespace vx {

// A vector whose components are all below this in absolute value has no direction:
// typed values near zero are taken for zero.
inline constexpr double kCartZero = 0.001;

// u := v / |v|. A vector with every component below kCartZero is refused with
// "Indices cannot all be zero" (u is then left alone) and gives false.
bool cartunit(const double* v, double* u);

}  // namespace vx
