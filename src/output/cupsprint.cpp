// Placeholder until the printing code is built: replaced whole by its owner.
#include "output/cupsprint.h"

namespace vx {

int printfiledirect(const char*, const char*) { return 1; }

}  // namespace vx
