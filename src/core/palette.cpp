/*
 * Widens packed colours to the drawing layer's unsigned components and fills both palettes in the
 * shared block cb from constant tables.
 */
#include "core/palette.h"

#include <cstdint>

#include "core/crystal_block.h"
#include "core/packedcolour.h"

namespace vx {

qd::RGBColor qdrgb(int color)
{
  // qdcomp returns signed 16 bits, so the cast brings back the unsigned value: byte 255 arrives as
  // -1 and becomes 65535.
  auto comp = [color](int part) { return static_cast<std::uint16_t>(qdcomp(color, part)); };
  return {comp(0), comp(1), comp(2)};
}

namespace {

// R, G, B of colour numbers 0..15 of the two built-in palettes.
// clang-format off
const int palette1[16][3] = {
  {0, 0, 0}, {255, 255, 255}, {255, 0, 0}, {0, 255, 0},           // 0-3
  {0, 0, 255}, {255, 255, 0}, {255, 0, 255}, {0, 255, 255},       // 4-7
  {85, 85, 85}, {170, 170, 170}, {255, 0, 128}, {128, 255, 0},    // 8-11
  {0, 128, 255}, {255, 128, 0}, {128, 0, 255}, {0, 255, 128},     // 12-15
};
// The same sixteen colours as palette1 in another order: number 1 is white there and 0, 128, 255
// here.
const int palette2[16][3] = {
  {0, 0, 0}, {0, 128, 255}, {128, 0, 255}, {0, 255, 128},         // 0-3
  {128, 255, 0}, {255, 0, 128}, {255, 128, 0}, {170, 170, 170},   // 4-7
  {85, 85, 85}, {0, 0, 255}, {0, 255, 0}, {0, 255, 255},          // 8-11
  {255, 0, 0}, {255, 0, 255}, {255, 255, 0}, {255, 255, 255},     // 12-15
};
// clang-format on

}  // namespace

void defpalette()
{
  for (int i = 0; i < 16; i++)
    for (int k = 0; k < 3; k++) {
      // Overwrites whatever colours the two palettes held.
      cb.palette[0][i][k] = palette1[i][k];
      cb.palette[1][i][k] = palette2[i][k];
    }
}

}  // namespace vx
