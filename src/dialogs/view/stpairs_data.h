// The window-free half of "Stereopair Angle": the angle the second view of a stereo
// pair is turned by against the first.
#pragma once

namespace vx {

struct StpairsFields {
  bool replot = true;
  double angle = 3;  // stangle, degrees
};

// The angle's range; both ends are accepted.
inline constexpr double kStereoAngleMax = 90;

StpairsFields stpairs_copyin();
void stpairs_ok(const StpairsFields& f);

}  // namespace vx
