// View rotation: the model is turned in place. rotview builds one turn into the rotation
// register viewmat, rotmodel applies the register to corners, faces, axes, symmetry
// elements and light, and keptmat accumulates what was applied since the orientation
// was set up. Matrices are 3 x 3, column by column: element (i, j) at [i + 3 j], 0-based.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/matrix.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "core/tolerances.h"

namespace vx {

namespace {


// x = m x.
void turn(const double* m, double* x)
{
  double y[3];
  for (int r = 0; r < 3; r++) y[r] = m[r] * x[0] + m[r + 3] * x[1] + m[r + 6] * x[2];
  std::copy(y, y + 3, x);
}

// The same for a vector stored with a stride (a column of a table).
template <class Get>
void turnby(const double* m, Get get)
{
  double x[3] = {get(1), get(2), get(3)};
  turn(m, x);
  for (int k = 1; k <= 3; k++) get(k) = x[k - 1];
}

// Applies m to the crystal axes (direct and reciprocal) of crystal n.
void turnaxes(const double* m, int n)
{
  for (int a = 1; a <= 3; a++) {
    turnby(m, [a, n](int k) -> double& { return cb.axismat(a, k, n); });
    turnby(m, [a, n](int k) -> double& { return cb.axisinv(a, k, n); });
  }
}

}  // namespace

void rotviewabout(int axis, double angle)
{
  for (int k = 0; k < 3; k++) sb.rotaxis[k] = k == axis - 1 ? 1.0 : 0.0;
  rotview(angle);
}

void turnmatrix(const double* axis, double angle, double* r)
{
  double h = angle * sb.degrad / 2.0;
  const double* a = axis;
  double len = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
  if (len == 0.0) len = 1.0;  // a zero axis gives the identity turn
  // Unit quaternion (cos h, sin h n) scaled by sqrt 2, so that the matrix below needs
  // no factor 2.
  double s = sb.sqrt2 * std::sin(h) / len;
  double x = s * a[0], y = s * a[1], z = s * a[2];
  double w = sb.sqrt2 * std::cos(h);
  r[0] = 1.0 - y * y - z * z;
  r[3] = x * y - w * z;
  r[6] = x * z + w * y;
  r[1] = x * y + w * z;
  r[4] = 1.0 - x * x - z * z;
  r[7] = y * z - w * x;
  r[2] = x * z - w * y;
  r[5] = y * z + w * x;
  r[8] = 1.0 - x * x - y * y;
}

void rotview(double& angle)
{
  std::memcpy(sb.viewold, sb.viewmat, sizeof sb.viewold);
  turnmatrix(sb.rotaxis, angle, sb.rotstep);
  std::memcpy(sb.viewmat, sb.viewold, sizeof sb.viewmat);
  matmul3(sb.rotstep, sb.viewmat);
}

void rotmodel(int range)
{
  const double* v = sb.viewmat;
  int x = std::clamp(cb.ixtl, 1, kXtlSlots);

  int c0 = 1, c1 = 0, f0 = 1, f1 = 0, a0 = 1, a1 = 0;
  if (range == 0) {
    c1 = cb.ncorn + cb.naddcorn;
    f1 = cb.nface;
    a1 = cb.nxtl;
  } else if (range == 1) {
    c1 = cb.cornfirst(x) - 1;
    f1 = cb.facefirst(x) - 1;
    a1 = x - 1;
  } else {
    c0 = cb.cornfirst(x);
    c1 = cb.cornlast(x);
    f0 = cb.facefirst(x);
    f1 = cb.facelast(x);
    a0 = a1 = x;
  }
  c0 = std::max(c0, 1);
  f0 = std::max(f0, 1);
  c1 = std::min(c1, cb.maxcorn);
  f1 = std::min(f1, cb.maxface);
  a1 = std::min(a1, kXtlSlots);

  for (int c = c0; c <= c1; c++) turn(v, cb.cornxyz.ptr(1, c));
  for (int f = f0; f <= f1; f++) {
    turn(v, cb.facenorm.ptr(1, f));
    turnby(v, [f](int k) -> double& { return cb.facecen(f, k); });
  }
  for (int n = std::max(a0, 1); n <= a1; n++) turnaxes(v, n);
  if (range != 2) matmul3(v, sb.keptmat);
  if (cb.rotlight) turn(v, cb.lightdir);
  turn(v, sb.boxcen);
  if (range != 2)
    for (int e = 1; e <= std::min(cb.nsymel, kMaxSymEl); e++) {
      turn(v, cb.symeldir.ptr(1, e));
      turn(v, cb.symelu.ptr(1, e));
      turn(v, cb.symelv.ptr(1, e));
    }
  cb.rotpending = 0;
}

void initrot()
{
  for (int j = 1; j <= 3; j++) {
    if (cb.initang[j - 1] == 0.0) continue;
    double t = cb.initang[j - 1] * sb.degrad;
    double c = std::cos(t), s = std::sin(t);
    double m[9];
    unitmat(m);
    // The plane of the turn: (y, z) about x, (z, x) about y, (x, y) about z.
    int p = j % 3, q = (j + 1) % 3;
    m[p + 3 * p] = c;
    m[p + 3 * q] = -s;
    m[q + 3 * p] = s;
    m[q + 3 * q] = c;
    matmul3(m, sb.viewmat);
  }
}

void alignstep(int slot, int side, int which, int axis, int comp, double& cosang)
{
  double c = std::clamp(cosang, -1.0, 1.0);
  double angle = std::acos(c) / sb.degrad;
  if (cb.epivec(comp, which, side, slot) >= 0.0) angle = -angle;
  cosang = angle;
  rotviewabout(axis, angle);
  for (int v = 1; v <= 2; v++) turn(sb.rotstep, cb.epivec.ptr(1, v, side, slot));
}

void alignxtl(int side, int flag)
{
  int slot = cb.ixtl;
  int n = side == 1 ? 1 : slot;
  // f: the first vector of the relation (a face with flag 0), d: the second. Both go
  // through the crystal's axes as they stand, so that they turn with the crystal: in
  // the Cartesian mode the entered vectors are in the crystal's own frame, whose axes
  // are the unit vectors (cartreset) turned with the model since.
  double f[3] = {0, 0, 0}, d[3] = {0, 0, 0};
  for (int c = 1; c <= 3; c++)
    for (int k = 1; k <= 3; k++) {
      double first = flag == 0 ? cb.axisinv(k, c, n) : cb.axismat(k, c, n);
      double second = flag == 0 ? cb.axismat(k, c, n) : cb.axisinv(k, c, n);
      bool cart = cb.cartmode != 0;
      f[c - 1] += (cart ? cb.epicart(k, 1, side, slot) : cb.epirel(k, 1, side, slot)) * first;
      d[c - 1] += (cart ? cb.epicart(k, 2, side, slot) : cb.epirel(k, 2, side, slot)) * second;
    }
  for (double* v : {f, d}) {
    double len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (len > 0.0)
      for (int k = 0; k < 3; k++) v[k] /= len;
  }
  for (int k = 1; k <= 3; k++) {
    cb.epivec(k, 1, side, slot) = f[k - 1];
    cb.epivec(k, 2, side, slot) = d[k - 1];
  }
  unitmat(sb.viewmat);

  auto vec = [slot, side](int which, int k) { return cb.epivec(k, which, side, slot); };
  double xz = std::hypot(vec(1, 1), vec(1, 3));
  if (xz > kAlignSkip) {
    double c = vec(1, 3) / xz;
    alignstep(slot, side, 1, 2, 1, c);  // face normal into the y-z plane, z >= 0
  }
  double c = vec(1, 2);
  alignstep(slot, side, 1, 1, 3, c);  // face normal onto +y
  c = vec(2, 3);
  alignstep(slot, side, 2, 2, 1, c);  // direction onto +z
}

void stereonet()
{
  if (cb.modelmode != kModelStereonet) {
    if (sb.clino) {
      transpose3(cb.clinomat, sb.viewmat);  // undo the clinographic turn
      rotmodel(0);
    }
    unitmat(sb.viewmat);
    rotviewabout(2, 90.0);
    rotmodel(0);
    std::memcpy(sb.clinoaxes, sb.viewmat, sizeof sb.clinoaxes);
    cb.modelmode = kModelStereonet;
    sb.dispxsave = sb.origin[0];
    sb.dispysave = sb.origin[1];
    sb.origin[0] = 0.0;
    sb.origin[1] = 0.0;
  } else {
    unitmat(sb.viewmat);
    rotviewabout(2, -90.0);
    rotmodel(0);
    if (sb.clino) {
      std::memcpy(sb.viewmat, cb.clinomat, sizeof sb.viewmat);
      std::memcpy(sb.clinoaxes, cb.clinomat, sizeof sb.clinoaxes);
      rotmodel(0);
    } else {
      unitmat(sb.clinoaxes);
    }
    cb.modelmode = kModelStandard;
    sb.origin[0] = sb.dispxsave;
    sb.origin[1] = sb.dispysave;
  }
}

bool setmodelmode(int m)
{
  if (m != kModelStandard && m != kModelStereonet && m != kModelSection) return false;
  if ((m == kModelStereonet) != (cb.modelmode == kModelStereonet)) stereonet();
  cb.modelmode = m;
  if (m != kModelStandard) sb.drawmode = kDraw2D;
  return true;
}

void modelfordrawmode(int m)
{
  if (m == kDrawGL || m == kDrawGLStereo || m == kDrawQuadStereo)
    setmodelmode(kModelStandard);
  else if (m == kDrawAnaglyph && cb.modelmode == kModelStereonet)
    setmodelmode(kModelStandard);
}

void crossvec()
{
  const double* a = sb.rotaxis;
  const double* b = cb.wvec1;
  double* c = cb.wvec2;
  c[0] = a[1] * b[2] - a[2] * b[1];
  c[1] = a[2] * b[0] - a[0] * b[2];
  c[2] = a[0] * b[1] - a[1] * b[0];
}

void axisvec(int axis)
{
  int a = std::clamp(axis, 0, 2) + 1;
  for (int k = 1; k <= 3; k++) {
    double v = cb.axismat(a, k, 1) * cb.axislen * cb.axscale;
    sb.rotaxis[k - 1] = -v;
    cb.wvec1[k - 1] = v;
  }
}

}  // namespace vx
