/*
 * Converts lattice indices to the axis that turnabout needs, and keeps the indices of each
 * accepted press in cb.
 */
#include "dialogs/view/vecrot_data.h"

#include "core/crystal_block.h"
#include "dialogs/view/rotturns_data.h"

namespace vx {

VecrotFields vecrot_copyin()
{
  VecrotFields f;
  for (int k = 0; k < 3; k++) f.vec[k] = cb.rotuvw[k];
  return f;
}

void turnaboutxtl(const double v[3], double angle)
{
  double axis[3] = {0, 0, 0};
  // For [1 1 0] this adds rows 1 and 2 of crystal 1's axismat.
  for (int a = 1; a <= 3; a++)
    for (int k = 1; k <= 3; k++) axis[k - 1] += v[a - 1] * cb.axismat(a, k, 1);
  turnabout(axis, angle);
}

std::string vecrot_press(VecrotFields& f)
{
  // Tested first because a zero vector gives no axis to turn about.
  if (f.vec[0] == 0 && f.vec[1] == 0 && f.vec[2] == 0) return "All vector indices cannot be zero";
  double v[3];
  for (int a = 0; a < 3; a++) {
    cb.rotuvw[a] = f.vec[a];
    v[a] = f.vec[a];
  }
  turnaboutxtl(v, f.angle);
  f.count++;
  return {};
}

}  // namespace vx
