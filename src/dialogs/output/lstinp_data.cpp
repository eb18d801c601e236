/*
 * Converts two integer flags to bools and back; angles lives in sb, detail in cb, so both blocks
 * are written.
 */
#include "dialogs/output/lstinp_data.h"

#include "core/crystal_block.h"
#include "core/state_block.h"

namespace vx {

ListInput listinputin()
{
  ListInput l;
  l.angles = sb.listangles != 0;
  l.detail = cb.listdetail != 0;
  return l;
}

void applylistinput(const ListInput& l)
{
  sb.listangles = l.angles ? 1 : 0;
  cb.listdetail = l.detail ? 1 : 0;
}

}  // namespace vx
