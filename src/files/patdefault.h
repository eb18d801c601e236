// The built-in b/w pattern table of the DERODA record: 64 patterns of eight rows, top
// row first, the most significant bit the leftmost pixel, a set bit black. Rows 0..31
// are the 16 grey levels (each twice), rows 32..63 the 32 clustered levels.
#pragma once

namespace vx {

extern const unsigned char patdefault[64][8];

}  // namespace vx
