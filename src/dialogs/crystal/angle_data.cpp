#include "dialogs/crystal/angle_data.h"

#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/faceangle.h"
#include "core/messages.h"

namespace vx {

std::string angleline(double angle) { return strformat("Interfacial angle (degrees): %8.2f", angle); }

bool getangle(AngleData& d)
{
  cb.ixtl = 1;
  AngleFault fault = interfacialangle(d.hkl1, d.hkl2, d.angle);
  if (fault == AngleFault::None) return true;
  msgbox(anglefaultmsg(fault).c_str());
  return false;
}

}  // namespace vx
