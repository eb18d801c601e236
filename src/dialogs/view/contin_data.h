// The window-free half of "Continuous Rotation": the axis, the angle step and the
// delay of the continuous rotation, and the step rotation the rotation applies once
// per frame.
#pragma once

namespace vx {

struct ContinFields {
  int axis = 2;            // contaxis: 0 x, 1 y, 2 z
  double increment = 1;    // continc, degrees per step
  int delay = 0;           // contdelay, seconds: kept with the settings, no pause made
};

ContinFields contin_copyin();
void contin_ok(const ContinFields& f);

}  // namespace vx
