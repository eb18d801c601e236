// The window-free half of "Print Structure Image": the print settings it shows
// (output type, colour, background, print mode, frame in inches or centimetres,
// pattern series, memory of the bitmap mode, printer resolution) and what OK stores.
#pragma once

#include <string>
#include <vector>

#include "dialogs/base/validators_data.h"

namespace vx {

// Print modes of the "Print Mode" radio box.
inline constexpr int kPrintStandard = 0;
inline constexpr int kPrintDirectPs = 1;
inline constexpr int kPrintBitmap = 2;

// Shown units of the "Units for frame" radio box (a selection index).
inline constexpr int kPrintInches = 0;
inline constexpr int kPrintCm = 1;

// Range of the memory field (kilobytes; 0 takes the free memory).
inline constexpr int kMaxMemMin = 0;
inline constexpr int kMaxMemMax = 32000;

// Most resolutions the list shows.
inline constexpr int kMaxListedRes = 10;

struct GprintData {
  // Frame in the shown unit: size across, size down, offset across, offset down.
  double frame[4] = {0, 0, 0, 0};
  int unit = kPrintInches;      // shown unit
  int lastunit = kPrintInches;  // unit of the values last converted
  int outtype = 0;              // 0 full page, 1 frame
  bool color = false, background = false;
  int mode = kPrintStandard;
  bool opengl = false;          // OpenGL draw mode: the mode is Bitmap and cannot be changed
  int patterns = 0;             // 0 Fine, 1 Coarse
  int maxmem = 0;
  int residx = 0;               // index into the resolution list
  bool showdialog = false;      // copied from prdialog; the run sets it
  bool prpatterns = false;      // copied and stored back unchanged
};

// Copy in from the print settings.
GprintData gprintin();

// The resolution list: min(nprres, 10) entries " %dx%d".
std::vector<std::string> gprintresolutions();
// The entry the list opens on: the stored index held to the entries (0 for none).
int gprintlistindex(int stored, int entries);

// The unit change: the four values converted from lastunit to unit (through inches).
void gprintconvert(GprintData& d, int newunit);

// The memory field's refusal ("Value of %d is lower than limit of %d", ... higher
// ...), titled as every refusal; empty when the value is in
// range.
Refusal gprintmemrefusal(int maxmem);

// OK: stores every setting; the list's selection is the resolution index (-1 for an
// empty list).
void storegprint(const GprintData& d, int selection);

}  // namespace vx
