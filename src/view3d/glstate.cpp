#include "view3d/glstate.h"

namespace vx {

Render3d r3;
std::vector<P3> polypts3d;

}  // namespace vx
