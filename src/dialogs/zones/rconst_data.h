// The window-free half of the forms list for growth-rate constants: its lines, one
// per form of the shared form table (all crystals), and the row it selects.
#pragma once

#include <string>
#include <vector>

namespace vx {

inline constexpr const char* kRconstHeading = "Form           Indices        Crystal";

// The crystal owning form k: the first crystal 1..nxtl whose run holds it; 0 when none does.
int formcrystal(int k);

// Line of form k: " %3d    %5d %5d %5d     %3d" (number, indices, crystal), or the
// normal with four decimals in the Cartesian mode.
std::string rconstline(int k);
// The lines of forms 1..nform.
std::vector<std::string> rconstlines();

// The row a fill of `rows` lines selects, stored into curitem: curitem when it is a
// row of the list, else row 0 (also for a negative curitem); -1 for an empty list,
// which leaves curitem at 0.
int rconstselect(int rows);

}  // namespace vx
