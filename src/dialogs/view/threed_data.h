// The window-free half of "3D Mode Settings": how the OpenGL view shows the crystal
// (edges, faces, symmetry elements, face colours, the main crystal colour, a colour per
// crystal, the light), the directions it refuses, and what OK stores.
#pragma once

#include <string>

#include "dialogs/base/rgb_data.h"

namespace vx {

struct ThreedFields {
  bool replot = true;
  bool edges = true;       // gledges
  bool faces = true;       // glfaces
  bool symmetry = true;    // showsym
  bool percrystal = true;  // xtlcolors
  Rgb colour;              // xtlcolor element 1
  double opacity = 0.5;    // glopacity, as typed (above 0.999 opaque)
  double radius = 0.02;    // glradius
  double light[3] = {0.904534, -0.301511, 0.301511};  // lightdir, as typed
  int edgestyle = 0;       // glcyl: 0 lines, 1 cylinders
  int facecolours = 0;     // glfacecol: 0 crystal colours, 1 face or form colours
};

// "The illumination direction must not be 0 0 0": the view divides by its length.
extern const char* const kZeroLight;

// Copy in: the settings as they stand; Replot ticked.
ThreedFields threed_copyin();

// Why OK must not store these fields: the validator's message of the first field that
// does not read or lies out of range (in the order of the dialog's fields), or the
// light direction without length; empty when they are acceptable.
std::string threed_refusal(const ThreedFields& f);

// OK: stores every setting as typed: nothing clamped or normalised.
void threed_ok(const ThreedFields& f);

// "More crystal colors...": the fields as just read from the window, after the crystal
// colours dialog: the main colour row shows crystal 1's colour as that dialog left it,
// every other field keeps what was typed.
ThreedFields threed_aftercolours(const ThreedFields& typed);

}  // namespace vx
