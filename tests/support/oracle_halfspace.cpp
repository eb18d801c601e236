/*
 * Gets the vertices of convex solids from qhull in a Python process and holds corners from
 * elsewhere against them. Planes go out through a text file and vertices come back on standard
 * output, in the order of the sets. The calls stack up: halfspaceVertices needs the origin inside
 * each solid, vertices lifts that by shifting the planes, and expectQhullCorners and
 * QhullCheck::check build on vertices. The loaders instead write crystal 1 into the global block,
 * where facePlanes and corner read planes and corners back.
 */
#include "support/oracle_halfspace.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "devsupport/crystal.h"
#include "devsupport/oracle.h"
#include "support/fixture.h"
#include "support/polytope.h"

namespace vx::test {

namespace {

// Reads sets of planes ("n" then n lines "nx ny nz d") and prints, per set, the vertex
// count and the vertices of the intersection of n . x <= d (scipy: A x + b <= 0).
const char* kScript = R"PY(
import sys
import numpy as np
from scipy.spatial import HalfspaceIntersection
tok = open(sys.argv[1]).read().split()
pos = 0
nsets = int(tok[pos]); pos += 1
out = []
for s in range(nsets):
    n = int(tok[pos]); pos += 1
    h = np.array([float(t) for t in tok[pos:pos + 4 * n]]).reshape(n, 4)
    pos += 4 * n
    hs = np.hstack([h[:, :3], -h[:, 3:4]])
    v = HalfspaceIntersection(hs, np.zeros(3)).intersections
    keep = []
    kept = np.empty((0, 3))
    for p in v:
        if not np.any(np.max(np.abs(kept - p), axis=1) <= 1e-7):
            keep.append(p)
            kept = np.vstack([kept, p])
    out.append(str(len(keep)))
    out.extend("%.17g %.17g %.17g" % tuple(p) for p in keep)
print("\n".join(out))
)PY";

}  // namespace

// Each set must be bounded and hold the origin strictly inside, since the script starts qhull from
// there. On a false return out may hold the sets read so far, so use it only after true.
bool halfspaceVertices(const std::vector<std::vector<Plane>>& sets,
                       std::vector<std::vector<Point>>& out, std::string& err)
{
  std::string dir = tempDir("oracle_halfspace");
  std::string input = dir + "/planes.txt";
  {
    // The stream lives in its own block so that the file is flushed and closed before Python opens
    // it.
    std::ofstream in(input);
    // Seventeen significant digits bring a double back unchanged from text.
    in.precision(17);
    in << sets.size() << "\n";
    for (const auto& s : sets) {
      in << s.size() << "\n";
      for (const Plane& p : s) {
        // Only the normal is scaled; d already counts as the distance along the unit normal.
        // Normal (0, 0, 2) with d 3 is the plane z = 3.
        double len = std::sqrt(p.n[0] * p.n[0] + p.n[1] * p.n[1] + p.n[2] * p.n[2]);
        in << p.n[0] / len << " " << p.n[1] / len << " " << p.n[2] / len << " " << p.d << "\n";
      }
    }
    if (!in) {
      err = "cannot write the oracle's input in " + dir;
      return false;
    }
  }
  // Error output is joined to the standard output, so a Python traceback ends up in the message
  // below.
  dev::Run r = dev::runpython(kScript, "'" + input + "' 2>&1");
  if (!r.ok) {
    err = "scipy oracle failed: " + r.out;
    return false;
  }
  const std::string& text = r.out;
  std::istringstream is(text);
  out.clear();
  for (size_t s = 0; s < sets.size(); s++) {
    int nv = -1;
    if (!(is >> nv) || nv < 0) {
      err = "scipy oracle gave no vertex count for set " + std::to_string(s) + ": " + text;
      return false;
    }
    std::vector<Point> v(nv);
    for (Point& p : v)
      if (!(is >> p[0] >> p[1] >> p[2])) {
        err = "scipy oracle output cut short";
        return false;
      }
    out.push_back(std::move(v));
  }
  return true;
}

// Overwrites the face tables from face 1 on and gives crystal 1 the whole range. It does not set
// nxtl, unlike loadCrystal, and computes no corners.
void loadPlanes(const std::vector<Plane>& planes)
{
  int n = static_cast<int>(planes.size());
  for (int f = 1; f <= n; f++) {
    const Plane& p = planes[f - 1];
    double len = std::sqrt(p.n[0] * p.n[0] + p.n[1] * p.n[1] + p.n[2] * p.n[2]);
    for (int k = 1; k <= 3; k++) cb.facenorm(k, f) = p.n[k - 1] / len;
    cb.facedist(f) = p.d;
    cb.facextl(f) = 1;
    // Faces past the last possible form number get form 0, so the form index stays within maxform.
    cb.faceform(f) = f <= cb.maxform ? f : 0;
    cb.iactive(f) = f;
  }
  cb.nface = n;
  cb.nactive = n;
  cb.ixtl = 1;
  cb.facefirst(1) = 1;
  cb.facelast(1) = n;
}

