// The window-free half of the "PNG Raster Files" dialog: what it shows, the change of
// frame unit, its labels, the frame it refuses, and the OK path that stores the
// settings and writes the PNG file.
#pragma once

#include <string>

#include "dialogs/base/validators_data.h"
#include "dialogs/output/framefields_data.h"

namespace vx {

struct RasterFields {
  int pixsize = 3;       // 0 1-bit, 1 8-bit, 2 16-bit, 3 24-bit
  FrameFields frame;     // the frame and its nominal dots per unit; the unit is stored, the resolution in rastres
  bool compress = false;
  int patterns = 0;      // 0 Fine, 1 Coarse
  int maxmem = 0;        // KB, 0 = use all
};

// The pixel-size choices in their order, and the bits each stands for.
inline constexpr int kRasterBits[4] = {1, 8, 16, 24};

// Records the screen depth (sb.scrdepth: the depth when below 15, else 32) and
// fills the fields from the settings, the frame in sb.units.
RasterFields raster_copyin(int scrdepth);

// The dialog's title, "PNG Raster (Bitmap) File".
std::string raster_title();
// "Current screen resolution (dots per in.): 72", in the length unit of the preferences.
std::string raster_reslabel();
// Whether pixel-size choice index is shown: 16-bit never, 8-bit on an 8-bit screen only.
bool raster_choiceshown(int index);

// A new unit picked in the dialog (code 1..3), converted through rastres (frame_convert:
// leaving Inches or Centimeters stores the dots per unit at once, Cancel keeps it).
void raster_convert(RasterFields& f, int newunit);

// The message refusing the frame or resolution, or an empty text when they may be written.
std::string raster_refusal(const RasterFields& f);

// OK: stores the settings and writes through writers().raster; an empty refusal.
// Nothing is written, and the refusal is returned for the caller to show
// (ShowRefusal), when the fields are refused (raster_refusal: nothing stored) or, in
// the OpenGL draw modes, when the width exceeds the OpenGL limit (the settings stored).
Refusal raster_ok(const RasterFields& f);

}  // namespace vx
