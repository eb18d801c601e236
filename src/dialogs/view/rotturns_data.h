// The turns the rotation dialogs collect while they are open. Each Rotate press
// multiplies one turn into the view matrix (sb.viewmat) from the left, about an axis
// fixed in the viewer frame; Done applies the product to the whole model, any other
// end drops it. The viewer frame: x out of the screen, y to the right, z up.
#pragma once

#include <string>

namespace vx {

// The range of one turn, degrees; both ends are accepted.
inline constexpr double kTurnAngleMax = 360;

// Opening: nothing collected (the view matrix the identity).
void turnsopen();
// One press: the turn by angle degrees about axis (any length but zero; counter-
// clockwise seen from its tip) joins the collected ones, after them.
void turnabout(const double axis[3], double angle);
// Done: the model turns by the collected turns, which the kept orientation takes up.
void turnsapply();
// Cancel or the close box: the collected turns are dropped, so that nothing later
// applies them.
void turnsdrop();
// The count line under a dialog's fields after count presses.
std::string turnscountline(int count);

}  // namespace vx
