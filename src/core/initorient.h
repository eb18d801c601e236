// Setting the initial orientation of the crystal: its three Cartesian rotations and
// whether the clinographic view belongs to it.
#pragma once

namespace vx {

// Stores the initial rotations about x, y and z (degrees, x first; cb.initang) and the
// clinographic flag (cb.clinoinit) when one differs from the stored value, by more than
// sb.eps for an angle. Then cb.filemat becomes the new initial orientation
// Rz·Ry·Rx (with cb.clinomat on the left when clino is set) and sb.keptmat is rebased
// on it, so that keptmat·filemat, the model's orientation, stays as it is: the model
// is not turned, sb.viewmat is left the identity, and the clinographic state of the
// view (sb.clino, sb.clinoaxes) is not touched. False when nothing changed (nothing
// stored).
bool setinitialorientation(const double angles[3], bool clino);

}  // namespace vx
