/*
 * Formats the result line and computes the angle on the main crystal, which getangle leaves
 * current in cb.ixtl.
 */
#include "dialogs/crystal/angle_data.h"

#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/faceangle.h"

namespace vx {

std::string angleline(double angle) { return strformat("Interfacial angle (degrees): %8.2f", angle); }

std::string getangle(AngleData& d)
{
  cb.ixtl = 1;
  return anglefaultmsg(interfacialangle(d.hkl1, d.hkl2, d.angle));
}

}  // namespace vx
