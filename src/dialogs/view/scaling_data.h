// The window-free half of "Scaling": the scale mode as the radio group orders it, the
// rescale factor and the fixed scale factors of screen, printer and pen plotter shown
// in the length unit of the preferences.
#pragma once

#include <array>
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

// The fixed factors' range in the length unit shown, both ends accepted: from the
// factor that draws a face at the largest central distance the forms take (1e5) one
// unit from the centre, to its inverse. A factor of 0 draws the crystal as a point, a
// negative one turns the drawing over.
inline constexpr double kFixedScaleMin = 1e-5, kFixedScaleMax = 1e5;

// The radio group lists "Maximize size for each view" (scalemode 1) first, then
// "Universal maximum" (0) and "Fixed scale factors" (2). A scalemode outside 0..2
// opens on the first entry; an entry outside 0..2 stores scalemode 1.
int scalingentry(int scalemode);
int scalingmode(int entry);

// Copy in: the settings as they stand, the factors in the length unit; Replot ticked.
ScalingFields scaling_copyin();

// The factors of the universal mode beside the fixed ones: the fixed factors (length
// unit per central distance unit) at which the present crystal is drawn as large as
// Universal maximum draws it, one view each: [0] on the screen in the graphics
// window's drawing area, [1] on the printer on the PostScript page within its
// margins, [2] on the pen plotter's whole page. 0 where the crystal has no extent.
std::array<double, 3> scaling_universal();
// The text of such a factor: six significant digits, empty for 0.
std::string scaling_universaltext(double factor);
// OK: the factors back in inches (as typed: the fields check their range), the mode,
// the rescale factor.
void scaling_ok(const ScalingFields& f);
// The unit label beside "Fixed scale factors -": a blank and the unit's name.
std::string scaling_unitlabel();

}  // namespace vx
