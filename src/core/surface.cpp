#include "core/surface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "core/capacity.h"
#include "core/crystal_block.h"
#include "core/individual.h"
#include "core/tolerances.h"
#include "core/vec3.h"

namespace vx {

namespace {

// Unit normals whose angle has a smaller sine are parallel (tolerances.h).
constexpr double kParallel = kSurfaceParallel;
// Planes nearer than this, relative to the size of the crystal, are one plane.
constexpr double kSamePlane = 1e-7;
// Pieces of a face smaller than this, relative to the size squared, are slivers the
// cuts along a shared edge leave: nothing shows there.
constexpr double kSliver = 1e-14;

using V3 = std::array<double, 3>;

struct P2 {
  double x, y;
};
using Poly = std::vector<P2>;

// The half-plane a . p <= b of a face's plane.
struct Line {
  double a[2];
  double b;
};

// A face with an outline: its individual, unit outward normal, the distance of its plane
// from the centre, and its corners in order.
struct Outline {
  int f = 0, x = 0;
  V3 n{};
  double h = 0.0;
  std::vector<V3> corners;
};

// The planes n . p <= h that bound an individual.
struct Bound {
  V3 n;
  double h;
};

double area(const Poly& p)
{
  double s = 0.0;
  for (std::size_t i = 0; i < p.size(); i++) {
    const P2& u = p[i];
    const P2& v = p[(i + 1) % p.size()];
    s += u.x * v.y - v.x * u.y;
  }
  return std::fabs(s) / 2.0;
}

// The part of the convex polygon p with a . q <= b (Sutherland and Hodgman).
Poly clip(const Poly& p, const Line& l)
{
  Poly out;
  const std::size_t n = p.size();
  for (std::size_t i = 0; i < n; i++) {
    const P2& u = p[i];
    const P2& v = p[(i + 1) % n];
    const double su = l.a[0] * u.x + l.a[1] * u.y - l.b, sv = l.a[0] * v.x + l.a[1] * v.y - l.b;
    if (su <= 0.0) out.push_back(u);
    if ((su < 0.0 && sv > 0.0) || (su > 0.0 && sv < 0.0)) {
      const double t = su / (su - sv);
      out.push_back({u.x + t * (v.x - u.x), u.y + t * (v.y - u.y)});
    }
  }
  return out;
}

Line flipped(const Line& l) { return {{-l.a[0], -l.a[1]}, -l.b}; }

// Two unit vectors u, v across the plane of the unit normal n.
void planeaxes(const V3& n, V3& u, V3& v)
{
  int k = 0;  // the axis least along n
  for (int i = 1; i < 3; i++)
    if (std::fabs(n[i]) < std::fabs(n[k])) k = i;
  V3 e{};
  e[k] = 1.0;
  cross3(n.data(), e.data(), u.data());
  normalise3(u.data());
  cross3(n.data(), u.data(), v.data());
}

// Face f traced over its individual's own edges.
bool outline(int f, int x, Outline& o)
{
  const std::vector<int> ring = traceoutline(f, faceedges(f, false));
  if (ring.empty()) return false;
  facenormal(f, o.n.data());
  if (!normalise3(o.n.data())) return false;
  o.f = f;
  o.x = x;
  o.h = 0.0;
  for (int c : ring) {
    const V3 p{cb.cornxyz(1, c), cb.cornxyz(2, c), cb.cornxyz(3, c)};
    o.corners.push_back(p);
    o.h += dot3(o.n.data(), p.data());
  }
  o.h /= static_cast<double>(ring.size());
  return true;
}

// What individual j covers of the plane of face o, as half-planes; false when it covers
// none of it. A point covered is one just outside o that lies in j: a plane of j along
// o's plane that looks the other way covers it (j lies beyond), one that looks the same
// way covers it only for a lower j, so that one of two faces in one plane shows.
bool cover(const Outline& o, int j, const std::vector<Bound>& bounds, const V3& u, const V3& v, double tol,
           std::vector<Line>& lines)
{
  lines.clear();
  V3 at{};
  for (int k = 0; k < 3; k++) at[k] = o.h * o.n[k];
  for (const Bound& b : bounds) {
    double a[2] = {dot3(b.n.data(), u.data()), dot3(b.n.data(), v.data())};
    const double len = std::hypot(a[0], a[1]);
    const double off = b.h - dot3(b.n.data(), at.data());
    if (len < kParallel) {
      if (dot3(b.n.data(), o.n.data()) > 0.0) {
        if (b.h > o.h + tol) continue;
        if (b.h >= o.h - tol && j < o.x) continue;
        return false;
      }
      if (b.h >= -o.h - tol) continue;
      return false;
    }
    lines.push_back({{a[0] / len, a[1] / len}, off / len});
  }
  return true;
}

// The area of the convex polygon p that the convex regions `covers` leave: each region
// is taken away from every piece left, which splits a piece into the convex parts
// outside the region's half-planes.
double uncovered(const Poly& p, const std::vector<std::vector<Line>>& covers, double sliver)
{
  std::vector<Poly> pieces{p};
  for (const std::vector<Line>& c : covers) {
    std::vector<Poly> next;
    for (const Poly& piece : pieces) {
      Poly inside = piece;
      for (const Line& l : c)
        if ((inside = clip(inside, l)).size() < 3) break;
      if (inside.size() < 3 || area(inside) <= sliver) {
        next.push_back(piece);
        continue;
      }
      Poly rest = piece;
      for (const Line& l : c) {
        Poly out = clip(rest, flipped(l));
        if (out.size() >= 3 && area(out) > sliver) next.push_back(std::move(out));
        if ((rest = clip(rest, l)).size() < 3) break;
      }
    }
    pieces = std::move(next);
    if (pieces.empty()) break;
  }
  double s = 0.0;
  for (const Poly& piece : pieces) s += area(piece);
  return s;
}

}  // namespace

std::vector<int> traceoutline(int f, const std::vector<int>& edges)
{
  auto hascorner = [](int e, int c) { return cb.edgecf(1, e) == c || cb.edgecf(2, e) == c; };
  std::vector<int> on;
  for (int e : edges)
    if (e >= 1 && e <= kMaxEdge && (cb.edgecf(3, e) == f || cb.edgecf(4, e) == f)) on.push_back(e);
  if (on.empty()) return {};
  std::vector<char> used(on.size(), 0);
  used[0] = 1;
  const int p1 = cb.edgecf(1, on[0]);
  std::vector<int> ring = {p1, cb.edgecf(2, on[0])};
  // Each step uses one more edge, so the walk ends; an outline that does not close is
  // no polygon.
  for (;;) {
    std::size_t i = 0;
    while (i < on.size() && (used[i] || !hascorner(on[i], ring.back()))) i++;
    if (i == on.size()) return {};
    used[i] = 1;
    const int e = on[i];
    const int next = cb.edgecf(1, e) == ring.back() ? cb.edgecf(2, e) : cb.edgecf(1, e);
    if (next == p1) break;
    ring.push_back(next);
  }
  if (ring.size() < 3) return {};
  return ring;
}

Surface surface()
{
  Surface s;
  const int nface = std::clamp(cb.nface, 0, kMaxFace);
  s.area.assign(static_cast<std::size_t>(nface) + 1, 0.0);
  s.height.assign(static_cast<std::size_t>(nface) + 1, 0.0);
  const int nxtl = std::max(lastxtl(), 1);

  // 1. The outlines of every individual's faces, and the planes that bound it.
  std::vector<Outline> faces;
  std::vector<std::vector<Bound>> bounds(static_cast<std::size_t>(nxtl) + 1);
  double size = 1.0;
  for (int x = 1; x <= nxtl; x++) {
    const Run run = individual(x).faces;
    for (int f = run.first; f <= std::min(run.last, nface); f++) {
      Outline o;
      if (!outline(f, x, o)) continue;
      bounds[static_cast<std::size_t>(x)].push_back({o.n, o.h});
      size = std::max(size, std::fabs(o.h));
      s.height[static_cast<std::size_t>(f)] = o.h;
      faces.push_back(std::move(o));
    }
  }
  const double tol = kSamePlane * size, sliver = kSliver * size * size;

  // 2. Each face less what the other individuals cover of it.
  std::vector<std::vector<Line>> covers;
  std::vector<Line> lines;
  for (const Outline& o : faces) {
    V3 u, v;
    planeaxes(o.n, u, v);
    Poly p;
    for (const V3& c : o.corners) p.push_back({dot3(c.data(), u.data()), dot3(c.data(), v.data())});
    // The 2D coordinates above are measured from the foot of the plane, as the cover's
    // lines are.
    covers.clear();
    for (int j = 1; j <= nxtl; j++)
      if (j != o.x && !bounds[static_cast<std::size_t>(j)].empty() &&
          cover(o, j, bounds[static_cast<std::size_t>(j)], u, v, tol, lines))
        covers.push_back(lines);
    const double a = uncovered(p, covers, sliver);
    s.area[static_cast<std::size_t>(o.f)] = a;
    s.total += a;
    s.volume += s.pyramid(o.f);
  }
  return s;
}

}  // namespace vx
