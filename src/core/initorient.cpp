#include "core/initorient.h"

#include <cmath>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/matrix.h"
#include "core/state_block.h"

namespace vx {

bool setinitialorientation(const double angles[3], bool clino)
{
  bool same = clino == (cb.clinoinit != 0);
  for (int k = 0; k < 3 && same; k++) same = std::fabs(angles[k] - cb.initang[k]) <= sb.eps;
  if (same) return false;
  cb.clinoinit = clino ? 1 : 0;
  for (int k = 0; k < 3; k++) cb.initang[k] = angles[k];

  // The model's orientation, kept through the change.
  double now[9];
  for (int k = 0; k < 9; k++) now[k] = cb.filemat[k];
  matmul3(sb.keptmat, now);

  // The new initial orientation, built in the rotation register, which is left clear.
  unitmat(sb.viewmat);
  initrot();
  if (clino) matmul3(cb.clinomat, sb.viewmat);
  for (int k = 0; k < 9; k++) cb.filemat[k] = sb.viewmat[k];
  unitmat(sb.viewmat);

  // keptmat = now·filemat^T, so that keptmat·filemat = now.
  double kept[9];
  transpose3(cb.filemat, kept);
  matmul3(now, kept);
  for (int k = 0; k < 9; k++) sb.keptmat[k] = kept[k];
  return true;
}

}  // namespace vx
