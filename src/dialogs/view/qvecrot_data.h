// The window-free half of "Rotate on Cartesian Crystal Vector": turns about a
// direction fixed in the main crystal, typed as a Cartesian vector in the crystal's
// own frame, collected as the rotation dialogs do (dialogs/view/rotturns_data.h).
#pragma once

#include <string>

#include "dialogs/view/vecrot_data.h"

namespace vx {

// The vector as typed (sb.qrotvec).
using QvecrotFields = VecrotSetting<double>;

// The vector of the last press (sb.qrotvec), angle 10, no presses.
QvecrotFields qvecrot_copyin();
// Rotate: the vector becomes sb.qrotvec and one turn by f.angle about it, taken
// through the axes of crystal 1 as they stand, is collected; the count goes up. A
// vector without direction is refused (cartzerotext): nothing is
// stored or turned, and the refusal's text is returned (empty after a turn).
std::string qvecrot_press(QvecrotFields& f);

}  // namespace vx
