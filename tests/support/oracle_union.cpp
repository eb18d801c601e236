#include "support/oracle_union.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "core/crystal_block.h"
#include "devsupport/oracle.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

// Reads the solids (their count, then each as "n" and n lines "nx ny nz d") and the
// groups of faces asked for (their count, then each as "m" and m "solid plane" pairs
// from 0), and prints the volume and the surface area of the union, then the area each
// group shows. The
// volume of an intersection is 0 when no ball of radius 1e-6 (relative) fits in it: the
// turns of the twin laws, made with the program's seven-digit pi, leave individuals
// that share a face overlapping by some 5e-8, too thin for qhull to start inside. An
// area is V'(0+) for V(t) the union's volume with the planes grown by t (every plane,
// or those of the group): for small t > 0, V is a cubic in t, so four values give its slope
// exactly (one-sided: where two solids touch, V is not smooth at 0). At 0 an intersection
// too thin to measure takes the value of the cubic through its grown volumes at t .. 4t:
// counted as nothing at 0 and in full once grown, an overlap of some 1e-7 (the quarters
// of a prism turned by half turns) over the step would put the area off by 0.01. The
// steps stay well inside the smallest gap between two solids (a contact guest stands
// 0.001 above its host face), which the grown planes must not close.
const char* kScript = R"PY(
import itertools, sys
import numpy as np
from scipy.optimize import linprog
from scipy.spatial import ConvexHull, HalfspaceIntersection
tok = iter(open(sys.argv[1]).read().split())
solids = []
for s in range(int(next(tok))):
    n = int(next(tok))
    solids.append(np.array([float(next(tok)) for _ in range(4 * n)]).reshape(n, 4))
    solids[-1][:, 3] /= np.linalg.norm(solids[-1][:, :3], axis=1)
    solids[-1][:, :3] /= np.linalg.norm(solids[-1][:, :3], axis=1)[:, None]
groups = [[(int(next(tok)), int(next(tok))) for _ in range(int(next(tok)))] for _ in range(int(next(tok)))]
size = max(np.max(np.abs(s[:, 3])) for s in solids)
def volume(h):
    a, d = h[:, :3], h[:, 3]
    # The centre of the largest ball inside: maximise r with a x + r <= d.
    res = linprog(np.r_[0, 0, 0, -1], A_ub=np.c_[a, np.ones(len(a))], b_ub=d,
                  bounds=[(None, None)] * 3 + [(None, 2 * size + 1)], method="highs")
    if res.status != 0 or res.x[3] <= 1e-6 * size:
        return None
    v = HalfspaceIntersection(np.c_[a, -d], res.x[:3]).intersections
    return ConvexHull(v).volume
# The signed volumes of the inclusion and exclusion, None where too thin or empty.
def terms(grown):
    out = []
    for k in range(1, len(grown) + 1):
        for group in itertools.combinations(grown, k):
            v = volume(np.vstack(group))
            out.append(None if v is None else (-1) ** (k + 1) * v)
    return out
def moved(t, group):
    out = [s.copy() for s in solids]
    for g in out if group is None else []:
        g[:, 3] += t
    for solid, plane in group or []:
        out[solid][plane, 3] += t
    return out
t = 1e-5 * size
def slope(which):
    T = [terms(moved(i * t, which)) for i in range(4)]
    grown = lambda i, c: T[i][c] or 0.0
    thin = [c for c in range(len(T[0])) if T[0][c] is None and any(grown(i, c) for i in (1, 2, 3))]
    if thin:
        T.append(terms(moved(4 * t, which)))
    for c in thin:
        T[0][c] = 4 * grown(1, c) - 6 * grown(2, c) + 4 * grown(3, c) - grown(4, c)
    v = [sum(x or 0.0 for x in T[i]) for i in range(4)]
    return v[0], (-11 * v[0] + 18 * v[1] - 9 * v[2] + 2 * v[3]) / (6 * t)
v0, a0 = slope(None)
print("%.12g %.12g" % (v0, a0))
for g in groups:
    print("%.12g" % slope(g)[1])
)PY";

}  // namespace

bool unionVolumeArea(const std::vector<std::vector<Plane>>& solids, double& volume, double& area, std::string& err)
{
  std::vector<double> none;
  return unionFaceAreas(solids, {}, volume, area, none, err);
}

bool unionFaceAreas(const std::vector<std::vector<Plane>>& solids, const std::vector<FaceGroup>& groups, double& volume,
                    double& area, std::vector<double>& shown, std::string& err)
{
  std::string input = tempDir("oracle_union") + "/solids.txt";
  {
    std::ofstream in(input);
    in.precision(17);
    in << solids.size() << "\n";
    for (const std::vector<Plane>& s : solids) {
      in << s.size() << "\n";
      for (const Plane& p : s) in << p.n[0] << " " << p.n[1] << " " << p.n[2] << " " << p.d << "\n";
    }
    in << groups.size() << "\n";
    for (const FaceGroup& g : groups) {
      in << g.size() << "\n";
      for (auto [solid, plane] : g) in << solid << " " << plane << "\n";
    }
    if (!in) {
      err = "cannot write the oracle's input " + input;
      return false;
    }
  }
  dev::Run r = dev::runpython(kScript, "'" + input + "' 2>&1");
  std::istringstream is(r.out);
  shown.assign(groups.size(), 0.0);
  bool read = r.ok && (is >> volume >> area);
  for (double& a : shown) read = read && (is >> a);
  if (!read) {
    err = "scipy union oracle failed: " + r.out;
    return false;
  }
  return true;
}

std::vector<std::vector<Plane>> individualPlanes()
{
  std::vector<std::vector<Plane>> out;
  for (int x = 1; x <= cb.nxtl; x++) out.push_back(facePlanes(cb.facefirst(x), cb.facelast(x)));
  return out;
}

}  // namespace vx::test
