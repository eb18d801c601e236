// Placeholder until the writer is built: replaced whole by its owner.
#include "output/results.h"

namespace vx {

void writeresults() {}

}  // namespace vx
