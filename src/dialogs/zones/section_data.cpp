/*
 * Copies section height, type and scaling between the crystal block and the dialog's fields.
 */
#include "dialogs/zones/section_data.h"

#include "core/crystal_block.h"
#include "core/guests.h"

namespace vx {

SectionFields section_copyin()
{
  SectionFields f;
  f.height = cb.sechgt;
  f.type = cb.sectype != 0 ? 1 : 0;
  f.scaling = cb.secscale != 0 ? 1 : 0;
  return f;
}

void section_ok(const SectionFields& f)
{
  cb.sechgt = f.height;
  cb.sectype = f.type;
  cb.secscale = f.scaling;
  // Takes no arguments, so the new settings must already be in cb.
  zonesetup();
}

}  // namespace vx
