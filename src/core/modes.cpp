#include "core/modes.h"

#include "core/state_block.h"

namespace vx {

bool IsOpenGLMode() { return sb.drawmode > kDraw2DStereo && sb.drawmode != kDrawAnaglyph; }

bool IsSideBySideStereo()
{
  if (sb.quadstereo) return false;
  return sb.drawmode == kDraw2DStereo || sb.drawmode == kDrawGLStereo || sb.drawmode == kDrawQuadStereo;
}

}  // namespace vx
