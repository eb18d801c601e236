#include "core/faceangle.h"

#include <algorithm>
#include <cmath>

#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/matrix.h"
#include "core/state_block.h"

namespace vx {

namespace {

// Degrees to radians in full precision for the cell angles, as the crystal axes are built.
constexpr double kRadPerDeg = 0.017453292519943295;
// Below this the cell of unit edges has no volume.
constexpr double kMinCellVolume2 = 1e-12;

// Metric tensor of the reciprocal cell of crystal 1 (column by column); false for a
// cell that cannot exist.
bool reciprocalmetric(double* gstar)
{
  double a = cb.cella(1), b = cb.cellb(1), c = cb.cellc(1);
  double al = cb.cellal(1), be = cb.cellbe(1), ga = cb.cellga(1);
  if (!(a > 0.0 && b > 0.0 && c > 0.0) || !std::isfinite(a * b * c)) return false;
  for (double ang : {al, be, ga})
    if (!(ang > 0.0 && ang < 180.0)) return false;
  double ca = std::cos(al * kRadPerDeg), cbe = std::cos(be * kRadPerDeg), cg = std::cos(ga * kRadPerDeg);
  if (1.0 + 2.0 * ca * cbe * cg - ca * ca - cbe * cbe - cg * cg <= kMinCellVolume2) return false;
  // Direct metric of the cell with unit edges, inverted, then scaled by the edges:
  // G*(i, j) = U*(i, j) / (e_i e_j) for the edges e = (a, b, c).
  const double u[9] = {1.0, cg, cbe, cg, 1.0, ca, cbe, ca, 1.0};
  double det = 0.0;
  det3(u, det);
  inv3(u, gstar, det);
  const double e[3] = {a, b, c};
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) gstar[i + 3 * j] /= e[i] * e[j];
  return true;
}

// p . G* . q for index triples p and q.
double metricdot(const double* gstar, const int* p, const int* q)
{
  double s = 0.0;
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) s += static_cast<double>(p[i]) * gstar[i + 3 * j] * static_cast<double>(q[j]);
  return s;
}

bool allzero(const int* hkl) { return hkl[0] == 0 && hkl[1] == 0 && hkl[2] == 0; }

}  // namespace

AngleFault interfacialangle(const int* hkl1, const int* hkl2, double& degrees)
{
  if (allzero(hkl1) || allzero(hkl2)) return AngleFault::ZeroIndices;
  double gstar[9];
  if (!reciprocalmetric(gstar)) return AngleFault::BadCell;
  double n11 = metricdot(gstar, hkl1, hkl1), n22 = metricdot(gstar, hkl2, hkl2);
  double cosine = std::clamp(metricdot(gstar, hkl1, hkl2) / std::sqrt(n11 * n22), -1.0, 1.0);
  degrees = std::acos(cosine) / sb.degrad;
  return AngleFault::None;
}

std::string anglefaultmsg(AngleFault fault)
{
  switch (fault) {
  case AngleFault::ZeroIndices:
    return "Indices cannot all be zero";
  case AngleFault::BadCell:
    return strformat("Impossible unit cell for crystal 1: a = %g, b = %g, c = %g, alpha = %g, beta = %g, gamma = %g",
                     cb.cella(1), cb.cellb(1), cb.cellc(1), cb.cellal(1), cb.cellbe(1), cb.cellga(1));
  case AngleFault::None:
    break;
  }
  return {};
}

}  // namespace vx
