// The window-free half of "Face Index Labels": which labels are drawn and how, their
// offsets (shown in the preferred unit), pen and colours of front and back faces.
#pragma once

#include "dialogs/base/rgb_data.h"

namespace vx {

struct LabelsFields {
  bool back = false;       // back faces labelled too
  bool paren = false;      // indices in parentheses
  bool replot = true;
  int show = 0;            // 0 no labels, 1 indices, 2 letters
  int signs = 0;           // 0 above the digit, 1 before it
  int background = 0;      // 0 transparent, 1 opaque
  int pen = 0;
  double right = 0, up = 0;  // offsets, shown unit
  Rgb frontcolour, backcolour;
};

// The offsets' range as shown.
inline constexpr double kLabelOffsetLimit = 500;

LabelsFields labels_copyin();
// The caption of the offsets' box in the preferred unit: "Offset (cm)  " or
// "Offset (in.)  ".
const char* labels_offsetcaption();
void labels_ok(const LabelsFields& f);

}  // namespace vx
