// The window-free half of "Crystal Axes": whether and how the crystal axes are drawn
// (shown, dashed, length, displacement of their origin, colour, pattern and pen),
// their labels and label size, and whether the scaling makes room for them.
#pragma once

#include "dialogs/base/rgb_data.h"

namespace vx {

struct AxesunitFields {
  bool replot = true;
  bool show = false;     // axes drawn
  bool dashed = false;   // drawn dashed, else solid
  bool include = false;  // the universal-maximum scaling makes room for them
  bool labels = false;   // axes labelled
  int pattern = 0;       // choice index 0..15
  int pen = 0;           // any whole number
  Rgb colour;
  double scale = 0;      // length factor, any number
  double horizontal = 0, vertical = 0, frontback = 0;  // origin displacement (model units)
  double labelscale = 0;  // labels at the label font size times this
};

// The label scale's range, both bounds accepted.
inline constexpr double kAxLabScaleMin = 0.1, kAxLabScaleMax = 10;

// Copy in; Replot ticked. A pattern outside 0..15 opens on the nearest entry.
AxesunitFields axesunit_copyin();

// OK (and "Locate With Mouse"): every setting as the dialog holds it.
void axesunit_ok(const AxesunitFields& f);

}  // namespace vx
