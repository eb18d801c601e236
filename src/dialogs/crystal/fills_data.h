// The window-free half of the fill list: its heading and its lines in either mode.
#pragma once

#include <string>
#include <vector>

namespace vx {

// Column heading of the list in the standard or the Cartesian mode.
const char* fillsheading(bool cartesian);

// One line per fill (fillline).
std::vector<std::string> filllines(bool cartesian);

}  // namespace vx
