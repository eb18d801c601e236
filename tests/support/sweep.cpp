#include "support/sweep.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <numeric>
#include <random>
#include <sstream>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/state_block.h"
#include "core/symfile.h"
#include "core/tolerances.h"
#include "devsupport/textfile.h"
#include "files/startup.h"
#include "output/results.h"
#include "support/crossings.h"
#include "support/polytope.h"
#include "support/samples.h"
#include "support/turnmatrix.h"
#include "view3d/export3d.h"

namespace vx::test {

namespace {

using Idx = std::array<int, 3>;
using V3 = std::array<double, 3>;

// Draws from the Mersenne twister by its own arithmetic (the distributions of the
// standard library differ between libraries; a row must give the same crystal
// everywhere).
struct Draw {
  std::mt19937_64 g;
  Draw(unsigned seed, int index)
  {
    std::seed_seq s{seed, static_cast<unsigned>(index), 0x5eedu};
    g.seed(s);
  }
  double u() { return static_cast<double>(g() >> 11) * 0x1.0p-53; }  // [0, 1)
  double u(double a, double b) { return a + (b - a) * u(); }
  int i(int n) { return static_cast<int>(u() * n); }  // 0..n-1
  bool p(double q) { return u() < q; }
  template <class T>
  const T& pick(const std::vector<T>& v)
  {
    return v[static_cast<std::size_t>(i(static_cast<int>(v.size())))];
  }
};

double dot(const V3& a, const V3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
V3 cross(const V3& a, const V3& b)
{
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
V3 unit(V3 v)
{
  const double l = std::sqrt(dot(v, v));
  for (double& x : v) x /= l;
  return v;
}

Idx icross(const Idx& a, const Idx& b)
{
  Idx c{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  const int g = std::gcd(std::gcd(std::abs(c[0]), std::abs(c[1])), std::abs(c[2]));
  if (g > 1)
    for (int& x : c) x /= g;
  return c;
}

const std::vector<Idx> kLow = {{1, 0, 0},  {0, 1, 0}, {0, 0, 1},  {1, 1, 0}, {1, -1, 0}, {1, 0, 1},
                               {1, 0, -1}, {0, 1, 1}, {0, 1, -1}, {1, 1, 1}, {1, 1, -1}, {1, -1, 1},
                               {-1, 1, 1}, {2, 1, 0}, {1, 2, 0},  {2, 0, 1}, {1, 1, 2},  {2, 1, 1}};

// The forms a system draws from (the first three close every class of it with the
// pinacoids added).
const std::vector<Idx>& formpool(int system)
{
  static const std::vector<Idx> general = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1},  {1, 1, 0},  {1, -1, 0}, {1, 0, 1},
                                           {0, 1, 1}, {1, 1, 1}, {1, -1, 1}, {-1, 1, 1}, {2, 1, 1},  {1, 0, -1}};
  static const std::vector<Idx> tetra = {{1, 0, 0}, {0, 0, 1}, {1, 1, 0}, {1, 0, 1}, {1, 1, 1}, {2, 1, 0}, {2, 1, 1}};
  static const std::vector<Idx> hexa = {{1, 0, 0}, {0, 0, 1}, {1, 1, 0}, {1, 0, 1}, {1, 1, 1}, {2, 0, 1}, {1, 0, 2}};
  static const std::vector<Idx> cubic = {{1, 0, 0}, {1, 1, 1}, {1, 1, 0}, {2, 1, 0}, {2, 1, 1}, {2, 2, 1}, {3, 1, 1}};
  switch (system) {
    case 4: return tetra;
    case 5: return hexa;
    case 6: return cubic;
    default: return general;
  }
}

// Classes by system; the first of each list is centrosymmetric.
const std::vector<int>& classes(int system)
{
  static const std::vector<std::vector<int>> c = {
      {}, {2, 1}, {5, 3, 4}, {8, 7, 6}, {20, 16, 15, 19, 17}, {27, 13, 10, 23, 26, 11}, {32, 29, 30, 31, 28}};
  return c[static_cast<std::size_t>(system)];
}

bool centrosymmetric(int cls)
{
  for (int k : {2, 5, 8, 10, 13, 16, 20, 23, 27, 29, 32})
    if (cls == k) return true;
  return false;
}

dev::Cell cellof(int system, Draw& r)
{
  const double a = r.u(0.8, 1.3), b = r.u(0.8, 1.3), c = r.u(0.7, 1.5);
  switch (system) {
    case 1: return {a, b, c, r.u(75, 105), r.u(75, 110), r.u(75, 115)};
    case 2: return {a, b, c, 90, r.u(95, 120), 90};
    case 3: return {a, b, c, 90, 90, 90};
    case 4: return {a, a, c, 90, 90, 90};
    case 5: return {a, a, c, 90, 90, 120};
    default: return {1, 1, 1, 90, 90, 90};
  }
}

// Forms of the system: two to four from its pool at distances 0.8 to 1.6; in an
// acentric class each with its opposite at another distance, and the pinacoids of the
// three axes, so that the crystal closes.
std::vector<dev::Form> formsof(int system, int cls, Draw& r)
{
  const std::vector<Idx>& pool = formpool(system);
  std::vector<Idx> chosen;
  const int n = 2 + r.i(3);
  chosen.push_back(pool[static_cast<std::size_t>(r.i(3))]);
  while (static_cast<int>(chosen.size()) < n) {
    const Idx& f = r.pick(pool);
    if (std::find(chosen.begin(), chosen.end(), f) == chosen.end()) chosen.push_back(f);
  }
  const bool centric = centrosymmetric(cls);
  if (!centric)
    for (const Idx& f : std::vector<Idx>{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}})
      if (std::find(chosen.begin(), chosen.end(), f) == chosen.end()) chosen.push_back(f);
  std::vector<dev::Form> forms;
  for (const Idx& f : chosen) {
    forms.push_back({f[0], f[1], f[2], r.u(0.8, 1.6)});
    if (!centric) forms.push_back({-f[0], -f[1], -f[2], r.u(0.8, 1.6)});
  }
  return forms;
}

dev::Law lawof(Draw& r, bool cartesian)
{
  dev::Law l{};
  l.kind = r.p(0.4) ? 1 : 2;
  const Idx& i = r.pick(kLow);
  for (int k = 0; k < 3; k++) l.i[k] = i[k];
  l.angle = 180;
  if (l.kind == 2 && r.p(0.4)) {
    static const std::vector<double> angles = {60, 90, 120, 45, 72};
    l.angle = r.p(0.7) ? r.pick(angles) : std::round(r.u(10, 170) * 1000) / 1000;
  }
  if (cartesian && l.kind == 1) l.angle = 180;
  return l;
}

V3 randomdir(Draw& r)
{
  for (;;) {
    V3 v{r.u(-1, 1), r.u(-1, 1), r.u(-1, 1)};
    const double l = dot(v, v);
    if (l > 0.05 && l <= 1) return unit(v);
  }
}

// --- the model ------------------------------------------------------------------------

void enterbase(const SweepCase& c)
{
  clearmodel();
  initdefaults();
  sb.version = "VORIX V7.4.0 ";
  sb.verdate = "(02/01/2016)";
  sb.dataname = "sweep.vxm";
  if (c.system == 7) {
    if (c.symmetry == "dodecahedron") {
      cb.cartmode = 1;
      readdata(std::string(VORIX_SOURCE_DIR) + "/data/cartesian/quasicrystal-dodecahedron.vxm");
      cb.twinon = 0;
      cb.ntwin = 0;
      cb.ncp = 0;
      cb.epion = 0;
    } else {
      cb.cartmode = 1;
      cb.ixtl = 1;
      cb.nxtl = 1;
      cb.xtlsys(1) = 8;
      if (c.symmetry == "m-3m") {
        readsymfile(std::string(VORIX_TEST_DATA) + "/cubic_m3m.sym", 1);
      } else {
        cb.nsymmat(1) = 2;
        for (int e = 1; e <= 9; e++) {
          const double one = (e == 1 || e == 5 || e == 9) ? 1.0 : 0.0;
          cb.symmat(e, 1, 1) = one;
          cb.symmat(e, 2, 1) = -one;
        }
        cb.acentric(1) = 0;
      }
    }
    // The Cartesian vectors of laws and planes are in the crystal's frame: the model
    // stays in it (no initial turn).
    cb.initang[0] = cb.initang[1] = cb.initang[2] = 0.0;
    cb.clinoinit = 0;
    cb.orifile = 0;
    if (c.symmetry != "dodecahedron" || !c.cartforms.empty()) {
      cb.formfirst(1) = 1;
      cb.nform = 0;
      for (const auto& f : c.cartforms) {
        const int n = ++cb.nform;
        for (int k = 1; k <= 3; k++) cb.formcart(n, k) = f[static_cast<std::size_t>(k - 1)];
        cb.formdist(n) = f[3];
      }
      cb.formlast(1) = cb.nform;
    }
  } else {
    loadCrystal(c.cls, c.cell, false, c.forms);
  }
  cb.nxtl = 1;
  cb.ixtl = 1;
}

// The direction of law l in model coordinates (after a calculation).
V3 lawdir(const SweepCase& c, int t)
{
  if (cb.cartmode) return {cb.twincart(1, t), cb.twincart(2, t), cb.twincart(3, t)};
  const dev::Law& l = c.laws[static_cast<std::size_t>(t - 1)];
  V3 v{};
  for (int i = 1; i <= 3; i++)
    for (int k = 1; k <= 3; k++) v[k - 1] += l.i[i - 1] * (l.kind == 2 ? cb.axismat(i, k, 1) : cb.axisinv(i, k, 1));
  return v;
}

// The normal of composition plane p (after a calculation), of the length its
// construction gives it (a rhombic section whose law lies along its plane's normal has
// none).
V3 planeraw(const SweepCase& c, int p)
{
  const SweepPlane& q = c.planes[static_cast<std::size_t>(p - 1)];
  V3 n{};
  if (cb.cartmode)
    n = q.cart;
  else
    for (int i = 1; i <= 3; i++)
      for (int k = 1; k <= 3; k++) n[k - 1] += q.hkl[i - 1] * cb.axisinv(i, k, 1);
  if (q.kind == 2) {
    const V3 t = lawdir(c, static_cast<int>(c.laws.size()));
    n = cross(t, cross(t, n));
  }
  return n;
}

bool hasnormal(const SweepCase& c, int p)
{
  const V3 n = planeraw(c, p);
  return std::sqrt(dot(n, n)) > sb.eps;
}

V3 planenormal(const SweepCase& c, int p) { return unit(planeraw(c, p)); }

void entertwins(const SweepCase& c)
{
  if (c.laws.empty()) return;
  dev::setlaws(c.laws, c.mode);
  for (int t = 1; t <= cb.ntwin; t++)
    if (cb.cartmode)
      for (int k = 1; k <= 3; k++) cb.twincart(k, t) = c.lawcart[static_cast<std::size_t>(t - 1)][k - 1];
  cb.ncp = static_cast<int>(c.planes.size());
  for (int p = 1; p <= cb.ncp; p++) {
    const SweepPlane& q = c.planes[static_cast<std::size_t>(p - 1)];
    cb.cpkind(p) = q.kind;
    for (int k = 1; k <= 3; k++) {
      cb.cphkl(k, p) = q.hkl[k - 1];
      cb.cpcart(k, p) = q.cart[k - 1];
    }
  }
  cb.edgesinfaces = c.edgesinfaces ? 1 : 0;
  cb.twinscaleon = c.scalex > 0 ? 1 : 0;
  cb.twinscalex = c.scalex;
  settwinscales();
}

void enterguests(const SweepCase& c)
{
  for (const SweepGuest& g : c.guests) {
    const int n = ++cb.nxtl;
    dev::entercrystal(n, g.cls, g.cell, g.forms);
    dev::enterguest(n, g.type, g.hostface.data(), g.hostdir.data(), g.guestface.data(), g.guestdir.data(), g.dist);
  }
  if (!c.guests.empty()) cb.interedges = c.interedges ? 1 : 0;
}

double sizeof_(const std::vector<Plane>& planes)
{
  double s = 0;
  for (const Plane& p : planes) s = std::max(s, std::fabs(p.d));
  return std::max(s, 1e-3);
}

// Faces at corner v among the planes (within tol).
std::vector<int> facesat(const std::vector<Plane>& planes, const Point& v, double tol)
{
  std::vector<int> on;
  for (std::size_t f = 0; f < planes.size(); f++)
    if (std::fabs(dot(planes[f].n, v) - planes[f].d) <= tol) on.push_back(static_cast<int>(f));
  return on;
}

double det3(const V3& a, const V3& b, const V3& c) { return dot(a, cross(b, c)); }

// The solution of a x = d for the rows a (Cramer).
V3 solve3(const std::array<V3, 3>& a, const V3& d)
{
  const double D = det3(a[0], a[1], a[2]);
  V3 x{};
  for (int k = 0; k < 3; k++) {
    std::array<V3, 3> m = a;
    for (int r = 0; r < 3; r++)
      m[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)] = d[static_cast<std::size_t>(r)];
    x[static_cast<std::size_t>(k)] = det3(m[0], m[1], m[2]) / D;
  }
  return x;
}

// Brings the first composition plane of c to a corner of the single crystal: the
// distance of one form of the standard mode, or the plane's vector in the Cartesian
// mode. The model holds the single crystal, calculated.
void aim(SweepCase& c, Draw& r)
{
  const std::vector<Plane> planes = facePlanes(1, cb.facelast(1));
  const Polytope solid = solidof(planes);
  const double size = sizeof_(planes);
  std::vector<Point> corners = cornersof(solid, 1e-12 * size);
  if (corners.empty() || !hasnormal(c, 1)) return;
  const V3 n = planenormal(c, 1);
  std::sort(corners.begin(), corners.end(),
            [&](const Point& a, const Point& b) { return std::fabs(dot(n, a)) < std::fabs(dot(n, b)); });
  const double want = c.offset;
  const std::size_t few = std::min<std::size_t>(corners.size(), 4);
  for (std::size_t tries = 0; tries < 2 * few; tries++) {
    const Point& v = corners[static_cast<std::size_t>(r.i(static_cast<int>(few)))];
    if (c.system == 7) {
      if (c.planes[0].kind != 1) return;
      // m = (n - b v) / |n - b v| with m . v = want.
      double b = 0;
      V3 m = n;
      for (int it = 0; it < 40; it++) {
        V3 w{n[0] - b * v[0], n[1] - b * v[1], n[2] - b * v[2]};
        const double l = std::sqrt(dot(w, w));
        b = (dot(n, v) - want * l) / dot(v, v);
        m = unit({n[0] - b * v[0], n[1] - b * v[1], n[2] - b * v[2]});
      }
      c.planes[0].cart = m;
      c.target = "corner";
      return;
    }
    const std::vector<int> on = facesat(planes, v, 1e-9 * size);
    // Three faces of independent normals, not all of one form.
    for (std::size_t i = 0; i < on.size(); i++)
      for (std::size_t j = i + 1; j < on.size(); j++)
        for (std::size_t k = j + 1; k < on.size(); k++) {
          const std::array<V3, 3> a = {planes[static_cast<std::size_t>(on[i])].n,
                                       planes[static_cast<std::size_t>(on[j])].n,
                                       planes[static_cast<std::size_t>(on[k])].n};
          if (std::fabs(det3(a[0], a[1], a[2])) < 1e-3) continue;
          const int fi[3] = {on[i] + 1, on[j] + 1, on[k] + 1};
          for (int g0 = 0; g0 < 3; g0++) {
            const int form = cb.faceform(fi[g0]);
            if (form <= 0 || form > static_cast<int>(c.forms.size())) continue;
            V3 e{};
            for (int q = 0; q < 3; q++) e[static_cast<std::size_t>(q)] = cb.faceform(fi[q]) == form ? 1.0 : 0.0;
            if (e[0] + e[1] + e[2] == 3) continue;
            const double slope = dot(n, solve3(a, e));
            if (std::fabs(slope) < 0.05) continue;
            const double change = (want - dot(n, v)) / slope;
            dev::Form& f = c.forms[static_cast<std::size_t>(form - 1)];
            if (std::fabs(change) > 0.25 * f.d) continue;
            f.d += change;
            c.movedform = form;
            c.target = "corner";
            return;
          }
        }
  }
}

// "edge" when a second corner of the aimed crystal lies at the same distance from the
// plane as the nearest; the model holds the case, calculated.
std::string feature(const SweepCase& c, const std::vector<Plane>& planes)
{
  const Polytope solid = solidof(planes);
  const double size = sizeof_(planes);
  const V3 n = planenormal(c, 1);
  std::vector<double> at;
  for (const Point& v : cornersof(solid, 1e-12 * size)) at.push_back(dot(n, v));
  std::sort(at.begin(), at.end(),
            [&](double a, double b) { return std::fabs(a - c.offset) < std::fabs(b - c.offset); });
  if (at.size() >= 2 && std::fabs(at[1] - c.offset) < 1e-11 * size) return "edge";
  return "corner";
}

// The forms as the program takes them: a form that repeats a face of an earlier one is
// left out (as "delete new one" answers), and while the crystal does not close a
// pinacoid is added; the single crystal is calculated for it.
void settle(int cls, const dev::Cell& cell, std::vector<dev::Form>& forms, Recorder& ui)
{
  static const std::vector<Idx> closers = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}};
  std::vector<Idx> tried;
  for (int round = 0; round < 12; round++) {
    ui.clear();
    clearmodel();
    initdefaults();
    loadCrystal(cls, cell, false, forms);
    for (int k = 0; k < 4; k++) ui.answers.push_back(ui::Answer::No);
    calcxtl();
    bool changed = false;
    for (const UiEvent& e : ui.events) {
      if (e.kind != "message" && e.kind != "question") continue;
      int h, k, l;
      if (std::sscanf(e.text.c_str(), "Form %d %d %d matches face", &h, &k, &l) == 3) {
        const auto at = std::find_if(forms.begin(), forms.end(),
                                     [&](const dev::Form& f) { return f.h == h && f.k == k && f.l == l; });
        if (at != forms.end()) {
          forms.erase(at);
          changed = true;
          break;
        }
      } else if (e.text.rfind("Closed form not defined", 0) == 0) {
        for (const Idx& q : closers)
          if (std::find(tried.begin(), tried.end(), q) == tried.end()) {
            tried.push_back(q);
            if (std::any_of(forms.begin(), forms.end(),
                            [&](const dev::Form& f) { return f.h == q[0] && f.k == q[1] && f.l == q[2]; }))
              continue;
            forms.push_back({q[0], q[1], q[2], 1.2});
            changed = true;
            break;
          }
        break;
      }
    }
    if (!changed) break;
  }
  ui.clear();
}

