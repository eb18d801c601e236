// The window-free half of "Initial Orientation": the three initial Cartesian rotations
// and whether the clinographic view belongs to the initial orientation.
#pragma once

namespace vx {

struct InitorFields {
  bool clino = true;              // clinoinit
  double angle[3] = {0, 0, 0};    // initang, degrees about x, y, z
};

// Each angle's range; both ends are accepted.
inline constexpr double kInitAngleMax = 360;

InitorFields initor_copyin();
// OK: stores the values and rebuilds the initial orientation when one changed
// (setinitialorientation); true when it did.
bool initor_ok(const InitorFields& f);

}  // namespace vx
