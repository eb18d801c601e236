// Symmetry elements of the main crystal for the three-dimensional view: rotation and
// rotoinversion axes and mirror planes, each a unit direction in model coordinates
// with two unit vectors perpendicular to it (to draw a plane).
//
// Standard mode: the generating operations of the point-group class are closed under
// the class's generator codes, acting on directions given in direct-axis components.
// Cartesian mode: the operations of the symmetry file, copied by its matrices.
//
// The code reports straight (ui::message, always shown): an operation of the symmetry
// file that repeats an element is deleted from the crystal's operations as it is
// reported, so it comes up at the user's calculation only (the class tables of the
// standard mode hold no such operation, nor a code beyond 14). The Cartesian capacity
// deletes nothing and would come up again at every calculation of the crystal, every
// zone of a growth-zone drawing inside a paint: it goes through msgbox, logged while
// painting and said once per drawing. A generator code beyond 14 is an internal error
// of the engine and, as the face and sector codes' (prsb, PRSB2, prsb3), goes through
// msgbox.
#include <cmath>
#include <cstdio>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/engine_classes.h"
#include "core/engine_faces.h"
#include "core/messages.h"
#include "core/slots.h"
#include "core/state_block.h"
#include "core/tolerances.h"
#include "core/ui.h"
#include "core/vec3.h"

