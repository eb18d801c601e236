/*
 * Moves the anaglyph angle, background and colour pair between the stored view settings and the
 * dialog's fields.
 */
#include "dialogs/view/anaglyph_data.h"

#include "core/anaglyphpair.h"
#include "core/state_block.h"

namespace vx {

AnaglyphFields anaglyph_copyin()
{
  AnaglyphFields f;
  f.angle = sb.stangle;
  f.background = sb.anawhite != 0 ? 1 : 0;
  f.pair = anaglyphpair();
  return f;
}

void anaglyph_ok(const AnaglyphFields& f)
{
  setstereoangle(f.angle, kAnaglyphAngle);
  sb.anawhite = f.background != 0 ? 1 : 0;
  // The order of the pair's colours depends on the background, so both go in one call.
  setanaglyph(f.background != 0, f.pair);
}

}  // namespace vx
