/*
 * Copies the crystal axes' settings between the stored state and the dialog's fields, turning
 * stored integers into flags and packed colours into components.
 */
#include "dialogs/view/axesunit_data.h"

#include "core/crystal_block.h"
#include "core/state_block.h"
#include "dialogs/base/rgb_data.h"
#include "dialogs/base/validialog_data.h"

namespace vx {

AxesunitFields axesunit_copyin()
{
  AxesunitFields f;
  f.dashed = cb.axdashed != 0;
  // A stored 20 opens as choice 15, and OK then stores 15 even if the user left the pattern alone.
  f.pattern = patternchoice(cb.pataxes);
  f.colour = rgbof(cb.colaxes);
  f.pen = cb.penaxes;
  f.scale = cb.axscale;
  f.horizontal = sb.axdisp[0];
  f.vertical = sb.axdisp[1];
  f.show = cb.showaxes != 0;
  f.labels = cb.axlabels != 0;
  f.include = cb.axinscale != 0;
  f.frontback = cb.axdispz;
  f.labelscale = cb.axlabscale;
  return f;
}

void axesunit_ok(const AxesunitFields& f)
{
  cb.axdashed = f.dashed ? 1 : 0;
  cb.pataxes = f.pattern;
  cb.penaxes = f.pen;
  cb.axscale = f.scale;
  cb.showaxes = f.show ? 1 : 0;
  cb.colaxes = rgbpack(f.colour);
  // The origin's displacement is split: horizontal and vertical live in the state block,
  // front-back in the crystal block.
  sb.axdisp[0] = f.horizontal;
  sb.axdisp[1] = f.vertical;
  cb.axdispz = f.frontback;
  cb.axlabels = f.labels ? 1 : 0;
  cb.axinscale = f.include ? 1 : 0;
  cb.axlabscale = f.labelscale;
}

}  // namespace vx
