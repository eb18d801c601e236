// PLACEHOLDER: the frame renderer's owner replaces this file whole.
#include "view3d/render.h"

namespace vx {

void glrender(int, double, double, int, bool) {}
void glrenderframe(int, bool) {}
bool glrenderbitmap(void*, int, int) { return false; }
bool glrenderport(double, double, double, int, void*, int, int) { return false; }

}  // namespace vx
