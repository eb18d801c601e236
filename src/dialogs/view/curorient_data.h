// The window-free half of "Current Orientation": how crystal 1 lies before the
// viewer, as the view direction (viewer x) and the vertical of the screen (viewer z),
// each as a direction in the crystal axes and as the indices of the face normal to it.
#pragma once

#include <array>
#include <string>

namespace vx {

// A triple scaled to unit length, "%6.3f   %6.3f   %6.3f"; a component that shows as
// zero has no minus sign, and a zero triple shows zeros.
std::string orientline(const double t[3]);

// The four value texts, in the dialog's order: the view direction as [u v w] (from the
// reciprocal axes) and as (h k l) (from the direct axes), then the vertical as [u v w]
// and as (h k l). Always crystal 1, whichever crystal is current.
std::array<std::string, 4> curorient_lines();

}  // namespace vx
