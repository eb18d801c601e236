#include "dialogs/view/sym3d_data.h"

#include <cmath>
#include <initializer_list>

#include "core/crystal_block.h"
#include "dialogs/base/rgb_data.h"
#include "dialogs/base/validators_data.h"

namespace vx {

const char* const kZeroCrystalScale = "The scale factor for the crystal must be greater than zero";

namespace {

// The validator's message for a real field: text that is no number, or a value
// outside [min, max] when the field has a range.
std::string realfault(double v, bool ranged, double min, double max)
{
  if (!std::isfinite(v)) return invalidmsg(fmtreal(v));
  return ranged ? realrangemsg(v, min, max) : std::string();
}

}  // namespace

Sym3dFields sym3d_copyin()
{
  Sym3dFields f;
  f.axes = rgbof(cb.colsymax);
  f.planes = rgbof(cb.colmirror);
  f.opacity = cb.mirropacity;
  f.radius = cb.symaxrad;
  f.axscale = cb.symaxscale;
  f.mirscale = cb.mirscale;
  f.xtlscale = cb.xtlscale3d;
  f.thickness = cb.mirthick;
  f.axstyle = cb.symaxcyl;
  f.symsize = cb.symsize;
  f.outline = cb.mirsymb;
  return f;
}

std::string sym3d_refusal(const Sym3dFields& f)
{
  // The fields top to bottom: the axes box, the planes box, the three scales.
  for (const std::string& why :
       {realfault(f.radius, false, 0, 0), rgbrangemsg(f.axes), realfault(f.thickness, false, 0, 0),
        realfault(f.opacity, true, 0.0, 1.0), rgbrangemsg(f.planes), realfault(f.axscale, true, 0.0, 1.0),
        realfault(f.mirscale, true, 0.0, 1.0), realfault(f.symsize, true, kMinSymSize, 1.0),
        realfault(f.xtlscale, true, 0.0, 1.0)})
    if (!why.empty()) return why;
  if (f.xtlscale <= 0.0) return kZeroCrystalScale;
  return {};
}

void sym3d_ok(const Sym3dFields& f)
{
  cb.colsymax = rgbpack(f.axes);
  cb.colmirror = rgbpack(f.planes);
  cb.mirropacity = f.opacity;
  cb.symaxrad = f.radius;
  cb.symaxscale = f.axscale;
  cb.mirscale = f.mirscale;
  cb.xtlscale3d = f.xtlscale;
  cb.mirthick = f.thickness;
  cb.symaxcyl = f.axstyle;
  cb.symsize = f.symsize;
  cb.mirsymb = f.outline;
}

}  // namespace vx
