// Turn matrices built by Rodrigues' formula: the tests' own oracle of every rotation,
// stored like the program's (column by column: column k, the image of axis k, at
// [3k .. 3k + 2]).
#pragma once

#include <array>
#include <cmath>
#include <numbers>

namespace vx::test {

using V3 = std::array<double, 3>;
using M3 = std::array<double, 9>;

// R = cos t I + sin t [k]x + (1 - cos t) k k^T for the unit k along axis (any length),
// t in radians: a turn counter-clockwise seen from the tip of axis.
inline M3 turnmatrix(const V3& axis, double rad)
{
  const double n = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
  const V3 k = {axis[0] / n, axis[1] / n, axis[2] / n};
  const double c = std::cos(rad), s = std::sin(rad);
  const double cross[3][3] = {{0, -k[2], k[1]}, {k[2], 0, -k[0]}, {-k[1], k[0], 0}};
  M3 r{};
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) r[i + 3 * j] = (i == j ? c : 0) + s * cross[i][j] + (1 - c) * k[i] * k[j];
  return r;
}

// The same turn by deg degrees.
inline M3 rodrigues(const V3& axis, double deg) { return turnmatrix(axis, deg * std::numbers::pi / 180); }

// The reflection on the plane normal to the axis of the half turn m (or the
// rotoinversion of the turn m): minus m.
inline M3 negated(M3 m)
{
  for (double& x : m) x = -x;
  return m;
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

// v turned by m.
inline V3 turnedby(const M3& m, const V3& v)
{
  V3 r{};
  for (int i = 0; i < 3; i++) r[i] = m[i] * v[0] + m[i + 3] * v[1] + m[i + 6] * v[2];
  return r;
}

}  // namespace vx::test
