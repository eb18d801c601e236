// The window-free half of "Colors for Sections and Growth Zones": the five line
// colours of sections and zones as R, G, B components, row by row.
#pragma once

#include "dialogs/base/rgb_data.h"

namespace vx {

// The rows in the dialog's order.
enum SecColRow : int {
  kRowOneFace = 0,  // colsec1: section edges on one face, and the section appended to the crystal
  kRowTwoFace,      // colsec2: section edges on two faces
  kRowSector,       // colsector: sector boundaries of growth zones
  kRowBack,         // colsecback: hidden parts of the appended section
  kRowMarker,       // markzcol: marker zones
  kSecColRows
};

struct SeccolFields {
  Rgb colours[kSecColRows];
  bool replot = false;
};

// The packed colour setting of a row.
int& seccolsetting(int row);

// Copy in: each row's colour split into its components; Replot unticked.
SeccolFields seccol_copyin();

// OK: each row's components packed into its setting (the validators have kept them
// to 0..255).
void seccol_ok(const SeccolFields& f);

}  // namespace vx
