// The window-free half of "Reset Scaling and Centering": the status lines of the
// current scaling and centring and of the kept copy (sb.sclsave), and what its three
// buttons do.
#pragma once

#include <string>

namespace vx {

struct ResetscLines {
  std::string scaling, centring;          // the current settings
  std::string lastscaling, lastcentring;  // the kept copy
};

// The four lines, the fixed factors in the length unit in use; a mode outside the
// known ones gives an empty line. Displacements of any size are shown in full.
ResetscLines resetsc_lines();

// "Current": the current settings become the kept copy.
void resetsc_current();
// "Last": the kept copy back into the settings.
void resetsc_last();
// "Default": universal maximum, automatic centring, no displacement, rescale 1 (the
// fixed factors stay), and that becomes the kept copy.
void resetsc_default();

}  // namespace vx
