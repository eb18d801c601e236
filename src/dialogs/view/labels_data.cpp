/*
 * Moves the label settings between cb and the dialog's struct. Offsets are multiplied by
 * sb.unitfac for display and divided by it on OK, and packed colours are split and repacked on the
 * way.
 */
#include "dialogs/view/labels_data.h"

#include "core/crystal_block.h"
#include "core/state_block.h"
#include "dialogs/base/rgb_data.h"

namespace vx {

LabelsFields labels_copyin()
{
  LabelsFields f;
  f.back = cb.labback != 0;
  f.paren = cb.labparen != 0;
  f.show = cb.labels;
  f.signs = cb.labsigns;
  f.background = cb.labelopaque;
  f.pen = cb.labelpen;
  f.right = cb.laboffx * sb.unitfac;
  f.up = cb.laboffy * sb.unitfac;
  f.frontcolour = rgbof(cb.collabfront);
  f.backcolour = rgbof(cb.collabback);
  return f;
}

const char* labels_offsetcaption() { return sb.metric ? "Offset (cm)  " : "Offset (in.)  "; }

void labels_ok(const LabelsFields& f)
{
  cb.collabfront = rgbpack(f.frontcolour);
  cb.collabback = rgbpack(f.backcolour);
  cb.labelpen = f.pen;
  // Reverses the copy in: with a unitfac of 2.54, a stored 2 is shown as 5.08, and 5.08 / 2.54
  // gives 2 again.
  cb.laboffx = f.right / sb.unitfac;
  cb.laboffy = f.up / sb.unitfac;
  cb.labelopaque = f.background;
  cb.labels = f.show;
  cb.labback = f.back ? 1 : 0;
  cb.labparen = f.paren ? 1 : 0;
  cb.labsigns = f.signs;
}

}  // namespace vx
