// PLACEHOLDER: the POV-Ray writer's owner replaces this file whole.
#include "view3d/export3d.h"

namespace vx {

int writepov(const std::string&) { return 0; }

}  // namespace vx
