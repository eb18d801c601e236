// The window-free half of "Anaglyph Settings": the angle between the two pictures,
// the pair of line colours and the background.
#pragma once

#include "core/viewsettings.h"

namespace vx {

struct AnaglyphFields {
  bool replot = true;
  double angle = 0.0;  // stangle, any number
  int background = 0;  // 0 black, 1 white
  int pair = 0;        // AnaglyphPair: 0 red/blue, 1 red/green, 2 red/cyan
};

// The angle's field takes any number.
inline constexpr SettingRange kAnaglyphAngle = kAnyValue;

// Copy in: the angle, the background, and the pair the stored colours stand for
// (colours that fit no pair open as red/cyan); Replot ticked.
AnaglyphFields anaglyph_copyin();

// OK: the angle and the background stored, and the pair's colours in the order the
// background wants, with the background's colour.
void anaglyph_ok(const AnaglyphFields& f);

}  // namespace vx
