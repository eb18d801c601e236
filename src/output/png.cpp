// Placeholder until the writer is built: replaced whole by its owner.
#include "output/png.h"

namespace vx {

void writeraster(double, double, int) {}

}  // namespace vx
