// Face fills and shading: before the edges are drawn, the faces towards the viewer
// are painted, either all of them shaded by the angle between normal and light, or
// the faces chosen by the face and form fills in their colours.
#pragma once

namespace vx {

// Paints the selected faces of the current picture (shading, or every fill in turn).
void fillfaces();

}  // namespace vx
