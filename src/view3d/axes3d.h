// The crystal axes of the 3D view and the 3D exports: three axes, or four for a
// hexagonal class on hexagonal axes, each with its two ends in the model frame, moved
// by the axes' displacement and, under perspective without axis perspective, drawn
// at their parallel-projection size.
#pragma once

namespace vx {

struct Axis3d {
  double end1[3];     // positive end (model frame)
  double end2[3];     // negative end
  const char* label;  // "a", "b", "c", "a1", "a2", "a3"
};

// Fills up to four axes; returns their number. The drawing offset is zero while the
// ends are computed.
int crystalaxes3d(Axis3d axes[4]);

}  // namespace vx
