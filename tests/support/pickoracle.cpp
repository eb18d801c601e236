/*
 * Runs an embedded numpy script to work out what a press on a drawn crystal should find, and
 * parses its printed lines into plain structs. The script's first argument picks one of two modes:
 * cube works from four numbers on the command line, front reads crystals and points from standard
 * input. Both modes share the script's line-of-sight search, and both callers report a failed run
 * through gtest with the script's own output as the message. The question matcher at the end runs
 * no script: it tries a text against a pattern under each order of the faces.
 */
#include "support/pickoracle.h"

#include <algorithm>
#include <sstream>

#include <gtest/gtest.h>

#include "devsupport/oracle.h"

namespace vx::test {

namespace {

// cube AZ AY D AZ2 -> one line per point: name t v fh fk fl nhits (h k l)* sh sk sl dist
// front         -> reads "ncrystal; nplanes nx ny nz d ...; npoints t v ..." from stdin
//                  and prints "xtl plane" per point
const char* kScript = R"PY(
import sys
import numpy as np

EPS = 5e-7
TOL = float(np.float32(0.03))

def rot(axis, deg):
    a = np.radians(deg); c, s = np.cos(a), np.sin(a)
    i, j = (axis + 1) % 3, (axis + 2) % 3
    m = np.eye(3); m[i, i] = c; m[i, j] = -s; m[j, i] = s; m[j, j] = c
    return m

def front(crystals, t, v):
    # Line of sight (x, t, v): each plane bounds x from above (nx > 0) or below (nx < 0).
    best = (0, -1); deepest = -1e300
    for ci, planes in enumerate(crystals):
        hi, lo, face = 1e300, -1e300, -1
        ok = True
        for k, (nx, ny, nz, d) in enumerate(planes):
            r = d - ny * t - nz * v
            if abs(nx) <= 1e-12:
                if r <= 0: ok = False
            elif nx > 0:
                if r / nx < hi: hi, face = r / nx, k
            else:
                lo = max(lo, r / nx)
        if ok and face >= 0 and lo < hi and planes[face][0] > EPS and hi > deepest:
            deepest, best = hi, (ci + 1, face)
    return best

def segdist(p, a, b):
    ab = b - a; L = np.linalg.norm(ab)
    s = np.dot(p - a, ab) / L
    s = min(max(s, 0.0), L)
    return np.linalg.norm(p - (a + ab * s / L))

def cube(az, ay, d, az2):
    R = rot(2, az2) @ rot(1, ay) @ rot(2, az)
    normals = [np.array(n) for n in
               [(1,0,0),(-1,0,0),(0,1,0),(0,-1,0),(0,0,1),(0,0,-1)]]
    planes = [list(R @ n) + [d] for n in normals]
    edges = []
    for i in range(6):
        for j in range(i + 1, 6):
            if np.dot(normals[i], normals[j]) != 0: continue
            free = [k for k in range(3) if normals[i][k] == 0 and normals[j][k] == 0][0]
            a = (normals[i] + normals[j]) * d; b = a.copy()
            a[free] = -d; b[free] = d
            edges.append((i, j, R @ a, R @ b))
    pts = {'face': R @ np.array([d, 0, 0]), 'edge': R @ np.array([d, d, 0]),
           'corner': R @ np.array([d, d, d]), 'miss': np.array([0, 2 * d, 2 * d])}
    for name in ['face', 'edge', 'corner', 'miss']:
        p = pts[name]; t, v = p[1], p[2]
        c, f = front([planes], t, v)
        fr = normals[f] if c else np.zeros(3, int)
        faces = []
        nhit = 0
        for (i, j, a, b) in edges:
            if not (planes[i][0] > EPS or planes[j][0] > EPS): continue
            if segdist(np.array([t, v]), a[1:], b[1:]) < TOL:
                nhit += 1
                for k in (i, j):
                    if k not in faces: faces.append(k)
                hit = (a, b)
        s = sum((normals[k] for k in faces), np.zeros(3))
        dist = 0.0
        if nhit == 1:
            a, b = hit
            dist = 0.96 * np.linalg.norm(np.cross(b, b - a)) / np.linalg.norm(b - a)
        elif nhit > 1:
            corner = np.linalg.solve(np.array([normals[k] for k in faces[:3]], float), [d] * 3)
            dist = 0.96 * abs(np.dot(s / np.linalg.norm(s), corner))
        out = [name, repr(t), repr(v)] + [str(int(x)) for x in fr] + [str(len(faces))]
        for k in faces: out += [str(int(x)) for x in normals[k]]
        out += [str(int(x)) for x in s] + [repr(dist)]
        print(' '.join(out))

if sys.argv[1] == 'cube':
    cube(float(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4]), float(sys.argv[5]))
else:
    w = sys.stdin.read().split(); i = 0
    def nxt():
        global i; i += 1; return w[i - 1]
    crystals = []
    for _ in range(int(nxt())):
        crystals.append([[float(nxt()) for _ in range(4)] for _ in range(int(nxt()))])
    for _ in range(int(nxt())):
        t = float(nxt()); v = float(nxt())
        print(*front(crystals, t, v))
)PY";

}  // namespace

