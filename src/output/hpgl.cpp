// Placeholder until the writer is built: replaced whole by its owner.
#include "output/hpgl.h"

namespace vx {

void writeplot(double, double, double, double) {}

}  // namespace vx
