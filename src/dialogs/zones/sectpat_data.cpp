/*
 * Copies the pattern and pen settings of five section line kinds between the crystal block and the
 * dialog's fields, using two row-to-setting maps that return references, so the same map serves
 * reading and writing.
 */
#include "dialogs/zones/sectpat_data.h"

#include "core/crystal_block.h"
#include "dialogs/base/validialog_data.h"
#include "dialogs/zones/seccol_data.h"

namespace vx {

int& sectpatsetting(int row)
{
  // The cases are SecColRow values; row 0, like any unknown row, takes the default.
  switch (row) {
    case kRowTwoFace: return cb.patsec2;
    case kRowSector: return cb.patsector;
    case kRowBack: return cb.patsecback;
    case kRowMarker: return cb.markzpat;
    default: return cb.patsec1;
  }
}

int& sectpensetting(int row)
{
  switch (row) {
    case kRowTwoFace: return cb.pensec2;
    case kRowSector: return cb.pensector;
    case kRowBack: return cb.pensecback;
    case kRowMarker: return cb.markzpen;
    default: return cb.pensec1;
  }
}

SectpatFields sectpat_copyin()
{
  SectpatFields f;
  for (int r = 0; r < kSectPatRows; r++) {
    f.pattern[r] = patternchoice(sectpatsetting(r));
    f.pen[r] = sectpensetting(r);
  }
  return f;
}

void sectpat_ok(const SectpatFields& f)
{
  for (int r = 0; r < kSectPatRows; r++) {
    sectpatsetting(r) = f.pattern[r];
    sectpensetting(r) = f.pen[r];
  }
}

}  // namespace vx
