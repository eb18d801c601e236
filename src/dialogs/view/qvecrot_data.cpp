#include "dialogs/view/qvecrot_data.h"

#include "core/cartvec.h"
#include "core/state_block.h"
#include "dialogs/view/vecrot_data.h"

namespace vx {

QvecrotFields qvecrot_copyin()
{
  QvecrotFields f;
  for (int k = 0; k < 3; k++) f.vec[k] = sb.qrotvec[k];
  return f;
}

bool qvecrot_press(QvecrotFields& f)
{
  double unit[3];
  if (!cartunit(f.vec, unit)) return false;
  for (int k = 0; k < 3; k++) sb.qrotvec[k] = f.vec[k];
  turnaboutxtl(unit, f.angle);
  f.count++;
  return true;
}

}  // namespace vx
