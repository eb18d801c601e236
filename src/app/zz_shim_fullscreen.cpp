// Stand-in for the full-screen options until they join the program: a miss in full
// screen tells the user as outside it.
#include "app/graxframe.h"
#include "core/picking.h"

namespace vx {

void GraxFrame::FullScreenOptions() { missnotice(); }

}  // namespace vx
