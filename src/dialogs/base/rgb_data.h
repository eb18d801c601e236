// The colour of a dialog's colour row as its window-free half holds it (Rgb, packed
// into the settings' colours by rgbof and rgbpack), and the check of its components.
#pragma once

#include <string>

#include "core/packedcolour.h"

namespace vx {

// The validator's message for the first component outside 0..255 (red, then green,
// then blue), or an empty text.
std::string rgbrangemsg(const Rgb& c);

}  // namespace vx