// A guest of any system, smaller than the host, on a face of the host.
SweepGuest guestof(const SweepCase& host, Draw& r, Recorder& ui)
{
  SweepGuest g;
  const int system = 1 + r.i(6);
  g.type = r.p(0.5) ? 1 : 2;
  g.cls = classes(system)[0];
  g.cell = cellof(system, r);
  g.forms = formsof(system, g.cls, r);
  settle(g.cls, g.cell, g.forms, ui);
  const double s = r.u(0.25, 0.5);
  for (dev::Form& f : g.forms) f.d *= s;
  const dev::Form& hf = host.forms[static_cast<std::size_t>(r.i(static_cast<int>(host.forms.size())))];
  g.hostface = {hf.h, hf.k, hf.l};
  const dev::Form& gf = g.forms[static_cast<std::size_t>(r.i(static_cast<int>(g.forms.size())))];
  g.guestface = {gf.h, gf.k, gf.l};
  for (;;) {
    g.hostdir = icross(g.hostface, r.pick(kLow));
    if (g.hostdir != Idx{0, 0, 0}) break;
  }
  for (;;) {
    g.guestdir = icross(g.guestface, r.pick(kLow));
    if (g.guestdir != Idx{0, 0, 0}) break;
  }
  g.dist = g.type == 1 ? r.u(0.0, 0.8) * gf.d : r.u(0.5, 1.1) * hf.d;
  return g;
}

}  // namespace

