// The window-free half of the Twins dialog: its settings as the dialog shows them
// (the radio position of the kind of twin), the lines of the operator list and the
// delete question.
#pragma once

#include <string>
#include <vector>

#include "core/twinops.h"

namespace vx {

// The radio box lists contact, interpenetration with and without intercrystal edges:
// positions 0, 1, 2 are twinmode 0, 2, 1.
int twinposition(int twinmode);
int twinmodeat(int position);

// What the Twins dialog shows.
struct TwinsEdit {
  int position = 0;
  bool showcpedges = false;
  bool edgesinfaces = false;
  bool scaleon = false;
  double x = 1e-5;
};

TwinsEdit twinsedit(const TwinSettings& s);
TwinSettings twinsettingsof(const TwinsEdit& e);

// Caption over the list in the standard or the Cartesian mode.
const char* twinsheading(bool cartesian);
// The line of operator t: number, type, indices (or the Cartesian vector, the mirror
// normal or the axis), angle.
std::string twinline(int t, bool cartesian);
std::vector<std::string> twinlines(bool cartesian);

}  // namespace vx
