#include "support/oracle_union.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include "core/crystal_block.h"
#include "devsupport/oracle.h"
#include "support/fixture.h"
#include "support/polytope.h"
#include "support/sweep_tolerances.h"

namespace vx::test {

namespace {

// Reads the cases (their count, then for each its solids: their count, then each as "n"
// and n lines "nx ny nz d"; and the groups of faces asked for: their count, then each
// as "m" and m "solid plane" pairs from 0), and prints for each case on a line the
// volume and the surface area of the union, then the area each group shows. The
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
def figures(solids, groups):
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
    return [v0, a0] + [slope(g)[1] for g in groups]
for case in range(int(next(tok))):
    solids = []
    for s in range(int(next(tok))):
        n = int(next(tok))
        solids.append(np.array([float(next(tok)) for _ in range(4 * n)]).reshape(n, 4))
        solids[-1][:, 3] /= np.linalg.norm(solids[-1][:, :3], axis=1)
        solids[-1][:, :3] /= np.linalg.norm(solids[-1][:, :3], axis=1)[:, None]
    groups = [[(int(next(tok)), int(next(tok))) for _ in range(int(next(tok)))] for _ in range(int(next(tok)))]
    print(" ".join("%.12g" % x for x in figures(solids, groups)))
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
  std::vector<UnionFigures> out;
  if (!unionFigures({{solids, groups}}, out, err)) return false;
  volume = out[0].volume;
  area = out[0].area;
  shown = out[0].shown;
  return true;
}

bool unionFigures(const std::vector<UnionCase>& cases, std::vector<UnionFigures>& out, std::string& err)
{
  std::string input = tempDir("oracle_union") + "/solids.txt";
  {
    std::ofstream in(input);
    in.precision(17);
    in << cases.size() << "\n";
    for (const UnionCase& c : cases) {
      in << c.solids.size() << "\n";
      for (const std::vector<Plane>& s : c.solids) {
        in << s.size() << "\n";
        for (const Plane& p : s) in << p.n[0] << " " << p.n[1] << " " << p.n[2] << " " << p.d << "\n";
      }
      in << c.groups.size() << "\n";
      for (const FaceGroup& g : c.groups) {
        in << g.size() << "\n";
        for (auto [solid, plane] : g) in << solid << " " << plane << "\n";
      }
    }
    if (!in) {
      err = "cannot write the oracle's input " + input;
      return false;
    }
  }
  dev::Run r = dev::runpython(kScript, "'" + input + "' 2>&1");
  std::istringstream is(r.out);
  out.assign(cases.size(), {});
  bool read = r.ok;
  for (std::size_t c = 0; c < cases.size() && read; c++) {
    out[c].shown.assign(cases[c].groups.size(), 0.0);
    read = static_cast<bool>(is >> out[c].volume >> out[c].area);
    for (double& a : out[c].shown) read = read && (is >> a);
  }
  if (!read) {
    err = "scipy union oracle failed: " + r.out;
    return false;
  }
  return true;
}

UnionFigures clippedUnion(const UnionCase& c)
{
  UnionFigures f;
  f.shown.assign(c.groups.size(), 0.0);
  // Unit normals; a plane of a later solid within unionmeasure's rounding of an earlier
  // one's (each component of the normal within the oracle's touch distance, the same or
  // the opposite direction, the distance within 1e-8 of the size) becomes that plane.
  double size = 1.0;
  std::vector<std::vector<Plane>> snapped;
  for (const std::vector<Plane>& s : c.solids) {
    snapped.emplace_back();
    for (const Plane& p : s) {
      const double l = std::sqrt(p.n[0] * p.n[0] + p.n[1] * p.n[1] + p.n[2] * p.n[2]);
      snapped.back().push_back({{p.n[0] / l, p.n[1] / l, p.n[2] / l}, p.d / l});
      size = std::max(size, std::fabs(p.d / l));
    }
  }
  for (std::size_t j = 1; j < snapped.size(); j++)
    for (Plane& p : snapped[j])
      for (std::size_t i = 0; i < j; i++)
        for (const Plane& q : snapped[i]) {
          const Point minus{-q.n[0], -q.n[1], -q.n[2]};
          if (near(p.n, q.n, kOracleTouch) && std::fabs(p.d - q.d) <= 1e-8 * size)
            p = q;
          else if (near(p.n, minus, kOracleTouch) && std::fabs(p.d + q.d) <= 1e-8 * size)
            p = {minus, -q.d};
        }
  // The group of each face: the first whose planes of the intersection's solids hold it.
  auto groupof = [&](const Polygon& face, const std::vector<std::size_t>& in) -> int {
    for (std::size_t g = 0; g < c.groups.size(); g++)
      for (auto [solid, plane] : c.groups[g]) {
        if (std::find(in.begin(), in.end(), static_cast<std::size_t>(solid)) == in.end()) continue;
        const Plane& q = snapped[static_cast<std::size_t>(solid)][static_cast<std::size_t>(plane)];
        const double along = face.n[0] * q.n[0] + face.n[1] * q.n[1] + face.n[2] * q.n[2];
        const Point& x = face.corner[0];
        if (along > 1 - 1e-12 && std::fabs(q.n[0] * x[0] + q.n[1] * x[1] + q.n[2] * x[2] - q.d) <= 1e-9 * size)
          return static_cast<int>(g);
      }
    return -1;
  };
  // Every intersection of k solids, from those of k - 1 that are not empty.
  std::vector<std::size_t> in;
  std::function<void(std::size_t, const Polytope*)> from = [&](std::size_t first, const Polytope* with) {
    for (std::size_t j = first; j < snapped.size(); j++) {
      Polytope q;
      if (with) {
        q = *with;
        for (const Plane& pl : snapped[j]) {
          clipinto(q, pl);
          if (q.faces.empty()) break;
        }
      } else {
        q = solidof(snapped[j]);
      }
      if (q.faces.empty()) continue;
      in.push_back(j);
      const double sign = in.size() % 2 == 1 ? 1.0 : -1.0;
      f.volume += sign * volume(q);
      for (const Polygon& face : q.faces) {
        const double a = surface(Polytope{{face}, true});
        f.area += sign * a;
        if (c.groups.empty()) continue;
        const int g = groupof(face, in);
        if (g >= 0)
          f.shown[static_cast<std::size_t>(g)] += sign * a;
        else
          ADD_FAILURE() << "clippedUnion: a face of normal " << face.n[0] << " " << face.n[1] << " " << face.n[2]
                        << " in no group of faces asked for";
      }
      from(j + 1, &q);
      in.pop_back();
    }
  };
  from(0, nullptr);
  return f;
}

void UnionCheck::add(const std::string& what, const UnionCase& c, const UnionFigures& clipped)
{
  kept_.push_back({what, c, clipped});
}

UnionFigures UnionCheck::figures(const std::string& what, const UnionCase& c)
{
  UnionFigures f = clippedUnion(c);
  add(what, c, f);
  return f;
}

void UnionCheck::check(double tolvolume, double tolarea)
{
  if (kept_.empty()) return;
  std::vector<UnionCase> cases;
  for (const Kept& k : kept_) cases.push_back(k.union_);
  std::vector<UnionFigures> scipy;
  std::string err;
  if (!unionFigures(cases, scipy, err)) {
    ADD_FAILURE() << err;
    return;
  }
  for (std::size_t i = 0; i < kept_.size(); i++) {
    SCOPED_TRACE(kept_[i].what + ": the clipper against scipy");
    const UnionFigures& c = kept_[i].clipped;
    EXPECT_NEAR(c.volume, scipy[i].volume, tolvolume);
    EXPECT_NEAR(c.area, scipy[i].area, tolarea);
    for (std::size_t g = 0; g < c.shown.size(); g++)
      EXPECT_NEAR(c.shown[g], scipy[i].shown[g], tolarea) << "group " << g;
  }
}

std::vector<std::vector<Plane>> individualPlanes()
{
  std::vector<std::vector<Plane>> out;
  for (int x = 1; x <= cb.nxtl; x++) out.push_back(facePlanes(cb.facefirst(x), cb.facelast(x)));
  return out;
}

}  // namespace vx::test
