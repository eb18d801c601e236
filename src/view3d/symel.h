// Symmetry elements of the 3D view and the VRML file: rotation and rotoinversion axes
// with their symbol plates, the centre of a centrosymmetric crystal, and the
// translucent mirror planes (drawn last). Output type as in scene.h.
#pragma once

namespace vx {

// Axes, their symbols and the centre sphere.
void scenesymel(int type);
// Mirror planes.
void scenemirrors(int type);

}  // namespace vx
