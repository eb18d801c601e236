#include "dialogs/view/resetsc_data.h"

#include "core/cstrings.h"
#include "core/keepscale.h"
#include "core/lengthunit.h"
#include "core/state_block.h"

namespace vx {

namespace {

std::string scalingline(int mode, double rescale, double scr, double pr, double pl)
{
  switch (mode) {
  case 0:
    return strformat("Scaling: Universal Maximum - Rescale factor: %6.3f", rescale);
  case 1:
    return strformat("Scaling: Maximize for each view - Rescale factor: %6.3f", rescale);
  case 2:
    return strformat("Scaling: Fixed factors (%s/A) -  %6.3f, %6.3f, %6.3f, ", lengthunitname(), pr * sb.unitfac,
                  pl * sb.unitfac, scr * sb.unitfac);
  default:
    return {};
  }
}

std::string centringline(int autocen, const double origin[2])
{
  switch (autocen) {
  case 0:
    return strformat("Centering: Manual - offsets %6.3f horizontal, %6.3f vertical", origin[0], origin[1]);
  case 1:
    return strformat("Centering: Automatic - offsets %6.3f horizontal, %6.3f vertical", origin[0], origin[1]);
  default:
    return {};
  }
}

}  // namespace

ResetscLines resetsc_lines()
{
  const auto& k = sb.sclsave;
  return {scalingline(sb.scalemode, sb.rescale, sb.scalescr, sb.scalepr, sb.scalepl), centringline(sb.autocen, sb.origin),
          scalingline(k.scalemode, k.rescale, k.scalescr, k.scalepr, k.scalepl), centringline(k.autocen, k.origin)};
}

void resetsc_current() { keepscale(0); }

void resetsc_last() { keepscale(1); }

void resetsc_default()
{
  sb.scalemode = 0;
  sb.autocen = 1;
  sb.origin[0] = sb.origin[1] = 0;
  sb.rescale = 1;
  keepscale(0);
}

}  // namespace vx
