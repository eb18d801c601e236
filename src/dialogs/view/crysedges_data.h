// The window-free half of "Line Attributes": the back edges (none, dashed, solid),
// their dash length and dash ratio, and the edge widths on the screen and on every
// other output. Lengths are stored in inches and shown in the preferred unit
// (centimetres with the metric preference).
#pragma once

namespace vx {

struct CrysedgesFields {
  bool replot = true;
  int backedges = 0;        // 0 none, 1 dashed, 2 solid
  double dashlength = 0;    // shown unit
  double dashratio = 0;     // drawn part of a dash period, 0..1
  double linewscr = 0;      // shown unit
  double linewout = 0;      // shown unit
};

// Copy in: the lengths times the unit factor.
CrysedgesFields crysedges_copyin();
// OK: the lengths back in inches.
void crysedges_ok(const CrysedgesFields& f);

// The captions of the dash length and of the two widths in the preferred unit.
const char* crysedges_dashcaption();
const char* crysedges_widthcaption();

}  // namespace vx
