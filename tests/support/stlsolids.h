// The solids of an ASCII STL file that do not close, for the tests of the composite
// crystals' 3D Print.
#pragma once

#include <string>

namespace vx::test {

// The solids of the ASCII STL file at path (a solid per individual) that do not close;
// solids: how many the file holds. A solid closes when each side of a triangle, from
// vertex a to b as the file writes them, is met once from b to a by another; one with
// no triangle does not.
int opensolids(const std::string& path, int& solids);

}  // namespace vx::test