// --- the generator --------------------------------------------------------------------

SweepCase sweepcase(unsigned seed, int index, Recorder& ui)
{
  Draw r(seed, index);
  SweepCase c;
  c.seed = seed;
  c.index = index;
  static const std::vector<std::string> kinds = {"contact",          "contact", "contact", "contact", "contact",
                                                 "interpenetration", "scaled",  "cyclic",  "epitaxy"};
  c.kind = r.pick(kinds);
  c.system = 1 + r.i(c.kind == "epitaxy" ? 6 : 7);
  const bool cart = c.system == 7;
  if (cart) {
    static const std::vector<std::string> syms = {"m-3m", "-1", "dodecahedron"};
    c.symmetry = r.pick(syms);
    if (c.symmetry == "m-3m") {
      static const std::vector<V3> pool = {{1, 0, 0}, {1, 1, 1}, {1, 1, 0}, {2, 1, 0}, {2, 1, 1}, {3, 1, 1}};
      const int n = 1 + r.i(3);
      std::vector<V3> chosen;
      while (static_cast<int>(chosen.size()) < n) {
        const V3& v = r.pick(pool);
        if (std::find(chosen.begin(), chosen.end(), v) == chosen.end()) chosen.push_back(v);
      }
      for (const V3& v : chosen) c.cartforms.push_back({v[0], v[1], v[2], r.u(0.8, 1.6)});
    } else if (c.symmetry == "-1") {
      for (int k = 0; k < 3; k++) {
        V3 v{};
        v[static_cast<std::size_t>(k)] = 1;
        for (double& x : v) x += r.u(-0.3, 0.3);
        c.cartforms.push_back({v[0], v[1], v[2], r.u(0.8, 1.6)});
      }
      for (int k = r.i(4); k > 0; k--) {
        const V3 v = randomdir(r);
        c.cartforms.push_back({v[0], v[1], v[2], r.u(0.9, 1.8)});
      }
    }
  } else {
    const std::vector<int>& cl = classes(c.system);
    c.cls = r.p(0.6) ? cl[0] : r.pick(cl);
    c.cell = cellof(c.system, r);
    c.forms = formsof(c.system, c.cls, r);
    settle(c.cls, c.cell, c.forms, ui);
  }

  if (c.kind == "epitaxy") {
    const int n = 2 + r.i(2);
    for (int k = 0; k < n; k++) c.guests.push_back(guestof(c, r, ui));
    c.interedges = r.p(0.6);
    return c;
  }

  auto newlaw = [&](dev::Law l) {
    c.laws.push_back(l);
    c.lawcart.push_back(unit(r.p(0.5) ? V3{1.0 * l.i[0], 1.0 * l.i[1], 1.0 * l.i[2]} : randomdir(r)));
  };
  if (c.kind == "contact") {
    c.mode = 0;
    newlaw(lawof(r, cart));
    if (r.p(0.15)) newlaw(lawof(r, cart));
    const int np = 1 + r.i(3);
    for (int p = 0; p < np; p++) {
      SweepPlane q;
      const dev::Law& l = c.laws[0];
      Idx hkl = p == 0 && r.p(0.6) ? Idx{l.i[0], l.i[1], l.i[2]} : r.pick(kLow);
      bool parallel = false;
      for (const SweepPlane& o : c.planes) parallel = parallel || icross(o.hkl, hkl) == Idx{0, 0, 0};
      if (parallel) {
        p--;
        continue;
      }
      q.hkl = hkl;
      q.cart = cart && r.p(0.5) ? randomdir(r) : unit({1.0 * hkl[0], 1.0 * hkl[1], 1.0 * hkl[2]});
      if (p == 0 && c.laws.size() == 1 && r.p(0.12)) q.kind = 2;
      c.planes.push_back(q);
    }
    c.edgesinfaces = r.p(0.5);
    const double x = r.u();
    c.offset = x < 0.3 ? 0.0 : (r.p(0.5) ? 1 : -1) * std::pow(10.0, r.u(-9, -3));
    if (x > 0.92) c.offset = -1;  // nothing aimed at
  } else if (c.kind == "interpenetration" || c.kind == "scaled") {
    c.mode = r.p(0.7) ? 2 : 1;
    const int n = 1 + r.i(2);
    for (int t = 0; t < n; t++) newlaw(lawof(r, cart));
    if (c.kind == "scaled") c.scalex = r.p(0.5) ? r.u(0.02, 0.1) : std::pow(10.0, r.u(-6, -3));
  } else {  // cyclic
    c.mode = r.p(0.8) ? 2 : 1;
    static const std::vector<int> folds = {2, 3, 4, 5, 6};
    const int m = r.pick(folds);
    dev::Law l{};
    l.kind = 2;
    const Idx& axis = r.pick(kLow);
    for (int k = 0; k < 3; k++) l.i[k] = axis[k];
    l.angle = 360.0 / m;
    const V3 cartaxis = unit(r.p(0.5) ? V3{1.0 * axis[0], 1.0 * axis[1], 1.0 * axis[2]} : randomdir(r));
    for (int t = 1; t < m; t++) {
      l.parent = t - 1;
      c.laws.push_back(l);
      c.lawcart.push_back(cartaxis);
    }
    if (r.p(0.3)) c.scalex = r.u(0.02, 0.1);
  }

  // The single crystal, to aim the first plane at one of its corners.
  if (c.kind == "contact" && c.offset != -1) {
    SweepCase single = c;
    if (cart && c.symmetry == "dodecahedron") {
      single.cartforms.clear();
      enterbase(single);
      for (int f = cb.formfirst(1); f <= cb.formlast(1); f++)
        single.cartforms.push_back({cb.formcart(f, 1), cb.formcart(f, 2), cb.formcart(f, 3), cb.formdist(f)});
      c.cartforms = single.cartforms;
    }
    enterbase(c);
    entertwins(c);
    cb.twinon = 0;
    calcxtl();
    if (sb.iabort == 0) aim(c, r);
    if (c.target == "corner") {
      enterbase(c);
      entertwins(c);
      cb.twinon = 0;
      calcxtl();
      if (sb.iabort == 0) c.target = feature(c, facePlanes(1, cb.facelast(1)));
    }
    if (c.target.empty()) c.offset = -1;
  } else if (c.kind == "contact") {
    c.offset = -1;
  }
  clearmodel();
  return c;
}

