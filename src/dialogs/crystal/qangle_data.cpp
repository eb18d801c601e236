#include "dialogs/crystal/qangle_data.h"

#include "core/cartvec.h"
#include "core/crystal_block.h"
#include "core/faceangle.h"

namespace vx {

std::string qgetangle(QangleData& d)
{
  cb.ixtl = 1;
  if (cartzero(d.v1)) return anglezeromsg(1);
  if (cartzero(d.v2)) return anglezeromsg(2);
  cartinterfacialangle(d.v1, d.v2, d.angle);  // both have a direction: nothing is shown
  return {};
}

}  // namespace vx
