// Plain value types of the drawing layer, shared by the core and the drawing code.
#pragma once

#include <cstdint>

namespace vx::qd {

// Colour with 16-bit components (0..65535), as the drawing layer takes it.
struct RGBColor {
  std::uint16_t red;
  std::uint16_t green;
  std::uint16_t blue;
  bool operator==(const RGBColor&) const = default;
};

}  // namespace vx::qd
