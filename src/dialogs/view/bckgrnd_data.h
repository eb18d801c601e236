// The window-free half of "Background Color": the background colour of the crystal
// drawing, split into its components for the dialog's colour row.
#pragma once

#include "dialogs/base/rgb_data.h"

namespace vx {

struct BckgrndFields {
  bool replot = true;
  Rgb colour;
};

// Copy in: the background colour as it stands; Replot ticked.
BckgrndFields bckgrnd_copyin();

// OK: the three components (each 0..255) packed into the background colour.
void bckgrnd_ok(const BckgrndFields& f);

}  // namespace vx
