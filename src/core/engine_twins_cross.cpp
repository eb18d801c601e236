// Intercrystal corners and edges (interpen): where a face of one crystal crosses an edge
// of another, a corner of both; between the corners that share a face of each of two
// crystals, an edge, collinear overlapping edges joined into one; of three or more
// crystals, what lies inside a further crystal cut away, as no part of the surface of
// the whole crystal. The twin stage runs it over the individuals of an
// interpenetration twin, the epitaxy stage over guests and host. The stages are in
// files of their own (engine_twins_cross.h).
#include "core/engine_twins_cross.h"

#include <algorithm>
#include <cmath>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/state_block.h"

namespace vx {

bool coincident(int h, int u)
{
  for (int k = 1; k <= 3; k++)
    if (std::fabs(cb.cornxyz(k, h) - cb.cornxyz(k, u)) > sb.eps) return false;
  return true;
}

void interpen()
{
  meetingcorners();
  if (sb.iabort) return;
  // The intercrystal corners and edges join the last crystal's runs, so that the runs
  // of all crystals still end at ncorn and nedge.
  int last = std::clamp(cb.nxtl, 1, kXtlSlots);
  const int firstedge = cb.nedge + 1;
  const int firstcorner = std::clamp(cb.ncornind, 0, cb.ncorn) + 1;
  meetingedges();
  if (cb.nxtl > 2 && !sb.iabort) cutatthird(firstcorner, firstedge);
  cb.cornlast(last) = cb.ncorn;
  cb.edgelast(last) = cb.nedge;
}

}  // namespace vx
