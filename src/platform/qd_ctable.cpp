// The fixed colour table of 8-bit pixels.
#include "platform/qd_ctable.h"

#include <cstdint>

namespace vx::qd {

namespace {

// The six levels of the colour cube, brightest first (0xFF, 0xCC, ..., 0x00 doubled
// into 16 bits), and the ten levels of the ramps that lie between them.
constexpr std::uint16_t kCube[6] = {0xFFFF, 0xCCCC, 0x9999, 0x6666, 0x3333, 0x0000};
constexpr std::uint16_t kRamp[10] = {0xEEEE, 0xDDDD, 0xBBBB, 0xAAAA, 0x8888,
                                     0x7777, 0x5555, 0x4444, 0x2222, 0x1111};

std::vector<RGBColor> build()
{
  std::vector<RGBColor> t;
  t.reserve(kCtableSize);
  // The cube without its black corner, red slowest, blue fastest.
  for (int r = 0; r < 6; r++)
    for (int g = 0; g < 6; g++)
      for (int b = 0; b < 6; b++)
        if (r < 5 || g < 5 || b < 5) t.push_back({kCube[r], kCube[g], kCube[b]});
  for (std::uint16_t v : kRamp) t.push_back({v, 0, 0});
  for (std::uint16_t v : kRamp) t.push_back({0, v, 0});
  for (std::uint16_t v : kRamp) t.push_back({0, 0, v});
  for (std::uint16_t v : kRamp) t.push_back({v, v, v});
  t.push_back({0, 0, 0});
  return t;
}

}  // namespace

const std::vector<RGBColor>& ctable8()
{
  static const std::vector<RGBColor> table = build();
  return table;
}

void usectable8(Raster& r)
{
  if (r.depth() == 8) r.ctable() = ctable8();
}

}  // namespace vx::qd
