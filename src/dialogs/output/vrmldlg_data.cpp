/*
 * Copies the 3D display settings into the dialog's fields and, on OK, checks the colour, stores
 * the fields and calls the registered VRML writer.
 */
#include "dialogs/output/vrmldlg_data.h"

#include "core/crystal_block.h"
#include "dialogs/base/rgb_data.h"
#include "dialogs/base/validators_data.h"
#include "output/writers.h"
#include "view3d/glstate.h"

namespace vx {

VrmlFields vrml_copyin()
{
  VrmlFields f;
  f.fills = cb.glfacecol != 0;
  f.transp = r3.gltransp != 0;
  f.colour = rgbof(cb.xtlcolor(1));
  f.opacity = cb.glopacity;
  f.radius = cb.glradius;
  f.edgetype = cb.glcyl != 0 ? 1 : 0;  // a stray stored value shows as cylinders
  f.edges = cb.gledges != 0;
  f.faces = cb.glfaces != 0;
  return f;
}

std::string vrml_refusal(const VrmlFields& f) { return rgbrangemsg(f.colour); }

Refusal vrml_ok(const VrmlFields& f)
{
  // Tested before the first store, so a red of 256 leaves the settings as they were and starts no
  // writer.
  if (Refusal why{vrml_refusal(f)}) return why;
  cb.xtlcolor(1) = rgbpack(f.colour);
  cb.glfacecol = f.fills ? 1 : 0;
  r3.gltransp = f.transp ? 1 : 0;
  cb.glopacity = f.opacity;
  cb.glradius = f.radius;
  cb.glcyl = f.edgetype;
  cb.gledges = f.edges ? 1 : 0;
  cb.glfaces = f.faces ? 1 : 0;
  // Runs last so that the new settings are already in place; with no writer registered, OK only
  // stores.
  if (writers().vrml) writers().vrml();
  return {};
}

}  // namespace vx
