#include "view3d/symel.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/packedcolour.h"
#include "core/state_block.h"
#include "view3d/facepoly.h"
#include "view3d/glstate.h"
#include "view3d/prims.h"
#include "view3d/vrmlnodes.h"

namespace vx {

namespace {

// Model-frame vector.
struct V3 {
  double x = 0, y = 0, z = 0;
};

V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(double s, V3 a) { return {s * a.x, s * a.y, s * a.z}; }
// (0 - x keeps zero components +0: no "-0.000000" in the VRML text.)
V3 operator-(V3 a) { return {0 - a.x, 0 - a.y, 0 - a.z}; }

P3 gl(V3 a) { return glorder(a.x, a.y, a.z); }

// Row k of one of the element tables, as a vector.
template <class Table>
V3 row(const Table& t, int k)
{
  return {t(1, k), t(2, k), t(3, k)};
}

// A vector usable as a direction: finite and not (nearly) zero.
bool usable(V3 a)
{
  const double n = a.x * a.x + a.y * a.y + a.z * a.z;
  return std::isfinite(n) && n > 1e-24;
}

// Element k has a direction and the two vectors across it.
bool drawable(int k)
{
  return usable(row(cb.symeldir, k)) && usable(row(cb.symelu, k)) && usable(row(cb.symelv, k));
}

// The crystal's 3D scale; a scale that is not positive counts as the default.
double scale3d() { return cb.xtlscale3d > 0 ? cb.xtlscale3d : 0.6; }

// Most points of a symbol (an absurd code from a file must not hang the frame).
constexpr int kMaxSymbolPts = kMaxFaceSegs;

void material(int type, int colour, const double mat[5])
{
  if (type == kOutVrml)
    vrmlmaterial(colour, mat, 0, 1.0);
  else
    glmaterial(colour, mat);
}

void emissive(int type, int colour)
{
  if (type == kOutVrml)
    vrmlemissive(colour);
  else
    glmatcolor(colour);
}

void line(int type, V3 a, V3 b)
{
  const P3 p = gl(a), q = gl(b);
  if (type == kOutVrml) {
    vrmlline(p[0], p[1], p[2], q[0], q[1], q[2]);
    return;
  }
  glBegin(GL_LINES);
  glVertex3d(p[0], p[1], p[2]);
  glVertex3d(q[0], q[1], q[2]);
  glEnd();
}

// A rod from b to a, open or closed at its ends.
void rod(int type, V3 a, V3 b, double radius, double length, int closed, int slices)
{
  const P3 p = gl(a), q = gl(b);
  if (type == kOutVrml)
    vrmlcylinder(p[0], p[1], p[2], q[0], q[1], q[2], radius, length, closed);
  else
    glrod(p[0], p[1], p[2], q[0], q[1], q[2], radius, length, closed, slices);
}

// The symbol of an axis of the code around the origin, across U and V: a lens for a
// two-fold axis, a regular polygon of |code| corners otherwise.
std::vector<V3> symbol(int code, V3 u, V3 v, double s)
{
  std::vector<V3> pts;
  if (code == 2) {
    static const double lens[8][2] = {{1, 0},     {0.5, 0.3},   {0, 0.4},  {-0.5, 0.3},
                                      {-1, 0},    {-0.5, -0.3}, {0, -0.4}, {0.5, -0.3}};
    for (const auto& p : lens) pts.push_back(s * (p[0] * u + p[1] * v));
    return pts;
  }
  const int n = static_cast<int>(std::min<long>(std::labs(static_cast<long>(code)), kMaxSymbolPts));
  const double t = sb.twopi / std::max(n, 1);
  for (int j = 0; j < n; j++) pts.push_back(s * (std::cos(j * t) * u + std::sin(j * t) * v));
  return pts;
}

// The symbol plate centred at c, and for a rotoinversion axis the black lines on both
// of its faces, w off the symbol's plane.
void plate(int type, int code, int colour, V3 c, const std::vector<V3>& sym, V3 w)
{
  polypts3d.clear();
  for (const V3& q : sym) polypts3d.push_back(gl(c + q));
  scenepoly(cb.symaxrad, type);
  if (code >= -2) return;
  emissive(type, sb.colblack);
  for (const V3& q : sym) {
    line(type, c + w, c + q + w);
    line(type, c - w, c + q - w);
  }
  material(type, colour, cb.matface);
}

// Crystal 1 current with its point group.
void mainpointgroup()
{
  cb.ixtl = 1;
  setpgnum();
}

}  // namespace

void scenesymel(int type)
{
  mainpointgroup();
  const double len = cb.maxrad * cb.symaxscale / scale3d();
  if (!(cb.symsize >= 0.001)) cb.symsize = 0.02;
  const double s = cb.symsize;
  const int colour = sb.curmono ? rgbpack(128, 128, 128) : cb.colsymax;
  bool drawn = false;
  for (int k = 1; k <= std::min(cb.nsymel, kMaxSymEl); k++) {
    const int code = cb.symelcode(k);
    if (code == -2 || !drawable(k)) continue;
    const V3 dir = row(cb.symeldir, k);
    const V3 a = len * dir, b = -a;
    const std::vector<V3> sym = symbol(code, row(cb.symelu, k), row(cb.symelv, k), s);
    if (cb.symaxcyl) {
      material(type, colour, cb.matedge);
      rod(type, a, b, cb.symaxrad, 2 * len, 0, 0);
    } else {
      emissive(type, colour);
      line(type, a, b);
    }
    material(type, colour, cb.matface);
    const V3 w = (1.1 * cb.symaxrad) * dir;
    plate(type, code, colour, a, sym, w);
    plate(type, code, colour, b, sym, -w);
    drawn = true;
  }
  // The centre of a centrosymmetric crystal, unless opaque faces hide it. It takes the
  // elements' material; without elements it gets that material of its own.
  if (cb.acentric(1) == 0 && (!cb.glfaces || cb.glopacity < 0.999)) {
    if (!drawn) material(type, colour, cb.matface);
    const double r = 6 * cb.symaxrad;
    if (type == kOutVrml)
      vrmlsphere(0, 0, 0, r);
    else
      glsphere(r, 0, 0, 0);
  }
}

void scenemirrors(int type)
{
  mainpointgroup();
  r3.mirtransp = cb.mirropacity > 0.9999 ? 0 : 1;
  const double a = cb.maxrad * cb.mirscale / scale3d();
  if (cb.nsymel <= 0) return;
  if (r3.mirtransp) {
    r3.glalpha = cb.mirropacity;
    if (type == kOutGL) {
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
    }
  }
  const int colour = sb.curmono ? rgbpack(127, 127, 127) : cb.colmirror;
  const double half = 0.5 * cb.mirthick;
  for (int k = 1; k <= std::min(cb.nsymel, kMaxSymEl); k++) {
    if (cb.symelcode(k) != -2 || !drawable(k)) continue;
    if (type == kOutVrml)
      vrmlmaterial(colour, cb.matface, r3.mirtransp, cb.mirropacity);
    else
      glmaterial(colour, cb.matface);
    if (cb.mirsymb == 1) {
      const V3 u = a * row(cb.symelu, k), v = a * row(cb.symelv, k);
      polypts3d = {gl(u + v), gl(u - v), gl(-u - v), gl(-u + v)};
      scenepoly(half, type);
    } else {
      const V3 n = half * row(cb.symeldir, k);
      rod(type, n, -n, a, cb.mirthick, 1, 2 * r3.cylslices);
    }
  }
  if (r3.mirtransp) {
    if (type == kOutGL) {
      glDisable(GL_BLEND);
      glDepthMask(GL_TRUE);
    }
    r3.glalpha = 1.0;
  }
}

}  // namespace vx
