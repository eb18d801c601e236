#include "view3d/facepoly.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "core/crystal_block.h"
#include "core/individual.h"
#include "core/state_block.h"
#include "core/tolerances.h"
#include "view3d/vrmlnodes.h"

namespace vx {

namespace {

P3 corner3(int c) { return glorder(cb.cornxyz(1, c), cb.cornxyz(2, c), cb.cornxyz(3, c)); }

P3 sub(const P3& a, const P3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
P3 add(const P3& a, const P3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
P3 mul(const P3& a, double s) { return {a[0] * s, a[1] * s, a[2] * s}; }
P3 cross(const P3& a, const P3& b)
{
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double dot(const P3& a, const P3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Newell's normal of a closed polygon: sound when the first points are collinear.
P3 newell(const std::vector<P3>& p)
{
  P3 n{0, 0, 0};
  const size_t m = p.size();
  for (size_t i = 0; i < m; i++) {
    const P3& a = p[i];
    const P3& b = p[(i + 1) % m];
    n[0] += (a[1] - b[1]) * (a[2] + b[2]);
    n[1] += (a[2] - b[2]) * (a[0] + b[0]);
    n[2] += (a[0] - b[0]) * (a[1] + b[1]);
  }
  return n;
}

}  // namespace

CornerStandIns::CornerStandIns()
{
  const int n = std::max(cb.ncorn, 0);
  of_.resize(static_cast<size_t>(n) + 1);
  for (int c = 0; c <= n; c++) of_[c] = c;
  // Runs of short edges as trees whose roots are their lowest corners.
  auto root = [this](int c) {
    while (of_[c] != c) c = of_[c] = of_[of_[c]];
    return c;
  };
  // Each body is drawn whole from its own edges, not the intercrystal ones.
  const Run own = ownedges();
  for (int e = own.first; e <= own.last; e++) {
    const int c1 = cb.edgecf(1, e), c2 = cb.edgecf(2, e);
    if (c1 == c2 || c1 < 1 || c2 < 1 || c1 > n || c2 > n) continue;
    const P3 side = sub(corner3(c1), corner3(c2));
    if (dot(side, side) > kMerge * kMerge) continue;
    const int r1 = root(c1), r2 = root(c2);
    of_[std::max(r1, r2)] = std::min(r1, r2);
  }
  for (int c = 1; c <= n; c++) of_[c] = root(c);
  // A face whose sides all shrink leaves its corners on the two faces beside it alone:
  // such a corner lies where those two meet, on the line of the sides that reach it, and
  // both outlines pass it. Kept in both, each fan would cut the same sliver at it, once
  // from either side; it is left out of both, which then share the one side past it.
  bool merged = false;
  for (int c = 1; c <= n && !merged; c++) merged = of_[c] != c;
  if (!merged) return;
  std::vector<std::vector<int>> at(static_cast<size_t>(n) + 1);  // the faces at each corner
  std::vector<std::pair<int, int>> sides;                        // (face, edge) of every side kept
  for (int e = own.first; e <= own.last; e++) {
    const int c1 = cb.edgecf(1, e), c2 = cb.edgecf(2, e);
    if (c1 < 1 || c2 < 1 || c1 > n || c2 > n || of_[c1] == of_[c2]) continue;
    for (int k = 3; k <= 4; k++) sides.push_back({cb.edgecf(k, e), e});
  }
  std::sort(sides.begin(), sides.end());
  for (size_t i = 0; i < sides.size();) {
    size_t j = i;
    std::vector<int> cs;
    for (; j < sides.size() && sides[j].first == sides[i].first; j++)
      for (int k = 1; k <= 2; k++) cs.push_back(of_[cb.edgecf(k, sides[j].second)]);
    std::sort(cs.begin(), cs.end());
    cs.erase(std::unique(cs.begin(), cs.end()), cs.end());
    if (cs.size() >= 3)
      for (int c : cs) at[static_cast<size_t>(c)].push_back(sides[i].first);
    i = j;
  }
  for (int c = 1; c <= n; c++) {
    const int r = of_[c];
    if (!at[static_cast<size_t>(r)].empty() && at[static_cast<size_t>(r)].size() <= 2) of_[c] = 0;
  }
}

PolyStatus facepolygon(int f, FacePoly& out) { return facepolygon(f, out, CornerStandIns()); }

PolyStatus facepolygon(int f, FacePoly& out, const CornerStandIns& standins)
{
  out.pts.clear();
  out.corners.clear();
  out.normal = {0, 0, 0};
  struct Seg {
    int c1, c2;
    bool free;
  };
  std::vector<Seg> segs;
  for (int e : faceedges(f, false)) {
    if (static_cast<int>(segs.size()) == kMaxFaceSegs) return PolyStatus::kTooMany;
    segs.push_back({cb.edgecf(1, e), cb.edgecf(2, e), true});
  }
  if (segs.empty()) return PolyStatus::kNoEdges;
  if (segs.size() < 3) return PolyStatus::kOpen;
  std::vector<P3> pts{corner3(segs[0].c1), corner3(segs[0].c2)};
  std::vector<int> cs{segs[0].c1, segs[0].c2};
  segs[0].free = false;
  const size_t n = segs.size();
  // Each scan appends at least one segment while the outline grows, so n scans close
  // any outline that can be closed.
  for (size_t scan = 0; scan <= n && pts.size() < n; scan++) {
    bool grew = false;
    for (size_t i = 1; i < n && pts.size() < n; i++) {
      if (!segs[i].free) continue;
      const P3& last = pts.back();
      const P3 a = corner3(segs[i].c1), b = corner3(segs[i].c2);
      if (a == last) {
        pts.push_back(b);
        cs.push_back(segs[i].c2);
      } else if (b == last) {
        pts.push_back(a);
        cs.push_back(segs[i].c1);
      } else {
        continue;
      }
      segs[i].free = false;
      grew = true;
    }
    if (!grew) break;
  }
  if (pts.size() < n) return PolyStatus::kOpen;
  // The last free segment must join the outline's ends.
  for (size_t i = 1; i < n; i++)
    if (segs[i].free) {
      const P3 a = corner3(segs[i].c1), b = corner3(segs[i].c2);
      if (!((a == pts.back() && b == pts.front()) || (b == pts.back() && a == pts.front())))
        return PolyStatus::kOpen;
    }
  // Each corner as the one that stands for it; a side that shrinks to a point goes.
  for (int& c : cs) c = standins(c);
  cs.erase(std::remove(cs.begin(), cs.end(), 0), cs.end());
  cs.erase(std::unique(cs.begin(), cs.end()), cs.end());
  while (cs.size() > 1 && cs.back() == cs.front()) cs.pop_back();
  if (cs.size() < 3) return PolyStatus::kFlat;
  pts.clear();
  for (int c : cs) pts.push_back(corner3(c));
  P3 nn = newell(pts);
  double m[3];
  facenormal(f, m);
  const P3 outward = glorder(m[0], m[1], m[2]);
  if (dot(nn, outward) < 0) {
    std::reverse(pts.begin(), pts.end());
    std::reverse(cs.begin(), cs.end());
    nn = mul(nn, -1);
  }
  out.pts = std::move(pts);
  out.corners = std::move(cs);
  out.normal = nn;
  return PolyStatus::kOk;
}

void scenepoly(double t, int type)
{
  const std::vector<P3>& p = polypts3d;
  const size_t n = p.size();
  if (n < 3) return;
  P3 m = newell(p);
  const double len = std::sqrt(dot(m, m));
  if (len <= 0) return;
  m = mul(m, 1.0 / len);
  const P3 up = mul(m, t);
  std::vector<P3> front, back;
  for (size_t i = 0; i < n; i++) front.push_back(add(p[i], up));
  for (size_t i = n; i-- > 0;) back.push_back(sub(p[i], up));
  if (type == kOutVrml) {
    vrmlfaceset(front);
    vrmlfaceset(back);
    for (size_t i = 0; i < n; i++) {
      const P3& a = p[i];
      const P3& b = p[(i + 1) % n];
      vrmlquad(sub(a, up), sub(b, up), add(b, up), add(a, up));
    }
    return;
  }
  glNormal3d(m[0], m[1], m[2]);
  glBegin(GL_POLYGON);
  for (const P3& q : front) glVertex3d(q[0], q[1], q[2]);
  glEnd();
  glNormal3d(-m[0], -m[1], -m[2]);
  glBegin(GL_POLYGON);
  for (const P3& q : back) glVertex3d(q[0], q[1], q[2]);
  glEnd();
  for (size_t i = 0; i < n; i++) {
    const P3& a = p[i];
    const P3& b = p[(i + 1) % n];
    const P3 rn = mul(cross(m, sub(b, a)), -1);
    glNormal3d(rn[0], rn[1], rn[2]);
    glBegin(GL_POLYGON);
    for (const P3& q : {sub(a, up), sub(b, up), add(b, up), add(a, up)}) glVertex3d(q[0], q[1], q[2]);
    glEnd();
  }
}

}  // namespace vx
