#include "core/sectout.h"

namespace vx {

// Placeholder until the section listing lands.
std::string sectout() { return {}; }

std::string sectheader(const std::tm&) { return {}; }

}  // namespace vx