std::vector<CubePoint> cubepoints(double az, double ay, double d, double az2)
{
  std::ostringstream args;
  // Seventeen significant digits carry a double through text and back unchanged, so the script
  // computes with the same numbers as the test.
  args.precision(17);
  // Standard error joins the output, so a Python traceback appears in the failure message below.
  args << "cube " << az << " " << ay << " " << d << " " << az2 << " 2>&1";
  dev::Run r = dev::runpython(kScript, args.str());
  EXPECT_TRUE(r.ok) << r.out;
  std::vector<CubePoint> out;
  // EXPECT_TRUE records a failure but goes on, so this return is what keeps error text from being
  // parsed as points.
  if (!r.ok) return out;
  std::istringstream in(r.out);
  CubePoint p;
  int n = 0;
  // The count n closes the fixed part of the line and tells how many index triples follow. With n
  // = 2, six indices come next, then the three of the sum and the distance.
  while (in >> p.name >> p.t >> p.v >> p.front[0] >> p.front[1] >> p.front[2] >> n) {
    // p is reused from line to line; assign drops the previous point's faces as well as setting
    // the new count, and n = 0 leaves none.
    p.hits.assign(n, {});
    for (auto& h : p.hits) in >> h[0] >> h[1] >> h[2];
    in >> p.form[0] >> p.form[1] >> p.form[2] >> p.dist;
    out.push_back(p);
  }
  // The script prints a line for each of its four names; a shorter list means that a line did not
  // parse and ended the loop.
  EXPECT_EQ(out.size(), 4u) << r.out;
  return out;
}

std::vector<std::array<int, 2>> frontfaces(const std::vector<Planes>& crystals,
                                           const std::vector<std::array<double, 2>>& points)
{
  // The script splits this text on white space and finds its way by the counts alone, so each
  // count has to come before its items.
  std::ostringstream in;
  in.precision(17);
  in << crystals.size() << "\n";
  for (const Planes& c : crystals) {
    in << c.p.size() << "\n";
    for (const auto& q : c.p) in << q[0] << " " << q[1] << " " << q[2] << " " << q[3] << "\n";
  }
  in << points.size() << "\n";
  for (const auto& p : points) in << p[0] << " " << p[1] << "\n";
  std::string file = ::testing::TempDir() + "/pickoracle.in";
  {
    FILE* f = std::fopen(file.c_str(), "w");
    std::fputs(in.str().c_str(), f);
    // Closing the file flushes the text, which must be on disk before the script starts reading
    // it.
    std::fclose(f);
  }
  dev::Run r = dev::runpython(kScript, "front < '" + file + "' 2>&1");
  EXPECT_TRUE(r.ok) << r.out;
  std::vector<std::array<int, 2>> out;
  std::istringstream res(r.out);
  std::array<int, 2> a{};
  while (res >> a[0] >> a[1]) out.push_back(a);
  // Results belong to points by position only, so the counts must agree. A line of sight that
  // misses still prints its line, 0 -1.
  EXPECT_EQ(out.size(), points.size()) << r.out;
  return out;
}

bool samequestion(const std::string& text, const std::string& pattern, const std::vector<std::array<int, 3>>& faces)
{
  const std::string group = "%d,%d,%d";
  std::vector<std::array<int, 3>> order = faces;
  // next_permutation passes through all orders only when it starts from the sorted one.
  std::sort(order.begin(), order.end());
  // The body runs once even without faces, so a pattern without groups is then compared as it
  // stands.
  do {
    std::string want = pattern;
    size_t at = 0;
    for (const auto& f : order) {
      at = want.find(group, at);
      // Faces beyond the last group are ignored; groups beyond the last face stay in the pattern
      // as they are.
      if (at == std::string::npos) break;
      std::string hkl = std::to_string(f[0]) + "," + std::to_string(f[1]) + "," + std::to_string(f[2]);
      want.replace(at, group.size(), hkl);
      // The search goes on behind the indices just written. For two groups joined by " and ", the
      // faces (1,0,0) and (0,1,0) give "0,1,0 and 1,0,0" first, then "1,0,0 and 0,1,0".
      at += hkl.size();
    }
    if (want == text) return true;
  } while (std::next_permutation(order.begin(), order.end()));
  return false;
}

}  // namespace vx::test
