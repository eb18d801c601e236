// Crystal axes, face normals and the symmetry sector of the corner search.
//
// The model frame: z along c, y in the plane of b and c, x completing a right-handed
// frame (along a*). For classes with mirror planes the corner search is restricted to
// one sector between mirrors: sector planes through the origin (central distance 0)
// are appended after the real faces and only the real faces whose normals lie in the
// sector take part; dropsectors then copies the corners to the whole crystal.
#include <algorithm>
#include <cmath>

#include "core/cell.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/engine_classes.h"
#include "core/engine_faces.h"
#include "core/messages.h"
#include "core/slots.h"
#include "core/state_block.h"
#include "core/tolerances.h"
#include "core/vec3.h"

namespace vx {

namespace {

// Rhombohedral axes exist only for alpha below 120 degrees (all three edges coplanar there).
constexpr double kMaxRhombAlpha = 120.0;

// Whether crystal x's cell gives axes: a lattice, and on rhombohedral axes alpha below
// kMaxRhombAlpha.
bool axesok(int x)
{
  double cell[6];
  getcell(x, cell);
  return cellok(cell, kMinCellVolume2) && !(cb.rhombax(x) && cell[3] >= kMaxRhombAlpha);
}

// Turns v by angle (radians) about coordinate axis 1 (x) or 2 (y), right-handed.
void turn(double v[3], int axis, double angle)
{
  double c = std::cos(angle), s = std::sin(angle);
  if (axis == 1) {
    double y = v[1] * c - v[2] * s, z = v[1] * s + v[2] * c;
    v[1] = y;
    v[2] = z;
  } else {
    double x = v[0] * c + v[2] * s, z = -v[0] * s + v[2] * c;
    v[0] = x;
    v[2] = z;
  }
}

// Whether every index operator of the current crystal's class keeps the lengths and
// angles of face normals in crystal x's cell: S G* S^T = G*, G* the reciprocal metric,
// within a relative 1e-6 (the program's degrees-to-radians constant leaves about 1e-8
// in the cosines of 120 degrees). Only then are the sector planes mirror planes of the
// faces; a cell given against its class (a monoclinic class on a cell whose alpha is
// not 90) takes the search over all faces, which closes the faces it has.
bool classfitscell(int x)
{
  double g[3][3];
  double scale = 0.0;
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) {
      g[i][j] = 0.0;
      for (int k = 1; k <= 3; k++) g[i][j] += cb.axisinv(i + 1, k, x) * cb.axisinv(j + 1, k, x);
      if (i == j) scale = std::max(scale, g[i][i]);
    }
  constexpr double kMetricTol = 1e-6;
  for (const IndexOp& s : classops(cb.ipg, cb.rhombax(x) != 0, cb.altorient != 0))
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) {
        double t = 0.0;  // (S G* S^T)[i][j]: the metric of the normals' images
        for (int p = 0; p < 3; p++)
          for (int q = 0; q < 3; q++)
            t += s[static_cast<std::size_t>(3 * i + p)] * g[p][q] * s[static_cast<std::size_t>(3 * j + q)];
        if (std::fabs(t - g[i][j]) > kMetricTol * scale) return false;
      }
  return true;
}

}  // namespace

int setaxes()
{
  int x = cb.ixtl;
  if (!axesok(x)) {
    msgbox((impossiblecell(x) + " - calculation stopped").c_str());
    sb.iabort = 1;
    return 0;
  }
  double alpha = cb.cellal(x) * kRadPerDeg;
  cb.cosal = std::cos(alpha);
  cb.sinal = std::sin(alpha);
  cb.cosbe = std::cos(cb.cellbe(x) * kRadPerDeg);
  cb.cosga = std::cos(cb.cellga(x) * kRadPerDeg);
  double ca = cb.cosal, cbe = cb.cosbe, cg = cb.cosga;
  double cell[6];
  getcell(x, cell);
  double a = cell[0], b = cell[1], c = cell[2];
  double ax[3][3] = {
      {a * std::sqrt(unitvolume2(cell, kRadPerDeg)) / cb.sinal, a * (cg - ca * cbe) / cb.sinal, a * cbe},
      {0.0, b * cb.sinal, b * ca},
      {0.0, 0.0, c}};
  if (cb.rhombax(x)) {
    // Brings [111] onto z and a into the x-z plane. 1/sqrt(3) in full precision, so
    // that the threefold axis lies on z as exactly as the replication by 120-degree
    // turns about z needs.
    double tilt = std::asin(-std::tan(alpha / 2.0) / std::sqrt(3.0));
    for (auto& v : ax) {
      turn(v, 1, alpha / 2.0);
      turn(v, 2, tilt);
    }
  }
  double recip[3][3];
  cross3(ax[1], ax[2], recip[0]);
  cross3(ax[2], ax[0], recip[1]);
  cross3(ax[0], ax[1], recip[2]);
  double vol = dot3(ax[0], recip[0]);
  for (int i = 1; i <= 3; i++)
    for (int k = 1; k <= 3; k++) {
      cb.axismat(i, k, x) = ax[i - 1][k - 1];
      cb.axisinv(i, k, x) = recip[i - 1][k - 1] / vol;
    }
  return 1;
}