void entercase(const SweepCase& c)
{
  enterbase(c);
  entertwins(c);
  enterguests(c);
}

std::string describe(const SweepCase& c)
{
  static const char* systems[] = {"",           "triclinic", "monoclinic", "orthorhombic",
                                  "tetragonal", "hexagonal", "cubic",      "cartesian"};
  std::ostringstream o;
  o.precision(17);
  o << "sweep " << c.seed << " " << c.index << ": " << c.kind << " " << systems[c.system];
  if (c.system == 7) {
    o << " " << c.symmetry << " forms";
    for (const auto& f : c.cartforms) o << " [" << f[0] << " " << f[1] << " " << f[2] << "] " << f[3];
  } else {
    o << " class " << c.cls << " cell " << c.cell.a << " " << c.cell.b << " " << c.cell.c << " " << c.cell.al << " "
      << c.cell.be << " " << c.cell.ga << " forms";
    for (const dev::Form& f : c.forms) o << " (" << f.h << " " << f.k << " " << f.l << ") " << f.d;
  }
  if (!c.laws.empty()) {
    o << "; twinmode " << c.mode << " laws";
    for (std::size_t t = 0; t < c.laws.size(); t++) {
      const dev::Law& l = c.laws[t];
      o << " " << (l.kind == 1 ? "reflection" : "rotation");
      if (c.system == 7)
        o << " [" << c.lawcart[t][0] << " " << c.lawcart[t][1] << " " << c.lawcart[t][2] << "]";
      else
        o << " " << l.i[0] << " " << l.i[1] << " " << l.i[2];
      o << " " << l.angle;
      if (l.parent) o << " after " << l.parent;
    }
  }
  if (!c.planes.empty()) {
    o << "; planes";
    for (const SweepPlane& p : c.planes) {
      o << (p.kind == 2 ? " rhombic-section" : "");
      if (c.system == 7)
        o << " [" << p.cart[0] << " " << p.cart[1] << " " << p.cart[2] << "]";
      else
        o << " (" << p.hkl[0] << " " << p.hkl[1] << " " << p.hkl[2] << ")";
    }
    o << "; edges in faces " << (c.edgesinfaces ? "on" : "off");
  }
  if (c.scalex > 0) o << "; scaled by " << c.scalex;
  if (!c.target.empty())
    o << "; plane 1 " << (c.offset == 0 ? "through" : "off") << " a " << c.target << " by " << c.offset
      << (c.movedform ? " (form " + std::to_string(c.movedform) + " moved)" : std::string());
  for (const SweepGuest& g : c.guests) {
    o << "; guest " << (g.type == 1 ? "contact" : "interpenetration") << " class " << g.cls << " cell " << g.cell.a
      << " " << g.cell.b << " " << g.cell.c << " " << g.cell.al << " " << g.cell.be << " " << g.cell.ga << " forms";
    for (const dev::Form& f : g.forms) o << " (" << f.h << " " << f.k << " " << f.l << ") " << f.d;
    o << " host (" << g.hostface[0] << " " << g.hostface[1] << " " << g.hostface[2] << ") [" << g.hostdir[0] << " "
      << g.hostdir[1] << " " << g.hostdir[2] << "] guest (" << g.guestface[0] << " " << g.guestface[1] << " "
      << g.guestface[2] << ") [" << g.guestdir[0] << " " << g.guestdir[1] << " " << g.guestdir[2] << "] at " << g.dist;
  }
  if (!c.guests.empty()) o << "; intercrystal edges " << (c.interedges ? "on" : "off");
  return o.str();
}

