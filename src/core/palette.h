// The colours of the drawing: the two built-in palettes and packed colours as the
// 16-bit components of the drawing layer.
#pragma once

#include "platform/qd_types.h"

namespace vx {

// Packed colour to the 16-bit components of the drawing layer (byte x 257.001, truncated).
qd::RGBColor qdrgb(int color);

// Copies the two built-in 16-colour palettes into cb.palette.
void defpalette();

}  // namespace vx
