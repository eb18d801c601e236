// A main crystal of the Cartesian mode whose unit axes were turned by a turn matrix
// (support/turnmatrix.h), and the orientations the tests start from.
#pragma once

#include "core/crystal_block.h"
#include "support/turnmatrix.h"

namespace vx::test {

// The orientations the tests start from: as set up, and turned by 30 degrees about x
// and then by 30 degrees about y.
inline const M3 kUnturned = {1, 0, 0, 0, 1, 0, 0, 0, 1};
inline const M3 kTurned3030 = product(rodrigues({0, 1, 0}, 30), rodrigues({1, 0, 0}, 30));

// Crystal 1's axes (direct and reciprocal alike: they are orthonormal) are the unit
// axes turned by m.
inline void turnedaxes(const M3& m)
{
  for (int a = 1; a <= 3; a++)
    for (int k = 1; k <= 3; k++) cb.axismat(a, k, 1) = cb.axisinv(a, k, 1) = m[(k - 1) + 3 * (a - 1)];
}

// Axis a (1..3) of crystal 1 in the viewer frame.
inline V3 xtlaxis(int a) { return {cb.axismat(a, 1, 1), cb.axismat(a, 2, 1), cb.axismat(a, 3, 1)}; }

// v, given in the crystal's own frame, in the viewer frame through the axes as they stand.
inline V3 inviewer(const V3& v)
{
  V3 r{};
  for (int a = 1; a <= 3; a++)
    for (int k = 0; k < 3; k++) r[k] += v[a - 1] * cb.axismat(a, k + 1, 1);
  return r;
}

}  // namespace vx::test