// --- the check ------------------------------------------------------------------------

namespace {

std::string pt(const Point& p)
{
  char b[96];
  std::snprintf(b, sizeof b, "(%.9g %.9g %.9g)", p[0], p[1], p[2]);
  return b;
}

// Every solid of an ASCII STL text closed: each edge of its triangles, between the
// vertices as written, used once in each direction. Faults as lines.
std::vector<std::string> stlfaults(const std::string& text, int& solids)
{
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string line;
  std::map<std::pair<std::string, std::string>, int> edges;
  std::vector<std::string> tri;
  solids = 0;
  int triangles = 0;
  auto close = [&]() {
    if (solids == 0) return;
    int bad = 0;
    std::string first;
    for (const auto& [e, n] : edges) {
      const auto back = edges.find({e.second, e.first});
      const int m = back == edges.end() ? 0 : back->second;
      if (n != 1 || m != 1) {
        if (bad++ == 0)
          first = e.first + " -> " + e.second + " used " + std::to_string(n) + ", back " + std::to_string(m);
      }
    }
    if (triangles == 0) out.push_back("solid " + std::to_string(solids) + " has no triangles");
    if (bad)
      out.push_back("solid " + std::to_string(solids) + ": " + std::to_string(bad) + " of " +
                    std::to_string(edges.size()) + " edges not paired, e.g. " + first);
    edges.clear();
    triangles = 0;
  };
  while (std::getline(in, line)) {
    const std::size_t at = line.find_first_not_of(' ');
    if (at == std::string::npos) continue;
    const std::string w = line.substr(at);
    if (w.rfind("solid", 0) == 0) {
      close();
      solids++;
    } else if (w.rfind("vertex ", 0) == 0) {
      tri.push_back(w.substr(7));
      if (tri.size() == 3) {
        triangles++;
        for (int k = 0; k < 3; k++)
          edges[{tri[static_cast<std::size_t>(k)], tri[static_cast<std::size_t>((k + 1) % 3)]}]++;
        tri.clear();
      }
    }
  }
  close();
  return out;
}

// The total area and volume of the RESULTS text.
bool totals(const std::string& text, double& area, double& volume)
{
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line))
    if (std::sscanf(line.c_str(), " Total area: %lf Total volume: %lf", &area, &volume) == 2) return true;
  return false;
}

}  // namespace

