#include "draw/fills.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/crystal_block.h"
#include "core/fills.h"
#include "core/individual.h"
#include "core/messages.h"
#include "core/modes.h"
#include "core/packedcolour.h"
#include "core/project.h"
#include "core/state_block.h"
#include "core/surface.h"
#include "draw/device.h"

namespace vx {

namespace {

// Edges of one face outline that a fill accepts (the device polygon lists hold 130
// points, far more than any outline that passes this).
constexpr int kMaxFaceEdges = 36;

// The edges of the face being filled, as projected end points, and its outline.
struct Outline {
  double e1y[kMaxFaceEdges + 1], e1z[kMaxFaceEdges + 1];
  double e2y[kMaxFaceEdges + 1], e2z[kMaxFaceEdges + 1];
} ol;

// The largest share of a face's tone in an anaglyph: a face never comes nearer to the
// eye's edge colour than this, so that each eye's edges keep half the contrast over it.
constexpr double kAnaFaceTone = 0.5;

bool bwscreenorprinter() { return sb.curmono && (sb.devcode == kDevScreen || sb.devcode == kDevPrinter); }

bool anaglyph() { return sb.drawmode == kDrawAnaglyph; }

// Brightness of a packed colour, 0 black .. 1 white (ITU-R BT.601 weights).
double brightness(int colour)
{
  return (0.299 * rgbcomp(colour, 0) + 0.587 * rgbcomp(colour, 1) + 0.114 * rgbcomp(colour, 2)) / 255;
}

// Brightness of a shaded face, as the shading paints it from its shade factor.
double shadelevel(double faceshade)
{
  int level = 0;
  double shade = 0;
  depthshade(0, faceshade, cb.darkshade, 1, level, shade);
  return shade;
}

// A face of brightness level (0 .. 1) in the anaglyph picture of the eye being drawn.
// The two eyes' pictures are combined by the pen mode, adding on black and taking the
// darker on white, so each eye sees through its filter only its own picture: its
// background, its edges in its colour and its faces as greys between the two. The face
// is the eye's colour mixed into the background by its contrast against the
// background, at most kAnaFaceTone of the way, so the edges of both eyes stay on top.
int anaface(double level)
{
  const int edge = sb.anacol[cb.anaeye != 0 ? 1 : 0];
  const double base = sb.anawhite ? 255 : 0;
  const double share = kAnaFaceTone * std::clamp(sb.anawhite ? 1 - level : level, 0.0, 1.0);
  int c[3];
  for (int k = 0; k < 3; k++) c[k] = static_cast<int>(std::lround(base + (rgbcomp(edge, k) - base) * share));
  return rgbpack(c[0], c[1], c[2]);
}

// First edge of face f, 0 when it has none.
int firstedge(int f)
{
  for (int e = 1; e <= cb.nedge; e++)
    if (cb.edgecf(3, e) == f || cb.edgecf(4, e) == f) return e;
  return 0;
}

// A face is painted only when it faces the viewer.
bool facesviewer(int f)
{
  if (!sb.persp) return facing(f) >= sb.eps;
  // With perspective it is seen from the midpoint of its first edge, the point edgevis
  // judges that edge from, so that the fill and the edge agree on which way the face
  // looks there. A face without edges has no outline to paint.
  int e = firstedge(f);
  if (e == 0) return false;
  double m[3];
  for (int k = 1; k <= 3; k++) m[k - 1] = 0.5 * (cb.cornxyz(k, cb.edgecf(1, e)) + cb.cornxyz(k, cb.edgecf(2, e)));
  return facing(f, m) >= sb.eps;
}

// Colour of face f in the shading pass; sets faceshade.
int shadecolour(int f)
{
  int colour;
  if (anaglyph())
    colour = sb.anacol[cb.anaeye != 0 ? 1 : 0];
  else if (cb.nxtl > 1 && cb.xtlcolors)
    colour = bwscreenorprinter() ? patgreyof(cb.facextl(f) - 1) : cb.xtlcolor(std::clamp(cb.facextl(f), 1, kXtlSlots));
  else
    colour = bwscreenorprinter() ? patgreyof(0) : cb.xtlcolor(1);
  cb.faceshade = lightshade(f);
  return colour;
}

// Whether fill i takes face f; sets the colour and fillpatno.
bool fillmatch(int i, int f, int& colour)
{
  if (!filltakesface(i, f)) return false;
  if (cb.fillcolmode == 2) {
    int pat = std::clamp(cb.fillpat(i), 0, 15);
    colour = bwscreenorprinter() ? patgreyof(pat) : cb.fillcolor(i);
    cb.fillpatno = 15 - pat;
  } else {
    int form = std::clamp(cb.faceform(f), 1, kMaxForm);
    int pat = std::clamp(cb.formpat(form), 0, 15);
    colour = bwscreenorprinter() ? patgreyof(pat) : cb.formcolor(form);
    cb.fillpatno = pat;
  }
  return true;
}

// Whether model point p lies inside a body other than crystal x (clear of its faces
// by more than tol).
bool insideother(const double* p, int x, double tol)
{
  for (int k = 1; k <= lastxtl(); k++) {
    const Run faces = individual(k).faces;
    if (k == x || faces.last < faces.first) continue;
    bool inside = true;
    for (int g = faces.first; g <= faces.last && inside; g++) {
      if (iscpface(g)) continue;
      double n[3];
      facenormal(g, n);
      inside = n[0] * p[0] + n[1] * p[1] + n[2] * p[2] < cb.facedist(g) - tol;
    }
    if (inside) return true;
  }
  return false;
}

// Adds the segment from model point a to b to the collected edges; false when the
// face has too many (the message has been shown unless quiet).
bool addsegment(int& m, const double* a, const double* b, bool quiet)
{
  if (++m > kMaxFaceEdges) {
    if (!quiet) msgbox("Too many edges on face for fill");
    return false;
  }
  double x = a[0], y = a[1], z = a[2];
  if (sb.persp) perspproj(x, y, z, y, z);
  ol.e1y[m] = y;
  ol.e1z[m] = z;
  x = b[0], y = b[1], z = b[2];
  if (sb.persp) perspproj(x, y, z, y, z);
  ol.e2y[m] = y;
  ol.e2z[m] = z;
  return true;
}

void corner(int c, double* p)
{
  for (int k = 1; k <= 3; k++) p[k - 1] = cb.cornxyz(k, c);
}

// Collects the projected edges of face f; returns their number, 0 when there are
// none or too many (the message has been shown). With exact set, where the bodies of
// a twin or intergrowth cross, the face's own edges are cut at the corners of its
// intercrystal edges and the pieces inside another body left out, so that the edges
// outline what of the face lies outside the other bodies; too many pieces then return
// 0 without a message, and the caller falls back to the whole face. Without exact only
// the face's own edges are taken: the whole face.
int collect(int f, bool exact)
{
  const std::vector<int> edges = faceedges(f, exact);
  const Run cross = crossedges();
  // Corners of the face's intercrystal edges, where its own edges are cut.
  std::vector<int> cuts;
  for (int e : edges)
    if (cross.has(e))
      for (int k = 1; k <= 2; k++) cuts.push_back(cb.edgecf(k, e));
  const double tol = 1e3 * sb.eps;
  const bool quiet = !cuts.empty();
  int m = 0;
  for (int e : edges) {
    if (cross.has(e)) continue;
    double a[3], b[3];
    corner(cb.edgecf(1, e), a);
    corner(cb.edgecf(2, e), b);
    if (cuts.empty()) {
      if (!addsegment(m, a, b, quiet)) return 0;
      continue;
    }
    // The cut corners that lie on the edge, by their fraction along it; the pieces
    // end exactly on them, so that they chain with the intercrystal edges.
    double d[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    double len2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    struct Cut {
      double t;
      double p[3];
    };
    std::vector<Cut> ends{{0.0, {a[0], a[1], a[2]}}, {1.0, {b[0], b[1], b[2]}}};
    for (int c : cuts) {
      if (len2 <= 0) break;
      Cut k;
      corner(c, k.p);
      k.t = ((k.p[0] - a[0]) * d[0] + (k.p[1] - a[1]) * d[1] + (k.p[2] - a[2]) * d[2]) / len2;
      if (k.t <= 1e-9 || k.t >= 1 - 1e-9) continue;
      double off = 0;
      for (int j = 0; j < 3; j++) off += std::pow(a[j] + k.t * d[j] - k.p[j], 2);
      if (off <= tol * tol) ends.push_back(k);
    }
    std::sort(ends.begin(), ends.end(), [](const Cut& x, const Cut& y) { return x.t < y.t; });
    // Every piece, cut or not, that lies inside another body is left out.
    for (std::size_t i = 0; i + 1 < ends.size(); i++) {
      if (ends[i + 1].t - ends[i].t <= 1e-9) continue;
      const double* p = ends[i].p;
      const double* q = ends[i + 1].p;
      double mid[3] = {(p[0] + q[0]) / 2, (p[1] + q[1]) / 2, (p[2] + q[2]) / 2};
      if (insideother(mid, cb.facextl(f), tol)) continue;
      if (!addsegment(m, p, q, quiet)) return 0;
    }
  }
  for (int e : edges) {
    if (!cross.has(e)) continue;
    double a[3], b[3];
    corner(cb.edgecf(1, e), a);
    corner(cb.edgecf(2, e), b);
    if (!addsegment(m, a, b, quiet)) return 0;
  }
  return m;
}

bool same(double ay, double az, double by, double bz)
{
  return std::fabs(ay - by) <= sb.eps && std::fabs(az - bz) <= sb.eps;
}

// A point of an outline in drawing coordinates, and a closed loop of them (its first
// point not repeated at the end).
struct Pt {
  double y, z;
};
using Loop = std::vector<Pt>;

// Chains the m collected edges into closed loops; false when they do not close. A face
// of a twin or intergrowth can be cut by the other bodies into separate pieces, or have
// holes where they come through it: each piece and each hole is a loop of its own, and
// the loops filled together by the even-odd rule cover exactly the face.
bool chain(int m, std::vector<Loop>& loops)
{
  loops.clear();
  if (m < 2) return false;
  bool taken[kMaxFaceEdges + 1] = {};
  int done = 0;
  Loop cur;
  auto begin = [&](int e) {
    taken[e] = true;
    done++;
    cur = {{ol.e1y[e], ol.e1z[e]}, {ol.e2y[e], ol.e2z[e]}};
  };
  begin(1);
  // Every pass takes an edge, starts a loop or gives up: at most m passes.
  while (done < m) {
    bool grown = false;
    for (int e = 2; e <= m && done < m; e++) {
      if (taken[e]) continue;
      const Pt& last = cur.back();
      Pt next;
      if (same(ol.e1y[e], ol.e1z[e], last.y, last.z)) {
        next = {ol.e2y[e], ol.e2z[e]};
      } else if (same(ol.e2y[e], ol.e2z[e], last.y, last.z)) {
        next = {ol.e1y[e], ol.e1z[e]};
      } else {
        continue;
      }
      taken[e] = true;
      done++;
      grown = true;
      cur.push_back(next);  // the closing edge of a loop repeats the loop's first point
    }
    // A loop that has closed while edges are left: the next loop starts with the
    // first edge not yet taken.
    if (done < m && cur.size() > 2 && same(cur.back().y, cur.back().z, cur[0].y, cur[0].z)) {
      cur.pop_back();
      loops.push_back(std::move(cur));
      int e = 2;
      while (taken[e]) e++;
      begin(e);
    } else if (!grown && done < m) {
      loops.clear();
      return false;  // open chain: no edge continues it
    }
  }
  // The last loop must close too (a single loop may end one point short of its start:
  // the outline closes itself).
  if (same(cur.back().y, cur.back().z, cur[0].y, cur[0].z)) {
    cur.pop_back();
  } else if (!loops.empty()) {
    loops.clear();
    return false;
  }
  loops.push_back(std::move(cur));
  return true;
}

// The device polygon of an outline: each loop closed by its own first point, every
// loop after the first begun as a further loop of the same polygon.
void devicepoly(const std::vector<Loop>& loops)
{
  int k = 0;
  for (const Loop& loop : loops) {
    if (k > 0) startpolyloop(k + 1);
    for (const Pt& p : loop) addpolypt(++k, p.y, p.z);
    addpolypt(++k, loop[0].y, loop[0].z);
  }
  if (sb.devcode == kDevPostScript) cb.npoly = k;
}

// A face to paint: its outline, colour and shade. The paint order takes the outline
// as the points y, z: the loops one after the other, each closed by its own first
// point and each after the first reached from the outline's first point (a single loop
// without the repeat). The joins add nothing to the even-odd inside test; the fill
// takes the loops.
struct Paint {
  int face;
  int colour;
  double shade;
  int patno;
  std::vector<Loop> loops;
  std::vector<double> y, z;
};

// The points y, z of the paint order from the loops.
void orderpoints(Paint& p)
{
  p.y.clear();
  p.z.clear();
  auto add = [&](const Pt& q) {
    p.y.push_back(q.y);
    p.z.push_back(q.z);
  };
  if (p.loops.size() == 1) {
    for (const Pt& q : p.loops[0]) add(q);
    return;
  }
  for (std::size_t k = 0; k < p.loops.size(); k++) {
    if (k > 0) add(p.loops[0][0]);
    for (const Pt& q : p.loops[k]) add(q);
    add(p.loops[k][0]);
  }
}

// Depth (model x, larger is nearer the viewer) of face f's plane at drawing point
// (y, z); false when the plane is seen edge-on.
bool planedepth(int f, double y, double z, double& x)
{
  double nx = cb.facenorm(1, f), ny = cb.facenorm(2, f), nz = cb.facenorm(3, f), d = cb.facedist(f);
  if (!sb.persp) {
    if (std::fabs(nx) < sb.eps) return false;
    x = (d - ny * y - nz * z) / nx;
    return true;
  }
  // The ray from the eye through (y, z): y' = c0 + a (D - x), z' = c1 + b (D - x).
  double e = sb.perspdist, dd = sb.autocen ? sb.perspdist + sb.cendepth : sb.perspdist;
  if (e == 0) return false;
  double a = (y - sb.projcen[0]) / e, b = (z - sb.projcen[1]) / e;
  double den = nx - ny * a - nz * b;
  if (std::fabs(den) < sb.eps) return false;
  x = (d - ny * (sb.projcen[0] + a * dd) - nz * (sb.projcen[1] + b * dd)) / den;
  return true;
}

// Even-odd inside test of a point against an outline (all its loops).
bool inside(const Paint& p, double y, double z)
{
  bool in = false;
  std::size_t n = p.y.size();
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    if ((p.z[i] > z) != (p.z[j] > z) && y < (p.y[j] - p.y[i]) * (z - p.z[i]) / (p.z[j] - p.z[i]) + p.y[i])
      in = !in;
  }
  return in;
}

// +1 when a lies in front of b where their outlines overlap, -1 behind, 0 when they do
// not overlap (or the depths cannot tell).
int infront(const Paint& a, const Paint& b)
{
  auto centre = [](const Paint& p, double& y, double& z) {
    y = z = 0;
    for (std::size_t i = 0; i < p.y.size(); i++) {
      y += p.y[i];
      z += p.z[i];
    }
    y /= p.y.size();
    z /= p.z.size();
  };
  // Outlines whose boxes do not meet do not overlap.
  auto box = [](const Paint& p, double* r) {
    r[0] = r[2] = HUGE_VAL;
    r[1] = r[3] = -HUGE_VAL;
    for (std::size_t i = 0; i < p.y.size(); i++) {
      r[0] = std::min(r[0], p.y[i]);
      r[1] = std::max(r[1], p.y[i]);
      r[2] = std::min(r[2], p.z[i]);
      r[3] = std::max(r[3], p.z[i]);
    }
  };
  double ra[4], rb[4];
  box(a, ra);
  box(b, rb);
  if (ra[1] < rb[0] || rb[1] < ra[0] || ra[3] < rb[2] || rb[3] < ra[2]) return 0;
  double ay, az, by, bz;
  centre(a, ay, az);
  centre(b, by, bz);
  // Points near the corners of each outline, drawn a little towards its centre, and
  // the centres themselves; those inside both outlines sample the overlap.
  std::vector<std::pair<double, double>> pts{{ay, az}, {by, bz}};
  for (std::size_t i = 0; i < a.y.size(); i++) pts.emplace_back(a.y[i] + 0.02 * (ay - a.y[i]), a.z[i] + 0.02 * (az - a.z[i]));
  for (std::size_t i = 0; i < b.y.size(); i++) pts.emplace_back(b.y[i] + 0.02 * (by - b.y[i]), b.z[i] + 0.02 * (bz - b.z[i]));
  // Thin overlaps hold none of those: where the outlines cross, points just beside the
  // crossing in the four diagonal directions.
  double ext = 0;
  for (const Paint* p : {&a, &b})
    for (std::size_t i = 0; i < p->y.size(); i++) ext = std::max({ext, std::fabs(p->y[i]), std::fabs(p->z[i])});
  const double step = 1e-3 * ext;
  const std::size_t na = a.y.size(), nb = b.y.size();
  for (std::size_t i = 0; i < na; i++) {
    std::size_t i2 = (i + 1) % na;
    double ry = a.y[i2] - a.y[i], rz = a.z[i2] - a.z[i];
    for (std::size_t j = 0; j < nb; j++) {
      std::size_t j2 = (j + 1) % nb;
      double sy = b.y[j2] - b.y[j], sz = b.z[j2] - b.z[j];
      double den = ry * sz - rz * sy;
      if (std::fabs(den) < 1e-12) continue;
      double qy = b.y[j] - a.y[i], qz = b.z[j] - a.z[i];
      double t = (qy * sz - qz * sy) / den, u = (qy * rz - qz * ry) / den;
      if (t < 0 || t > 1 || u < 0 || u > 1) continue;
      double cy = a.y[i] + t * ry, cz = a.z[i] + t * rz;
      for (int k = 0; k < 4; k++) pts.emplace_back(cy + (k & 1 ? step : -step), cz + (k & 2 ? step : -step));
    }
  }
  double best = 0;
  for (const auto& [y, z] : pts) {
    if (!inside(a, y, z) || !inside(b, y, z)) continue;
    double da, db;
    if (!planedepth(a.face, y, z, da) || !planedepth(b.face, y, z, db)) continue;
    if (std::fabs(da - db) > std::fabs(best)) best = da - db;
  }
  if (std::fabs(best) <= 1e3 * sb.eps) return 0;
  return best > 0 ? 1 : -1;
}

// Whether face f belongs to a form with faces on the crystal.
bool formshown(int f)
{
  const int form = cb.faceform(f);
  return form >= 1 && form <= kMaxForm && cb.formon(form);
}

// Paints the listed faces. One convex crystal has no faces that overlap towards the
// viewer, and they go in index order. The bodies of a twin or an intergrowth hide parts
// of each other: where two of their faces overlap on the picture, the farther is painted
// first (by the depths of the two planes in the overlap); faces that do not overlap go
// from the back to the front by the mean depth of their corners.
void paintall(std::vector<Paint>& list, bool shading)
{
  std::vector<int> order(list.size());
  for (std::size_t i = 0; i < list.size(); i++) order[i] = static_cast<int>(i);
  if (cb.nxtl > 1 && list.size() > 1) {
    const std::size_t n = list.size();
    std::vector<double> depth(n, 0.0);
    for (std::size_t i = 0; i < n; i++) {
      double sum = 0;
      int cnt = 0;
      for (std::size_t k = 0; k < list[i].y.size(); k++) {
        double x;
        if (planedepth(list[i].face, list[i].y[k], list[i].z[k], x)) {
          sum += x;
          cnt++;
        }
      }
      depth[i] = cnt ? sum / cnt : 0;
    }
    // ahead[i]: the faces in front of face i, painted after it; pending[i]: how many
    // faces behind face i are still to be painted.
    std::vector<std::vector<int>> ahead(n);
    std::vector<int> pending(n, 0);
    for (std::size_t i = 0; i < n; i++)
      for (std::size_t j = i + 1; j < n; j++) {
        if (cb.facextl(list[i].face) == cb.facextl(list[j].face)) continue;
        int r = infront(list[i], list[j]);
        if (r > 0) {
          ahead[j].push_back(static_cast<int>(i));
          pending[i]++;
        } else if (r < 0) {
          ahead[i].push_back(static_cast<int>(j));
          pending[j]++;
        }
      }
    // Back to front: always the farthest face that nothing is still to be painted
    // before; a cycle (faces that cross) is broken at its farthest face.
    order.clear();
    std::vector<bool> done(n, false);
    for (std::size_t step = 0; step < n; step++) {
      int pick = -1;
      for (std::size_t i = 0; i < n; i++)
        if (!done[i] && pending[i] == 0 && (pick < 0 || depth[i] < depth[pick])) pick = static_cast<int>(i);
      if (pick < 0)
        for (std::size_t i = 0; i < n; i++)
          if (!done[i] && (pick < 0 || depth[i] < depth[pick])) pick = static_cast<int>(i);
      done[pick] = true;
      order.push_back(pick);
      for (int j : ahead[pick]) pending[j]--;
    }
  }
  for (int i : order) {
    Paint& p = list[i];
    cb.faceshade = p.shade;
    cb.fillpatno = p.patno;
    sb.pickcolor = p.colour;
    devicepoly(p.loops);
    if (shading && !anaglyph())
      fillface();
    else
      fillpoly(1);
    killpoly();
  }
}

}  // namespace


void fillfaces()
{
  // PostScript paints each eye's picture over the other's: the faces of the second
  // would hide the edges of the first, so its anaglyph has edges only.
  if (anaglyph() && sb.devcode == kDevPostScript) return;
  cb.cosdark = std::cos(cb.darkangle * sb.degrad);
  cb.darkrange = 1 - cb.cosdark;
  const bool shading = cb.shadeon != 0;
  const Run cross = crossedges();
  const bool crossings = cross.last >= cross.first;
  const int npass = shading ? 1 : std::min(cb.nfill, kMaxFill);
  // The faces of every pass go into one list, so that the paint order puts a nearer
  // face of one fill over a farther face of another.
  std::vector<Paint> list;
  // A composition plane shows where the individuals of a contact twin meet on sections
  // of different shapes: the shading paints such a face where anything of it shows (its
  // area on the surface), and the other individual's faces in front paint over the rest.
  const bool planes = shading && cb.nxtl > 1 && cb.ncpface > 0;
  const Surface shown = planes ? surface() : Surface{};
  auto planeshows = [&](int f) {
    return planes && f < static_cast<int>(shown.area.size()) && shown.area[static_cast<std::size_t>(f)] > 0.0;
  };
  for (int i = 1; i <= npass; i++) {
    for (int f = 1; f <= cb.nface; f++) {
      if (shading && cb.imagedges && f > cb.nrealface) continue;
      if (!(iscpface(f) ? planeshows(f) : formshown(f)) || !facesviewer(f)) continue;
      Paint p{f, 0, 0.0, 0, {}, {}, {}};
      if (shading) {
        p.colour = shadecolour(f);
        p.shade = cb.faceshade;
      } else if (!fillmatch(i, f, p.colour)) {
        continue;
      }
      if (anaglyph()) p.colour = anaface(shading ? shadelevel(p.shade) : brightness(p.colour));
      p.patno = cb.fillpatno;
      // The part of the face outside the other bodies; when its edges do not chain,
      // the whole face.
      int m = collect(f, true);
      if ((m == 0 || !chain(m, p.loops)) && crossings) {
        m = collect(f, false);
        if (m > 0) chain(m, p.loops);
      }
      if (p.loops.empty()) continue;
      orderpoints(p);
      list.push_back(std::move(p));
    }
  }
  paintall(list, shading);
}

}  // namespace vx
