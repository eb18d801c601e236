#include "core/faceangle.h"

#include <algorithm>
#include <cmath>

#include "core/cartvec.h"
#include "core/cell.h"
#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/matrix.h"
#include "core/state_block.h"
#include "core/tolerances.h"
#include "core/vec3.h"

namespace vx {

namespace {

// Metric tensor of the reciprocal cell of crystal 1 (column by column); false for a
// cell that cannot exist.
bool reciprocalmetric(double* gstar)
{
  double cell[6];
  getcell(1, cell);
  if (!cellok(cell, kMinCellVolume2)) return false;
  const double ca = std::cos(cell[3] * kRadPerDeg), cbe = std::cos(cell[4] * kRadPerDeg),
               cg = std::cos(cell[5] * kRadPerDeg);
  // Direct metric of the cell with unit edges, inverted, then scaled by the edges:
  // G*(i, j) = U*(i, j) / (e_i e_j) for the edges e = (a, b, c).
  const double u[9] = {1.0, cg, cbe, cg, 1.0, ca, cbe, ca, 1.0};
  double det = 0.0;
  det3(u, det);
  inv3(u, gstar, det);
  const double e[3] = {cell[0], cell[1], cell[2]};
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

}  // namespace

AngleFault interfacialangle(const int* hkl1, const int* hkl2, double& degrees)
{
  if (hklzero(hkl1)) return AngleFault::ZeroIndices1;
  if (hklzero(hkl2)) return AngleFault::ZeroIndices2;
  double gstar[9];
  if (!reciprocalmetric(gstar)) return AngleFault::BadCell;
  double n11 = metricdot(gstar, hkl1, hkl1), n22 = metricdot(gstar, hkl2, hkl2);
  double cosine = std::clamp(metricdot(gstar, hkl1, hkl2) / std::sqrt(n11 * n22), -1.0, 1.0);
  degrees = std::acos(cosine) / sb.degrad;
  return AngleFault::None;
}

bool cartinterfacialangle(const double* v1, const double* v2, double& degrees)
{
  double u[2][3], n[2][3];
  if (!cartunit(v1, u[0]) || !cartunit(v2, u[1])) return false;
  for (int f = 0; f < 2; f++) {
    for (int c = 1; c <= 3; c++) {
      n[f][c - 1] = 0.0;
      for (int i = 1; i <= 3; i++) n[f][c - 1] += u[f][i - 1] * cb.axisinv(i, c, 1);
    }
    normalise3(n[f]);
  }
  degrees = std::acos(std::clamp(dot3(n[0], n[1]), -1.0, 1.0)) / sb.degrad;
  return true;
}

std::string anglefaultmsg(AngleFault fault)
{
  switch (fault) {
    case AngleFault::ZeroIndices1: return anglezeromsg(1);
    case AngleFault::ZeroIndices2: return anglezeromsg(2);
    case AngleFault::BadCell: return impossiblecell(1);
    case AngleFault::None: break;
  }
  return {};
}

std::string anglezeromsg(int face) { return strformat("Face %d indices: %s", face, kZeroIndices); }

}  // namespace vx
