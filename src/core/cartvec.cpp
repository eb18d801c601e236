/*
 * Tests whether a typed vector has a direction, scales it to unit length and writes its components
 * for display. The unit vector and the refusal text rest on the same threshold, and numbers are
 * cleaned by cartshown before they are formatted.
 */
#include "core/cartvec.h"

#include <cmath>

#include "core/cstrings.h"
#include "core/vec3.h"

namespace vx {

bool cartzero(const double* v)
{
  bool zero = true;
  // Each component is tested, not the length: 0.0009 0.0009 0.0009 counts as zero although its
  // length is about 0.00156.
  for (int k = 0; k < 3; k++) zero = zero && std::fabs(v[k]) < kCartZero;
  return zero;
}

std::string cartzerotext(const double* v)
{
  if (v[0] == 0.0 && v[1] == 0.0 && v[2] == 0.0) return kZeroVector;
  return strformat("%s: %s %s %s has no component of %g or more", kZeroVector, cartnumber("%g", v[0]).c_str(),
                   cartnumber("%g", v[1]).c_str(), cartnumber("%g", v[2]).c_str(), kCartZero);
}

bool cartunit(const double* v, double* u)
{
  if (cartzero(v)) return false;
  double len = std::sqrt(dot3(v, v));
  for (int k = 0; k < 3; k++) u[k] = v[k] / len;
  return true;
}

double cartshown(double v)
{
  const double whole = std::round(v);
  if (std::fabs(v - whole) < kCartRound) v = whole;
  // -0.0 + 0.0 is +0.0: the sign of a zero goes.
  return v + 0.0;
}

std::string cartnumber(const char* fmt, double v) { return unsignedzero(fmt, cartshown(v)); }

}  // namespace vx
