// The window-free half of the "VRML File" dialog: the 3D display settings it shows
// (edges, faces, fills, the main crystal's colour, transparency), and the OK path that
// stores them and starts the VRML writer.
#pragma once

#include <string>

#include "dialogs/base/rgb_data.h"
#include "dialogs/base/validators_data.h"

namespace vx {

// The dialog's copies, in the order it keeps them.
struct VrmlFields {
  bool fills = false;     // "Use face/form fills" (glfacecol)
  bool transp = false;    // "Transparent faces - opacity:" (the renderer's gltransp)
  Rgb colour;             // the main crystal's colour, xtlcolor(1)
  double opacity = 1.0;   // glopacity
  double radius = 0.0;    // glradius, of the edge cylinders
  int edgetype = 0;       // 0 lines, 1 cylinders (glcyl)
  bool edges = false;     // "Show edges" (gledges)
  bool faces = false;     // "Show faces" (glfaces)
};

// Copy in from the crystal's 3D settings (any edge type not 0 shows as cylinders);
// the transparency from the state the last scene built left (r3.gltransp).
VrmlFields vrml_copyin();

// The validator's message refusing a colour component outside 0..255 (red, then
// green, then blue), or an empty text.
std::string vrml_refusal(const VrmlFields& f);

// OK: stores xtlcolor(1), glfacecol, gltransp, glopacity, glradius, glcyl, gledges and
// glfaces, then starts the VRML writer through writers(); an empty refusal. A
// component outside 0..255 stores and writes nothing: the refusal, titled as
// every refusal, is returned for the caller to show (ShowRefusal).
Refusal vrml_ok(const VrmlFields& f);

}  // namespace vx
