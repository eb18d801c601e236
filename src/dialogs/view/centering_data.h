// The window-free half of "Centering and Displacement": no displacement, automatic
// centring, or two constant displacements of the drawing.
#pragma once

namespace vx {

// Entries of the "Mode" radio group.
enum CenteringMode : int {
  kCentreNone = 0,      // "No centering or displacements"
  kCentreAuto = 1,      // "Automatic centering"
  kCentreConstant = 2,  // "Constant displacements:"
};

struct CenteringFields {
  bool replot = true;
  double horizontal = 0, vertical = 0;  // origin, central distance units
  int mode = kCentreNone;
};

// Copy in: automatic when autocen is set, else none when both displacements are zero
// (a displacement that is not a number counts as non-zero), else constant.
CenteringFields centering_copyin();
// OK: origin takes the fields; then none clears autocen and origin, automatic sets
// autocen (the next layout replaces origin), constant clears autocen.
void centering_ok(const CenteringFields& f);

}  // namespace vx
