#include "dialogs/view/contin_data.h"

#include <algorithm>
#include <cstring>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/matrix.h"
#include "core/state_block.h"

namespace vx {

ContinFields contin_copyin()
{
  ContinFields f;
  f.axis = cb.contaxis;
  f.increment = sb.continc;
  f.delay = cb.contdelay;
  return f;
}

void contin_ok(const ContinFields& f)
{
  cb.contdelay = f.delay;
  sb.continc = f.increment;
  cb.contaxis = f.axis;
}

// clinoaxes holds the axes of the viewing frame row by row (row a at [3 a]), the
// layout in which the engine copies the clinographic matrix into it.
void continstep(double step[9])
{
  unitmat(sb.viewmat);
  const int a = std::clamp(cb.contaxis, 0, 2);
  for (int k = 0; k < 3; k++) sb.rotaxis[k] = sb.clino ? sb.clinoaxes[3 * a + k] : (k == a ? 1.0 : 0.0);
  double inc = sb.continc;
  rotview(inc);
  std::memcpy(step, sb.viewmat, sizeof sb.viewmat);
}

}  // namespace vx
