// Packed colours, their components and their 16-bit drawing components.
//
// A packed colour is one int R + 256 G + 65536 B, each component 0..255.
#pragma once

#include <cstdint>

namespace vx {

// A colour as its three components, as a fill and a dialog's colour row hold it: each
// 0..255 once checked.
struct Rgb {
  int red = 0, green = 0, blue = 0;
  bool operator==(const Rgb&) const = default;
};

// Byte of a packed colour: part 0 red, 1 green, 2 blue; any other part gives 0.
int rgbcomp(int color, int part);

// Packed colour of three bytes (r is not masked: callers pass bytes).
int rgbpack(int r, int g, int b);

// The components of a packed colour, and the packed colour of the components.
Rgb rgbof(int packed);
int rgbpack(const Rgb& c);

// Packed colour of three components as typed, each clamped to 0..255 first, so that a
// component out of range shows its nearest byte and never runs into its neighbour.
int rgbclamp(int r, int g, int b);

// Packed colour of three 16-bit drawing components (a negative int counts as the
// unsigned 16-bit value it stands for); each keeps its high byte.
int rgb16pack(int r, int g, int b);

// Byte of a packed colour (part as in rgbcomp) as a 16-bit drawing component,
// byte x 257.001 truncated, returned as signed 16 bits: 255 gives -1 (0xFFFF).
// Any other part gives 0.
std::int16_t qdcomp(int color, int part);

}  // namespace vx
