/*
 * Maps between the mode of the radio group and the stored pair of autocen flag and origin.
 */
#include "dialogs/view/centering_data.h"

#include "core/state_block.h"

namespace vx {

CenteringFields centering_copyin()
{
  CenteringFields f;
  f.replot = true;
  f.horizontal = sb.origin[0];
  f.vertical = sb.origin[1];
  // Tested first, since origin may be non-zero while autocen is set and would then read as
  // constant.
  if (sb.autocen != 0)
    f.mode = kCentreAuto;
  else if (sb.origin[0] == 0 && sb.origin[1] == 0)
    f.mode = kCentreNone;
  else
    f.mode = kCentreConstant;
  return f;
}

void centering_ok(const CenteringFields& f)
{
  sb.origin[0] = f.horizontal;
  sb.origin[1] = f.vertical;
  switch (f.mode) {
  case kCentreNone:
    sb.autocen = 0;
    sb.origin[0] = sb.origin[1] = 0;
    break;
  case kCentreAuto:
    sb.autocen = 1;
    break;
  // Stored with 0 and 0, this mode reopens as kCentreNone.
  case kCentreConstant:
    sb.autocen = 0;
    break;
  default:
    break;
  }
}

}  // namespace vx
