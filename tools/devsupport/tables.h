// The computed tables of the model as the text records of vxdump, for the tool and for
// the tests that pin the tables down.
#pragma once

#include <string>

namespace vx::dev {

// The records from "crystals" on, one a line, each ended by "\n":
//   crystals N
//   crystal K faces F1 F2 corners C1 C2 edges E1 E2
//   face F crystal K form M hkl H K L normal X Y Z dist D
//   corner C xyz X Y Z faces F1 F2 ...
//   edge E corners C1 C2 faces F1 F2
// Numbers print with "%.10g"; hkl print as 0 0 0 in Cartesian mode. Counts beyond the
// capacities are cut at the capacities.
std::string dumptables();

}  // namespace vx::dev
