/*
 * Moves the five section colours between the crystal block's packed integers and the dialog's R,
 * G, B fields, with seccolsetting as the one row-to-setting map for both directions.
 */
#include "dialogs/zones/seccol_data.h"

#include "core/crystal_block.h"
#include "dialogs/base/rgb_data.h"

namespace vx {

int& seccolsetting(int row)
{
  switch (row) {
    case kRowTwoFace: return cb.colsec2;
    case kRowSector: return cb.colsector;
    case kRowBack: return cb.colsecback;
    case kRowMarker: return cb.markzcol;
    // Any row outside the enum also lands on colsec1.
    default: return cb.colsec1;
  }
}

SeccolFields seccol_copyin()
{
  SeccolFields f;
  for (int r = 0; r < kSecColRows; r++) f.colours[r] = rgbof(seccolsetting(r));
  f.replot = false;
  return f;
}

void seccol_ok(const SeccolFields& f)
{
  for (int r = 0; r < kSecColRows; r++) seccolsetting(r) = rgbpack(f.colours[r]);
}

}  // namespace vx
