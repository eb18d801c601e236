// Conversion of the program's packed colours (R + 256 G + 65536 B) to the toolkit's.
#pragma once

#include <wx/colour.h>

namespace vx {

inline wxColour MakeWxColour(int color)
{
  return wxColour(static_cast<unsigned char>(color & 0xff), static_cast<unsigned char>((color >> 8) & 0xff),
                  static_cast<unsigned char>((color >> 16) & 0xff), wxALPHA_OPAQUE);
}

}  // namespace vx
