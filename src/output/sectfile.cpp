#include "output/sectfile.h"

namespace vx {

// Placeholder until the section listing lands.
SectFile writesectfile(const std::string&, const std::tm&) { return SectFile::NoCorners; }

}  // namespace vx
