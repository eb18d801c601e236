// PLACEHOLDER: the symmetry elements' owner replaces this file whole.
#include "view3d/symel.h"

namespace vx {

void scenesymel(int) {}
void scenemirrors(int) {}

}  // namespace vx
