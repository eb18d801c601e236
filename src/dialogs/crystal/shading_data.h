// The window-free half of the "Shading" dialog: the settings it shows, their ranges,
// and what OK stores in the crystal's display settings.
#pragma once

#include <string>

#include "dialogs/base/rgb_data.h"
#include "dialogs/base/validators_data.h"

namespace vx {

// Field ranges (the vector has none).
inline constexpr double kMaxDarkAngle = 180.0;   // degrees; stored below it
inline constexpr double kStoredMaxDarkAngle = 179.99;

struct ShadingData {
  bool replot = true;
  bool on = false;         // "Shading on"
  double light[3] = {1.0, 0.0, 0.0};  // illumination vector as typed
  double shade = 0.0;      // darkest shade 0..1
  double angle = 0.0;      // darkness angle 0..180 degrees
  bool edges = true;       // "Show crystal edges"
  Rgb colour;              // the main crystal's
  bool individual = false; // one colour per crystal (twins/epitaxy)
  int zones32 = 0;         // radio selection: 0 for 16 colour zones, 1 for 32
};

// Copy in: the settings of the crystal as they stand.
ShadingData shadingin();

// The first setting outside its range as the dialog's fields refuse it: the
// validators' message under their caption; empty when all are inside.
Refusal shadingrefusal(const ShadingData& d);

// The light direction stored for a typed vector: the vector divided by its length,
// or (1, 0, 0) when its squared length is below 0.1.
void lightdirection(const double* typed, double* unit);

// OK: stores the settings (zones, shading and edges, the main crystal's colour, the
// darkness angle below 180, the shade, the light direction in lightdir and lightdir0,
// one colour per crystal). The values must lie in their ranges.
void storeshading(const ShadingData& d);

}  // namespace vx
