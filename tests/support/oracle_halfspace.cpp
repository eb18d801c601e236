#include "support/oracle_halfspace.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "devsupport/crystal.h"
#include "devsupport/oracle.h"
#include "support/fixture.h"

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

bool halfspaceVertices(const std::vector<std::vector<Plane>>& sets,
                       std::vector<std::vector<Point>>& out, std::string& err)
{
  std::string dir = tempDir("oracle_halfspace");
  std::string input = dir + "/planes.txt";
  {
    std::ofstream in(input);
    in.precision(17);
    in << sets.size() << "\n";
    for (const auto& s : sets) {
      in << s.size() << "\n";
      for (const Plane& p : s) {
        double len = std::sqrt(p.n[0] * p.n[0] + p.n[1] * p.n[1] + p.n[2] * p.n[2]);
        in << p.n[0] / len << " " << p.n[1] / len << " " << p.n[2] / len << " " << p.d << "\n";
      }
    }
    if (!in) {
      err = "cannot write the oracle's input in " + dir;
      return false;
    }
  }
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

void loadPlanes(const std::vector<Plane>& planes)
{
  int n = static_cast<int>(planes.size());
  for (int f = 1; f <= n; f++) {
    const Plane& p = planes[f - 1];
    double len = std::sqrt(p.n[0] * p.n[0] + p.n[1] * p.n[1] + p.n[2] * p.n[2]);
    for (int k = 1; k <= 3; k++) cb.facenorm(k, f) = p.n[k - 1] / len;
    cb.facedist(f) = p.d;
    cb.facextl(f) = 1;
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
  cb.nform = 0;
  dev::entercrystal(1, cls, cell, forms, rhomb);
  cb.nxtl = 1;
  cb.ixtl = 1;
}

std::vector<Plane> facePlanes(int first, int last)
{
  std::vector<Plane> p;
  for (int f = first; f <= last; f++)
    p.push_back({{cb.facenorm(1, f), cb.facenorm(2, f), cb.facenorm(3, f)}, cb.facedist(f)});
  return p;
}

Point corner(int c) { return {cb.cornxyz(1, c), cb.cornxyz(2, c), cb.cornxyz(3, c)}; }

bool near(const Point& a, const Point& b, double tol)
{
  return std::fabs(a[0] - b[0]) <= tol && std::fabs(a[1] - b[1]) <= tol && std::fabs(a[2] - b[2]) <= tol;
}

std::vector<Point> vertices(const std::vector<Plane>& planes, const Point& p)
{
  std::vector<Plane> moved = planes;
  for (Plane& q : moved) {
    double len = std::sqrt(q.n[0] * q.n[0] + q.n[1] * q.n[1] + q.n[2] * q.n[2]);
    q.d -= (q.n[0] * p[0] + q.n[1] * p[1] + q.n[2] * p[2]) / len;
  }
  std::vector<std::vector<Point>> out;
  std::string err;
  if (!halfspaceVertices({moved}, out, err)) {
    ADD_FAILURE() << err;
    return {};
  }
  for (Point& v : out[0])
    for (int k = 0; k < 3; k++) v[k] += p[k];
  return out[0];
}

}  // namespace vx::test
