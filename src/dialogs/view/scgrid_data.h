// The window-free half of "Scale Grid": the grid on or off, its colour, pattern, pen
// and interval (central-distance units).
#pragma once

#include "dialogs/base/rgb_data.h"

namespace vx {

struct ScgridFields {
  bool replot = true;
  bool show = false;
  int pattern = 15;       // choice index 0..15
  Rgb colour;
  int pen = 1;
  double interval = 1;
};

// The interval accepted by the dialog. An interval of 0 draws the axes and the centre
// marks alone.
inline constexpr double kMaxGridInterval = 1000;

// Copy in; a pattern outside 0..15 opens on the nearest entry.
ScgridFields scgrid_copyin();
void scgrid_ok(const ScgridFields& f);

}  // namespace vx
