/*
 * Finds the largest absolute central distance in a range of faces.
 */
#include "core/tolerances.h"

#include <algorithm>
#include <cmath>

#include "core/crystal_block.h"

namespace vx {

double touchscale(int first, int last)
{
  // An empty range gives 1.
  double far = 1.0;
  for (int f = std::max(first, 1); f <= last; f++) far = std::max(far, std::fabs(cb.facedist(f)));
  return far;
}

}  // namespace vx
