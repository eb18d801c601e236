#include "dialogs/view/scgrid_data.h"

#include "core/crystal_block.h"
#include "core/state_block.h"
#include "dialogs/base/rgb_data.h"
#include "dialogs/base/validialog_data.h"

namespace vx {

ScgridFields scgrid_copyin()
{
  ScgridFields f;
  f.show = cb.gridon != 0;
  f.pattern = patternchoice(sb.gridpat);
  f.colour = rgbof(sb.colgrid);
  f.pen = cb.gridpen;
  f.interval = sb.gridint;
  return f;
}

void scgrid_ok(const ScgridFields& f)
{
  cb.gridon = f.show ? 1 : 0;
  sb.gridpat = f.pattern;
  cb.gridpen = f.pen;
  sb.gridint = f.interval;
  sb.colgrid = rgbpack(f.colour);
}

}  // namespace vx
