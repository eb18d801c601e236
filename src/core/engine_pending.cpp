// Stages of the engine that are not in place yet. Each one is removed from this file
// when its real definition lands; the driver calls them in order.
#include "core/engine.h"

namespace vx {

void cutplanes() {}
void twinxtl() {}
void interpen() {}
void epitaxy() {}

}  // namespace vx
