// The window-free half of the composition-plane list: its caption and its lines.
#pragma once

#include <string>
#include <vector>

namespace vx {

// Caption over the list in the standard or the Cartesian mode.
const char* planesheading(bool cartesian);
// The line of plane p: a rhombic section by its name, an indexed plane by its indices
// (in the Cartesian mode by its normal).
std::string planeline(int p, bool cartesian);
std::vector<std::string> planelines(bool cartesian);

}  // namespace vx
