/*
 * Maps row numbers to the pattern and pen settings in cb. Both lookups return references, so
 * linpat_copyin reads and linpat_ok writes through the same mapping and the two cannot disagree
 * about a row.
 */
#include "dialogs/view/linpat_data.h"

#include "core/crystal_block.h"
#include "dialogs/base/validialog_data.h"

namespace vx {

int& linpatsetting(int row)
{
  switch (row) {
    case kLinPatFront: return cb.patfront;
    case kLinPatStri: return cb.patstri;
    case kLinPatAxes: return cb.pataxes;
    case kLinPatNet: return cb.patnet;
    case kLinPatUpper: return cb.patupper;
    case kLinPatLower: return cb.patlower;
    case kLinPatImag: return cb.patimag;
    // Serves kLinPatBack, and any row number without a case of its own.
    default: return cb.patback;
  }
}

int& linpensetting(int row)
{
  switch (row) {
    case kLinPatFront: return cb.penfront;
    case kLinPatStri: return cb.penstri;
    case kLinPatAxes: return cb.penaxes;
    case kLinPatNet: return cb.pennet;
    case kLinPatUpper: return cb.penupper;
    case kLinPatLower: return cb.penlower;
    case kLinPatImag: return cb.penimag;
    default: return cb.penback;
  }
}

LinpatFields linpat_copyin()
{
  LinpatFields f;
  for (int r = 0; r < kLinPatRows; r++) {
    // A stored 20 opens as 15, and OK then writes 15 even if the user left the choice alone.
    f.pattern[r] = patternchoice(linpatsetting(r));
    f.pen[r] = linpensetting(r);
  }
  return f;
}

void linpat_ok(const LinpatFields& f)
{
  for (int r = 0; r < kLinPatRows; r++) {
    linpatsetting(r) = f.pattern[r];
    linpensetting(r) = f.pen[r];
  }
}

}  // namespace vx
