// Turn matrices built in the tests by Rodrigues' formula, stored like the program's
// (column by column: column k, the image of axis k, at [3k .. 3k + 2]), and a main
// crystal of the Cartesian mode whose unit axes were turned by one.
#pragma once

#include <array>
#include <cmath>

#include "core/crystal_block.h"

namespace vx::test {

using V3 = std::array<double, 3>;
using M3 = std::array<double, 9>;

inline constexpr double kPiExact = 3.14159265358979323846;

// R = cos t I + sin t [k]x + (1 - cos t) k k^T for the unit k along axis, t in degrees
// (counter-clockwise seen from the tip of axis).
inline M3 rodrigues(const V3& axis, double deg)
{
  const double n = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
  const V3 k = {axis[0] / n, axis[1] / n, axis[2] / n};
  const double t = deg * kPiExact / 180, c = std::cos(t), s = std::sin(t);
  const double cross[3][3] = {{0, -k[2], k[1]}, {k[2], 0, -k[0]}, {-k[1], k[0], 0}};
  M3 r{};
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) r[i + 3 * j] = (i == j ? c : 0) + s * cross[i][j] + (1 - c) * k[i] * k[j];
  return r;
}

// a b, applied b first.
inline M3 product(const M3& a, const M3& b)
{
  M3 r{};
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++)
      for (int k = 0; k < 3; k++) r[i + 3 * j] += a[i + 3 * k] * b[k + 3 * j];
  return r;
}

inline V3 turnedby(const M3& m, const V3& v)
{
  V3 r{};
  for (int i = 0; i < 3; i++) r[i] = m[i] * v[0] + m[i + 3] * v[1] + m[i + 6] * v[2];
  return r;
}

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
