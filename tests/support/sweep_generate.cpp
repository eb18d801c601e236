// The generator of the sweep's cases (support/sweep.h): a seed and an index draw the
// same crystal everywhere.
#include "support/sweep.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>
#include <random>
#include <sstream>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/state_block.h"
#include "core/symfile.h"
#include "files/startup.h"
#include "support/polytope.h"
#include "support/samples.h"
#include "support/sweep_model.h"

namespace vx::test {

namespace {

using Idx = std::array<int, 3>;
using V3 = std::array<double, 3>;

// Draws from the Mersenne twister by its own arithmetic (the distributions of the
// standard library differ between libraries; a row must give the same crystal
// everywhere).
struct Draw {
  // Each draw advances this one state, so adding, dropping or reordering a draw changes what is
  // drawn after it for the same seed and index.
  std::mt19937_64 g;
  Draw(unsigned seed, int index)
  {
    // The mixing done by seed_seq is fixed by the standard, and it spreads seed and index over the
    // whole state, so neighbouring indices do not start on similar sequences.
    std::seed_seq s{seed, static_cast<unsigned>(index), 0x5eedu};
    g.seed(s);
  }
  // The shift keeps the top 53 of 64 bits, which a double holds exactly. The largest value is
  // therefore 1 - 2^-53, and 1 itself is not reached.
  double u() { return static_cast<double>(g() >> 11) * 0x1.0p-53; }  // [0, 1)
  double u(double a, double b) { return a + (b - a) * u(); }
  // Truncation gives n equal shares: for n = 3 a draw of 0.5 makes 1.5 and so 1. As u() stays
  // below 1, n is not returned.
  int i(int n) { return static_cast<int>(u() * n); }  // 0..n-1
  bool p(double q) { return u() < q; }
  // The list must not be empty, since i(0) gives 0 and would index past its end. An entry that
  // stands in the list several times is picked that much more often. The result refers into the
  // list, which has to outlive it.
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
// Needs a vector of non-zero length, as a zero one comes back as NaNs. That is why aim asks
// hasnormal before it calls planenormal.
V3 unit(V3 v)
{
  const double l = std::sqrt(dot(v, v));
  for (double& x : v) x /= l;
  return v;
}

// The cross product of two index triples in lowest terms. For two faces it is the direction lying
// in both, whatever the cell: (1 1 0) and (1 -1 0) give (0 0 -2), reduced to (0 0 -1). Parallel or
// opposite triples give (0 0 0), where the divisor is 0 and the division is skipped; callers use
// that as their test for parallel.
Idx icross(const Idx& a, const Idx& b)
{
  Idx c{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  const int g = std::gcd(std::gcd(std::abs(c[0]), std::abs(c[1])), std::abs(c[2]));
  if (g > 1)
    for (int& x : c) x /= g;
  return c;
}

// No two of these are parallel or opposite. The loops below that redraw until a triple is not
// parallel to earlier ones rely on this to come to an end.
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
  // The empty entry lets the system number, 1 to 6, serve as the index. The Cartesian system 7 has
  // no entry and must not be asked for.
  static const std::vector<std::vector<int>> c = {
      {}, {2, 1}, {5, 3, 4}, {8, 7, 6}, {20, 16, 15, 19, 17}, {27, 13, 10, 23, 26, 11}, {32, 29, 30, 31, 28}};
  return c[static_cast<std::size_t>(system)];
}

// Has to agree with the lists of classes(). A centrosymmetric class absent here would get opposite
// forms of its own from formsof, repeating faces its symmetry already makes, and settle would have
// to take them out again.
bool centrosymmetric(int cls)
{
  for (int k : {2, 5, 8, 10, 13, 16, 20, 23, 27, 29, 32})
    if (cls == k) return true;
  return false;
}

dev::Cell cellof(int system, Draw& r)
{
  // All three lengths are drawn before the system is looked at, so they use up three draws even
  // where the cell keeps one or none of them.
  const double a = r.u(0.8, 1.3), b = r.u(0.8, 1.3), c = r.u(0.7, 1.5);
  switch (system) {
    // These ranges cannot give an impossible cell: the angles add up to at most 330, below 360,
    // and any two of them make at least 150, above the largest third of 115. Braces evaluate from
    // left to right, which fixes the order of the draws.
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
  // One of the first three of the pool is taken for certain; the rest come from the whole pool, a
  // repeat being drawn again. At most four are wanted and each pool has at least seven, so the
  // loop ends.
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
    // Without a centre the opposite face need not belong to the form, so it is given as a form of
    // its own. Where the class makes that face after all, settle drops the repeat.
    if (!centric) forms.push_back({-f[0], -f[1], -f[2], r.u(0.8, 1.6)});
  }
  return forms;
}

dev::Law lawof(Draw& r, bool cartesian)
{
  dev::Law l{};
  // Kind 1 is a reflection, kind 2 a rotation. Six laws in ten are rotations and four in ten of
  // those leave 180 degrees, so about 24 percent of the laws have another angle. The parent stays
  // 0, which means the law follows no other law.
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
  // Points of the cube outside the unit ball are thrown away, since keeping them would favour the
  // diagonals. The bounds are on the squared length, and the lower one keeps the division in unit
  // well away from zero. The number of draws used therefore varies.
  for (;;) {
    V3 v{r.u(-1, 1), r.u(-1, 1), r.u(-1, 1)};
    const double l = dot(v, v);
    if (l > 0.05 && l <= 1) return unit(v);
  }
}

// The direction of law l in model coordinates (after a calculation).
V3 lawdir(const SweepCase& c, int t)
{
  // Law t counts from 1, as the engine does, while c.laws counts from 0.
  if (cb.cartmode) return {cb.twincart(1, t), cb.twincart(2, t), cb.twincart(3, t)};
  const dev::Law& l = c.laws[static_cast<std::size_t>(t - 1)];
  V3 v{};
  // A rotation's indices are a direction along the axes of the cell, but a reflection's are those
  // of a plane, whose normal is wanted, so each kind sums the rows of its own matrix. The result
  // is not of unit length.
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
  // The double product is t (t . n) - n (t . t): the part of n across the law's direction,
  // reversed and scaled, so that the plane contains that direction. For t = (0 0 1) and n = (1 0
  // 1) it is (-1 0 0). It vanishes when n lies along t. The last law is used, and the generator
  // gives this kind of plane only to cases with one law.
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

double sizeof_(const std::vector<Plane>& planes)
{
  double s = 0;
  for (const Plane& p : planes) s = std::max(s, std::fabs(p.d));
  // The lower bound keeps the tolerances that are multiples of this size above zero when there are
  // no planes or all pass through the origin.
  return std::max(s, 1e-3);
}

// Faces at corner v among the planes (within tol).
std::vector<int> facesat(const std::vector<Plane>& planes, const Point& v, double tol)
{
  // The indices count from 0 and ascend; aim adds 1 to turn them into the engine's face numbers.
  std::vector<int> on;
  for (std::size_t f = 0; f < planes.size(); f++)
    if (std::fabs(dot(planes[f].n, v) - planes[f].d) <= tol) on.push_back(static_cast<int>(f));
  return on;
}

double det3(const V3& a, const V3& b, const V3& c) { return dot(a, cross(b, c)); }

// The solution of a x = d for the rows a (Cramer).
V3 solve3(const std::array<V3, 3>& a, const V3& d)
{
  // The rows must be independent, as D divides. In aim, triples with a determinant under 1e-3 are
  // skipped before this is called.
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
  // Every return or end of the loop without a corner reached leaves c.target empty, by which
  // sweepcase knows that nothing was aimed.
  if (corners.empty() || !hasnormal(c, 1)) return;
  const V3 n = planenormal(c, 1);
  // The corners with the smallest n . v come first, since the offset wanted is 0 or at most 1e-3
  // in size and they need the least change to reach it.
  std::sort(corners.begin(), corners.end(),
            [&](const Point& a, const Point& b) { return std::fabs(dot(n, a)) < std::fabs(dot(n, b)); });
  const double want = c.offset;
  const std::size_t few = std::min<std::size_t>(corners.size(), 4);
  // The corner is drawn afresh each time from the four nearest, so one may be tried twice; eight
  // tries at most.
  for (std::size_t tries = 0; tries < 2 * few; tries++) {
    const Point& v = corners[static_cast<std::size_t>(r.i(static_cast<int>(few)))];
    if (c.system == 7) {
      // A rhombic section takes its normal from the law too, so setting the plane's vector to m
      // would not give a plane of normal m.
      if (c.planes[0].kind != 1) return;
      // m = (n - b v) / |n - b v| with m . v = want.
      double b = 0;
      V3 m = n;
      // Setting (n - b v) . v = want l gives b, but l depends on b, so the two are found in turn.
      // With want = 0 the length drops out and the first pass is exact: n = (0 0 1) and v = (1 0
      // 1) give b = 0.5 and m along (-1 0 1). Other offsets are tiny, so the length matters little
      // and the passes settle quickly.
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
          // Normals that are nearly in one plane do not fix a point, and solve3 would divide by
          // almost nothing.
          if (std::fabs(det3(a[0], a[1], a[2])) < 1e-3) continue;
          const int fi[3] = {on[i] + 1, on[j] + 1, on[k] + 1};
          for (int g0 = 0; g0 < 3; g0++) {
            const int form = cb.faceform(fi[g0]);
            // The form number indexes c.forms below, so one outside that list is passed over.
            if (form <= 0 || form > static_cast<int>(c.forms.size())) continue;
            V3 e{};
            // e marks which of the three faces move with the form. Moving it by t shifts their
            // distances by t e, and so the corner by t times the solution for e.
            for (int q = 0; q < 3; q++) e[static_cast<std::size_t>(q)] = cb.faceform(fi[q]) == form ? 1.0 : 0.0;
            // With all three faces of the form the corner merely slides along its ray from the
            // centre, and n . v would come to 0 only at distance 0.
            if (e[0] + e[1] + e[2] == 3) continue;
            // The slope is the change of n . v per unit of the form's distance. With n . v = 0.1,
            // want = 0 and slope 0.5 the change is -0.2, allowed from a distance of 0.8 up. A
            // slope near zero would ask for a huge change.
            const double slope = dot(n, solve3(a, e));
            if (std::fabs(slope) < 0.05) continue;
            const double change = (want - dot(n, v)) / slope;
            dev::Form& f = c.forms[static_cast<std::size_t>(form - 1)];
            if (std::fabs(change) > 0.25 * f.d) continue;
            // From here the model no longer agrees with c, so sweepcase enters and calculates the
            // case again before it calls feature.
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
  // The tolerance is far finer than the smallest offset drawn, 1e-9, so a corner off by an offset
  // is not mistaken for one at the same distance.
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
  // Each round loads the forms anew and makes at most one change, because the messages after it
  // speak of a list that no longer holds. The number of rounds is bounded.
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
            // A closer is marked as tried even when the forms already have it, so the search moves
            // on to the next and each is considered once over all rounds. When the six are used up
            // nothing changes and the loop ends.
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
  // This clears and reloads the model, so from here the host is known only from its case and not
  // from the engine. Scaling waits until afterwards; one factor for all distances keeps the shape,
  // and with it the set of faces settled.
  settle(g.cls, g.cell, g.forms, ui);
  const double s = r.u(0.25, 0.5);
  for (dev::Form& f : g.forms) f.d *= s;
  const dev::Form& hf = host.forms[static_cast<std::size_t>(r.i(static_cast<int>(host.forms.size())))];
  g.hostface = {hf.h, hf.k, hf.l};
  const dev::Form& gf = g.forms[static_cast<std::size_t>(r.i(static_cast<int>(g.forms.size())))];
  g.guestface = {gf.h, gf.k, gf.l};
  for (;;) {
    // The product with another triple gives a direction that lies in the face: (1 1 0) with (0 0
    // 1) gives [1 -1 0]. A triple parallel to the face gives none and is drawn again.
    g.hostdir = icross(g.hostface, r.pick(kLow));
    if (g.hostdir != Idx{0, 0, 0}) break;
  }
  for (;;) {
    g.guestdir = icross(g.guestface, r.pick(kLow));
    if (g.guestdir != Idx{0, 0, 0}) break;
  }
  // The distance of gf is already scaled here: a face at 1.2 under a scale of 0.4 stands at 0.48,
  // so a contact guest gets 0 to 0.384.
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
  // Guests are set on a face of c.forms, which a Cartesian case leaves empty, so epitaxy draws
  // from the first six systems only.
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
      // Each vector keeps at least 0.7 along its own axis and at most 0.3 along each of the other
      // two. As 0.7 exceeds 0.6 the three are independent, and with their opposites they close the
      // crystal before any further form is added.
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
    // The first class gets its share of the second draw as well: with five classes it comes up in
    // 0.6 + 0.4 / 5 = 68 percent of the cases.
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

  // Laws and lawcart grow together, as describe reads both by the same index. The vector is drawn
  // for the other systems too, which spends draws there.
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
      // Planes are compared by their indices, opposite ones counting as parallel. A rejected plane
      // steps p back so that the number wanted is still reached.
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
    // One draw splits the cases: 30 percent aim exactly at a corner, 62 percent just off one by
    // 1e-9 to 1e-3 either way, and 8 percent at nothing. The mark -1 cannot be mistaken for an
    // offset, as those are at most 1e-3 in size.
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
    // Each law turns the crystal made by the one before, the first having parent 0. For m = 4
    // three laws of 90 degrees have parents 0, 1 and 2 and make four crystals with the original.
    // newlaw is not used, since it would draw a separate vector for each law and they must share
    // one axis.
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
    // This symmetry's forms are known only once the engine holds the crystal, so they are read
    // back and kept in the case.
    if (cart && c.symmetry == "dodecahedron") {
      single.cartforms.clear();
      enterbase(single);
      for (int f = cb.formfirst(1); f <= cb.formlast(1); f++)
        single.cartforms.push_back({cb.formcart(f, 1), cb.formcart(f, 2), cb.formcart(f, 3), cb.formdist(f)});
      c.cartforms = single.cartforms;
    }
    // The twin is entered though switched off: the normal of a rhombic section needs the law's
    // direction, which in the Cartesian mode is read from the engine's block, while the corners
    // must be those of the single crystal.
    enterbase(c);
    entertwins(c);
    cb.twinon = 0;
    calcxtl();
    if (sb.iabort == 0) aim(c, r);
    if (c.target == "corner") {
      // aim has changed a form or the plane's vector, so the case is entered and calculated again
      // for feature to measure.
      enterbase(c);
      entertwins(c);
      cb.twinon = 0;
      calcxtl();
      if (sb.iabort == 0) c.target = feature(c, facePlanes(1, cb.facelast(1)));
    }
    // An aim that failed, or a calculation that stopped before it, turns the case into an unaimed
    // one.
    if (c.target.empty()) c.offset = -1;
  } else if (c.kind == "contact") {
    c.offset = -1;
  }
  clearmodel();
  return c;
}

std::string describe(const SweepCase& c)
{
  // The blank first name lets the system number index the list directly.
  static const char* systems[] = {"",           "triclinic", "monoclinic", "orthorhombic",
                                  "tetragonal", "hexagonal", "cubic",      "cartesian"};
  std::ostringstream o;
  // With 17 significant digits each double reads back as the same value, so offsets as small as
  // 1e-9 are not lost in the row.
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
  // An unaimed case has an empty target, so its -1 is not printed as if it were an offset.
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

}  // namespace vx::test