void loadCrystal(int cls, const Cell& cell, bool rhomb, const std::vector<Form>& forms)
{
  // The form count goes to zero first, so the crystal is entered with no forms counted from an
  // earlier one.
  cb.nform = 0;
  dev::entercrystal(1, cls, cell, forms, rhomb);
  cb.nxtl = 1;
  cb.ixtl = 1;
}

// Both ends are included; a last below first gives an empty list.
std::vector<Plane> facePlanes(int first, int last)
{
  std::vector<Plane> p;
  for (int f = first; f <= last; f++)
    p.push_back({{cb.facenorm(1, f), cb.facenorm(2, f), cb.facenorm(3, f)}, cb.facedist(f)});
  return p;
}

Point corner(int c) { return {cb.cornxyz(1, c), cb.cornxyz(2, c), cb.cornxyz(3, c)}; }

// Compares axis by axis, so the points may lie up to about 1.73 tol apart. A NaN coordinate makes
// it false.
bool near(const Point& a, const Point& b, double tol)
{
  return std::fabs(a[0] - b[0]) <= tol && std::fabs(a[1] - b[1]) <= tol && std::fabs(a[2] - b[2]) <= tol;
}

std::vector<Point> vertices(const std::vector<Plane>& planes, const Point& p)
{
  std::vector<std::vector<Point>> out;
  std::string err;
  if (!vertices({planes}, {p}, out, err)) {
    ADD_FAILURE() << err;
    return {};
  }
  return out[0];
}

// Shifts each solid so that its inside point becomes the origin, asks qhull, and shifts the
// vertices back. The point must lie strictly inside, or a shifted distance is zero or negative and
// the origin is no longer enclosed.
bool vertices(const std::vector<std::vector<Plane>>& sets, const std::vector<Point>& inside,
              std::vector<std::vector<Point>>& out, std::string& err)
{
  // Points and sets are paired by index below, so unequal counts would read past the end.
  if (inside.size() != sets.size()) {
    err = "vertices: " + std::to_string(sets.size()) + " sets of planes, " + std::to_string(inside.size()) +
          " points inside";
    return false;
  }
  std::vector<std::vector<Plane>> moved = sets;
  for (std::size_t s = 0; s < moved.size(); s++)
    for (Plane& q : moved[s]) {
      const Point& p = inside[s];
      double len = std::sqrt(q.n[0] * q.n[0] + q.n[1] * q.n[1] + q.n[2] * q.n[2]);
      // The plane x = 3 seen from the point (1, 0, 0) gets distance 2; a vertex found on it at x =
      // 2 goes back to 3 below.
      q.d -= (q.n[0] * p[0] + q.n[1] * p[1] + q.n[2] * p[2]) / len;
    }
  if (!halfspaceVertices(moved, out, err)) return false;
  for (std::size_t s = 0; s < out.size(); s++)
    for (Point& v : out[s])
      for (int k = 0; k < 3; k++) v[k] += inside[s][k];
  return true;
}

// The count is compared as well as both directions of matching, because a corner listed twice
// would match both ways: nine corners of a cube with one repeated fail only on the count.
void expectQhullCorners(const std::vector<CornerSet>& sets, double tol)
{
  if (sets.empty()) return;
  std::vector<std::vector<Plane>> planes;
  std::vector<Point> inside;
  for (const CornerSet& s : sets) {
    planes.push_back(s.planes);
    inside.push_back(s.inside);
  }
  std::vector<std::vector<Point>> v;
  std::string err;
  if (!vertices(planes, inside, v, err)) {
    ADD_FAILURE() << err;
    return;
  }
  for (std::size_t i = 0; i < sets.size(); i++) {
    SCOPED_TRACE(sets[i].what);
    const std::vector<Point>& c = sets[i].corners;
    EXPECT_EQ(c.size(), v[i].size()) << "corners against qhull's vertices";
    for (const Point& p : c)
      EXPECT_TRUE(std::any_of(v[i].begin(), v[i].end(), [&](const Point& q) { return near(p, q, tol); }))
          << "no vertex of qhull's at the corner " << p[0] << " " << p[1] << " " << p[2];
    for (const Point& q : v[i])
      EXPECT_TRUE(std::any_of(c.begin(), c.end(), [&](const Point& p) { return near(p, q, tol); }))
          << "no corner at qhull's vertex " << q[0] << " " << q[1] << " " << q[2];
  }
}

std::vector<Point> clippedCorners(const std::vector<Plane>& planes, double tol)
{
  const Polytope p = solidof(planes);
  if (!p.bounded) return {};
  return cornersof(p, tol);
}

// Keeps copies, so the caller may change or drop its lists before check runs.
void QhullCheck::add(const std::string& what, const std::vector<Plane>& planes, const std::vector<Point>& corners)
{
  kept_.push_back({what, planes, corners});
}

// The corners are handed back before qhull has seen them; a disagreement shows only once check is
// called.
std::vector<Point> QhullCheck::corners(const std::string& what, const std::vector<Plane>& planes, double tol)
{
  std::vector<Point> c = clippedCorners(planes, tol);
  add(what, planes, c);
  return c;
}

