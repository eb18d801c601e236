#include "support/polytope.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "support/sweep_tolerances.h"

namespace vx::test {

namespace {

double dot(const Point& a, const Point& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Point sub(const Point& a, const Point& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Point cross(const Point& a, const Point& b)
{
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double length(const Point& a) { return std::sqrt(dot(a, a)); }

// The largest coordinate of p's corners, at least 1: the scale of its tolerances.
double scaleof(const Polytope& p)
{
  double s = 1.0;
  for (const Polygon& f : p.faces)
    for (const Point& c : f.corner)
      for (double x : c) s = std::max(s, std::fabs(x));
  return s;
}

// Twice the signed area of the polygon seen from the tip of its normal.
double twicearea(const Polygon& f)
{
  Point s{};
  for (std::size_t i = 0; i < f.corner.size(); i++) {
    const Point c = cross(f.corner[i], f.corner[(i + 1) % f.corner.size()]);
    for (int k = 0; k < 3; k++) s[k] += c[k];
  }
  return dot(f.n, s);
}

// Consecutive corners equal to rounding made one.
void dropdoubles(std::vector<Point>& v, double tol)
{
  std::size_t n = 0;
  for (std::size_t i = 0; i < v.size(); i++)
    if (n == 0 || !near(v[n - 1], v[i], tol)) v[n++] = v[i];
  while (n > 1 && near(v[0], v[n - 1], tol)) n--;
  v.resize(n);
}

}  // namespace

namespace {

// The box |x|, |y|, |z| <= h clipped by the planes.
Polytope boxclipped(const std::vector<Plane>& planes, double h)
{
  Polytope p;
  for (int axis = 0; axis < 3; axis++)
    for (int sign : {1, -1}) {
      Polygon f;
      f.box = true;
      f.n[static_cast<std::size_t>(axis)] = sign;
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      // (u, v) with u x v = the axis: counter-clockwise seen from +axis.
      const double su[4] = {-1, 1, 1, -1}, sv[4] = {-1, -1, 1, 1};
      for (int k = 0; k < 4; k++) {
        Point c{};
        c[static_cast<std::size_t>(axis)] = sign * h;
        c[static_cast<std::size_t>(u)] = su[k] * h;
        c[static_cast<std::size_t>(v)] = sv[k] * h * sign;
        f.corner.push_back(c);
      }
      p.faces.push_back(f);
    }
  for (const Plane& q : planes) clipinto(p, q);
  for (const Polygon& f : p.faces) p.bounded = p.bounded && !f.box;
  return p;
}

}  // namespace

Polytope solidof(const std::vector<Plane>& planes)
{
  // A box far beyond the planes finds how far the solid reaches; the solid is then cut
  // again from a box just beyond it, so that its rounding goes with its own size.
  double size = 1.0;
  for (const Plane& q : planes) size = std::max(size, std::fabs(q.d) / length(q.n));
  Polytope far = boxclipped(planes, 1000.0 * size);
  if (!far.bounded || far.faces.empty()) return far;
  return boxclipped(planes, 2.0 * scaleof(far) + 1.0);
}

Polytope clipped(const Polytope& p, const Plane& plane)
{
  Polytope out = p;
  clipinto(out, plane);
  return out;
}

void clipinto(Polytope& p, const Plane& plane)
{
  const double len = length(plane.n);
  const Point n{plane.n[0] / len, plane.n[1] / len, plane.n[2] / len};
  const double d = plane.d / len, scale = scaleof(p), eps = 1e-12 * scale, tiny = 1e-14 * scale;
  auto side = [&](const Point& x) { return dot(n, x) - d; };
  bool cuts = false;
  for (const Polygon& f : p.faces)
    for (const Point& c : f.corner) cuts = cuts || side(c) > eps;
  if (!cuts) return;
  Polytope out;
  out.bounded = p.bounded;
  std::vector<Point> cap;
  for (const Polygon& f : p.faces) {
    Polygon g;
    g.n = f.n;
    g.box = f.box;
    const std::size_t m = f.corner.size();
    for (std::size_t i = 0; i < m; i++) {
      const Point& a = f.corner[(i + m - 1) % m];
      const Point& b = f.corner[i];
      const double sa = side(a), sb = side(b);
      const bool ain = sa <= eps, bin = sb <= eps;
      if (ain != bin) {
        // A corner within the tolerance on the inner side may still lie a rounding
        // beyond the plane: the crossing is then that corner, never beyond it.
        const double t = std::clamp(sa / (sa - sb), 0.0, 1.0);
        g.corner.push_back({a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]), a[2] + t * (b[2] - a[2])});
        cap.push_back(g.corner.back());
      }
      if (bin) {
        g.corner.push_back(b);
        if (std::fabs(sb) <= eps) cap.push_back(b);
      }
    }
    dropdoubles(g.corner, tiny);
    if (g.corner.size() >= 3 && twicearea(g) > tiny * tiny) out.faces.push_back(std::move(g));
  }
  // The cut: the convex hull of its points in the plane, (u, v) with u x v = n. Every
  // point lies on the outline of the section (where an edge crosses the plane, or a
  // corner in it), so the points taken in the order of their angle round their mean go
  // round the outline, and a scan that drops each point where the outline does not turn
  // left leaves its corners. The order holds along a side however the side lies: sorted
  // by a coordinate, the points of a side across that coordinate are ordered by their
  // rounding, and a point taken for one between two others when it lies beyond them
  // was dropped, a corner of the section with it.
  Point u = std::fabs(n[0]) < 0.6 ? Point{1, 0, 0} : Point{0, 1, 0};
  u = cross(u, n);
  const double ul = length(u);
  for (double& x : u) x /= ul;
  const Point v = cross(n, u);
  if (cap.size() < 3) {
    p = std::move(out);
    return;
  }
  struct Flat {
    double x, y;
    Point p;
    double angle;
  };
  std::vector<Flat> pts;
  pts.reserve(cap.size());
  double mx = 0.0, my = 0.0;
  for (const Point& c : cap) {
    pts.push_back({dot(c, u), dot(c, v), c, 0.0});
    mx += pts.back().x;
    my += pts.back().y;
  }
  mx /= static_cast<double>(pts.size());
  my /= static_cast<double>(pts.size());
  for (Flat& f : pts) f.angle = std::atan2(f.y - my, f.x - mx);
  std::sort(pts.begin(), pts.end(), [](const Flat& a, const Flat& b) { return a.angle < b.angle; });
  // From the point farthest from the mean, a corner of the section.
  auto far = [&](const Flat& a) { return (a.x - mx) * (a.x - mx) + (a.y - my) * (a.y - my); };
  std::rotate(pts.begin(),
              std::max_element(pts.begin(), pts.end(), [&](const Flat& a, const Flat& b) { return far(a) < far(b); }),
              pts.end());
  auto turn = [](const Flat& o, const Flat& a, const Flat& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  const double flat = tiny * tiny;
  std::vector<Flat> hull;
  for (const Flat& p : pts) {
    while (hull.size() >= 2 && turn(hull[hull.size() - 2], hull.back(), p) <= flat) hull.pop_back();
    hull.push_back(p);
  }
  while (hull.size() >= 3 && turn(hull[hull.size() - 2], hull.back(), hull.front()) <= flat) hull.pop_back();
  if (hull.size() >= 3) {
    Polygon g;
    g.n = n;
    for (const Flat& h : hull) g.corner.push_back(h.p);
    dropdoubles(g.corner, tiny);
    if (g.corner.size() >= 3 && twicearea(g) > flat) out.faces.push_back(std::move(g));
  }
  p = std::move(out);
}

double volume(const Polytope& p)
{
  Point ref{};
  std::size_t n = 0;
  for (const Polygon& f : p.faces)
    for (const Point& c : f.corner) {
      for (int k = 0; k < 3; k++) ref[k] += c[k];
      n++;
    }
  if (n == 0) return 0.0;
  for (double& x : ref) x /= static_cast<double>(n);
  double v = 0.0;
  for (const Polygon& f : p.faces) v += twicearea(f) / 2.0 * dot(f.n, sub(f.corner[0], ref)) / 3.0;
  return v;
}

double surface(const Polytope& p)
{
  double a = 0.0;
  for (const Polygon& f : p.faces) a += twicearea(f) / 2.0;
  return a;
}

std::vector<Point> cornersof(const Polytope& p, double tol)
{
  // A corner of a face where its outline turns (not a point along a side). Where more
  // than three planes meet, the clip may leave the corner in each face as two or more
  // points a rounding apart (within tol, one corner): the turn is that of the outline
  // from the points before them to those after them, not that of the side of no length
  // between them, which would take every one of them for a point along a side.
  const double scale = scaleof(p), straight = 1e-12 * scale * scale;
  std::vector<Point> out;
  for (const Polygon& f : p.faces) {
    const std::size_t m = f.corner.size();
    for (std::size_t i = 0; i < m; i++) {
      const Point& c = f.corner[i];
      std::size_t before = 1, after = 1;
      while (before < m && near(f.corner[(i + m - before) % m], c, tol)) before++;
      while (after < m && near(f.corner[(i + after) % m], c, tol)) after++;
      if (before == m) continue;  // the face is a point
      const Point t = cross(sub(c, f.corner[(i + m - before) % m]), sub(f.corner[(i + after) % m], c));
      if (length(t) <= straight) continue;
      if (std::none_of(out.begin(), out.end(), [&](const Point& q) { return near(q, c, tol); })) out.push_back(c);
    }
  }
  return out;
}

void unionmeasure(const std::vector<std::vector<Plane>>& solids, double& vol, double& area)
{
  vol = 0.0;
  area = 0.0;
  // Unit normals; a plane of a later solid whose normal lies within twice the touch
  // distance of an earlier one's, or within kOracleParallel of the opposite of one's
  // (their difference as a whole: planes that part by that angle at most), and whose
  // distance lies within 1e-8 of that one's becomes that plane.
  double size = 1.0;
  std::vector<std::vector<Plane>> snapped;
  for (const std::vector<Plane>& s : solids) {
    snapped.emplace_back();
    for (const Plane& p : s) {
      const double l = length(p.n);
      snapped.back().push_back({{p.n[0] / l, p.n[1] / l, p.n[2] / l}, p.d / l});
      size = std::max(size, std::fabs(p.d / l));
    }
  }
  const double tol = 1e-8, same = 2 * kOracleTouch, pressed = kOracleParallel;
  auto within = [](const Point& a, const Point& b, double turn) { return length(sub(a, b)) <= turn; };
  for (std::size_t j = 1; j < snapped.size(); j++)
    for (Plane& p : snapped[j])
      for (std::size_t i = 0; i < j; i++)
        for (const Plane& q : snapped[i]) {
          const Point minus{-q.n[0], -q.n[1], -q.n[2]};
          if (within(p.n, q.n, same) && std::fabs(p.d - q.d) <= tol * size)
            p = q;
          else if (within(p.n, minus, pressed) && std::fabs(p.d + q.d) <= tol * size)
            p = {minus, -q.d};
        }
  std::vector<Polytope> each;
  for (const std::vector<Plane>& s : snapped) each.push_back(solidof(s));
  // Every intersection of k solids, found from those of k - 1 that are not empty.
  std::function<void(std::size_t, const Polytope*, int)> from = [&](std::size_t first, const Polytope* with, int k) {
    for (std::size_t j = first; j < each.size(); j++) {
      Polytope q = with ? *with : each[j];
      if (with)
        for (const Plane& pl : snapped[j]) {
          clipinto(q, pl);
          if (q.faces.empty()) break;
        }
      if (q.faces.empty()) continue;
      const double sign = k % 2 == 1 ? 1.0 : -1.0;
      vol += sign * volume(q);
      area += sign * surface(q);
      from(j + 1, &q, k + 1);
    }
  };
  from(0, nullptr, 1);
}

}  // namespace vx::test
