// PLACEHOLDER: the OBJ and STL writers' owner replaces this file whole.
#include "view3d/export3d.h"

namespace vx {

int writeobj(const std::string&) { return 0; }
int writestl(const std::string&) { return 0; }

}  // namespace vx
