// The window-free half of "Scaling": the scale mode as the radio group orders it, the
// rescale factor and the fixed scale factors of screen, printer and pen plotter shown
// in the length unit of the preferences.
#pragma once

#include <string>

namespace vx {

struct ScalingFields {
  bool replot = true;
  double screen = 1, printer = 1, penplot = 1;  // scalescr, scalepr, scalepl times unitfac
  int entry = 0;                                 // radio entry of scalemode
  double rescale = 1;
};

// The rescale factor's range; both ends are accepted.
inline constexpr double kRescaleMin = 0.1, kRescaleMax = 100;

// The radio group lists "Maximize size for each view" (scalemode 1) first, then
// "Universal maximum" (0) and "Fixed scale factors" (2). A scalemode outside 0..2
// opens on the first entry; an entry outside 0..2 stores scalemode 1.
int scalingentry(int scalemode);
int scalingmode(int entry);

// Copy in: the settings as they stand, the factors in the length unit; Replot ticked.
ScalingFields scaling_copyin();
// OK: the factors back in inches (as typed: no range), the mode, the rescale factor.
void scaling_ok(const ScalingFields& f);
// The unit label beside "Fixed scale factors -": a blank and the unit's name.
std::string scaling_unitlabel();

}  // namespace vx
