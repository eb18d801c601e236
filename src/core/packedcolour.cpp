/*
 * Packs three colour bytes into one int, takes them out again, and converts between bytes and
 * 16-bit drawing components. The clamping and 16-bit packers both end in the three-argument
 * rgbpack, and qdcomp reads its byte through rgbcomp.
 */
#include "core/packedcolour.h"

#include <algorithm>

namespace vx {

namespace {

// 16-bit drawing component of a colour byte: 257.001 rather than 257 keeps the
// result of the truncation safely above b x 257 (0 -> 0, 255 -> 65535).
constexpr double qdscale = 257.001;

}  // namespace

int rgbcomp(int color, int part)
{
  // Keeps the shift count below to 0, 8 or 16; a negative or too large count would be undefined.
  if (part < 0 || part > 2) return 0;
  return static_cast<int>((static_cast<unsigned>(color) >> (8 * part)) & 0xffu);
}

int rgbpack(int r, int g, int b)
{
  const unsigned u = static_cast<unsigned>(r) | ((static_cast<unsigned>(g) << 8) & 0xff00u) |
                     ((static_cast<unsigned>(b) << 16) & 0xff0000u);
  return static_cast<int>(u);
}

Rgb rgbof(int packed) { return {rgbcomp(packed, 0), rgbcomp(packed, 1), rgbcomp(packed, 2)}; }

int rgbpack(const Rgb& c) { return rgbpack(c.red, c.green, c.blue); }

int rgbclamp(int r, int g, int b)
{
  return rgbpack(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
}

int rgb16pack(int r, int g, int b)
{
  auto high = [](int c) {
    const double u = static_cast<std::uint16_t>(c);  // -1 -> 65535
    return static_cast<int>(u * (1.0 / 256));
  };
  return rgbpack(high(r), high(g), high(b));
}

std::int16_t qdcomp(int color, int part)
{
  if (part < 0 || part > 2) return 0;
  int v = static_cast<int>(rgbcomp(color, part) * qdscale);
  // Wrapped into the signed range before the cast: byte 128 gives 32896, returned as -32640.
  if (v > 32767) v -= 65536;
  return static_cast<std::int16_t>(v);
}

}  // namespace vx
