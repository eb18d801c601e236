// The window-free half of "Stereopair Rotation": the turn about the vertical of the
// screen that makes the second view of a stereo pair, kept in strotang so that it can
// be changed or taken back later. Rotate and Remove collect their turns in viewmat;
// OK applies them to the model, any other end drops them.
#pragma once

#include <string>

namespace vx {

struct StrotFields {
  bool replot = true;
  double angle = 0;  // the stereo-pair turn wanted in total, degrees
};

// Opening: only the turns of this run are pending (viewmat the identity). Returns
// strotang as it is now, which strot_drop puts back.
double strot_open();
// "Current rotation: %7.2f" with strotang.
std::string strotlabel();
// Rotate: turns by the difference between angle and strotang, which takes the angle;
// false (nothing turned) when they differ by less than eps.
bool strot_rotate(double angle);
// Remove: turns strotang back to 0; false when it is 0 already.
bool strot_remove();
// OK: the collected turns reach the model once, the light direction turning along.
void strot_ok();
// Cancel or close: the collected turns are dropped and strotang is what it was at
// opening (opened, from strot_open).
void strot_drop(double opened);

}  // namespace vx