namespace {

// The unit normals of a polyhedron round the unit sphere: the icosahedron's corners,
// each triangle split into four three times over (642 directions, none more than 4.6
// degrees from the nearest, so the planes n . x <= 1 lie within 1.004 of the sphere).
const std::vector<Point>& spherenormals()
{
  static const std::vector<Point> out = [] {
    const double g = (1.0 + std::sqrt(5.0)) / 2.0;
    std::vector<Point> v = {{-1, g, 0},  {1, g, 0},  {-1, -g, 0}, {1, -g, 0}, {0, -1, g},  {0, 1, g},
                            {0, -1, -g}, {0, 1, -g}, {g, 0, -1},  {g, 0, 1},  {-g, 0, -1}, {-g, 0, 1}};
    std::vector<std::array<int, 3>> t = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                         {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                         {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                         {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    auto unitof = [](Point p) {
      const double l = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
      return Point{p[0] / l, p[1] / l, p[2] / l};
    };
    for (Point& p : v) p = unitof(p);
    for (int level = 0; level < 3; level++) {
      std::map<std::pair<int, int>, int> mid;
      auto middle = [&](int a, int b) {
        const std::pair<int, int> k{std::min(a, b), std::max(a, b)};
        const auto it = mid.find(k);
        if (it != mid.end()) return it->second;
        const Point& x = v[static_cast<std::size_t>(a)];
        const Point& y = v[static_cast<std::size_t>(b)];
        v.push_back(unitof({x[0] + y[0], x[1] + y[1], x[2] + y[2]}));
        return mid[k] = static_cast<int>(v.size()) - 1;
      };
      std::vector<std::array<int, 3>> next;
      for (const auto& [a, b, c] : t) {
        const int ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
        next.insert(next.end(), {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}});
      }
      t = next;
    }
    return v;
  }();
  return out;
}

}  // namespace

bool conesapart(const std::vector<Point>& n, const std::vector<Point>& q)
{
  // Each plane moved into its cone by the touch distance at unit distance; what is left
  // of both within the (slightly larger than) unit sphere is then a point with room of
  // that distance round it in both cones. Nothing left within the cube round the sphere
  // decides it at once, and so does something left within the cube inside it.
  std::vector<Plane> both;
  for (const auto* set : {&n, &q})
    for (const Point& v : *set) {
      const double l = std::sqrt(dot(v, v));
      both.push_back({{v[0] / l, v[1] / l, v[2] / l}, -kCutTouch});
    }
  auto boxed = [&both](double b) {
    std::vector<Plane> p = both;
    for (int k = 0; k < 3; k++)
      for (double sgn : {1.0, -1.0}) {
        Point e{};
        e[static_cast<std::size_t>(k)] = sgn;
        p.push_back({e, b});
      }
    return solidof(p);
  };
  Polytope left = boxed(1.0);
  if (volume(left) <= 0.0) return true;
  if (volume(boxed(1.0 / std::sqrt(3.0))) > 0.0) return false;
  for (const Point& u : spherenormals()) left = clipped(left, {u, 1.0});
  return volume(left) <= 0.0;
}

bool cornermissing(const Point& w, const std::vector<Point>& corners, const std::vector<std::array<Point, 2>>& edges,
                   double tol, double touch)
{
  if (std::any_of(corners.begin(), corners.end(), [&](const Point& q) { return near(w, q, tol); })) return false;
  for (const auto& [a, b] : edges) {
    const V3 ab{b[0] - a[0], b[1] - a[1], b[2] - a[2]}, aw{w[0] - a[0], w[1] - a[1], w[2] - a[2]};
    const double l = dot(ab, ab);
    const double t = l > 0 ? std::clamp(dot(aw, ab) / l, 0.0, 1.0) : 0.0;
    const V3 r{aw[0] - t * ab[0], aw[1] - t * ab[1], aw[2] - t * ab[2]};
    if (dot(r, r) <= touch * touch) return false;
  }
  return true;
}

bool shiftedcorner(const Point& g, const std::vector<Plane>& planes, const std::vector<Point>& corners, double shift)
{
  auto side = [](const Plane& p, const Point& x) { return p.n[0] * x[0] + p.n[1] * x[1] + p.n[2] * x[2] - p.d; };
  if (std::any_of(planes.begin(), planes.end(), [&](const Plane& p) { return side(p, g) > shift; })) return false;
  return std::any_of(corners.begin(), corners.end(), [&](const Point& w) {
    int through = 0;
    for (const Plane& p : planes)
      if (std::fabs(side(p, w)) <= 1e-9) {
        through++;
        if (std::fabs(side(p, g)) > shift) return false;
      }
    return through >= 3;
  });
}

std::vector<SweepFault> sweepcheck(const SweepCase& c, Recorder& ui, const std::string& dir)
{
  std::vector<SweepFault> faults;
  auto fault = [&](const std::string& kind, const std::string& text) { faults.push_back({kind, text}); };
  ui.clear();
  entercase(c);
  sb.startdir = dir.c_str();
  calcxtl();
  const std::vector<UiEvent> calcmessages = ui.of("message");
  if (sb.iabort != 0) {
    // A crystal beyond the capacities of the model is refused as it should be.
    for (const UiEvent& e : calcmessages)
      if (e.text.rfind("Limit reached for ", 0) == 0) {
        fault("capacity", e.text.substr(0, e.text.find('\n')));
        return faults;
      }
    for (const UiEvent& e : calcmessages) fault("message", "calculation: " + e.title + ": " + e.text);
    fault("stopped", "the calculation stopped (iabort " + std::to_string(sb.iabort) + ")");
    return faults;
  }
  // The planes of each individual, and the corners the engine gives it.
  std::vector<std::vector<Plane>> solids;
  test::FacePlanes byface;
  std::vector<std::string> leftout;  // the laws the oracle leaves out, as the messages name them
  if (c.guests.empty()) {
    // The planes with a normal, the main crystal's last faces.
    std::vector<V3> n;
    for (int p = 1; p <= static_cast<int>(c.planes.size()); p++)
      if (hasnormal(c, p))
        n.push_back(planenormal(c, p));
      else
        leftout.push_back("Composition plane " + std::to_string(p) + " ");
    const int f1 = cb.twinnface, ncp = static_cast<int>(n.size());
    std::vector<Plane> crystal = facePlanes(1, f1 - ncp), main = crystal;
    for (int p = 1; p <= ncp; p++) {
      if (cb.cpface(p) != f1 - ncp + p) {
        fault("oracle", "composition plane " + std::to_string(p) + " is face " + std::to_string(cb.cpface(p)));
        return faults;
      }
      main.push_back({n[static_cast<std::size_t>(p - 1)], 0.0});
    }
    solids.push_back(main);
    std::vector<M3> m;
    for (std::size_t t = 0; t < c.laws.size(); t++) {
      const dev::Law& l = c.laws[t];
      M3 mt = rodrigues(lawdir(c, static_cast<int>(t + 1)), l.angle);
      if (l.kind == 1) mt = negated(mt);
      if (l.parent) mt = product(m[static_cast<std::size_t>(l.parent - 1)], mt);
      m.push_back(mt);
      const double s = c.mode != 0 && c.scalex > 0 ? 1.0 - static_cast<double>(t + 1) * c.scalex : 1.0;
      // A contact individual lies across the planes from the main crystal: the main
      // crystal turned when that shares no room with it; else the whole crystal turned
      // and cut on the far side of the planes the law leaves in place (of the one plane,
      // wherever the law turns it); else none.
      std::vector<V3> q;
      for (const V3& v : n) q.push_back(turnedby(mt, v));
      if (ncp > 0 && !conesapart(n, q)) {
        bool far = false;
        for (int j = 0; j < ncp; j++) {
          V3& v = q[static_cast<std::size_t>(j)];
          const V3& w = n[static_cast<std::size_t>(j)];
          if (ncp == 1 ||
              (std::fabs(v[0] - w[0]) <= 1e-5 && std::fabs(v[1] - w[1]) <= 1e-5 && std::fabs(v[2] - w[2]) <= 1e-5)) {
            v = {-w[0], -w[1], -w[2]};
            far = true;
          }
        }
        if (!far || !conesapart(n, q)) {
          leftout.push_back("Twin law " + std::to_string(t + 1) + " ");
          continue;
        }
      }
      std::vector<Plane> turned;
      for (const Plane& p : crystal) turned.push_back({turnedby(mt, p.n), s * p.d});
      for (const V3& v : q) turned.push_back({v, 0.0});
      // Wedges of several planes may leave nothing of the turned crystal.
      const double d = sizeof_(crystal);
      if (volume(solidof(turned)) <= 1e-9 * d * d * d) {
        leftout.push_back("Twin law " + std::to_string(t + 1) + " ");
        continue;
      }
      solids.push_back(turned);
    }
    for (const auto& x : solids) byface.insert(byface.end(), x.begin(), x.end());
  } else {
    for (int x = 1; x <= cb.nxtl; x++) solids.push_back(facePlanes(cb.facefirst(x), cb.facelast(x)));
    byface = facePlanes(1, cb.nface);
  }
  // The messages: none but those of the laws left out.
  for (const UiEvent& e : calcmessages) {
    const bool expected = std::any_of(leftout.begin(), leftout.end(), [&](const std::string& w) {
      return e.text.rfind(w, 0) == 0 && e.text.find("- it is left out") != std::string::npos;
    });
    if (!expected) fault("message", "calculation: " + e.title + ": " + e.text);
  }
  if (cb.nxtl != static_cast<int>(solids.size())) {
    fault("count", std::to_string(cb.nxtl) + " crystals for " + std::to_string(solids.size()));
    return faults;
  }
  std::vector<std::pair<int, int>> cornerrange, edgerange;
  for (int x = 1; x <= cb.nxtl; x++) {
    int last = cb.cornlast(x);
    if (cb.ncornind > 0) last = std::min(last, cb.ncornind);
    cornerrange.push_back({cb.cornfirst(x), last});
    last = cb.edgelast(x);
    if (cb.nxedge > 0) last = std::min(last, cb.nxedge);
    edgerange.push_back({cb.edgefirst(x), last});
  }

  double size = 0;
  for (const auto& s : solids) size = std::max(size, sizeof_(s));
  const double tol = 1e-5 * size;
  // Planes whose wedge is narrower than the cut's touch distance leave the main crystal
  // no room (a sheet or a needle of no volume): it has no surface and no edge to show,
  // and no law makes an individual of it (those are left out above).
  std::vector<char> empty(solids.size(), 0);
  for (std::size_t x = 0; x < solids.size(); x++) {
    const Polytope p = solidof(solids[x]);
    const double d = sizeof_(solids[x]);
    empty[x] = p.bounded && volume(p) <= 1e-9 * d * d * d;
  }
  for (std::size_t x = 0; x < solids.size(); x++) {
    const Polytope p = solidof(solids[x]);
    const std::string who = "crystal " + std::to_string(x + 1);
    if (!p.bounded) {
      fault("oracle", who + ": its planes do not close");
      continue;
    }
    if (empty[x]) {
      const double touch = kCutTouch * std::max(size, 1.0);
      for (int e = edgerange[x].first; e <= edgerange[x].second; e++) {
        const Point a = corner(cb.edgecf(1, e)), b = corner(cb.edgecf(2, e));
        const Point d = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
        if (std::sqrt(dot(d, d)) > touch) {
          fault("corners", who + " has no volume, but an edge " + pt(a) + " - " + pt(b));
          break;
        }
      }
      continue;
    }
    const std::vector<Point> want_ = cornersof(p, 1e-12 * size);
    std::vector<Point> got;
    for (int k = cornerrange[x].first; k <= cornerrange[x].second; k++) got.push_back(corner(k));
    int extra = 0, missing = 0;
    std::string first;
    // A twin's individual other than the main crystal has its faces turned by the
    // program's law, some 1e-7 per unit distance from the test's (the crossings check's
    // kTurnShift): where a line of two faces runs into a plane at a slant, their corner
    // lies that shift over the slant along the line, and a corner of the planes each
    // moved by the shift is its planes'.
    const bool turned = c.guests.empty() && x > 0;
    for (const Point& g : got) {
      const double shift = turned ? 1e-7 * std::max(1.0, std::sqrt(dot(g, g))) : 0.0;
      if (std::none_of(want_.begin(), want_.end(), [&](const Point& q) { return near(g, q, tol); }) &&
          !(turned && shiftedcorner(g, solids[x], want_, shift)))
        if (extra++ == 0) first = "corner " + pt(g) + " is none of its planes'";
    }
    // The cut takes a plane within its touch distance of an edge as through the edge
    // (kCutTouch of the largest face distance, at least 1): a corner of the planes that
    // close to an edge of the engine's individual ends a strip narrower than that, which
    // the engine rightly leaves out.
    std::vector<std::array<Point, 2>> edges;
    for (int e = edgerange[x].first; e <= edgerange[x].second; e++)
      edges.push_back({corner(cb.edgecf(1, e)), corner(cb.edgecf(2, e))});
    const double touch = kCutTouch * std::max(size, 1.0);
    for (const Point& w : want_)
      if (cornermissing(w, got, edges, tol, touch))
        if (missing++ == 0 && first.empty()) first = "its planes' corner " + pt(w) + " is missing";
    if (extra || missing)
      fault("corners", who + ": " + std::to_string(got.size()) + " corners for " + std::to_string(want_.size()) + ", " +
                           std::to_string(extra) + " wrong, " + std::to_string(missing) + " missing: " + first);
  }

  // RESULTS against the union.
  double uvolume = 0, uarea = 0;
  std::vector<std::vector<Plane>> full;
  for (std::size_t x = 0; x < solids.size(); x++)
    if (!empty[x]) full.push_back(solids[x]);
  unionmeasure(full, uvolume, uarea);
  ui.clear();
  writeresults();
  for (const UiEvent& e : ui.of("message")) fault("message", "RESULTS: " + e.title + ": " + e.text);
  double area = -1, volume = -1;
  if (!totals(dev::slurp(dir + "/RESULTS.VXO"), area, volume)) {
    fault("results", "no totals in RESULTS");
  } else {
    char b[160];
    if (std::fabs(area - uarea) > 2e-4 + 1e-5 * uarea || std::fabs(volume - uvolume) > 2e-4 + 1e-5 * uvolume) {
      std::snprintf(b, sizeof b, "RESULTS %.4f / %.4f, the union %.4f / %.4f", area, volume, uarea, uvolume);
      fault("results", b);
    }
  }

  // The STL file, a solid per crystal.
  ui.clear();
  cb.p3dsepstl = 1;
  const std::string stl = dir + "/sweep.stl";
  std::remove(stl.c_str());
  if (writestl(stl) != 1) fault("stl", "not written");
  for (const UiEvent& e : ui.of("message")) fault("stl", "3D Print: " + e.title + ": " + e.text);
  int n = 0;
  for (const std::string& s : stlfaults(dev::slurp(stl), n)) {
    bool none = false;
    for (std::size_t x = 0; x < solids.size() && !none; x++)
      none = empty[x] && s == "solid " + std::to_string(x + 1) + " has no triangles";
    if (!none) fault("stl", s);
  }
  if (n != cb.nxtl) fault("stl", std::to_string(n) + " solids for " + std::to_string(cb.nxtl) + " crystals");

  // Intercrystal edges.
  if ((c.guests.empty() && c.mode == 2) || (!c.guests.empty() && c.interedges)) {
    if (static_cast<int>(byface.size()) != cb.nface)
      fault("oracle", std::to_string(byface.size()) + " planes for " + std::to_string(cb.nface) + " faces");
    else
      for (const std::string& s : crossingFaults(byface, 4)) fault("crossings", s);
  }
  return faults;
}

}  // namespace vx::test
