// The colour of a dialog's colour row as its window-free half holds it: three
// components, each 0..255 once its field has been checked, and the packed colour the
// settings keep it as.
#pragma once

#include <string>

namespace vx {

struct Rgb {
  int red = 0, green = 0, blue = 0;
  bool operator==(const Rgb&) const = default;
};

// The components of a packed colour.
Rgb rgbof(int packed);
// The packed colour of the components (bytes, as rgbpack takes them).
int rgbpack(const Rgb& c);
// The validator's message for the first component outside 0..255 (red, then green,
// then blue), or an empty text.
std::string rgbrangemsg(const Rgb& c);

}  // namespace vx
