// The window-free half of "Rotate on Cartesian Axes": turns about a viewer axis or a
// clinographic axis, collected as the rotation dialogs do (rotturns_data.h).
#pragma once

namespace vx {

// The coordinate systems of the axis choice.
enum CartrotSystem { kCartrotClino = 0, kCartrotViewer = 1 };

// Every opening starts from these values.
struct CartrotFields {
  bool replot = true;
  double angle = 10;            // degrees per press
  int axis = 0;                 // 0 x, 1 y, 2 z
  int system = kCartrotClino;   // CartrotSystem
  int count = 0;                // presses made in this opening
};

// Rotate: one turn by f.angle about axis f.axis of the chosen system (the
// clinographic axes are the triples of sb.clinoaxes); the count goes up.
void cartrot_press(CartrotFields& f);

}  // namespace vx
