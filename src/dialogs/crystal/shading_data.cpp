#include "dialogs/crystal/shading_data.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/crystal_block.h"
#include "dialogs/base/rgb_data.h"
#include "dialogs/base/validators_data.h"
#include "dialogs/view/xtlcols_data.h"

namespace vx {

namespace {

constexpr double kMinLight2 = 0.1;  // squared length below which the light comes from x

}  // namespace

ShadingData shadingin()
{
  ShadingData d;
  d.replot = true;
  d.angle = cb.darkangle;
  d.shade = cb.darkshade;
  for (int k = 0; k < 3; k++) d.light[k] = cb.lightdir[k];
  d.edges = cb.noedges == 0;
  d.on = cb.shadeon != 0;
  d.colour = xtlcols_maincolour();
  d.zones32 = cb.shadezones > 16 ? 1 : 0;
  d.individual = cb.xtlcolors != 0;
  return d;
}

Refusal shadingrefusal(const ShadingData& d)
{
  // In the order of the fields, top to bottom.
  for (double v : d.light)
    if (!std::isfinite(v)) return Refusal(invalidmsg(fmtreal(v)));
  for (auto [v, max] : {std::pair{d.shade, 1.0}, std::pair{d.angle, kMaxDarkAngle}})
    if (Refusal why{std::isfinite(v) ? realrangemsg(v, 0.0, max) : invalidmsg(fmtreal(v))}) return why;
  return Refusal(rgbrangemsg(d.colour));
}

void lightdirection(const double* typed, double* unit)
{
  // Scaled by the largest component first: the squares of a vector typed as
  // (1e200, 0, 0) would overflow and leave no direction.
  double big = std::max({std::fabs(typed[0]), std::fabs(typed[1]), std::fabs(typed[2])});
  double len2 = typed[0] * typed[0] + typed[1] * typed[1] + typed[2] * typed[2];
  if (!(big > 0.0) || !std::isfinite(big) || len2 < kMinLight2) {
    unit[0] = 1.0;
    unit[1] = unit[2] = 0.0;
    return;
  }
  double s[3] = {typed[0] / big, typed[1] / big, typed[2] / big};
  double len = std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]);
  for (int k = 0; k < 3; k++) unit[k] = s[k] / len;
}

void storeshading(const ShadingData& d)
{
  cb.shadezones = d.zones32 ? 32 : 16;
  cb.shadeon = d.on ? 1 : 0;
  cb.noedges = d.edges ? 0 : 1;
  cb.xtlcolor(1) = rgbpack(d.colour);
  cb.darkangle = d.angle >= kMaxDarkAngle ? kStoredMaxDarkAngle : d.angle;
  cb.darkshade = d.shade;
  lightdirection(d.light, cb.lightdir);
  for (int k = 0; k < 3; k++) cb.lightdir0[k] = cb.lightdir[k];
  cb.xtlcolors = d.individual ? 1 : 0;
}

}  // namespace vx
