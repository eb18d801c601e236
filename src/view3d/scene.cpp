// PLACEHOLDER: the scene builders' owner replaces this file whole.
#include "view3d/scene.h"

namespace vx {

void scenebuild() {}
void sceneedges(int) {}
void scenefaces(int) {}
void scenefills(int, int) {}

}  // namespace vx
