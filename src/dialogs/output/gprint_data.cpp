/*
 * Carries the print settings from sb into GprintData and back. The frame is in inches in
 * sb.prframe but in the shown unit in GprintData, so gprintconvert rewrites the four values
 * together with the unit and storegprint reads them by d.unit. Changing the unit without the
 * values would store a frame of the wrong size.
 */
#include "dialogs/output/gprint_data.h"

#include <algorithm>
#include <cstdio>

#include "core/capacity.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "dialogs/base/validators_data.h"
#include "output/frameunits.h"

namespace vx {

namespace {

constexpr int kCoarsePatOff = 32;  // pattern offset of the coarse series

// The frame fields in the dialog's order and their slots in sb.prframe.
constexpr int kFrameSlot[4] = {0, 1, 2, 3};  // size across, size down, offset across, offset down

// Gives Inches or Centimeters, never Dots: when sb.units is Dots the dialog opens in Inches, and
// OK replaces the setting.
int unitcode(int shown) { return shown == kPrintCm ? kUnitCm : kUnitInches; }

}  // namespace

GprintData gprintin()
{
  GprintData d;
  d.unit = sb.units == kUnitCm ? kPrintCm : kPrintInches;
  for (int i = 0; i < 4; i++) d.frame[i] = inchestoframe(sb.prframe[kFrameSlot[i]], unitcode(d.unit), 1.0);
  d.lastunit = d.unit;
  d.outtype = sb.proutype == 1 ? 1 : 0;
  d.showdialog = sb.prdialog != 0;
  d.prpatterns = sb.prpatterns != 0;
  d.patterns = sb.patoff != 0 ? 1 : 0;
  d.background = sb.prbackgr != 0;
  d.color = sb.prcolor != 0;
  d.maxmem = sb.maxmem;
  d.residx = sb.prresidx;
  d.opengl = IsOpenGLMode();
  if (d.opengl) {
    d.mode = kPrintBitmap;
  } else {
    d.mode = kPrintStandard;
    if (sb.prbitmap) d.mode = kPrintBitmap;
    // Tested last, so direct PostScript wins when both flags are set.
    if (sb.prdirectps) d.mode = kPrintDirectPs;
  }
  return d;
}

std::vector<std::string> gprintresolutions()
{
  std::vector<std::string> list;
  // A negative count gives an empty list, and a count of 14 gives at most 10 entries.
  const int n = std::clamp(sb.nprres, 0, std::min(kMaxListedRes, kMaxPrRes));
  for (int i = 0; i < n; i++) {
    char buf[32];
    std::snprintf(buf, sizeof buf, " %dx%d", sb.prresx[i], sb.prresy[i]);
    list.push_back(buf);
  }
  return list;
}

// A stored 7 with 3 entries opens on 2, and the -1 stored for an empty list opens on 0. The empty
// case is split off because clamp needs an upper bound not below the lower one.
int gprintlistindex(int stored, int entries) { return entries <= 0 ? 0 : std::clamp(stored, 0, entries - 1); }

void gprintconvert(GprintData& d, int newunit)
{
  // Converts from lastunit, the unit the values are in now: 8 inches become 20.32 centimeters.
  convertframe(d.frame, 4, unitcode(d.lastunit), unitcode(newunit), 1.0);
  d.unit = d.lastunit = newunit;
}

Refusal gprintmemrefusal(int maxmem) { return Refusal(intrangemsg(maxmem, kMaxMemMin, kMaxMemMax)); }

void storegprint(const GprintData& d, int selection)
{
  for (int i = 0; i < 4; i++) sb.prframe[kFrameSlot[i]] = frametoinches(d.frame[i], unitcode(d.unit), 1.0);
  sb.prpatterns = d.prpatterns ? 1 : 0;
  sb.patoff = d.patterns ? kCoarsePatOff : 0;
  sb.prdialog = 1;
  sb.proutype = d.outtype;
  sb.units = unitcode(d.unit);
  sb.prbackgr = d.background ? 1 : 0;
  sb.prcolor = d.color ? 1 : 0;
  // Both flags are cleared first, so at most one ends up set; neither set means standard drawing.
  sb.prbitmap = 0;
  sb.prdirectps = 0;
  const int mode = d.opengl ? kPrintBitmap : d.mode;
  if (mode == kPrintDirectPs) sb.prdirectps = 1;
  if (mode == kPrintBitmap) sb.prbitmap = 1;
  sb.prresidx = selection;
  sb.maxmem = d.maxmem;
}

}  // namespace vx
