#include "support/crossings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "core/crystal_block.h"
#include "support/sweep_tolerances.h"

namespace vx::test {

namespace {

constexpr double kOn = 1e-6;                     // a point on a plane, or inside a crystal
constexpr double kSamePlane = kOracleSamePlane;  // two faces lie in one plane: normals and distances within
constexpr double kStrict = kOracleStrict;        // a point strictly inside a crystal: beyond all its planes by more
constexpr double kShortest = 1e-6;               // a shorter piece of a line is none
constexpr double kThrough = 1e-9;                // a plane through an end the planes give (their rounding)
constexpr double kNearEnd = 1e-4;   // the farthest a corner may lie from the end of a crossing it stands for
constexpr double kSlantEnd = 1e-3;  // the same where the planes of the end meet at a slant
constexpr double kAlong = 1e-3;     // a line runs along a plane: the sine of their angle at most

double side(const Plane& q, const Point& x) { return q.n[0] * x[0] + q.n[1] * x[1] + q.n[2] * x[2] - q.d; }

Point along(const Point& p, const Point& u, double t) { return {p[0] + t * u[0], p[1] + t * u[1], p[2] + t * u[2]}; }

// The faces of each crystal 1..nxtl (index x - 1).
std::vector<std::vector<int>> crystals(const FacePlanes& planes)
{
  std::vector<std::vector<int>> out(static_cast<size_t>(std::max(cb.nxtl, 1)));
  for (int f = 1; f <= static_cast<int>(planes.size()); f++) {
    const int x = cb.facextl(f);
    if (x >= 1 && x <= cb.nxtl) out[static_cast<size_t>(x - 1)].push_back(f);
  }
  return out;
}

bool strictlyinside(const FacePlanes& planes, const std::vector<int>& faces, const Point& x)
{
  if (faces.empty()) return false;
  for (int f : faces)
    if (!(side(planes[static_cast<size_t>(f - 1)], x) < -kStrict)) return false;
  return true;
}

// The largest distance of x outside the planes of the faces.
double beyond(const FacePlanes& planes, const std::vector<int>& faces, const Point& x)
{
  double m = -HUGE_VAL;
  for (int f : faces) m = std::max(m, side(planes[static_cast<size_t>(f - 1)], x));
  return m;
}

// A piece of a line from t0 to t1, and the faces whose planes end it there (0 none).
struct Span {
  double t0, t1;
  int h0 = 0, h1 = 0;
};

// The part of the line p + t u strictly inside the crystal of the faces, (lo, hi), and
// the part inside it, [a, b], between the planes of faces fa and fb; false when no part
// lies strictly inside.
bool within(const FacePlanes& planes, const std::vector<int>& faces, const Point& p, const Point& u, double strict,
            double& lo, double& hi, double& a, double& b, int& fa, int& fb)
{
  lo = a = -HUGE_VAL;
  hi = b = HUGE_VAL;
  fa = fb = 0;
  if (faces.empty()) return false;
  for (int f : faces) {
    const Plane& q = planes[static_cast<size_t>(f - 1)];
    const double s = side(q, p), rate = q.n[0] * u[0] + q.n[1] * u[1] + q.n[2] * u[2];
    if (std::fabs(rate) < 1e-15) {
      if (!(s < -strict)) return false;
      continue;
    }
    if (rate > 0) {
      hi = std::min(hi, (-strict - s) / rate);
      if (-s / rate < b) {
        b = -s / rate;
        fb = f;
      }
    } else {
      lo = std::max(lo, (-strict - s) / rate);
      if (-s / rate > a) {
        a = -s / rate;
        fa = f;
      }
    }
  }
  return lo < hi;
}

// The touch distance of the cut: kOracleTouch of the largest face distance, at least 1.
double touchof(const FacePlanes& planes)
{
  double touch = kOracleTouch;
  for (const Plane& g : planes) touch = std::max(touch, kOracleTouch * std::fabs(g.d));
  return touch;
}

// The crossings of expectedCrossings, of pieces longer than shortest. A piece lies
// strictly inside a further crystal beyond all its planes by more than kStrict, and
// by kStrict plus (deeper > 0) or less (deeper < 0) the rounding of the planes at the
// piece's ends: the program's planes, turned as the oracle's to their rounding, put a
// point of the piece that much deeper or less deep, so that a piece inside by kStrict
// within that rounding may be cut away or kept. Likewise an end of a piece within the
// touch distance of a further face's plane, or just beyond it, by less than the
// rounding there (below) is none of its points (deeper > 0) or one (deeper < 0).
std::vector<Crossing> crossingsOver(const FacePlanes& planes, double shortest, double known, int deeper = 0)
{
  const std::vector<std::vector<int>> byxtl = crystals(planes);
  const int nface = static_cast<int>(planes.size());
  const double touch = touchof(planes);
  // Faces of one crystal in one plane, looking the same way (normals and distances
  // within kSamePlane), are one face of it: a guest's own face in its contact plane,
  // which the cut keeps as the guest's foot. The first of them stands for all, and none
  // is a further face to a line on another.
  // Asked for every face against every pair, so worked out once for every two faces.
  std::vector<int> xtlof(static_cast<size_t>(nface) + 1, 0);
  for (int f = 1; f <= nface; f++) xtlof[static_cast<size_t>(f)] = cb.facextl(f);
  auto pair = [&](int f, int g) {
    return static_cast<size_t>(f) * static_cast<size_t>(nface + 1) + static_cast<size_t>(g);
  };
  std::vector<char> sameface(pair(nface + 1, 0), 0);
  for (int f = 1; f <= nface; f++)
    for (int g = 1; g <= nface; g++) {
      const Plane& p = planes[static_cast<size_t>(f - 1)];
      const Plane& q = planes[static_cast<size_t>(g - 1)];
      sameface[pair(f, g)] = xtlof[static_cast<size_t>(f)] == xtlof[static_cast<size_t>(g)] &&
                             std::fabs(p.d - q.d) <= kSamePlane && std::fabs(p.n[0] - q.n[0]) <= kSamePlane &&
                             std::fabs(p.n[1] - q.n[1]) <= kSamePlane && std::fabs(p.n[2] - q.n[2]) <= kSamePlane;
    }
  auto oneface = [&](int f, int g) { return sameface[pair(f, g)] != 0; };
  std::vector<char> standsin(static_cast<size_t>(nface) + 1, 0);  // a later face of one plane with an earlier
  for (int f = 1; f <= nface; f++)
    for (int g = 1; g < f && !standsin[static_cast<size_t>(f)]; g++) standsin[static_cast<size_t>(f)] = oneface(f, g);
  std::vector<Crossing> out;
  for (int a = 1; a <= nface; a++)
    for (int b = a + 1; b <= nface; b++) {
      const int xa = xtlof[static_cast<size_t>(a)], xb = xtlof[static_cast<size_t>(b)];
      if (xa == xb || xa < 1 || xb < 1 || xa > cb.nxtl || xb > cb.nxtl) continue;
      if (standsin[static_cast<size_t>(a)] || standsin[static_cast<size_t>(b)]) continue;
      const Plane& pa = planes[static_cast<size_t>(a - 1)];
      const Plane& pb = planes[static_cast<size_t>(b - 1)];
      const Point& na = pa.n;
      const Point& nb = pb.n;
      const Point u{na[1] * nb[2] - na[2] * nb[1], na[2] * nb[0] - na[0] * nb[2], na[0] * nb[1] - na[1] * nb[0]};
      const double lu2 = u[0] * u[0] + u[1] * u[1] + u[2] * u[2];
      if (lu2 < 1e-12) continue;
      const double lu = std::sqrt(lu2);
      // The point of the line nearest the origin.
      const Point bu{nb[1] * u[2] - nb[2] * u[1], nb[2] * u[0] - nb[0] * u[2], nb[0] * u[1] - nb[1] * u[0]};
      const Point ua{u[1] * na[2] - u[2] * na[1], u[2] * na[0] - u[0] * na[2], u[0] * na[1] - u[1] * na[0]};
      Point p0;
      for (int k = 0; k < 3; k++) p0[k] = (pa.d * bu[k] + pb.d * ua[k]) / lu2;
      // In both crystals.
      double t0 = -1e9, t1 = 1e9;
      int h0 = 0, h1 = 0;
      bool empty = false;
      for (int x : {xa, xb})
        for (int f : byxtl[static_cast<size_t>(x - 1)]) {
          if (f == a || f == b || empty || oneface(f, x == xa ? a : b)) continue;
          const Plane& q = planes[static_cast<size_t>(f - 1)];
          const double s = q.n[0] * u[0] + q.n[1] * u[1] + q.n[2] * u[2];
          const double r = -side(q, p0);
          if (std::fabs(s) < 1e-12) {
            empty = r < -1e-9;
          } else if (s > 0) {
            if (r / s < t1) {
              t1 = r / s;
              h1 = f;
            }
          } else if (r / s > t0) {
            t0 = r / s;
            h0 = f;
          }
        }
      if (empty || (t1 - t0) * lu <= shortest) continue;
      // Less what lies strictly inside a further crystal.
      double reach = 1.0;
      for (double t : {t0, t1}) {
        const Point x = along(p0, u, t);
        reach = std::max(reach, std::sqrt(x[0] * x[0] + x[1] * x[1] + x[2] * x[2]));
      }
      const double strict = kStrict + deeper * known * reach;
      std::vector<Span> pieces{{t0, t1, h0, h1}};
      for (int x = 1; x <= cb.nxtl; x++) {
        if (x == xa || x == xb) continue;
        double lo, hi, ca, cb2;
        int fa, fb;
        if (!within(planes, byxtl[static_cast<size_t>(x - 1)], p0, u, strict, lo, hi, ca, cb2, fa, fb)) continue;
        std::vector<Span> rest;
        for (const Span& s : pieces) {
          if (!(lo < s.t1 && hi > s.t0)) {
            rest.push_back(s);
            continue;
          }
          if ((ca - s.t0) * lu > shortest) rest.push_back({s.t0, ca, s.h0, fa});
          if ((s.t1 - cb2) * lu > shortest) rest.push_back({cb2, s.t1, fb, s.h1});
        }
        pieces = std::move(rest);
      }
      // A piece on a further face of either crystal is none: one along the face, which
      // runs along an edge of that crystal or across one of its faces (faces of two
      // crystals in one plane, turned by a law, agree to their rounding): the face's
      // plane holds the line within the rounding, and the line runs along the
      // plane; and one whose two ends lie within the touch distance of the face's
      // plane, which the engine takes for points of the plane (a piece that short,
      // where it crosses the face, is a point of the face to it). A short piece that
      // merely ends at a face it crosses has its middle within kOn of that face too,
      // and is a crossing. One along a face whose plane holds the line within kOn only
      // is loose: the faces of individuals a little apart in size stand that far apart,
      // and the program may take the two planes for one.
      // The program's end of a piece is where its planes of a, b and the face h that
      // ends it meet, each within the rounding of the oracle's: n(g) = ca n(a) + cb n(b)
      // + ch n(h) puts it off the plane of a further face g by the oracle's end's
      // distance within (|ca| + |cb| + |ch| + 1) roundings (g's own the 1), at most
      // kOn. An end within that band of the touch distance may be a point of g to the
      // program or not: deeper > 0 takes it for none, deeper < 0 for one.
      auto band = [&](const Point& e, int h, int f) {
        if (h < 1 || h > nface || h == f) return 0.0;
        const Point& nh = planes[static_cast<size_t>(h - 1)].n;
        const Point& ng = planes[static_cast<size_t>(f - 1)].n;
        auto det = [](const Point& x, const Point& y, const Point& z) {
          return x[0] * (y[1] * z[2] - y[2] * z[1]) - x[1] * (y[0] * z[2] - y[2] * z[0]) +
                 x[2] * (y[0] * z[1] - y[1] * z[0]);
        };
        const double d = det(na, nb, nh);
        if (!(std::fabs(d) > 1e-12)) return kOn;
        const double sum = std::fabs(det(ng, nb, nh)) + std::fabs(det(na, ng, nh)) + std::fabs(det(na, nb, ng));
        const double shift = known * std::max(1.0, std::sqrt(e[0] * e[0] + e[1] * e[1] + e[2] * e[2]));
        return std::min(kOn, shift * (1 + sum / std::fabs(d)));
      };
      for (const Span& s : pieces) {
        const Point p = along(p0, u, s.t0), q = along(p0, u, s.t1), mid = along(p0, u, (s.t0 + s.t1) / 2);
        const double shift = known * std::max(1.0, std::sqrt(mid[0] * mid[0] + mid[1] * mid[1] + mid[2] * mid[2]));
        bool onother = false, loose = false;
        for (int x : {xa, xb})
          for (int f : byxtl[static_cast<size_t>(x - 1)]) {
            if (f == a || f == b || oneface(f, x == xa ? a : b)) continue;
            const Plane& g = planes[static_cast<size_t>(f - 1)];
            const bool runs = std::fabs(g.n[0] * u[0] + g.n[1] * u[1] + g.n[2] * u[2]) <= kAlong * lu;
            const bool touches =
                side(g, p) > -(touch - deeper * band(p, s.h0, f)) && side(g, q) > -(touch - deeper * band(q, s.h1, f));
            // A face of one crystal in the plane of the other's face (normals and
            // distances within kSamePlane, the program's own test of one plane) makes
            // the line that crystal's own edge.
            const Plane& other = planes[static_cast<size_t>((x == xa ? b : a) - 1)];
            const bool oneplane =
                std::fabs(g.d - other.d) <= kSamePlane && std::fabs(g.n[0] - other.n[0]) <= kSamePlane &&
                std::fabs(g.n[1] - other.n[1]) <= kSamePlane && std::fabs(g.n[2] - other.n[2]) <= kSamePlane;
            if ((runs && side(g, mid) > -shift) || touches || oneplane) onother = true;
            if (runs && side(g, mid) > -kOn) loose = true;
          }
        if (!onother) out.push_back({a, b, p, q, loose, s.h0, s.h1});
      }
    }
  return out;
}

// Whether the program may take the two planes of crossing s and the two that end it
// for planes through one corner: where three of them meet, within kNearEnd of both its
// ends in each coordinate, the fourth passes within tol (plus known per unit of the
// point's distance from the centre).
bool onecorner(const FacePlanes& planes, const Crossing& s, double tol, double known)
{
  const int f[4] = {s.a, s.b, s.h0, s.h1};
  const int nface = static_cast<int>(planes.size());
  for (int g : f)
    if (g < 1 || g > nface) return false;
  auto plane = [&](int i) -> const Plane& { return planes[static_cast<size_t>(f[i] - 1)]; };
  auto det = [](const Point& u, const Point& v, const Point& w) {
    return u[0] * (v[1] * w[2] - v[2] * w[1]) - u[1] * (v[0] * w[2] - v[2] * w[0]) + u[2] * (v[0] * w[1] - v[1] * w[0]);
  };
  for (int out = 0; out < 4; out++) {
    int r[3], k = 0;
    for (int j = 0; j < 4; j++)
      if (j != out) r[k++] = j;
    const Plane &p0 = plane(r[0]), &p1 = plane(r[1]), &p2 = plane(r[2]);
    const double d = det(p0.n, p1.n, p2.n);
    if (!(std::fabs(d) > 1e-12)) continue;
    // Cramer's rule: the normals are the rows, so coordinate c takes the distances in
    // place of entry c of each.
    Point x;
    for (size_t c = 0; c < 3; c++) {
      Point m0 = p0.n, m1 = p1.n, m2 = p2.n;
      m0[c] = p0.d;
      m1[c] = p1.d;
      m2[c] = p2.d;
      x[c] = det(m0, m1, m2) / d;
    }
    const double shift = known * std::max(1.0, std::sqrt(x[0] * x[0] + x[1] * x[1] + x[2] * x[2]));
    if (std::fabs(side(plane(out), x)) <= tol + shift && near(x, s.p, kNearEnd) && near(x, s.q, kNearEnd)) return true;
  }
  return false;
}

}  // namespace

std::vector<Crossing> expectedCrossings(const FacePlanes& planes, double known)
{
  std::vector<Crossing> out = crossingsOver(planes, kShortest, known);
  out.erase(std::remove_if(out.begin(), out.end(), [](const Crossing& s) { return s.loose; }), out.end());
  return out;
}

std::vector<std::string> crossingFaults(const FacePlanes& planes, size_t max, double known)
{
  std::vector<std::string> out;
  auto fault = [&](const char* fmt, auto... v) {
    if (out.size() >= max) return;
    char text[200];
    std::snprintf(text, sizeof text, fmt, v...);
    out.emplace_back(text);
  };
  const std::vector<std::vector<int>> byxtl = crystals(planes);
  const int nface = static_cast<int>(planes.size());
  auto plane = [&](int f) -> const Plane& { return planes[static_cast<size_t>(f - 1)]; };
  // A point of the whole crystal's surface on the faces given.
  auto onsurface = [&](const Point& x, const std::vector<int>& faces, const char* what, int i) {
    for (int f : faces) {
      if (f < 1 || f > nface) {
        fault("%s %d names face %d, which has no plane", what, i, f);
        continue;
      }
      const double off = side(plane(f), x);
      if (std::fabs(off) > kOn) fault("%s %d lies %.3g off its face %d", what, i, off, f);
      const int x0 = cb.facextl(f);
      const double out = beyond(planes, byxtl[static_cast<size_t>(x0 - 1)], x);
      if (out > kOn) fault("%s %d lies %.3g outside crystal %d, whose face %d it names", what, i, out, x0, f);
    }
    for (int x0 = 1; x0 <= cb.nxtl; x0++)
      if (strictlyinside(planes, byxtl[static_cast<size_t>(x0 - 1)], x))
        fault("%s %d lies inside crystal %d, %.3g beyond its nearest face", what, i, x0,
              -beyond(planes, byxtl[static_cast<size_t>(x0 - 1)], x));
  };
  // An individual's own corner lies on the faces it names, its own and any of another
  // crystal. It is the main crystal's corner turned by the program's law, on the
  // program's planes: those lie off the planes given by up to known per unit of its
  // distance from the centre (beyond kOn where the corners of a long crystal lie far
  // out).
  for (int c = 1; c <= std::min(cb.ncornind, cb.ncorn); c++) {
    const Point x = corner(c);
    const double on = kOn + known * std::sqrt(x[0] * x[0] + x[1] * x[1] + x[2] * x[2]);
    for (int s = 1; s <= cb.cornnf(c); s++) {
      const int f = cb.cornface(s, c);
      if (f < 1 || f > nface) continue;
      const double off = side(plane(f), x);
      if (std::fabs(off) > on) fault("corner %d lies %.3g off its face %d", c, off, f);
    }
  }
  for (int c = cb.ncornind + 1; c <= cb.ncorn; c++) {
    std::vector<int> faces;
    for (int s = 1; s <= cb.cornnf(c); s++) faces.push_back(cb.cornface(s, c));
    onsurface(corner(c), faces, "corner", c);
  }
  for (int e = cb.nxedge + 1; e <= cb.nedge; e++) {
    const Point p = corner(cb.edgecf(1, e)), q = corner(cb.edgecf(2, e));
    const Point d{q[0] - p[0], q[1] - p[1], q[2] - p[2]};
    for (double t : {0.0, 0.25, 0.5, 0.75, 1.0})
      onsurface(along(p, d, t), {cb.edgecf(3, e), cb.edgecf(4, e)}, "edge", e);
  }
  // Each expected crossing is one edge from end to end; no edge is left over. Faces of
  // two crystals in one plane, looking the same way, are one face to an edge on them:
  // each face stands for the first face in its plane (first). Planes that agree within
  // known are one plane; those that agree within kOn only may
  // be one plane or two (individuals a little apart in size), and stand for the first
  // such face in nearplane only: the crossings on each are expected apart, an edge on
  // either face may stand for one of them, and one may stand for both.
  auto firstin = [&](double dist, bool perunit, double normal) {
    std::vector<int> first(static_cast<size_t>(nface) + 1);
    for (int f = 1; f <= nface; f++) {
      first[static_cast<size_t>(f)] = f;
      const Plane& p = plane(f);
      const double d = perunit ? dist * std::max(1.0, std::fabs(p.d)) : dist;
      for (int g = 1; g < f; g++) {
        const Plane& q = plane(g);
        if (std::fabs(p.d - q.d) <= d && std::fabs(p.n[0] - q.n[0]) <= normal && std::fabs(p.n[1] - q.n[1]) <= normal &&
            std::fabs(p.n[2] - q.n[2]) <= normal) {
          first[static_cast<size_t>(f)] = g;
          break;
        }
      }
    }
    return first;
  };
  const std::vector<int> first = firstin(known, true, known);
  const std::vector<int> nearplane = firstin(kOn, false, kOn);
  auto same = [&](int e, const Crossing& s) {
    auto rep = [&](int f) { return f >= 1 && f <= nface ? nearplane[static_cast<size_t>(f)] : f; };
    const int fa = rep(cb.edgecf(3, e)), fb = rep(cb.edgecf(4, e)), a = rep(s.a), b = rep(s.b);
    return (fa == a && fb == b) || (fa == b && fb == a);
  };
  std::vector<Crossing> want;
  const double touch = touchof(planes);
  for (const Crossing& s : crossingsOver(planes, touch, known)) {
    bool again = false;
    for (const Crossing& w : want)
      again = again ||
              (first[static_cast<size_t>(w.a)] == first[static_cast<size_t>(s.a)] &&
               first[static_cast<size_t>(w.b)] == first[static_cast<size_t>(s.b)] && near(w.p, s.p) && near(w.q, s.q));
    if (!again) want.push_back(s);
  }
  // Faces of two individuals in one plane cross the faces of a third in pieces of one
  // line that overlap: of the crossing faces a, b and c, b' in the same two planes,
  // pieces [P, Q] and [P, R] with Q between P and R. Along the overlap the same two
  // planes cross, and one edge on them runs there. A piece that lies within the others
  // on faces in its two planes (shortest first, within kNearEnd) is no edge of its own:
  // an edge from end to end of it is allowed, not asked for.
  // A piece inside a further crystal by kStrict within known of it may be
  // cut away or kept by the program (crossingsOver), and so may a piece with an end
  // within that shift of the touch distance of a further face: one the check keeps but
  // would cut with a little less depth (or take for a point of the face), and one it
  // cuts but would keep with a little more, allow an edge and ask for none.
  auto sameline = [&](const Crossing& s, const Crossing& w) {
    return first[static_cast<size_t>(w.a)] == first[static_cast<size_t>(s.a)] &&
           first[static_cast<size_t>(w.b)] == first[static_cast<size_t>(s.b)] &&
           ((near(w.p, s.p) && near(w.q, s.q)) || (near(w.p, s.q) && near(w.q, s.p)));
  };
  std::vector<char> loose(want.size(), 1);
  for (const Crossing& s : crossingsOver(planes, touch, known, -1))
    for (size_t i = 0; i < want.size(); i++)
      if (sameline(want[i], s) && !want[i].loose) loose[i] = 0;
  for (const Crossing& s : crossingsOver(planes, touch, known, 1))
    if (std::none_of(want.begin(), want.end(), [&](const Crossing& w) { return sameline(s, w); })) {
      want.push_back(s);
      loose.push_back(1);
    }
  auto pairof = [&](const Crossing& s) {
    const int a = nearplane[static_cast<size_t>(s.a)], b = nearplane[static_cast<size_t>(s.b)];
    return std::make_pair(std::min(a, b), std::max(a, b));
  };
  auto length = [](const Crossing& s) {
    const Point d{s.q[0] - s.p[0], s.q[1] - s.p[1], s.q[2] - s.p[2]};
    return std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  };
  std::vector<size_t> byLength(want.size());
  for (size_t i = 0; i < want.size(); i++) byLength[i] = i;
  std::stable_sort(byLength.begin(), byLength.end(),
                   [&](size_t i, size_t j) { return length(want[i]) < length(want[j]); });
  // A piece shorter than kShortest but longer than the touch distance joins two corners
  // that the engine keeps apart (it takes corners within that distance for one point),
  // so an edge may run there; the check knows its ends no closer, and asks for none.
  std::vector<char> optional(want.size(), 0);
  // A piece whose two planes and the two that end it meet in one corner to the
  // program is that corner: it solves its corners where three planes meet, a corner
  // carries every plane within the touch distance, and a point solved within kMerge
  // (kNearEnd) of a corner that lies that near its three planes joins it. So where
  // three of the four meet within kNearEnd of both ends and the fourth passes within
  // the touch distance (and the shift of the turns), the piece's two ends may be one
  // corner. A plane that runs into the line at a slant stretches the little it misses
  // the point by: 3e-8 at 0.015 leaves ends 2e-6 apart. The check asks for no edge
  // there and allows one.
  for (size_t i = 0; i < want.size(); i++)
    optional[i] = length(want[i]) < kShortest || loose[i] || onecorner(planes, want[i], touch, known);
  for (size_t i : byLength) {
    if (optional[i]) continue;
    const Crossing& s = want[i];
    const double len = length(s);
    if (!(len > 0)) continue;
    const Point u{(s.q[0] - s.p[0]) / len, (s.q[1] - s.p[1]) / len, (s.q[2] - s.p[2]) / len};
    auto at = [&](const Point& x) { return (x[0] - s.p[0]) * u[0] + (x[1] - s.p[1]) * u[1] + (x[2] - s.p[2]) * u[2]; };
    std::vector<std::pair<double, double>> spans;
    for (size_t j = 0; j < want.size(); j++)
      if (j != i && !optional[j] && pairof(want[j]) == pairof(s)) {
        const double t0 = at(want[j].p), t1 = at(want[j].q);
        spans.push_back({std::min(t0, t1), std::max(t0, t1)});
      }
    std::sort(spans.begin(), spans.end());
    double reach = 0;  // [0, reach] covered
    for (const auto& [t0, t1] : spans)
      if (t0 <= reach + kNearEnd) reach = std::max(reach, t1);
    optional[i] = !spans.empty() && reach >= len - kNearEnd;
  }
  // An end of a crossing is where the two planes of its faces meet a third. The program
  // puts a corner within the touch distance of each of its planes (it takes a point that
  // close for a point of the plane), which moves a point where three planes meet at a
  // slant (a line that runs into a plane at a small angle, faces of two individuals
  // nearly parallel) by as much as moving each plane by the touch distance moves it:
  // t (|nb x ng| + |ng x na| + |na x nb|) / |det(na, nb, ng)|, some 1e-6 to 2e-4 apart in
  // the coordinates. So a corner x is the end w of crossing s when it lies within kOn of
  // w in each coordinate, or within kNearEnd of w, within kOn of the two planes of s, and
  // within known (per unit of the distance from the centre) of a third plane through w;
  // or, where the three meet at a slant, within the touch distance of each of the three
  // planes (or of one of faces of other crystals in its near plane, below) and no
  // farther from w than that moves it (kSlantEnd at most).
  auto on = [&](int f, const Point& y, double tol) {
    const Plane& q = plane(f);
    return std::fabs(side(q, y)) <= tol * std::sqrt(q.n[0] * q.n[0] + q.n[1] * q.n[1] + q.n[2] * q.n[2]);
  };
  auto shiftat = [known](const Point& w) {
    return known * std::max(1.0, std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]));
  };
  auto closeto = [](const Point& x, const Point& w, double r) {
    const Point d{x[0] - w[0], x[1] - w[1], x[2] - w[2]};
    return std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]) <= r;
  };
  auto length3 = [](const Point& a, const Point& b) {
    const Point c{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    return std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
  };
  // The plane of the faces in f's near plane (nearplane) nearest x: how far x lies off
  // it, and how far it lies from w (0 for f's own plane).
  auto nearest = [&](int f, const Point& x, const Point& w, double& off, double& gap) {
    off = HUGE_VAL;
    gap = 0;
    for (int g = 1; g <= nface; g++) {
      if (nearplane[static_cast<size_t>(g)] != nearplane[static_cast<size_t>(f)]) continue;
      const double o = std::fabs(side(plane(g), x));
      if (o < off) {
        off = o;
        gap = std::fabs(side(plane(g), w));
      }
    }
  };
  auto atend = [&](const Point& x, const Point& w, const Crossing& s) {
    if (near(x, w)) return true;
    const double shift = shiftat(w), slant = touch + shift;
    if (!closeto(x, w, kSlantEnd)) return false;
    const Point& na = plane(s.a).n;
    const Point& nb = plane(s.b).n;
    double offa, gapa, offb, gapb;
    nearest(s.a, x, w, offa, gapa);
    nearest(s.b, x, w, offb, gapb);
    for (int g = 1; g <= nface; g++) {
      if (nearplane[static_cast<size_t>(g)] == nearplane[static_cast<size_t>(s.a)] ||
          nearplane[static_cast<size_t>(g)] == nearplane[static_cast<size_t>(s.b)] || !on(g, w, kThrough))
        continue;
      if (closeto(x, w, kNearEnd) && on(s.a, x, kOn) && on(s.b, x, kOn) && on(g, x, shift)) return true;
      // At a slant: x on the three planes, or on faces in their near planes (faces of
      // individuals a little apart in size, which the program may take for one plane),
      // within the touch distance, and as near w as moving the planes by that distance
      // and the gap between near planes moves their point.
      double offg, gapg;
      nearest(g, x, w, offg, gapg);
      if (std::max({offa, offb, offg}) > slant) continue;
      const Point& ng = plane(g).n;
      const double det = na[0] * (nb[1] * ng[2] - nb[2] * ng[1]) - na[1] * (nb[0] * ng[2] - nb[2] * ng[0]) +
                         na[2] * (nb[0] * ng[1] - nb[1] * ng[0]);
      if (!(std::fabs(det) > 1e-12)) continue;
      const double moves = (slant + std::max({gapa, gapb, gapg})) *
                           (length3(nb, ng) + length3(ng, na) + length3(na, nb)) / std::fabs(det);
      if (closeto(x, w, moves)) return true;
    }
    return false;
  };
  // Each edge counts for one crossing, the nearest of those it stands for (the
  // crossings of faces in nearly one plane lie within kNearEnd of each other); where a
  // crossing asked for is left without an edge, an edge that stands for it and counts
  // for a crossing not asked for, or one counted twice, counts for it instead.
  const int nx = std::max(cb.nedge - cb.nxedge, 0);
  std::vector<char> matched(static_cast<size_t>(nx), 0);
  std::vector<std::vector<size_t>> standsfor(static_cast<size_t>(nx));
  std::vector<size_t> countsfor(static_cast<size_t>(nx), want.size());
  std::vector<int> found(want.size(), 0);
  for (int e = cb.nxedge + 1; e <= cb.nedge; e++) {
    const size_t k = static_cast<size_t>(e - cb.nxedge - 1);
    const Point p = corner(cb.edgecf(1, e)), q = corner(cb.edgecf(2, e));
    auto apart = [&](const Crossing& s) {
      auto d = [](const Point& x, const Point& y) {
        return std::sqrt((x[0] - y[0]) * (x[0] - y[0]) + (x[1] - y[1]) * (x[1] - y[1]) + (x[2] - y[2]) * (x[2] - y[2]));
      };
      return std::min(d(p, s.p) + d(q, s.q), d(p, s.q) + d(q, s.p));
    };
    for (size_t i = 0; i < want.size(); i++) {
      const Crossing& s = want[i];
      if (!same(e, s) || !((atend(p, s.p, s) && atend(q, s.q, s)) || (atend(p, s.q, s) && atend(q, s.p, s)))) continue;
      standsfor[k].push_back(i);
      if (countsfor[k] == want.size() || apart(s) < apart(want[countsfor[k]])) countsfor[k] = i;
    }
    matched[k] = !standsfor[k].empty();
    if (matched[k]) found[countsfor[k]]++;
  }
  for (size_t i = 0; i < want.size(); i++)
    for (size_t k = 0; k < standsfor.size() && found[i] == 0 && !optional[i]; k++) {
      const size_t j = countsfor[k];
      if (j == want.size() || (!optional[j] && found[j] < 2)) continue;
      if (std::find(standsfor[k].begin(), standsfor[k].end(), i) == standsfor[k].end()) continue;
      found[j]--;
      found[i]++;
      countsfor[k] = i;
    }
  for (size_t i = 0; i < want.size(); i++) {
    const Crossing& s = want[i];
    if (found[i] != 1 && !(optional[i] && found[i] == 0))
      fault("faces %d, %d: %d edges from (%.6f %.6f %.6f) to (%.6f %.6f %.6f)", s.a, s.b, found[i], s.p[0], s.p[1],
            s.p[2], s.q[0], s.q[1], s.q[2]);
  }
  // Where four or more planes meet in one point of the test's planes, the program's
  // meet in points up to some 1e-6 apart (its turns, as above), and an edge between
  // two of them is that point to the check: both its ends lie within kNearEnd of the
  // end w of an expected crossing and within the shift of the turns of three planes
  // through w. Any other edge is a crossing, of some length.
  std::vector<Point> ends;
  for (const Crossing& s : want) ends.insert(ends.end(), {s.p, s.q});
  auto atpoint = [&](const Point& x, const Point& w) {
    if (!closeto(x, w, kNearEnd)) return false;
    std::vector<int> through;
    for (int g = 1; g <= nface; g++) {
      const int r = nearplane[static_cast<size_t>(g)];
      if (std::find(through.begin(), through.end(), r) == through.end() && on(g, w, kThrough) && on(g, x, shiftat(w)))
        through.push_back(r);
    }
    return through.size() >= 3;
  };
  for (int e = cb.nxedge + 1; e <= cb.nedge; e++) {
    const Point p = corner(cb.edgecf(1, e)), q = corner(cb.edgecf(2, e));
    const bool point =
        std::any_of(ends.begin(), ends.end(), [&](const Point& w) { return atpoint(p, w) && atpoint(q, w); });
    if (point) continue;
    // An edge shorter than the touch distance joins two corners at one point; a longer
    // one shorter than kShortest is a crossing only where one is known there.
    const bool known = matched[static_cast<size_t>(e - cb.nxedge - 1)] != 0;
    if (closeto(p, q, touch) || (!known && closeto(p, q, kShortest))) fault("edge %d has no length", e);
    if (!known) fault("edge %d on faces %d, %d is no expected crossing", e, cb.edgecf(3, e), cb.edgecf(4, e));
  }
  return out;
}

}  // namespace vx::test
