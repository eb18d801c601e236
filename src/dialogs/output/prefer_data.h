// The window-free half of the "Preferences" dialog: the program-wide preferences as
// the dialog shows them (symbol radii in the length unit, flags as ticks, the
// save-changes switch as its negation) and their storing.
#pragma once

#include "core/formsbar.h"
#include "core/viewsettings.h"

namespace vx {

struct PreferFields {
  double rotinc = 0;     // on-screen rotation increment (degrees)
  double rescinc = 0;    // on-screen rescaling factor (percent, kMinRescaleFactor .. kMaxRescaleFactor)
  int metric = 0;        // scaling units: 0 inches, 1 centimetres
  int startmono = 0;     // screen at start-up: 0 colour, 1 black and white
  double dispinc = 0;    // on-screen displacement increment
  bool sounds = false;
  bool edgesinfaces = false;
  double dotrad = 0;     // stereonet symbol radii in the length unit: dot-matrix,
  double penrad = 0;     // pen plot
  double screenrad = 0;  // and screen
  double stangle = 0;    // stereo-pair rotation angle (degrees)
  bool dblbuf = false;
  bool showcpedges = false;
  double cursorfac = 0;  // factor of the resize cursor
  bool savequery = false;  // "Show 'Save Changes' queries": sb.nosave == 0
  bool autocalc = false;
  bool rotquery = false;
  int fontsize = 0;      // point size of the dialog font
  bool hwgl = false;     // hardware OpenGL (no control shows it)
};

// The smallest and largest point size of the dialog font.
inline constexpr int kMinDialogFont = 6, kMaxDialogFont = 18;

// The on-screen rescaling factor, percent, is the step the right bar's "Rescale (%)"
// field starts with: a press enlarges the drawing by 1 + factor / 100 or reduces it by
// the inverse. The bar shows the factor in whole percents and refuses a step that is
// not above 0, so 1 is the smallest factor that works there (0 or less would not zoom,
// or -100 and less would turn the drawing over or divide by zero). The largest is the
// bar's own largest step: each press then multiplies the drawing at most elevenfold,
// where 1e300 would send its coordinates past every int at the first press.
inline constexpr double kMinRescaleFactor = 1, kMaxRescaleFactor = kMaxRescaleStep;

PreferFields prefer_copyin();

// "Scaling units" clicked: stores the unit at once (setlengthunit; it stays when the
// dialog is cancelled) and shows the stored radii in it, replacing radii typed but
// not yet stored.
void prefer_unit(PreferFields& f, int metric);

// The typed font size clamped to kMinDialogFont..kMaxDialogFont.
int prefer_fontsize(int typed);

// OK: stores every preference (radii divided by the length unit, the font size
// clamped). A hardware OpenGL switch that would change is asked about first ("Warning",
// Yes / No); No keeps the stored one, everything else is stored either way.
void prefer_ok(const PreferFields& f);

}  // namespace vx
