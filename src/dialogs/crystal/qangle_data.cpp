#include "dialogs/crystal/qangle_data.h"

#include "core/crystal_block.h"
#include "core/faceangle.h"

namespace vx {

bool qgetangle(QangleData& d)
{
  cb.ixtl = 1;
  return cartinterfacialangle(d.v1, d.v2, d.angle);
}

}  // namespace vx
