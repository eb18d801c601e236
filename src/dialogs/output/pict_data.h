// The window-free half of the "PICT File/Clipboard" dialog: what it shows, the change
// of frame unit, the frame it refuses, and the OK path that stores the settings and
// writes the picture.
#pragma once

#include <string>

#include "dialogs/base/validators_data.h"
#include "dialogs/output/framefields_data.h"

namespace vx {

struct PictFields {
  int dest = 0;          // 0 PICT file, 1 Clipboard
  int type = 0;          // 0 Metafile, 1 Bitmap
  bool background = false;
  int color = 1;         // 0 B/w, 1 Color
  int depth = 0;         // 0 16-bit, 1 32-bit
  FrameFields frame;     // the frame and its dots per unit; the unit is stored, the resolution in pictres
  int patterns = 0;      // 0 Fine, 1 Coarse
  int maxmem = 0;        // KB, 0 = use all
};

// The fields from the settings, the frame in sb.units.
PictFields pict_copyin();

// The dialog's title, "PICT File/Clipboard".
std::string pict_title();

// Bits per pixel handed to the bitmap writer: 1 for B/w in the 2D draw modes, else
// 16 or 32 by the colour depth.
int pict_bits(const PictFields& f, bool opengl);

// A new unit picked in the dialog (code 1..3), converted through pictres (frame_convert:
// leaving Inches or Centimeters stores the dots per unit at once, Cancel keeps it).
void pict_convert(PictFields& f, int newunit);

// The message refusing the frame or resolution, empty when they may be written.
std::string pict_refusal(const PictFields& f);

// OK: stores the settings and writes through writers().bitmappict or
// writers().vectorpict; an empty refusal. Refused fields (pict_refusal) store and
// write nothing: the refusal is returned for the caller to show (ShowRefusal).
Refusal pict_ok(const PictFields& f);

}  // namespace vx
