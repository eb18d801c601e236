/*
 * Computes both ends and the label of each crystal axis from the shared state blocks, collecting
 * the vectors first, then displacing, perspective-correcting and naming them in one loop.
 */
#include "view3d/axes3d.h"

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/state_block.h"

namespace vx {

int crystalaxes3d(Axis3d axes[4])
{
  const double origin[2] = {sb.origin[0], sb.origin[1]};
  sb.origin[0] = sb.origin[1] = 0;
  double v[4][3];
  for (int a = 0; a < 3; a++) {
    // axisvec leaves its result in cb.wvec1, so each vector is copied out before the next call.
    axisvec(a);
    for (int k = 0; k < 3; k++) v[a][k] = cb.wvec1[k];
  }
  int n = 3;
  const bool hex = (cb.hostclass >= 9 && cb.hostclass <= 13) || (cb.hostclass >= 21 && cb.hostclass <= 27);
  if (!cb.rhombax(1) && hex) {
    for (int k = 0; k < 3; k++) v[3][k] = -(v[0][k] + v[1][k]);
    n = 4;
  }
  const double disp[3] = {cb.axdispz, sb.axdisp[0], sb.axdisp[1]};
  const int sys = cb.xtlsys(1);
  const bool four = sys >= 4 && sys <= 7;
  const bool third = sys == 7 || (sys == 4 && cb.rhombax(1));
  static const char* const names[4][2] = {{"a", "a1"}, {"b", "a2"}, {"c", "a3"}, {"a3", "a3"}};
  const double d = sb.perspdist;
  const double h = sb.autocen ? d + sb.cendepth : d;
  for (int i = 0; i < n; i++) {
    Axis3d& ax = axes[i];
    for (int k = 0; k < 3; k++) {
      ax.end1[k] = v[i][k] + disp[k];
      ax.end2[k] = -v[i][k] + disp[k];
    }
    if (sb.persp && !cb.axpersp && d != 0) {
      // Scaling about the projection centre cancels the later perspective division: with d and h
      // both 10, an end at depth 2 keeps 0.8 of its offset.
      for (double* e : {ax.end1, ax.end2}) {
        const double q = (h - e[0]) / d;
        e[1] = sb.projcen[0] + (e[1] - sb.projcen[0]) * q;
        e[2] = sb.projcen[1] + (e[2] - sb.projcen[1]) * q;
      }
    }
    // System 7 gives a1, a2, a3; system 5 gives a1, a2, c.
    const bool alt = i < 2 ? four : i == 2 ? third : true;
    ax.label = names[i][alt ? 1 : 0];
  }
  sb.origin[0] = origin[0];
  sb.origin[1] = origin[1];
  return n;
}

}  // namespace vx
