// A direction typed as a Cartesian vector (a face normal, a twin axis or mirror
// normal, a composition-plane normal) and the unit vector the tables keep of it.
#pragma once

#include <string>

namespace vx {

// A vector whose components are all below this in absolute value has no direction:
// typed values near zero are taken for zero.
inline constexpr double kCartZero = 0.001;

// The refusal of indices without direction (a face's, or a form's normal).
inline constexpr const char* kZeroIndices = "Indices cannot all be zero";
// The refusal of a vector (a rotation axis, a mirror or plane normal, a vector to turn
// about) that is zero; one whose components are only small (cartzero) is told so:
// cartzerotext.
inline constexpr const char* kZeroVector = "All vector indices cannot be zero";

// Whether every component of v is below kCartZero: v has no direction.
bool cartzero(const double* v);
// The refusal of a typed vector without direction (cartzero): kZeroVector, and for a
// vector that is not exactly zero what makes it one, "All vector indices cannot be
// zero: 0 0 0.0005 has no component of 0.001 or more".
std::string cartzerotext(const double* v);
// Whether indices are all zero: they name no face or direction (kZeroIndices).
inline bool hklzero(const int* hkl) { return hkl[0] == 0 && hkl[1] == 0 && hkl[2] == 0; }

// u := v / |v|. A vector without direction (cartzero) gives false, u left alone, and
// shows nothing: its refusal, kZeroIndices, is the caller's to return before.
bool cartunit(const double* v, double* u);

// Within this of a whole number, a computed component is that number as the lists,
// fields and bars show it: the rounding of a turn or a normalisation (6.1e-17 for 0,
// 0.9999999999999999 for 1) is no part of the vector.
inline constexpr double kCartRound = 1e-9;

// v as it is shown: the whole number within kCartRound of it, else v; a zero has no
// sign.
double cartshown(double v);

// One component in fmt (one conversion of a double, "%7.4f", "%g") as cartshown gives
// it, a number that shows as zero written without its sign (unsignedzero): never
// "-0.0000", never "-1.06058e-16".
std::string cartnumber(const char* fmt, double v);

}  // namespace vx