void addsector(int h, int k, int l)
{
  if (!newface(cb.nface, "faces (adding sectors)")) return;
  int f = cb.nface;
  cb.facehkl(f, 1) = h;
  cb.facehkl(f, 2) = k;
  cb.facehkl(f, 3) = l;
  cb.facedist(f) = 0.0;
  cb.facextl(f) = cb.ixtl;
  cb.faceform(f) = 0;
  cb.nactwk++;
  cb.iactive(cb.nactwk) = f;
}

void PRSB2(int code)
{
  bool alt = cb.altorient != 0;
  switch (code) {
    case 1: addsector(-1, 0, 0); break;
    case 2: addsector(0, -1, 0); break;
    case 3: addsector(0, 0, -1); break;
    case 4: alt ? addsector(-1, 0, 0) : addsector(-1, 1, 0); break;
    case 5: alt ? addsector(0, -1, 0) : addsector(1, -2, 0); break;
    case 6: alt ? addsector(-1, 1, 0) : addsector(-2, 1, 0); break;
    case 7: addsector(0, 1, -1); break;
    case 8: addsector(-1, 0, 1); break;
    case 9: addsector(0, -1, -1); break;
    case 10: alt ? addsector(0, -1, 0) : addsector(-1, -1, 0); break;
    default: msgbox("Error in PRSB2"); break;
  }
}

namespace {

void facesetup(bool sectors)
{
  int x = cb.ixtl;
  if (!setaxes()) return;

  // 1. Sector planes, the first active faces.
  cb.nactive = 0;
  cb.nactwk = 0;
  if (sectors && classfitscell(x))
    for (const int* code = pgsectors(cb.ipg); *code && !sb.iabort; code++) PRSB2(*code);
  if (sb.iabort) return;
  cb.nactive = cb.nactwk;

  // 2. The two mirror sectors of 3m and -3m on rhombohedral axes. The alternative
  // orientation has no rhombohedral form (faces are generated alike on these axes),
  // so it takes the same sector.
  if (cb.rhombax(x) && (cb.ipg == 12 || cb.ipg == 13) && cb.nactwk >= 2) {
    static const int planes[2][3] = {{0, -1, 1}, {-1, 1, 0}};
    for (int s = 0; s < 2; s++)
      for (int k = 1; k <= 3; k++) cb.facehkl(cb.nface - 1 + s, k) = planes[s][k - 1];
  }

  // 3. Unit normals n = h a* + k b* + l c*.
  for (int f = cb.facefirst(x); f >= 1 && f <= cb.nface; f++) {
    double n[3] = {0.0, 0.0, 0.0};
    for (int i = 1; i <= 3; i++)
      for (int k = 1; k <= 3; k++) n[k - 1] += cb.facehkl(f, i) * cb.axisinv(i, k, x);
    double len = std::sqrt(dot3(n, n));
    for (int k = 1; k <= 3; k++) cb.facenorm(k, f) = len > 0.0 ? n[k - 1] / len : 0.0;
  }

  // 4. Active faces: the real faces whose normals lie in the sector.
  int nsec = cb.nactwk;
  int nreal = cb.nface - nsec;
  for (int f = cb.facefirst(x); f >= 1 && f <= nreal; f++) {
    bool inside = true;
    for (int s = nreal + 1; s <= cb.nface && inside; s++) {
      double d = 0.0;
      for (int k = 1; k <= 3; k++) d += cb.facenorm(k, f) * cb.facenorm(k, s);
      inside = d <= sb.eps;
    }
    if (inside) cb.iactive(++cb.nactive) = f;
  }
}

}  // namespace

void setupfaces() { facesetup(true); }
void setupallfaces() { facesetup(false); }

}  // namespace vx
