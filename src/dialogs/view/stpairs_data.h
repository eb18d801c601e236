// The window-free half of "Stereopair Angle": the angle the second view of a stereo
// pair is turned by against the first.
#pragma once

#include "core/viewsettings.h"

namespace vx {

struct StpairsFields {
  bool replot = true;
  double angle = 3;  // stangle, degrees
};

// The angle's range; both ends are accepted.
inline constexpr double kStereoAngleMax = 90;
inline constexpr SettingRange kStpairsAngle{-kStereoAngleMax, kStereoAngleMax};

StpairsFields stpairs_copyin();
void stpairs_ok(const StpairsFields& f);

}  // namespace vx
