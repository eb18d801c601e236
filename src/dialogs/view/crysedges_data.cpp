/*
 * Converts lengths between stored inches and the shown unit, both ways by the same factor unitfac.
 */
#include "dialogs/view/crysedges_data.h"

#include "core/crystal_block.h"
#include "core/state_block.h"

namespace vx {

CrysedgesFields crysedges_copyin()
{
  CrysedgesFields f;
  f.backedges = cb.backedges;
  // With a unitfac of 2.54 a stored 0.1 shows as 0.254, and crysedges_ok divides it back to 0.1.
  f.dashlength = sb.dashlength * sb.unitfac;
  f.dashratio = sb.dashratio;
  f.linewscr = cb.linewscr * sb.unitfac;
  f.linewout = cb.linewout * sb.unitfac;
  return f;
}

void crysedges_ok(const CrysedgesFields& f)
{
  // unitfac must be non-zero and the same as at copy-in, or an OK without edits would change the
  // lengths.
  sb.dashlength = f.dashlength / sb.unitfac;
  sb.dashratio = f.dashratio;
  cb.linewscr = f.linewscr / sb.unitfac;
  cb.linewout = f.linewout / sb.unitfac;
  cb.backedges = f.backedges;
}

const char* crysedges_dashcaption() { return sb.metric ? "Dash length (cm):" : "Dash length (in.):"; }

const char* crysedges_widthcaption() { return sb.metric ? "Widths (cm):" : "Widths (in.):"; }

}  // namespace vx
