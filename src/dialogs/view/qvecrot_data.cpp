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

std::string qvecrot_press(QvecrotFields& f)
{
  if (cartzero(f.vec)) return cartzerotext(f.vec);
  double unit[3];
  cartunit(f.vec, unit);
  for (int k = 0; k < 3; k++) sb.qrotvec[k] = f.vec[k];
  turnaboutxtl(unit, f.angle);
  f.count++;
  return {};
}

}  // namespace vx
