// PLACEHOLDER: the band scene's owner replaces this file whole.
#include "view3d/band3d.h"

namespace vx {

void glprepare(double, double) {}
void glscene(int, double, double, double, double, double, double, int) {}

}  // namespace vx
