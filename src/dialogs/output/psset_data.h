// The window-free half of the "PostScript Settings" dialog: the resolution and page
// shown in the length unit of the preferences, and their labels.
#pragma once

#include <string>

namespace vx {

struct PssetFields {
  double res = 0;            // dots per length unit
  double size[2] = {0, 0};   // page size across, down, in the length unit
  double margin[2] = {0, 0}; // margin across, down, in the length unit
  int custom = 0;            // transfer function: 0 Linear, 1 Custom
  int preview = 0;           // preview colour: 0 Screen, 1 b/w (1-bit)
};

// The settings in the length unit of the preferences (sb.unitfac).
PssetFields psset_copyin();
// "Dots per in." / "Dots per cm." and "Page (in.)" / "Page (cm.)".
std::string psset_reslabel();
std::string psset_pagelabel();
// OK: stores the fields back in inches.
void psset_ok(const PssetFields& f);

}  // namespace vx
