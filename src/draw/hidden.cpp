#include "draw/hidden.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/crystal_block.h"
#include "core/individual.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/state_block.h"
#include "draw/device.h"

namespace vx {

std::function<void(const double* p1, const double* p2)> segdrawn;

namespace {

// The line being split: model ends and their projections.
struct CurLine {
  double a[3], b[3];
  double ya, za, yb, zb;
  int skip;  // edge excluded from the crossings (0 for a stroke)
} cur;

// Projections and facing values of one pass, so that the quadratic inner loops read
// plain arrays instead of projecting every corner again for every line and piece.
struct PassCache {
  int ncorn = 0, nedge = 0, nface = 0;
  double cy[kMaxCorn + 1], cz[kMaxCorn + 1];   // projected corners
  double v1[kMaxEdge + 1], v2[kMaxEdge + 1];   // facing values of each edge's faces (at its midpoint)
  double lo[kMaxEdge + 1][2], hi[kMaxEdge + 1][2];  // projected box of each edge (y, z)
  int fstart[kMaxFace + 2];                    // edges of face f: fedges[fstart[f] .. fstart[f+1]-1]
  int fedges[2 * kMaxEdge];
  double flo[kMaxFace + 1][2], fhi[kMaxFace + 1][2];  // projected box of each face outline
} cache;

void project(const double* p, double& y, double& z)
{
  if (sb.persp)
    perspproj(p[0], p[1], p[2], y, z);
  else {
    y = p[1];
    z = p[2];
  }
}

void corner(int c, double* p)
{
  for (int k = 1; k <= 3; k++) p[k - 1] = cb.cornxyz(k, c);
}

void edgemid(int e, double* m)
{
  int c1 = cb.edgecf(1, e), c2 = cb.edgecf(2, e);
  for (int k = 1; k <= 3; k++) m[k - 1] = 0.5 * (cb.cornxyz(k, c1) + cb.cornxyz(k, c2));
}

// The four side flags of one outline edge (y1, z1)-(y2, z2) seen from (yy, zz):
// bit 1 above, 2 below, 4 right, 8 left.
int sideflags(double y1, double z1, double y2, double z2, double yy, double zz)
{
  const double eps = sb.eps;
  int flags = 0;
  if (std::fabs(y2 - y1) >= eps) {
    double t = (yy - y1) / (y2 - y1);
    if (t >= -eps && t <= 1 + eps) {
      double r = z1 + t * (z2 - z1) - zz;
      if (r > eps) flags |= 1;
      if (r < -eps) flags |= 2;
    }
  }
  if (std::fabs(z2 - z1) >= eps) {
    double u = (zz - z1) / (z2 - z1);
    if (u >= -eps && u <= 1 + eps) {
      double r = y1 + u * (y2 - y1) - yy;
      if (r > eps) flags |= 4;
      if (r < -eps) flags |= 8;
    }
  }
  return flags;
}

void buildcache()
{
  PassCache& c = cache;
  c.ncorn = std::min(cb.ncorn + cb.naddcorn, kMaxCorn);
  c.nedge = std::min(cb.nedge, kMaxEdge);
  c.nface = std::min(cb.nface, kMaxFace);
  double p[3];
  for (int i = 1; i <= c.ncorn; i++) {
    corner(i, p);
    project(p, c.cy[i], c.cz[i]);
  }
  for (int f = 0; f <= c.nface + 1; f++) c.fstart[f] = 0;
  for (int g = 1; g <= c.nedge; g++) {
    // Seen from the edge's midpoint, as edgevis sees the edge; a second face of 0 (an
    // edge with one face) looks away.
    double m[3];
    edgemid(g, m);
    c.v1[g] = facing(cb.edgecf(3, g), m);
    c.v2[g] = facing(cb.edgecf(4, g), m);
    int c1 = cb.edgecf(1, g), c2 = cb.edgecf(2, g);
    c.lo[g][0] = std::min(c.cy[c1], c.cy[c2]);
    c.hi[g][0] = std::max(c.cy[c1], c.cy[c2]);
    c.lo[g][1] = std::min(c.cz[c1], c.cz[c2]);
    c.hi[g][1] = std::max(c.cz[c1], c.cz[c2]);
    for (int s = 3; s <= 4; s++) {
      int f = cb.edgecf(s, g);
      if (f >= 1 && f <= c.nface && !(s == 4 && f == cb.edgecf(3, g))) c.fstart[f + 1]++;
    }
  }
  // Counts to starts, then fill (fstart[f] runs ahead while filling and is put back).
  for (int f = 1; f <= c.nface + 1; f++) c.fstart[f] += c.fstart[f - 1];
  int fill[kMaxFace + 2];
  for (int f = 0; f <= c.nface + 1; f++) fill[f] = c.fstart[f];
  for (int g = 1; g <= c.nedge; g++)
    for (int s = 3; s <= 4; s++) {
      int f = cb.edgecf(s, g);
      if (f >= 1 && f <= c.nface && !(s == 4 && f == cb.edgecf(3, g))) c.fedges[fill[f]++] = g;
    }
  for (int f = 1; f <= c.nface; f++) {
    c.flo[f][0] = c.flo[f][1] = 1e300;
    c.fhi[f][0] = c.fhi[f][1] = -1e300;
    for (int k = c.fstart[f]; k < c.fstart[f + 1]; k++) {
      int g = c.fedges[k];
      for (int j = 0; j < 2; j++) {
        c.flo[f][j] = std::min(c.flo[f][j], c.lo[g][j]);
        c.fhi[f][j] = std::max(c.fhi[f][j], c.hi[g][j]);
      }
    }
  }
}

// ptinface over the cached outline of face f.
int cachedinface(int f, double yy, double zz)
{
  const PassCache& c = cache;
  const double eps = sb.eps;
  if (yy < c.flo[f][0] - eps || yy > c.fhi[f][0] + eps || zz < c.flo[f][1] - eps || zz > c.fhi[f][1] + eps)
    return 0;
  int flags = 0;
  for (int k = c.fstart[f]; k < c.fstart[f + 1]; k++) {
    int g = c.fedges[k];
    int c1 = cb.edgecf(1, g), c2 = cb.edgecf(2, g);
    flags |= sideflags(c.cy[c1], c.cz[c1], c.cy[c2], c.cz[c2], yy, zz);
    if (flags == 15) return 1;
  }
  return 0;
}

// Distances of the perspective: f = e / (d - x) (see perspproj).
void perspde(double& d, double& e)
{
  e = sb.perspdist;
  d = sb.autocen ? sb.perspdist + sb.cendepth : sb.perspdist;
}

// Depth (and model y, z) of the point of segment p-q at the crossing (yy, zz) of the
// drawing, t being the crossing's fraction along the projected segment.
void depthat(const double* p, const double* q, double t, double yy, double zz, double& x, double& y, double& z)
{
  if (sb.persp) {
    bkproj(p, q, yy, zz, x, y, z);
    return;
  }
  x = p[0] + (q[0] - p[0]) * t;
  y = yy;
  z = zz;
}

// Adds crossing n (already stored at slot n) to lintorder by fraction; a crossing
// within eps of a kept one merges with it, the higher kind staying.
void insertcrossing(int n)
{
  const double eps = sb.eps;
  double f = cb.lintfrac(n);
  for (int j = 1; j < n; j++) {
    int k = cb.lintorder(j);
    if (f - cb.lintfrac(k) > eps) continue;
    if (f - cb.lintfrac(k) < -eps) {
      for (int m = n; m > j; m--) cb.lintorder(m) = cb.lintorder(m - 1);
      cb.lintorder(j) = n;
      return;
    }
    if (cb.lintkind(n) > cb.lintkind(k)) {
      cb.lintkind(k) = cb.lintkind(n);
      cb.lintfrac(k) = f;
      cb.lintdepth(k) = cb.lintdepth(n);
      cb.linty(k) = cb.linty(n);
      cb.lintz(k) = cb.lintz(n);
    }
    cb.iface1 = n - 1;
    return;
  }
  cb.lintorder(n) = n;
}

// During a paint limitwarn keeps its box for after the paint.
void warnlimit(int count) { limitwarn(count, "line intersections"); }

// The pieces of the current line between its crossings (steps 4 and 5 of the pass).
void drawpieces()
{
  int n = cb.iface1;
  if (n == 0) {
    drawseg(cur.a, cur.b);
    return;
  }
  double p[3], q[3];
  auto at = [](int j, double* pt) {
    int k = cb.lintorder(j);
    pt[0] = cb.lintdepth(k);
    pt[1] = cb.linty(k);
    pt[2] = cb.lintz(k);
  };
  auto kind = [](int j) { return cb.lintkind(cb.lintorder(j)); };
  at(1, p);
  if (kind(1) != 2) drawseg(cur.a, p);
  if (sb.iabort) return;
  for (int j = 1; j < n; j++) {
    at(j, p);
    at(j + 1, q);
    if (kind(j) != 2 && kind(j + 1) != 2) drawseg(p, q);
    if (sb.iabort) return;
  }
  at(n, q);
  if (kind(n) != 2) drawseg(q, cur.b);
}

void setline(const double* a, const double* b, int skip)
{
  for (int k = 0; k < 3; k++) {
    cur.a[k] = a[k];
    cur.b[k] = b[k];
  }
  project(cur.a, cur.ya, cur.za);
  project(cur.b, cur.yb, cur.zb);
  cur.skip = skip;
}

// 1 when (yy, zz) lies inside face f: on the inner side of each of its edges, their
// corners taken to the plane of (yy, zz) by `to` (corner, y, z); else 0.
template <class To>
int inedges(int f, double yy, double zz, const To& to)
{
  int flags = 0;
  for (int g = 1; g <= cb.nedge && flags != 15; g++) {
    if (cb.edgecf(3, g) != f && cb.edgecf(4, g) != f) continue;
    double p[3], q[3], y1, z1, y2, z2;
    corner(cb.edgecf(1, g), p);
    corner(cb.edgecf(2, g), q);
    to(p, y1, z1);
    to(q, y2, z2);
    flags |= sideflags(y1, z1, y2, z2, yy, zz);
  }
  return flags == 15 ? 1 : 0;
}

// cpedgepieces over the cache of the pass.
void cppieces(int e)
{
  double a[3], b[3];
  corner(cb.edgecf(1, e), a);
  corner(cb.edgecf(2, e), b);
  const int ewk = cb.ewk;
  cb.ewk = e;
  for (const auto& [t0, t1] : cpedgeparts(e)) {
    double p[3], q[3];
    for (int k = 0; k < 3; k++) {
      p[k] = a[k] + t0 * (b[k] - a[k]);
      q[k] = a[k] + t1 * (b[k] - a[k]);
    }
    setline(p, q, e);
    lineisect();
    drawpieces();
    if (sb.iabort) break;
  }
  cb.ewk = ewk;
}

}  // namespace

void ptinface(int f, int& inside, double yy, double zz)
{
  inside = inedges(f, yy, zz, [](const double* q, double& y, double& z) { project(q, y, z); });
}

bool faceplaneaxes(int f, double u[3], double v[3])
{
  const double n[3] = {cb.facenorm(1, f), cb.facenorm(2, f), cb.facenorm(3, f)};
  int least = 0;
  for (int k = 1; k < 3; k++)
    if (std::fabs(n[k]) < std::fabs(n[least])) least = k;
  u[least] = 0;
  u[(least + 1) % 3] = -n[(least + 2) % 3];
  u[(least + 2) % 3] = n[(least + 1) % 3];
  const double len = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
  if (!(len > 0)) return false;
  for (int k = 0; k < 3; k++) u[k] /= len;
  v[0] = n[1] * u[2] - n[2] * u[1];
  v[1] = n[2] * u[0] - n[0] * u[2];
  v[2] = n[0] * u[1] - n[1] * u[0];
  return true;
}

void ptinplane(int f, int& inside, const double* p)
{
  double u[3], v[3];
  inside = 0;
  if (!faceplaneaxes(f, u, v)) return;
  const auto across = [&](const double* q, double& y, double& z) {
    y = q[0] * u[0] + q[1] * u[1] + q[2] * u[2];
    z = q[0] * v[0] + q[1] * v[1] + q[2] * v[2];
  };
  double yy, zz;
  across(p, yy, zz);
  inside = inedges(f, yy, zz, across);
}

void bkproj(const double* a, const double* b, double yy, double zz, double& x, double& y, double& z)
{
  const double eps = sb.eps;
  const double pc1 = sb.projcen[0], pc2 = sb.projcen[1];
  double d, e;
  perspde(d, e);
  double ya, za, yb, zb;
  perspproj(a[0], a[1], a[2], ya, za);
  perspproj(b[0], b[1], b[2], yb, zb);
  double dx = b[0] - a[0], dy = b[1] - a[1], dz = b[2] - a[2];
  // Solve (Y - pc) (d - x(t)) = e (y(t) - pc) for t along the segment, in the drawing
  // coordinate along which the projection extends more.
  double t;
  if (std::fabs(yb - ya) > std::fabs(zb - za) && std::fabs(yb - ya) > eps) {
    double den = e * dy + (yy - pc1) * dx;
    t = den != 0 ? ((yy - pc1) * (d - a[0]) - e * (a[1] - pc1)) / den : 0.5;
  } else if (std::fabs(zb - za) > eps) {
    double den = e * dz + (zz - pc2) * dx;
    t = den != 0 ? ((zz - pc2) * (d - a[0]) - e * (a[2] - pc2)) / den : 0.5;
  } else {
    // Seen end-on: y and z are the segment's; the depth follows from the ray.
    y = 0.5 * (a[1] + b[1]);
    z = 0.5 * (a[2] + b[2]);
    if (std::fabs(yy - pc1) > eps)
      x = d - e * (y - pc1) / (yy - pc1);
    else if (std::fabs(zz - pc2) > eps)
      x = d - e * (z - pc2) / (zz - pc2);
    else {
      msgbox("Error in bkproj");
      x = 0.5 * (a[0] + b[0]);  // the segment passes through the eye's axis: its mean depth
    }
    return;
  }
  x = a[0] + t * dx;
  // y and z on the projection ray through (Y, Z) at depth x.
  double f = e / (d - x);
  if (std::isfinite(f) && f != 0) {
    y = pc1 + (yy - pc1) / f;
    z = pc2 + (zz - pc2) / f;
  } else {
    y = a[1] + t * dy;
    z = a[2] + t * dz;
  }
}

void lineisect()
{
  const double eps = sb.eps, eps2 = sb.eps2;
  const PassCache& c = cache;
  cb.iface1 = 0;
  const double ya = cur.ya, za = cur.za, yb = cur.yb, zb = cur.zb;
  const bool vert = std::fabs(yb - ya) <= eps;
  const bool horiz = std::fabs(zb - za) <= eps;
  if (vert && horiz) return;
  const double ylin = 0.5 * (ya + yb), zlin = 0.5 * (za + zb);
  const double s = horiz ? 0.0 : (yb - ya) / (zb - za);
  const double llo[2] = {std::min(ya, yb), std::min(za, zb)};
  const double lhi[2] = {std::max(ya, yb), std::max(za, zb)};
  const int maxlint = std::min(cb.maxlint > 0 ? cb.maxlint : kMaxLint, kMaxLint);

  for (int g = 1; g <= c.nedge; g++) {
    if (g == cur.skip) continue;
    // 1. Only edges with a face towards the viewer can cover anything.
    double v1 = c.v1[g], v2 = c.v2[g];
    if (v1 < eps && v2 < eps) continue;
    int f1 = cb.edgecf(3, g), f2 = cb.edgecf(4, g);
    if (cb.twinmode != 0 && f1 >= 1 && f2 >= 1 && cb.facextl(f1) != cb.facextl(f2) && (v1 < eps || v2 < eps))
      continue;
    // A crossing lies inside both projected boxes (within the end tolerances).
    double margin = eps * (c.hi[g][0] - c.lo[g][0] + c.hi[g][1] - c.lo[g][1] + lhi[0] - llo[0] + lhi[1] - llo[1]) + eps2;
    if (c.lo[g][0] > lhi[0] + margin || c.hi[g][0] < llo[0] - margin || c.lo[g][1] > lhi[1] + margin ||
        c.hi[g][1] < llo[1] - margin)
      continue;
    // 2, 3. The crossing point in the drawing.
    int gc1 = cb.edgecf(1, g), gc2 = cb.edgecf(2, g);
    double yc = c.cy[gc1], zc = c.cz[gc1], yd = c.cy[gc2], zd = c.cz[gc2];
    bool gh = std::fabs(zd - zc) <= eps2;
    bool gv = std::fabs(yd - yc) <= eps2;
    if (gh && horiz) continue;
    if (gv && vert) continue;
    double y, z;
    // g seen end-on, or shorter than the tolerance (a corner cut off by a hair): it
    // meets the line only where it lies on it, not anywhere in the line's box.
    const bool point = gh && gv;
    if (point) {
      const double my = 0.5 * (yc + yd), mz = 0.5 * (zc + zd), dy = yb - ya, dz = zb - za;
      const double t = ((my - ya) * dy + (mz - za) * dz) / (dy * dy + dz * dz);
      y = ya + t * dy;
      z = za + t * dz;
      if (std::hypot(my - y, mz - z) > eps2) continue;
    } else if (gh) {
      z = 0.5 * (zc + zd);
      y = ya + s * (z - za);
    } else {
      double s2 = (yd - yc) / (zd - zc);
      if (!horiz) {
        if (std::fabs(s2 - s) < eps) continue;
        z = (yc - ya + s * za - s2 * zc) / (s - s2);
        y = ya + s * (z - za);
      } else {
        z = zlin;
        y = yc + s2 * (z - zc);
      }
    }
    if (vert && !point) y = ylin;
    if (gv && !point) y = 0.5 * (yc + yd);
    // 4. Strictly inside the line, on g or at its ends.
    double fy = vert ? 0 : (y - ya) / (yb - ya);
    double fz = horiz ? 0 : (z - za) / (zb - za);
    if (!vert && !(fy > eps && fy < 1 - eps)) continue;
    if (!horiz && !(fz > eps && fz < 1 - eps)) continue;
    double gy = gv ? 0 : (y - yc) / (yd - yc);
    double gz = gh ? 0 : (z - zc) / (zd - zc);
    if (!gv && !(gy > -eps && gy <= 1 + eps)) continue;
    if (!gh && !(gz > -eps && gz <= 1 + eps)) continue;
    // 5. Fractions and depths.
    double f = vert ? fz : fy;
    double gf = gv ? gz : gy;
    double dl, ly, lz;
    depthat(cur.a, cur.b, f, y, z, dl, ly, lz);
    double p[3], q[3], dg, gy2, gz2;
    corner(gc1, p);
    corner(gc2, q);
    depthat(p, q, gf, y, z, dg, gy2, gz2);
    // 6. Only an edge level with the line or in front of it counts.
    if (!(dg - dl >= -eps2 && f >= eps2 && f <= 1 - eps2)) continue;
    // 7. The list is full: warn and keep the first crossings.
    int n = cb.iface1 + 1;
    if (n > maxlint) {
      warnlimit(n);
      cb.iface1 = maxlint;
      return;
    }
    cb.iface1 = n;
    // 8. Kind. g's two faces cover the line on both sides of a crossing inside g only:
    // at an end of g other faces meet, and one of them may be seen edge-on and cover
    // nothing (the corner then lies on the outline), so which side is covered is left
    // to drawseg.
    int kind = 0;
    const bool atend = gf <= eps || gf >= 1 - eps;
    if (dg - dl > eps2) kind = (v1 >= eps && v2 > eps && !atend) ? 2 : 1;
    cb.lintkind(n) = kind;
    cb.lintfrac(n) = f;
    cb.lintdepth(n) = dl;
    cb.linty(n) = ly;
    cb.lintz(n) = lz;
    // 9. Sorted insertion.
    insertcrossing(n);
  }
}

void drawseg(const double* p1, const double* p2)
{
  const double eps = sb.eps, eps2 = sb.eps2;
  double m[3] = {0.5 * (p1[0] + p2[0]), 0.5 * (p1[1] + p2[1]), 0.5 * (p1[2] + p2[2])};
  cb.onface = 0;
  double my, mz;
  project(m, my, mz);
  for (int f = 1; f <= cache.nface; f++) {
    // Seen from the segment's midpoint, not from the face: the point whose cover is
    // tested, and the cosine turns the plane's distance from it into the distance
    // along its line of sight.
    double cosine = facing(f, m);
    if (cosine < eps) continue;
    if (!cachedinface(f, my, mz)) continue;
    // Distance from M towards the eye to the face's plane: along +x without
    // perspective, along the line to the eye with it.
    double o = (cb.facedist(f) - cb.facenorm(1, f) * m[0] - cb.facenorm(2, f) * m[1] - cb.facenorm(3, f) * m[2]) /
               cosine;
    if (o >= eps2) return;  // a face lies in front
    // A composition plane shows only where the other individuals leave it: an edge of
    // theirs in its plane bounds what shows, and is no line inside a face.
    if (o >= -eps2 && !(cb.nxtl > 1 && iscpface(f))) cb.onface = 1;
  }
  if (cb.onface && cb.nwk2 != 1 && cb.ewk <= cb.nedge && !cb.edgesinfaces) return;
  double y1, z1, y2, z2;
  project(p1, y1, z1);
  project(p2, y2, z2);
  if (segdrawn) segdrawn(p1, p2);
  devline(y1, z1, y2, z2, 0);
}

void hiddenlines(int first, int last)
{
  buildcache();
  for (int e = first; e <= last; e++) {
    cb.ewk = e;
    double m[3];
    edgemid(e, m);
    int cls = 0;
    edgevis(e, cls, m[0], m[1], m[2]);
    if (cls == 1 && e <= cb.nedge && cpedgeturned(e, m)) cppieces(e);
    if (sb.iabort) return;
    if (cls != 0) continue;
    double a[3], b[3];
    corner(cb.edgecf(1, e), a);
    corner(cb.edgecf(2, e), b);
    setline(a, b, e);
    lineisect();
    drawpieces();
    if (sb.iabort) return;
  }
}

void cpedgepieces(int e)
{
  buildcache();
  cppieces(e);
}

void hidepieces(const double* a, const double* b)
{
  buildcache();
  setline(a, b, 0);
  lineisect();
  drawpieces();
}

}  // namespace vx