// Asks more of the corners than of the vertices: a corner must meet a vertex, but a vertex may
// also lie along an edge. The kept solids stay, so a second call tests them again.
void QhullCheck::check(double tol)
{
  std::vector<std::vector<Plane>> sets;
  std::vector<Point> inside;
  std::vector<const Kept*> asked;
  for (const Kept& k : kept_) {
    // Fewer than four points enclose no volume and give no inside point. The solid fails here and
    // is left out, so the others still reach qhull.
    if (k.corners.size() < 4) {
      ADD_FAILURE() << k.what << ": the clipper gave " << k.corners.size() << " corners, no solid";
      continue;
    }
    // The mean of the corners of a convex solid lies strictly inside it as long as they are not
    // all in one plane.
    Point mid{};
    for (const Point& c : k.corners)
      for (int i = 0; i < 3; i++) mid[i] += c[i] / static_cast<double>(k.corners.size());
    sets.push_back(k.planes);
    inside.push_back(mid);
    // Filled in step with sets and inside, so index s means the same solid in all of them even
    // after one was skipped. The pointers hold because kept_ does not change during the check.
    asked.push_back(&k);
  }
  if (sets.empty()) return;
  std::vector<std::vector<Point>> out;
  std::string err;
  if (!vertices(sets, inside, out, err)) {
    ADD_FAILURE() << err;
    return;
  }
  auto distance = [](const Point& a, const Point& b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
  };
  // How far p lies from the segment ab.
  auto offsegment = [&](const Point& p, const Point& a, const Point& b) {
    Point ab{}, ap{};
    double l2 = 0, t = 0;
    for (int i = 0; i < 3; i++) {
      ab[i] = b[i] - a[i];
      ap[i] = p[i] - a[i];
      l2 += ab[i] * ab[i];
      t += ab[i] * ap[i];
    }
    // Clamping keeps the nearest point between the ends: for a = (0, 0, 0), b = (2, 0, 0) and p =
    // (3, 1, 0), t is 6 / 4, cut to 1, and the distance is measured to b, about 1.41. Equal ends
    // give t = 0 and the distance to a.
    t = l2 > 0 ? std::clamp(t / l2, 0.0, 1.0) : 0.0;
    return distance(p, {a[0] + t * ab[0], a[1] + t * ab[1], a[2] + t * ab[2]});
  };
  for (std::size_t s = 0; s < asked.size(); s++) {
    const std::vector<Point>& c = asked[s]->corners;
    const std::vector<Point>& q = out[s];
    for (const Point& p : c)
      EXPECT_TRUE(std::any_of(q.begin(), q.end(), [&](const Point& v) { return distance(p, v) <= tol; }))
          << asked[s]->what << ": the clipper's corner " << p[0] << " " << p[1] << " " << p[2]
          << " is no vertex of qhull's";
    // An edge: two corners on two planes that are not parallel.
    const std::vector<Plane>& planes = asked[s]->planes;
    // Keeps a vertex from being excused by any line between two corners. The diagonal of a cube's
    // face lies on one plane only and is refused; a true edge lies on two whose normals have a
    // cross product of length 1.
    auto edge = [&](const Point& a, const Point& b) {
      std::vector<Point> normals;
      for (const Plane& pl : planes) {
        const double l = std::sqrt(pl.n[0] * pl.n[0] + pl.n[1] * pl.n[1] + pl.n[2] * pl.n[2]);
        auto off = [&](const Point& x) {
          return std::fabs((pl.n[0] * x[0] + pl.n[1] * x[1] + pl.n[2] * x[2]) / l - pl.d / l);
        };
        if (off(a) <= tol && off(b) <= tol) normals.push_back({pl.n[0] / l, pl.n[1] / l, pl.n[2] / l});
      }
      for (std::size_t i = 0; i < normals.size(); i++)
        for (std::size_t j = i + 1; j < normals.size(); j++) {
          const Point& m = normals[i];
          const Point& n = normals[j];
          const Point x{m[1] * n[2] - m[2] * n[1], m[2] * n[0] - m[0] * n[2], m[0] * n[1] - m[1] * n[0]};
          // The length is the sine of the angle between the unit normals, so a plane given twice
          // does not count as two.
          if (std::sqrt(x[0] * x[0] + x[1] * x[1] + x[2] * x[2]) > 1e-6) return true;
        }
      return false;
    };
    for (const Point& v : q) {
      // A corner at the vertex settles it; otherwise the pairs are searched until one fits, with
      // the distance to the segment tested before the planes are gone through.
      bool found = std::any_of(c.begin(), c.end(), [&](const Point& p) { return distance(p, v) <= tol; });
      for (std::size_t a = 0; a < c.size() && !found; a++)
        for (std::size_t b = a + 1; b < c.size() && !found; b++)
          found = offsegment(v, c[a], c[b]) <= tol && edge(c[a], c[b]);
      EXPECT_TRUE(found) << asked[s]->what << ": qhull's vertex " << v[0] << " " << v[1] << " " << v[2]
                         << " is no corner of the clipper's solid, nor on an edge between two";
    }
  }
}

}  // namespace vx::test
