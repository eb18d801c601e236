// Phase 1 of the intercrystal corners and edges (engine_twins_cross.h): the corners
// where a face of one crystal crosses an edge of another, solved face by face over the
// edges in order, passing over what cannot meet the face.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/crystal_block.h"
#include "core/engine_twins_cross.h"
#include "core/engine_twins_solve.h"
#include "core/state_block.h"
#include "core/tolerances.h"
#include "core/vec3.h"

namespace vx {

namespace {

// The end corners of the edges 1..n by coordinate (x, y, z of the first end, then of
// the second), for the crossing test.
struct EdgeEnds {
  std::vector<double> c[6];

  explicit EdgeEnds(int n)
  {
    for (auto& v : c) v.resize(n + 1);
    for (int e = 1; e <= n; e++)
      for (int s = 0; s < 2; s++)
        for (int k = 0; k < 3; k++) c[3 * s + k][e] = cb.cornxyz(k + 1, cb.edgecf(s + 1, e));
  }
};

// A run of up to kRunEdges consecutive edges whose first faces belong to one crystal,
// with a sphere about their end corners. Consecutive edges mostly share corners, so
// the sphere of a run is small.
constexpr int kRunEdges = 8;

struct EdgeRun {
  int first, last, xtl;
  double centre[3];
  double radius;
};

std::vector<EdgeRun> edgeruns(int nedge)
{
  std::vector<EdgeRun> runs;
  for (int e = 1; e <= nedge; e++) {
    int x = cb.facextl(cb.edgecf(3, e));
    if (runs.empty() || runs.back().xtl != x || e - runs.back().first >= kRunEdges)
      runs.push_back({e, e, x, {0, 0, 0}, 0.0});
    runs.back().last = e;
  }
  for (EdgeRun& r : runs) {
    double lo[3] = {HUGE_VAL, HUGE_VAL, HUGE_VAL}, hi[3] = {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (int e = r.first; e <= r.last; e++)
      for (int s = 1; s <= 2; s++)
        for (int k = 0; k < 3; k++) {
          double v = cb.cornxyz(k + 1, cb.edgecf(s, e));
          lo[k] = std::min(lo[k], v);
          hi[k] = std::max(hi[k], v);
        }
    for (int k = 0; k < 3; k++) r.centre[k] = (lo[k] + hi[k]) / 2.0;
    for (int e = r.first; e <= r.last; e++)
      for (int s = 1; s <= 2; s++) {
        const double* p = cb.cornxyz.ptr(1, cb.edgecf(s, e));
        double v[3] = {p[0] - r.centre[0], p[1] - r.centre[1], p[2] - r.centre[2]};
        r.radius = std::max(r.radius, std::sqrt(dot3(v, v)));
      }
    // NaN coordinates leave a NaN radius: the run is never passed over.
  }
  return runs;
}

// Whether every end corner of the run lies farther than margin on one side of face k
// (with a margin for the rounding of the scalar products): then crossings marks none of
// its edges.
bool clearof(const EdgeRun& r, int k, double margin)
{
  const double* n = cb.facenorm.ptr(1, k);
  double d = cb.facedist(k);
  double len = std::sqrt(dot3(n, n));
  double s = dot3(n, r.centre) - d;
  double reach = len * r.radius * (1.0 + 1e-12) +
                 1e-12 * (1.0 + std::fabs(d) + len * (std::sqrt(dot3(r.centre, r.centre)) + r.radius));
  return s - reach > margin || s + reach < -margin;
}

// Marks the edges first..last that can meet the plane of face k (cross[e - first]):
// their end corners are not both farther than margin on one side. The point of the
// edge's line on the plane lies outside the edge otherwise, where it is no corner of
// the two crystals.
void crossings(const EdgeEnds& ends, int first, int last, int k, double margin, std::vector<char>& cross)
{
  const double* n = cb.facenorm.ptr(1, k);
  const double n0 = n[0], n1 = n[1], n2 = n[2], d = cb.facedist(k);
  const double *ax = ends.c[0].data(), *ay = ends.c[1].data(), *az = ends.c[2].data();
  const double *bx = ends.c[3].data(), *by = ends.c[4].data(), *bz = ends.c[5].data();
  cross.resize(last - first + 1);
  for (int e = first; e <= last; e++) {
    double a = n0 * ax[e] + n1 * ay[e] + n2 * az[e] - d;
    double b = n0 * bx[e] + n1 * by[e] + n2 * bz[e] - d;
    cross[e - first] = !(((a > margin) & (b > margin)) | ((a < -margin) & (b < -margin)));
  }
}

}  // namespace

// Phase 1: the corners where a face of one individual (on an edge of it) crosses an
// edge of another. The solves run face by face, each over the edges in order; runs of
// edges whose sphere lies wholly on one side of the face, and points certain to change
// no corner, are passed over.
void meetingcorners()
{
  cb.nactive = cb.nface;
  const double margin = kFar;
  std::vector<EdgeRun> runs = edgeruns(cb.nedge);
  EdgeEnds ends(cb.nedge);
  std::vector<char> cross;
  // A crossing joins a corner only when the corner lies on its three planes, and is cut
  // off by a face it lies beyond, within the clip's kCutTouch of the crystals' size:
  // individuals a little apart in size or turn leave crossings some 1e-6 from their
  // corners and faces, each a corner of its own, which kMerge alone would pull onto
  // the corner with the face of the other crystal and kCut would keep outside a crystal.
  double extent = 1.0;
  for (int f = 1; f <= cb.nface; f++) extent = std::max(extent, std::fabs(cb.facedist(f)));
  // Only a face on an edge of its crystal is a part of the crystal's surface that
  // another crystal's edge can cross. A face on none lies beyond the crystal, touches it
  // along a line or at a point (where its other faces meet the edge as well), or lies
  // in the plane of a face that bounds it there (a guest's own face in its contact
  // plane, which the cut took off the guest's corners). Its crossings add no corner;
  // they would give the corners on that plane two faces of one crystal in one plane,
  // which phase 2 takes for an edge of that crystal, and the crossings of another
  // crystal's face with the contact plane would be lost.
  std::vector<char> onedge(static_cast<std::size_t>(std::max(cb.nface, 0)) + 1, 0);
  for (int e = 1; e <= cb.nedge; e++)
    for (int s = 3; s <= 4; s++) {
      const int f = cb.edgecf(s, e);
      if (f >= 1 && f <= cb.nface) onedge[static_cast<std::size_t>(f)] = 1;
    }
  TwinSolver solver;
  solver.begin(kCutTouch * extent, kCutTouch * extent);
  for (int k = 1; k <= cb.nface; k++) {
    if (!onedge[static_cast<std::size_t>(k)]) continue;
    int mk = cb.facextl(k);
    for (const EdgeRun& r : runs) {
      if (r.xtl == mk || clearof(r, k, margin)) continue;
      crossings(ends, r.first, r.last, k, margin, cross);
      for (int e = r.first; e <= r.last; e++) {
        if (!cross[e - r.first]) continue;
        cb.mwk = mk;
        cb.lwk = r.xtl;
        solver.solve(cb.edgecf(4, e), cb.edgecf(3, e), k, 1);
        if (sb.iabort) return;
      }
    }
  }
}

}  // namespace vx
