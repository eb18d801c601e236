// A direction typed as a Cartesian vector (a face normal, a twin axis or mirror
// normal, a composition-plane normal) and the unit vector the tables keep of it.
#pragma once

namespace vx {

// A vector whose components are all below this in absolute value has no direction:
// typed values near zero are taken for zero.
inline constexpr double kCartZero = 0.001;

// The refusal of a vector without direction.
inline constexpr const char* kZeroIndices = "Indices cannot all be zero";

// Whether every component of v is below kCartZero: v has no direction.
bool cartzero(const double* v);
// Whether indices are all zero: they name no face or direction (kZeroIndices).
inline bool hklzero(const int* hkl) { return hkl[0] == 0 && hkl[1] == 0 && hkl[2] == 0; }

// u := v / |v|. A vector without direction (cartzero) gives false, u left alone, and
// shows nothing: its refusal, kZeroIndices, is the caller's to return before.
bool cartunit(const double* v, double* u);

}  // namespace vx
