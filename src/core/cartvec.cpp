#include "core/cartvec.h"

#include <cmath>

#include "core/vec3.h"

namespace vx {

bool cartzero(const double* v)
{
  bool zero = true;
  for (int k = 0; k < 3; k++) zero = zero && std::fabs(v[k]) < kCartZero;
  return zero;
}

bool cartunit(const double* v, double* u)
{
  if (cartzero(v)) return false;
  double len = std::sqrt(dot3(v, v));
  for (int k = 0; k < 3; k++) u[k] = v[k] / len;
  return true;
}

}  // namespace vx
