// The window-free half of the epitaxial crystals list: its heading, its lines (the
// main crystal, then one line per guest with the host and guest faces), and which
// line it selects.
#pragma once

#include <string>
#include <vector>

namespace vx {

// Column heading of the list in the standard or the Cartesian mode.
const char* epiheading(bool cartesian);

// Line 0 is the main crystal; line n - 1 is guest n with its number, the host face,
// the guest face (indices, or normals with four decimals) and its title.
std::vector<std::string> epilines(bool cartesian);

// The line to select among `lines` (curitem as the list dialogs share it), or -1 for
// an empty list: curitem, clamped to the last crystal's line, and never the main
// crystal's line while guests exist.
int episelection(int curitem, int lines, int nxtl);

}  // namespace vx
