#include "support/sweep_oracle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "support/polytope.h"
#include "support/sweep_allow.h"
#include "support/sweep_tolerances.h"

namespace vx::test {

namespace {

double dot(const V3& a, const V3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
V3 cross(const V3& a, const V3& b)
{
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double length(const V3& a) { return std::sqrt(dot(a, a)); }
V3 unit(V3 v)
{
  const double l = length(v);
  for (double& x : v) x /= l;
  return v;
}
V3 combine(const std::array<V3, 3>& rows, double u, double v, double w)
{
  V3 r{};
  for (int k = 0; k < 3; k++) r[k] = u * rows[0][k] + v * rows[1][k] + w * rows[2][k];
  return r;
}

M3 identity() { return {1, 0, 0, 0, 1, 0, 0, 0, 1}; }

// The mirror in the plane normal to u.
M3 mirror(const V3& u)
{
  const V3 m = unit(u);
  M3 r{};
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) r[i + 3 * j] = (i == j ? 1.0 : 0.0) - 2 * m[i] * m[j];
  return r;
}

// The n-fold turn about u, exactly (a symmetry of the crystal, not a turn the program
// makes in degrees).
M3 fold(const V3& u, int n) { return turnmatrix(u, 2 * std::numbers::pi / n); }

bool samematrix(const M3& a, const M3& b)
{
  for (int k = 0; k < 9; k++)
    if (std::fabs(a[k] - b[k]) > 1e-9) return false;
  return true;
}

// The group the elements generate: products until nothing new comes.
std::vector<M3> closure(const std::vector<M3>& gens)
{
  std::vector<M3> g = {identity()};
  for (std::size_t i = 0; i < g.size() && g.size() <= 240; i++)
    for (const M3& s : gens) {
      const M3 p = product(s, g[i]);
      if (std::none_of(g.begin(), g.end(), [&](const M3& q) { return samematrix(p, q); })) g.push_back(p);
    }
  return g;
}

// Plane n . x <= d turned by m.
Plane turned(const M3& m, const Plane& p) { return {turnedby(m, p.n), p.d}; }

// The turns of the alignment that bring the unit face normal f to +y and the unit
// direction d to +z: about y (f into the y-z plane, z >= 0; left out when f lies within
// kOracleAlignSkip of the y axis), about x (f onto +y), about y (d onto +z); each angle
// the arc cosine of the component to bring to 1, its sense from the sign of another.
M3 alignment(V3 f, V3 d)
{
  M3 m = identity();
  auto step = [&](const V3& axis, double c, double sign) {
    double a = std::acos(std::clamp(c, -1.0, 1.0));
    if (sign >= 0.0) a = -a;
    const M3 r = turnmatrix(axis, a);
    f = turnedby(r, f);
    d = turnedby(r, d);
    m = product(r, m);
  };
  const double xz = std::hypot(f[0], f[2]);
  if (xz > kOracleAlignSkip) step({0, 1, 0}, f[2] / xz, f[0]);
  step({1, 0, 0}, f[1], f[2]);
  step({0, 1, 0}, d[2], d[0]);
  return m;
}

V3 fromindices(const std::array<V3, 3>& rows, const int* i) { return combine(rows, i[0], i[1], i[2]); }

// The faces of a crystal of the standard mode.
std::vector<Plane> standardfaces(int cls, const dev::Cell& cell, const std::vector<dev::Form>& forms)
{
  const Axes ax = axesof(cell);
  std::vector<V3> n;
  std::vector<double> d;
  for (const dev::Form& f : forms) {
    n.push_back(combine(ax.recip, f.h, f.k, f.l));
    d.push_back(f.d);
  }
  return facesof(pointgroup(cls, ax), n, d);
}

// The group of the Cartesian mode's symmetry.
std::vector<M3> cartesiangroup(const std::string& symmetry)
{
  if (symmetry == "m-3m") return pointgroup(32, axesof({1, 1, 1, 90, 90, 90}));
  if (symmetry == "-1") return closure({negated(identity())});
  // The dodecahedron's m-3-5: twofold axes along x, y and z, threefold axes along the
  // cube's diagonals, fivefold axes along (0, +-1, +-phi) and their cyclic turns, and
  // the centre.
  const double phi = (1 + std::sqrt(5.0)) / 2;
  return closure({fold({0, 1, phi}, 5), fold({1, 1, 1}, 3), negated(identity())});
}

}  // namespace

M3 programturn(const V3& axis, double deg) { return turnmatrix(axis, deg * kProgramPi / 180.0); }

Axes axesof(const dev::Cell& cell)
{
  const double r = std::numbers::pi / 180.0;
  const double ca = std::cos(cell.al * r), sa = std::sin(cell.al * r), cbt = std::cos(cell.be * r),
               cg = std::cos(cell.ga * r);
  Axes ax;
  // c along z; b in the y-z plane at alpha from c; a at beta from c and gamma from b.
  ax.direct[2] = {0, 0, cell.c};
  ax.direct[1] = {0, cell.b * sa, cell.b * ca};
  const double az = cell.a * cbt, ay = cell.a * (cg - cbt * ca) / sa;
  ax.direct[0] = {std::sqrt(std::max(cell.a * cell.a - ay * ay - az * az, 0.0)), ay, az};
  const double v = dot(ax.direct[0], cross(ax.direct[1], ax.direct[2]));
  for (int i = 0; i < 3; i++) {
    const V3 w =
        cross(ax.direct[static_cast<std::size_t>((i + 1) % 3)], ax.direct[static_cast<std::size_t>((i + 2) % 3)]);
    ax.recip[static_cast<std::size_t>(i)] = {w[0] / v, w[1] / v, w[2] / v};
  }
  return ax;
}

std::vector<M3> pointgroup(int cls, const Axes& ax)
{
  const V3 a = ax.direct[0], b = ax.direct[1], c = ax.direct[2];
  const V3 ab = {a[0] + b[0], a[1] + b[1], a[2] + b[2]}, amb = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
  const V3 abc = {ab[0] + c[0], ab[1] + c[1], ab[2] + c[2]};
  const M3 centre = negated(identity());
  const M3 two_b = fold(b, 2), m_b = mirror(ax.recip[1]), two_c = fold(c, 2), m_c = mirror(ax.recip[2]);
  const M3 three_c = fold(c, 3), four_c = fold(c, 4), six_c = fold(c, 6), bar4_c = negated(fold(c, 4));
  const M3 three_d = fold(abc, 3);  // along [111]
  const M3 two_ab = fold(ab, 2);    // along [110]
  const M3 m_ab = mirror(ab);       // normal to [110]
  const M3 m_amb = mirror(amb);     // normal to [1-10]
  static const std::vector<M3> none;
  switch (cls) {
    case 1: return closure({});
    case 2: return closure({centre});
    case 3: return closure({two_b});
    case 4: return closure({m_b});
    case 5: return closure({two_b, m_b});
    case 6: return closure({m_b, two_c});
    case 7: return closure({two_b, two_c});
    case 8: return closure({centre, m_b, m_c});
    case 9: return closure({three_c});
    case 10: return closure({centre, three_c});
    case 11: return closure({two_ab, three_c});
    case 12: return closure({m_ab, three_c});
    case 13: return closure({centre, m_ab, three_c});
    case 14: return closure({four_c});
    case 15: return closure({bar4_c});
    case 16: return closure({m_c, four_c});
    case 17: return closure({two_b, four_c});
    case 18: return closure({m_b, four_c});
    case 19: return closure({two_b, bar4_c});
    case 20: return closure({two_b, m_c, four_c});
    case 21: return closure({six_c});
    case 22: return closure({m_c, three_c});
    case 23: return closure({m_c, six_c});
    case 24: return closure({two_ab, six_c});
    case 25: return closure({m_ab, six_c});
    case 26: return closure({m_ab, m_c, three_c});
    case 27: return closure({m_ab, m_c, six_c});
    case 28: return closure({three_d, two_b, two_c});
    case 29: return closure({centre, three_d, m_b, m_c});
    case 30: return closure({three_d, two_b, two_c, m_amb});
    case 31: return closure({three_d, two_b, two_c, two_ab});
    case 32: return closure({centre, three_d, m_b, m_c, m_amb});
    default: return none;
  }
}

std::vector<Plane> facesof(const std::vector<M3>& group, const std::vector<V3>& normals,
                           const std::vector<double>& distances)
{
  std::vector<Plane> out;
  for (std::size_t f = 0; f < normals.size(); f++) {
    const V3 n = unit(normals[f]);
    for (const M3& g : group) {
      const V3 m = unit(turnedby(g, n));
      if (std::none_of(out.begin(), out.end(), [&](const Plane& p) { return near(p.n, m, 1e-9); }))
        out.push_back({m, distances[f]});
    }
  }
  return out;
}

OracleCrystals oraclecrystals(const SweepCase& c)
{
  OracleCrystals out;
  // The main crystal and its axes (the unit axes in the Cartesian mode).
  Axes ax = c.system == 7 ? axesof({1, 1, 1, 90, 90, 90}) : axesof(c.cell);
  std::vector<Plane> crystal;
  if (c.system == 7) {
    std::vector<V3> n;
    std::vector<double> d;
    for (const auto& f : c.cartforms) {
      n.push_back({f[0], f[1], f[2]});
      d.push_back(f[3]);
    }
    crystal = facesof(cartesiangroup(c.symmetry), n, d);
  } else {
    crystal = standardfaces(c.cls, c.cell, c.forms);
  }
  if (crystal.empty()) {
    out.fault = "no faces for class " + std::to_string(c.cls);
    return out;
  }

  if (!c.guests.empty()) {
    // The host in its frame; each guest placed in turn, every crystal placed so far
    // turned along with the host.
    std::vector<std::vector<Plane>> xtl = {crystal};
    std::vector<Axes> axes = {ax};
    for (const SweepGuest& g : c.guests) {
      const Axes gx = axesof(g.cell);
      std::vector<Plane> guest = standardfaces(g.cls, g.cell, g.forms);
      const V3 gface = unit(fromindices(gx.recip, g.guestface.data()));
      const V3 gdir = unit(fromindices(gx.direct, g.guestdir.data()));
      const std::size_t nface = guest.size();
      if (g.type == 1) guest.push_back({gface, g.dist});
      // The host face's distance: the form whose face it is.
      double hostd = 0;
      for (const dev::Form& f : c.forms)
        if (f.h == g.hostface[0] && f.k == g.hostface[1] && f.l == g.hostface[2]) hostd = f.d;
      auto turnall = [&](const M3& m, std::size_t upto) {
        for (std::size_t x = 0; x < upto; x++) {
          for (Plane& p : xtl[x]) p = turned(m, p);
          for (V3& v : axes[x].direct) v = turnedby(m, v);
          for (V3& v : axes[x].recip) v = turnedby(m, v);
        }
      };
      const M3 host = alignment(unit(fromindices(axes[0].recip, g.hostface.data())),
                                unit(fromindices(axes[0].direct, g.hostdir.data())));
      turnall(host, xtl.size());
      const M3 turn = product(programturn({0, 0, 1}, 180.0), alignment(gface, gdir));
      for (Plane& p : guest) p = turned(turn, p);
      Axes turnedaxes = gx;
      for (V3& v : turnedaxes.direct) v = turnedby(turn, v);
      for (V3& v : turnedaxes.recip) v = turnedby(turn, v);
      // Onto the host face: a contact guest by how far it reaches towards the host (its
      // contact distance, or less where the contact plane misses it).
      double s = g.dist;
      if (g.type == 1) {
        double depth = -HUGE_VAL;
        for (const Point& v : cornersof(solidof(guest), 1e-12)) depth = std::max(depth, -v[1]);
        if (!(depth > -HUGE_VAL && depth < g.dist - kOracleStrict)) depth = g.dist;
        s = depth + hostd + kOracleContactGap;
      }
      for (Plane& p : guest) p.d += s * p.n[1];
      xtl.push_back(guest);
      axes.push_back(turnedaxes);
      out.nplane.push_back(static_cast<int>(guest.size() - nface));
      // Back into the host's frame: its (100) to +y and [001] to +z, then a quarter
      // turn back about z.
      const int face[3] = {1, 0, 0}, dir[3] = {0, 0, 1};
      const M3 back = product(programturn({0, 0, 1}, -90.0), alignment(unit(fromindices(axes[0].recip, face)),
                                                                       unit(fromindices(axes[0].direct, dir))));
      turnall(back, xtl.size());
    }
    out.solids = xtl;
    out.nplane.insert(out.nplane.begin(), 0);
    for (std::size_t x = 0; x < xtl.size(); x++) out.uncut.push_back({xtl[x].begin(), xtl[x].end() - out.nplane[x]});
    return out;
  }

  // A twin. The composition planes with a normal.
  auto lawdir = [&](const dev::Law& l, std::size_t t) {
    if (c.system == 7) return c.lawcart[t];
    return fromindices(l.kind == 2 ? ax.direct : ax.recip, l.i);
  };
  std::vector<V3> n;
  for (std::size_t p = 0; p < c.planes.size(); p++) {
    const SweepPlane& q = c.planes[p];
    V3 v = c.system == 7 ? q.cart : fromindices(ax.recip, q.hkl.data());
    if (q.kind == 2) {
      const V3 t = lawdir(c.laws.back(), c.laws.size() - 1);
      v = cross(t, cross(t, v));
    }
    // The program takes a normal shorter than its eps (1e-6) for none.
    if (length(v) > 1e-6)
      n.push_back(unit(v));
    else
      out.leftout.push_back("Composition plane " + std::to_string(p + 1) + " ");
  }
  const int ncp = static_cast<int>(n.size());
  std::vector<Plane> main = crystal;
  for (const V3& v : n) main.push_back({v, 0.0});
  out.solids.push_back(main);
  out.uncut.push_back(crystal);
  out.nplane.push_back(ncp);
  std::vector<M3> m;
  const double size = [&] {
    double s = 1e-3;
    for (const Plane& p : crystal) s = std::max(s, std::fabs(p.d));
    return s;
  }();
  int made = 0;
  for (std::size_t t = 0; t < c.laws.size(); t++) {
    const dev::Law& l = c.laws[t];
    M3 mt = programturn(lawdir(l, t), l.angle);
    if (l.kind == 1) mt = negated(mt);
    if (l.parent) mt = product(m[static_cast<std::size_t>(l.parent - 1)], mt);
    m.push_back(mt);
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
        if (ncp == 1 || (std::fabs(v[0] - w[0]) <= kOracleSameTurn && std::fabs(v[1] - w[1]) <= kOracleSameTurn &&
                         std::fabs(v[2] - w[2]) <= kOracleSameTurn)) {
          v = {-w[0], -w[1], -w[2]};
          far = true;
        }
      }
      if (!far || !conesapart(n, q)) {
        out.leftout.push_back("Twin law " + std::to_string(t + 1) + " ");
        continue;
      }
    }
    const double s = c.mode != 0 && c.scalex > 0 ? 1.0 - static_cast<double>(made + 1) * c.scalex : 1.0;
    std::vector<Plane> whole;
    for (const Plane& p : crystal) whole.push_back({turnedby(mt, p.n), s * p.d});
    std::vector<Plane> cut = whole;
    for (const V3& v : q) cut.push_back({v, 0.0});
    // Wedges of several planes may leave nothing of the turned crystal.
    if (volume(solidof(cut)) <= 1e-9 * size * size * size) {
      out.leftout.push_back("Twin law " + std::to_string(t + 1) + " ");
      continue;
    }
    made++;
    out.solids.push_back(cut);
    out.uncut.push_back(whole);
    out.nplane.push_back(ncp);
  }
  return out;
}

}  // namespace vx::test
