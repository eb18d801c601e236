// PLACEHOLDER: the VRML writer's owner replaces this file whole.
#include "view3d/export3d.h"

namespace vx {

int writevrml(const std::string&) { return 0; }

}  // namespace vx
