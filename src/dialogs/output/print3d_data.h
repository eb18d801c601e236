// The window-free half of the "3D Printer File" dialog: the file type, scale and
// grouping it shows, the scale it refuses, and the OK path that stores the settings
// and starts the STL or OBJ writer.
#pragma once

#include <string>

#include "dialogs/base/validators_data.h"

namespace vx {

// The dialog's copies, in the order it keeps them.
struct Print3dFields {
  bool apply = false;   // "Apply scale" (p3dapply)
  bool sepstl = false;  // "Separate objects for .stl" (p3dsepstl)
  bool sepobj = false;  // "Separate objects/colors for .obj" (p3dsepobj)
  int type = 0;         // 0 StereoLithography, 1 Wavefront (p3dtype)
  double scale = 10.0;  // scale factor (p3dscale)
};

// Copy in: each flag on when its setting is not 0; Wavefront for any type not 0.
Print3dFields print3d_copyin();

// The message refusing these fields, or an empty text. A scale of 0 or below would
// write a flat or an inside-out solid once applied, so it is refused whether or not
// "Apply scale" is ticked: the scale is stored either way.
std::string print3d_refusal(const Print3dFields& f);

// OK: stores p3dapply, p3dsepobj, p3dsepstl, p3dscale and p3dtype, then starts the
// STL writer (type 0) or the OBJ writer through writers(); an empty refusal. Refused
// fields (print3d_refusal) store and write nothing: the refusal is returned for the
// caller to show (ShowRefusal).
Refusal print3d_ok(const Print3dFields& f);

}  // namespace vx