namespace vx {

namespace {

// An operation that repeats an element, in either mode.
constexpr const char* kElementDefined = "Symmetry element already defined - delete this one";

bool samedir(const double* a, const double* b, double sign)
{
  for (int k = 0; k < 3; k++)
    if (std::fabs(a[k] - sign * b[k]) > kSameDir) return false;
  return true;
}

// Element e with the same code and the same (or, with either, also the opposite)
// direction among elements 1..last; 0 when none.
int findelement(const double* dir, int code, int last, bool either)
{
  for (int e = 1; e <= last; e++) {
    if (cb.symelcode(e) != code) continue;
    if (samedir(cb.symeldir.ptr(1, e), dir, 1.0) || (either && samedir(cb.symeldir.ptr(1, e), dir, -1.0)))
      return e;
  }
  return 0;
}

void dropop(int k)
{
  for (int m = k; m < cb.nsymop; m++) {
    for (int i = 1; i <= 3; i++) cb.symopdir(i, m) = cb.symopdir(i, m + 1);
    cb.symopcode(m) = cb.symopcode(m + 1);
  }
  cb.nsymop--;
}

void setelement(int e, const double* dir, int code)
{
  for (int i = 1; i <= 3; i++) cb.symeldir(i, e) = dir[i - 1];
  cb.symelcode(e) = code;
}

// symelu and symelv of element e from its unit direction and a first guess u. The
// guess is made perpendicular to the direction (it is not always so for directions
// off the coordinate planes), so that mirror planes are drawn through their element.
void perpendiculars(int e, double u[3])
{
  double d[3] = {cb.symeldir(1, e), cb.symeldir(2, e), cb.symeldir(3, e)};
  double p = dot3(u, d);
  for (int k = 0; k < 3; k++) u[k] -= p * d[k];
  normalise3(u);
  double v[3];
  cross3(d, u, v);
  normalise3(v);
  for (int k = 1; k <= 3; k++) {
    cb.symelu(k, e) = u[k - 1];
    cb.symelv(k, e) = v[k - 1];
  }
}

bool axisguess(const double* d, double u[3])
{
  u[0] = u[1] = u[2] = 0.0;
  if (std::fabs(d[2]) < sb.eps) u[2] = 1.0;
  else if (std::fabs(d[1]) < sb.eps) u[1] = 1.0;
  else if (std::fabs(d[0]) < sb.eps) u[0] = 1.0;
  else return false;
  return true;
}

void stdguess(const double* d, double u[3])
{
  if (axisguess(d, u)) return;
  u[0] = u[1] = u[2] = 1.0 / 3.0;
  double s = d[0] + d[1] + d[2];
  if (std::fabs(s) > 1.5) {
    u[2] = -2.0 / 3.0;
    return;
  }
  for (int k = 0; k < 3; k++)
    if ((s > 0.0 && d[k] < 0.0) || (s < 0.0 && d[k] > 0.0)) {
      u[k] = 2.0 / 3.0;
      return;
    }
}

void cartguess(const double* d, double u[3])
{
  if (axisguess(d, u)) return;
  double x = d[0], y = d[1], z = d[2];
  if (std::fabs(x) < 0.5) { u[0] = 0.0; u[1] = -z; u[2] = y; }
  else if (std::fabs(z) < 0.5) { u[0] = -y; u[1] = x; u[2] = 0.0; }
  else { u[0] = -z; u[1] = 0.0; u[2] = x; }
}

}  // namespace

void dupsymel()
{
  int n = cb.jwk;
  if (findelement(cb.symeldir.ptr(1, n), cb.symelcode(n), n - 1, true)) cb.jwk = n - 1;
}

void addsymels(int t1, int t2, int t3)
{
  const int t[3] = {t1, t2, t3};
  int last = cb.iface1;
  for (int i = cb.iface2; i <= last; i++) {
    if (!newsymel()) return;
    double c[4] = {cb.symeldir(1, i), cb.symeldir(2, i), cb.symeldir(3, i), 0.0};
    c[3] = c[0] - c[1];
    double img[3];
    for (int k = 0; k < 3; k++) {
      int a = t[k] < 0 ? -t[k] : t[k];
      img[k] = t[k] < 0 ? -c[a - 1] : c[a - 1];
    }
    setelement(cb.jwk, img, cb.symelcode(i));
    dupsymel();
  }
  cb.iface1 = cb.jwk;
}

void prsbx(int code)
{
  // Operators on directions in direct-axis components (index code 4 is u - v): for each
  // code, as a set, the matrices S of indexmaps' index operators of that code
  // (engine_faces.cpp, (h k l) becoming (h k l) S) in the standard orientation, each
  // applied as (u v w) becoming S (u v w).
  // clang-format off
  static const int triples[15][5][3] = {
    {},
    {{-1, -2, -3}},                                                      // 1 inversion
    {{2, 3, 1}, {3, 1, 2}},                                              // 2 3-fold about [111]
    {{-1, 2, -3}},                                                       // 3 2-fold about y
    {{1, -2, 3}},                                                        // 4 mirror normal to y
    {{-1, -2, 3}},                                                       // 5 2-fold about z
    {{1, 2, -3}},                                                        // 6 mirror normal to z
    {{-2, 4, 3}, {-4, -1, 3}},                                           // 7 hexagonal 3-fold
    {{-2, 1, 3}, {-1, -2, 3}, {2, -1, 3}},                               // 8 4-fold about z
    {{-2, 1, -3}, {-1, -2, 3}, {2, -1, -3}},                             // 9 -4 about z
    {{4, 1, 3}, {-2, 4, 3}, {-1, -2, 3}, {-4, -1, 3}, {2, -4, 3}},       // 10 hexagonal 6-fold
    {{2, 1, -3}},                                                        // 11 2-fold about [110]
    {{2, 1, 3}},                                                         // 12 mirror x <-> y
    {{-2, -1, 3}},                                                       // 13 mirror x <-> -y
    {{-3, -2, -1}},                                                      // 14
  };
  // clang-format on
  if (code < 1 || code > 14) {
    msgbox("error in prsbx");
    code = 1;
  }
  for (const auto& t : triples[code]) {
    if (t[0] == 0 || sb.iabort) break;
    addsymels(t[0], t[1], t[2]);
  }
}

void setsymel()
{
  // 1. The class and its centre.
  cb.nsymel = 0;
  setpgnum();
  cb.nsymop = 0;
  if (cb.ipg >= 1 && cb.ipg <= kNumClasses) cb.acentric(1) = pgcentric(cb.ipg) ? 0 : 1;

  // 2. Generating operations.
  PgOp ops[6];
  bool rhomb = cb.rhombax(1) != 0;
  int n = pgoperations(cb.ipg, rhomb, cb.altorient != 0, ops);
  for (int k = 1; k <= n && k <= kMaxSymOp; k++) {
    for (int i = 1; i <= 3; i++) cb.symopdir(i, k) = ops[k - 1].dir[i - 1];
    cb.symopcode(k) = ops[k - 1].code;
    cb.nsymop = k;
  }
  if (cb.nsymop == 0) return;

  // 3. Each operation and its copies under the class's generators.
  cb.ixtl = 1;
  cb.jwk = 0;
  for (int k = 1; k <= cb.nsymop;) {
    if (findelement(cb.symopdir.ptr(1, k), cb.symopcode(k), cb.jwk, false)) {
      ui::message(kMessageTitle, kElementDefined);
      dropop(k);
      continue;
    }
    if (!newsymel()) return;
    setelement(cb.jwk, cb.symopdir.ptr(1, k), cb.symopcode(k));
    cb.iface2 = cb.iface1 = cb.jwk;
    for (const int* code = pggenerators(cb.ipg, rhomb); *code; code++) {
      prsbx(*code);
      if (sb.iabort) return;
    }
    k++;
  }

  // 4. Model coordinates and the perpendicular vectors.
  cb.nsymel = cb.jwk;
  for (int e = 1; e <= cb.nsymel; e++) {
    double d[3] = {0.0, 0.0, 0.0};
    for (int i = 1; i <= 3; i++)
      for (int k = 1; k <= 3; k++) d[k - 1] += cb.symeldir(i, e) * cb.axismat(i, k, 1);
    normalise3(d);
    for (int k = 1; k <= 3; k++) cb.symeldir(k, e) = d[k - 1];
    double u[3];
    stdguess(d, u);
    perpendiculars(e, u);
  }
}

void cartsymel()
{
  cb.nsymel = 0;
  static const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  bool nomat = cb.nsymmat(1) <= 0;
  int nmat = nomat ? 1 : (cb.nsymmat(1) > kMaxSymMat ? kMaxSymMat : cb.nsymmat(1));
  bool full = false;
  for (int k = 1; k <= cb.nsymop && !full;) {
    int code = cb.symopcode(k);
    if (findelement(cb.symopdir.ptr(1, k), code, cb.nsymel, false)) {
      ui::message(kMessageTitle, kElementDefined);
      dropop(k);
      continue;
    }
    for (int m = 1; m <= nmat; m++) {
      const double* a = nomat ? identity : cb.symmat.ptr(1, m, 1);
      const double* v = cb.symopdir.ptr(1, k);
      double w[3];
      for (int r = 0; r < 3; r++) w[r] = a[r] * v[0] + a[r + 3] * v[1] + a[r + 6] * v[2];
      if (!normalise3(w)) continue;  // singular matrix
      if (findelement(w, code, cb.nsymel, true)) continue;
      // The Cartesian elements stop one short of the table: the 120th is refused. The
      // elements found so far stay (they are only drawn) and get their vectors below.
      if (cb.nsymel + 1 >= kMaxSymEl) {
        msgbox("Too many symmetry elements");
        full = true;
        break;
      }
      setelement(++cb.nsymel, w, code);
    }
    k++;
  }
  for (int e = 1; e <= cb.nsymel; e++) {
    double u[3];
    cartguess(cb.symeldir.ptr(1, e), u);
    perpendiculars(e, u);
  }
}

}  // namespace vx
