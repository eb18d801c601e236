/*
 * Carries the 3D mode settings between the shared block cb and a ThreedFields copy that the dialog
 * edits. threed_refusal must find the copy acceptable before threed_ok writes it, because
 * threed_ok checks nothing itself.
 */
#include "dialogs/view/threed_data.h"

#include <cmath>

#include "core/crystal_block.h"
#include "dialogs/base/rgb_data.h"
#include "dialogs/base/validators_data.h"
#include "dialogs/view/xtlcols_data.h"

namespace vx {

const char* const kZeroLight = "The illumination direction must not be 0 0 0";

namespace {

void colourin(ThreedFields& f) { f.colour = xtlcols_maincolour(); }

}  // namespace

ThreedFields threed_copyin()
{
  ThreedFields f;
  f.replot = true;
  f.edges = cb.gledges != 0;
  f.faces = cb.glfaces != 0;
  f.symmetry = cb.showsym != 0;
  f.percrystal = cb.xtlcolors != 0;
  colourin(f);
  f.opacity = cb.glopacity;
  f.radius = cb.glradius;
  for (int k = 0; k < 3; k++) f.light[k] = cb.lightdir[k];
  f.edgestyle = cb.glcyl;
  f.facecolours = cb.glfacecol;
  return f;
}

// The first fault found decides the message. Radius and opacity need only be finite here: an
// opacity of 1.5 passes.
std::string threed_refusal(const ThreedFields& f)
{
  // The fields top to bottom: radius, opacity, the colour row, the light.
  for (double v : {f.radius, f.opacity})
    if (!std::isfinite(v)) return invalidmsg(fmtreal(v));
  if (std::string why = rgbrangemsg(f.colour); !why.empty()) return why;
  for (double v : f.light)
    if (!std::isfinite(v)) return invalidmsg(fmtreal(v));
  // A vector so short that its squares vanish is as good as none: the view divides
  // by its length.
  double len2 = f.light[0] * f.light[0] + f.light[1] * f.light[1] + f.light[2] * f.light[2];
  // Components of 1e-200 square to 0 in double and are refused, while a single 1e-100 gives about
  // 1e-200 and passes.
  if (!(len2 > 0.0)) return kZeroLight;
  return {};
}

void threed_ok(const ThreedFields& f)
{
  // The main colour goes to crystal 1's entry. replot is not stored here, as RunDialog returns it
  // to the caller.
  cb.xtlcolor(1) = rgbpack(f.colour);
  cb.gledges = f.edges ? 1 : 0;
  cb.glfaces = f.faces ? 1 : 0;
  cb.glopacity = f.opacity;
  cb.glradius = f.radius;
  for (int k = 0; k < 3; k++) cb.lightdir[k] = f.light[k];
  cb.glcyl = f.edgestyle;
  cb.glfacecol = f.facecolours;
  cb.showsym = f.symmetry ? 1 : 0;
  cb.xtlcolors = f.percrystal ? 1 : 0;
}

ThreedFields threed_aftercolours(const ThreedFields& typed)
{
  ThreedFields f = typed;
  colourin(f);
  return f;
}

}  // namespace vx
