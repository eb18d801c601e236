/*
 * Moves cells in and out of the crystal block, checks and classifies them, and converts them to
 * metrics and back. A change of axes or an averaging over rotations works on the metric:
 * cellmetric makes it, carriedmetric or averagedmetric transforms it, and metriccell turns the
 * result into edges and angles.
 */
#include "core/cell.h"

#include <algorithm>
#include <cmath>

#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/tolerances.h"

namespace vx {

namespace {

// p and q are one within tol; equal values always are (so tol 0 is ==).
bool same(double p, double q, double tol) { return p == q || std::fabs(p - q) <= tol; }

}  // namespace

void getcell(int x, double cell[6])
{
  cell[0] = cb.cella(x);
  cell[1] = cb.cellb(x);
  cell[2] = cb.cellc(x);
  cell[3] = cb.cellal(x);
  cell[4] = cb.cellbe(x);
  cell[5] = cb.cellga(x);
}

void setcell(int x, const double cell[6])
{
  cb.cella(x) = cell[0];
  cb.cellb(x) = cell[1];
  cb.cellc(x) = cell[2];
  cb.cellal(x) = cell[3];
  cb.cellbe(x) = cell[4];
  cb.cellga(x) = cell[5];
}

double unitvolume2(const double cell[6], double radperdeg)
{
  const double ca = std::cos(cell[3] * radperdeg), cbe = std::cos(cell[4] * radperdeg),
               cg = std::cos(cell[5] * radperdeg);
  return 1.0 + 2.0 * ca * cbe * cg - ca * ca - cbe * cbe - cg * cg;
}

bool cellok(const double cell[6], double minvolume2)
{
  // The comparisons are negated as a whole so that a NaN edge fails too.
  if (!(cell[0] > 0.0 && cell[1] > 0.0 && cell[2] > 0.0) || !std::isfinite(cell[0] * cell[1] * cell[2]))
    return false;
  for (int k = 3; k < 6; k++)
    if (!(cell[k] > 0.0 && cell[k] < 180.0)) return false;
  // Angles can each be in range and still close no cell: three of 120 degrees give 1 - 0.25 - 0.75
  // = 0, a flat one.
  return unitvolume2(cell, kRadPerDeg) > minvolume2;
}

std::string impossiblecell(int x)
{
  return strformat("Impossible unit cell for crystal %d: a = %g, b = %g, c = %g, alpha = %g, beta = %g, gamma = %g",
                   x, cb.cella(x), cb.cellb(x), cb.cellc(x), cb.cellal(x), cb.cellbe(x), cb.cellga(x));
}

CellSystem crystalsystem(const double cell[6], double angtol, double lentol)
{
  const double a = cell[0], b = cell[1], c = cell[2], al = cell[3], be = cell[4], ga = cell[5];
  auto ang = [angtol](double p, double q) { return same(p, q, angtol); };
  auto len = [lentol](double p, double q) { return same(p, q, lentol); };
  if (ang(al, be) && ang(be, ga)) {
    // Three equal angles other than right ones are rhombohedral axes only with three
    // equal edges; with edges apart they are triclinic axes.
    if (!ang(al, 90.0)) return {len(a, b) && len(b, c) ? 4 : 1, -1};
    // Tetragonal needs c as the odd edge: 4 4 5 gives 5, while 5 4 4 stops here as orthorhombic.
    if (!len(a, b)) return {3, -1};
    if (!len(b, c)) return {5, -1};
    return {len(a, 1.0) ? 8 : 7, -1};
  }
  // This must come before the monoclinic tests, since angles 90 90 120 also pass the last of them;
  // with a and b apart they do end there, as unique axis c.
  if (ang(al, 90.0) && ang(be, 90.0) && ang(ga, 120.0) && len(a, b)) return {6, -1};
  if (ang(al, 90.0) && ang(ga, 90.0)) return {2, 0};
  if (ang(be, 90.0) && ang(ga, 90.0)) return {2, 1};
  if (ang(al, 90.0) && ang(be, 90.0)) return {2, 2};
  return {1, -1};
}

CellMetric cellmetric(const double cell[6])
{
  const double a = cell[0], b = cell[1], c = cell[2];
  const double ca = std::cos(cell[3] * kRadPerDeg), cbe = std::cos(cell[4] * kRadPerDeg),
               cg = std::cos(cell[5] * kRadPerDeg);
  return {a * a, a * b * cg, a * c * cbe, a * b * cg, b * b, b * c * ca, a * c * cbe, b * c * ca, c * c};
}

void metriccell(const CellMetric& g, double cell[6])
{
  // The diagonal entries 0, 4 and 8 are the squared edges. The edges come first because angle
  // divides by them.
  for (int i = 0; i < 3; i++) cell[i] = std::sqrt(g[static_cast<std::size_t>(4 * i)]);
  auto angle = [&](int i, int j) {
    const double c = g[static_cast<std::size_t>(3 * i + j)] / (cell[i] * cell[j]);
    // Rounding can push the cosine just past 1, where acos would give NaN.
    return std::acos(std::clamp(c, -1.0, 1.0)) / kRadPerDeg;
  };
  cell[3] = angle(1, 2);
  cell[4] = angle(0, 2);
  cell[5] = angle(0, 1);
}

CellMetric carriedmetric(const CellMetric& g, const int P[9], int den)
{
  CellMetric out{};
  // Both axes of a dot product carry 1 / den, hence the square: with P the identity and den 2, an
  // edge of 4 gives 16 / 4 = 4, an edge of 2. The cast keeps the product out of int.
  const double d2 = static_cast<double>(den) * den;
  for (int j = 0; j < 3; j++)
    for (int k = 0; k < 3; k++) {
      double s = 0.0;
      for (int i = 0; i < 3; i++)
        for (int l = 0; l < 3; l++) s += P[3 * i + j] * g[static_cast<std::size_t>(3 * i + l)] * P[3 * l + k];
      out[static_cast<std::size_t>(3 * j + k)] = s / d2;
    }
  return out;
}

CellMetric averagedmetric(const CellMetric& g, const std::vector<std::array<int, 9>>& rots)
{
  CellMetric out{};
  // Sums the transposed R times g times R over the list, each with equal weight. Lengths are kept
  // only if the list is a whole group: the four rotations about c turn a = 4, b = 6 into 26 for
  // both squared edges. An empty list gives a metric of zeros.
  for (const auto& r : rots)
    for (int j = 0; j < 3; j++)
      for (int k = 0; k < 3; k++) {
        double s = 0.0;
        for (int i = 0; i < 3; i++)
          for (int l = 0; l < 3; l++)
            s += r[static_cast<std::size_t>(3 * i + j)] * g[static_cast<std::size_t>(3 * i + l)] *
                 r[static_cast<std::size_t>(3 * l + k)];
        out[static_cast<std::size_t>(3 * j + k)] += s / static_cast<double>(rots.size());
      }
  return out;
}

}  // namespace vx
