// The window-free half of "Sections and Growth Zones": the section height, what the
// section-zoning mode draws (one section or growth zones) and the scaling choice.
#pragma once

namespace vx {

struct SectionFields {
  double height = 0.0;  // sechgt, any number
  int type = 0;         // sectype: 0 single section outline, 1 growth zones
  int scaling = 0;      // secscale: 0 section only, 1 all corners
};

// Copy in. A type or scaling other than 0 or 1 (a settings or data file may carry
// one) shows as the second choice: the drawing takes any type but 0 for growth zones.
SectionFields section_copyin();

// OK: stores the three settings and sets up the zones (zonesetup).
void section_ok(const SectionFields& f);

}  // namespace vx
