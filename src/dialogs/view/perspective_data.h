// The window-free half of "Perspective": perspective viewing on or off and the eye's
// distance from the centre of the drawing.
#pragma once

#include "core/viewsettings.h"

namespace vx {

struct PerspectiveFields {
  bool replot = true;
  bool persp = false;     // persp
  double distance = 40;   // perspdist, central distance units
};

// The distance's range; both ends are accepted.
inline constexpr double kPerspDistMin = 0, kPerspDistMax = 1000;
inline constexpr SettingRange kPerspectiveDistance{kPerspDistMin, kPerspDistMax};

PerspectiveFields perspective_copyin();
void perspective_ok(const PerspectiveFields& f);

}  // namespace vx
