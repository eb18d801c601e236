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

// The step of the continuous rotation: continc degrees about viewer axis contaxis,
// or about that axis of the clinographic frame while the clinographic view is on.
// Leaves the step in viewmat (and its axis in rotaxis) and copies it into step.
void continstep(double step[9]);

}  // namespace vx
