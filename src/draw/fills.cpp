#include "draw/fills.h"

#include <algorithm>
#include <cmath>
#include <functional>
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
// none or too many (the message has been shown).
int collect(int f)
{
  int m = 0;
  for (int e : faceedges(f, false)) {
    double a[3], b[3];
    corner(cb.edgecf(1, e), a);
    corner(cb.edgecf(2, e), b);
    if (!addsegment(m, a, b, false)) return 0;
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

// A face to paint: its outline, colour and shade.
struct Paint {
  int face;
  int colour;
  double shade;
  int patno;
  std::vector<Loop> loops;
};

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

// --- what of a face the other bodies leave to be seen -----------------------------------
//
// Each crystal or individual of a twin or intergrowth is a convex solid, the half-spaces
// of its faces. Where the solid of another individual lies in front of a face, on the
// picture, it hides the face: the ray through a point of the drawing enters that solid
// before it reaches the face's plane. That hidden part is convex, the face's outline
// cut by straight lines of the drawing (the outline of the other solid and, for each of
// its faces towards the viewer, the line where that face comes in front of the plane),
// and the rest of the face is painted as convex pieces. Painted this way, nothing of a
// face covers a face in front of it, whatever the order; an order by depth of face
// pieces that overlap in the picture, as the pieces of faces crossed by other bodies
// may be in front of each other in one place and behind in another, cannot be right at
// every point.

// The half-plane a y + b z <= c of the drawing.
struct Half {
  double a, b, c;
};

// A line that bounds what a body hides of a face: hidden on the side h, and whether the
// face's pieces reach the margin over it (the face there painted later covers them).
struct Bound {
  Half h;
  bool grow;
};

// A convex polygon of the drawing.
using Poly = std::vector<Pt>;

// The part of polygon q inside half-plane h. When on is given, on[k] tells whether the
// side from point k to the next of the result lies on h's line, for a side made by the
// cut; the caller's marks of the sides kept go along.
Poly clip(const Poly& q, const Half& h, std::vector<int>* on = nullptr, const std::vector<int>* had = nullptr,
          int mark = 0)
{
  Poly out;
  std::vector<int> marks;
  const std::size_t n = q.size();
  for (std::size_t i = 0; i < n; i++) {
    const Pt& p = q[i];
    const Pt& r = q[(i + 1) % n];
    const double sp = h.a * p.y + h.b * p.z - h.c, sr = h.a * r.y + h.b * r.z - h.c;
    const int old = had ? (*had)[i] : 0;
    if (sp <= 0) {
      out.push_back(p);
      marks.push_back(old);
    }
    if ((sp <= 0) != (sr <= 0)) {
      const double t = sp / (sp - sr);
      out.push_back({p.y + t * (r.y - p.y), p.z + t * (r.z - p.z)});
      marks.push_back(sp <= 0 ? mark : old);  // leaving: along the line; entering: the old side
    }
  }
  if (on) *on = std::move(marks);
  return out;
}

double area(const Poly& q)
{
  double a = 0;
  for (std::size_t i = 0, j = q.size() - 1; i < q.size(); j = i++) a += q[j].y * q[i].z - q[i].y * q[j].z;
  return 0.5 * std::fabs(a);
}

// How wide polygon q is across its longest side: its area over that side.
double width(const Poly& q)
{
  double side = 0;
  for (std::size_t i = 0, j = q.size() - 1; i < q.size(); j = i++)
    side = std::max(side, std::hypot(q[i].y - q[j].y, q[i].z - q[j].z));
  return side > 0 ? area(q) / side : 0;
}

// A point of the drawing and the corner it is the picture of.
struct Cpt {
  Pt p;
  int c;
};

// The convex hull of corners on the drawing, counter-clockwise (Andrew's monotone chain).
std::vector<Cpt> hull(std::vector<Cpt> p)
{
  std::sort(p.begin(), p.end(),
            [](const Cpt& u, const Cpt& v) { return u.p.y < v.p.y || (u.p.y == v.p.y && u.p.z < v.p.z); });
  if (p.size() < 3) return {};
  auto turn = [](const Cpt& o, const Cpt& u, const Cpt& v) {
    return (u.p.y - o.p.y) * (v.p.z - o.p.z) - (u.p.z - o.p.z) * (v.p.y - o.p.y);
  };
  std::vector<Cpt> h(2 * p.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < p.size(); i++) {
    while (k >= 2 && turn(h[k - 2], h[k - 1], p[i]) <= 0) k--;
    h[k++] = p[i];
  }
  for (std::size_t i = p.size() - 1, t = k + 1; i > 0; i--) {
    while (k >= t && turn(h[k - 2], h[k - 1], p[i - 1]) <= 0) k--;
    h[k++] = p[i - 1];
  }
  h.resize(k - 1);
  return h;
}

// The eye (perspective) and the value of the plane n . p = d there, positive when the
// eye lies in front of it; without perspective the normal's x component.
void eye(double* e)
{
  e[0] = sb.autocen ? sb.perspdist + sb.cendepth : sb.perspdist;
  e[1] = sb.projcen[0];
  e[2] = sb.projcen[1];
}

double towardeye(int f)
{
  if (!sb.persp) return cb.facenorm(1, f);
  double e[3];
  eye(e);
  return cb.facenorm(1, f) * e[0] + cb.facenorm(2, f) * e[1] + cb.facenorm(3, f) * e[2] - cb.facedist(f);
}

// For faces f and g, the affine function M(y, z) = m0 + my y + mz z of the drawing that
// is positive where the ray enters g's half-space in front of f's plane, in units of
// depth times n_f . (ray direction) (perspective) or times the normals' x components.
void nearer(int f, int g, double& m0, double& my, double& mz)
{
  const double nf[3] = {cb.facenorm(1, f), cb.facenorm(2, f), cb.facenorm(3, f)};
  const double ng[3] = {cb.facenorm(1, g), cb.facenorm(2, g), cb.facenorm(3, g)};
  const double df = cb.facedist(f), dg = cb.facedist(g);
  if (!sb.persp) {
    // nfx ngx (depth of g - depth of f).
    m0 = nf[0] * dg - ng[0] * df;
    my = -nf[0] * ng[1] + ng[0] * nf[1];
    mz = -nf[0] * ng[2] + ng[0] * nf[2];
    return;
  }
  // The ray from the eye E through (y, z) of the drawing has the direction
  // D = (-e, y - c0, z - c1); the point of f's plane on it lies behind g's plane when
  // s_g (n_f . D) - s_f (n_g . D) > 0, s being the plane's value at the eye.
  double e[3];
  eye(e);
  const double sf = nf[0] * e[0] + nf[1] * e[1] + nf[2] * e[2] - df;
  const double sg = ng[0] * e[0] + ng[1] * e[1] + ng[2] * e[2] - dg;
  const double pe = sb.perspdist, c0 = sb.projcen[0], c1 = sb.projcen[1];
  // n . D = -e nx - c0 ny - c1 nz + ny y + nz z.
  auto dot0 = [&](const double* n) { return -pe * n[0] - c0 * n[1] - c1 * n[2]; };
  m0 = sg * dot0(nf) - sf * dot0(ng);
  my = sg * nf[1] - sf * ng[1];
  mz = sg * nf[2] - sf * ng[2];
}

// What a body hides: its outline on the drawing, its faces towards the viewer and, for
// each side of the outline, those of them that hold the side.
struct Body {
  int xtl;
  Poly outline;
  double box[4];  // y min, y max, z min, z max of the outline
  std::vector<int> front;
  std::vector<std::vector<int>> side;
};

std::vector<Body> bodies()
{
  std::vector<Body> out;
  for (int x = 1; x <= lastxtl(); x++) {
    const Individual ind = individual(x);
    if (ind.faces.last < ind.faces.first || ind.corners.last < ind.corners.first) continue;
    Body b{x, {}, {HUGE_VAL, -HUGE_VAL, HUGE_VAL, -HUGE_VAL}, {}, {}};
    std::vector<Cpt> pts;
    for (int c = ind.corners.first; c <= ind.corners.last; c++) {
      double y = cb.cornxyz(2, c), z = cb.cornxyz(3, c);
      if (sb.persp) perspproj(cb.cornxyz(1, c), y, z, y, z);
      pts.push_back({{y, z}, c});
    }
    const std::vector<Cpt> h = hull(std::move(pts));
    if (h.size() < 3) continue;
    for (const Cpt& q : h) b.outline.push_back(q.p);
    for (const Pt& p : b.outline) {
      b.box[0] = std::min(b.box[0], p.y);
      b.box[1] = std::max(b.box[1], p.y);
      b.box[2] = std::min(b.box[2], p.z);
      b.box[3] = std::max(b.box[3], p.z);
    }
    // A face seen edge-on bounds what lies behind the body too.
    for (int g = ind.faces.first; g <= ind.faces.last; g++)
      if (towardeye(g) >= 0) b.front.push_back(g);
    auto onplane = [](int g, int c) {
      double v = -cb.facedist(g);
      for (int k = 1; k <= 3; k++) v += cb.facenorm(k, g) * cb.cornxyz(k, c);
      return std::fabs(v) <= 1e3 * sb.eps;
    };
    for (std::size_t i = 0; i < h.size(); i++) {
      b.side.emplace_back();
      for (int g : b.front)
        if (onplane(g, h[i].c) && onplane(g, h[(i + 1) % h.size()].c)) b.side.back().push_back(g);
    }
    out.push_back(std::move(b));
  }
  return out;
}

// The pieces of face f (outline face, a convex polygon of the drawing) that the other
// bodies leave to be seen. Each piece reaches margin further under the bodies that hide
// its edge, and the pieces overlap as far where they meet, so that the corners rounded
// to device points leave no gap between them or against the face in front; the faces
// in front, painted later, cover that margin.
std::vector<Poly> cutaway(int f, const Poly& face, const std::vector<Body>& bodies, double margin,
                          const std::function<bool(int g)>& later, bool& cut)
{
  std::vector<Poly> pieces{face};
  const double amin = 1e-3 * margin * margin;
  double cy = 0, cz = 0;
  for (const Pt& p : face) {
    cy += p.y;
    cz += p.z;
  }
  cy /= face.size();
  cz /= face.size();
  for (const Body& b : bodies) {
    if (b.xtl == cb.facextl(f)) continue;
    // The lines that bound the part of the face b hides: the sides of its outline, and
    // where each of its front faces comes in front of the face's plane by more than
    // the tolerance (faces of two bodies in one plane do not hide each other).
    std::vector<Bound> lines;
    for (std::size_t i = 0; i < b.outline.size(); i++) {
      const Pt& p = b.outline[i];
      const Pt& r = b.outline[(i + 1) % b.outline.size()];
      const bool grow = std::any_of(b.side[i].begin(), b.side[i].end(), later);
      lines.push_back({{r.z - p.z, p.y - r.y, (r.z - p.z) * p.y + (p.y - r.y) * p.z}, grow});  // inside on the left
    }
    for (int g : b.front) {
      double m0, my, mz;
      nearer(f, g, m0, my, mz);
      // The tolerance in the function's units: without perspective the normals' x
      // components, with it n_f . D at the middle of the face.
      const double unit = sb.persp ? -sb.perspdist * cb.facenorm(1, f) + cb.facenorm(2, f) * (cy - sb.projcen[0]) +
                                         cb.facenorm(3, f) * (cz - sb.projcen[1])
                                   : cb.facenorm(1, f) * cb.facenorm(1, g);
      lines.push_back({{-my, -mz, m0 - sb.eps2 * std::fabs(unit)}, later(g)});
    }
    for (Bound& l : lines) {
      const double len = std::hypot(l.h.a, l.h.b);
      if (len > 0) l.h = {l.h.a / len, l.h.b / len, l.h.c / len};
    }
    std::vector<Poly> next;
    for (Poly& q : pieces) {
      double box[4] = {HUGE_VAL, -HUGE_VAL, HUGE_VAL, -HUGE_VAL};
      for (const Pt& p : q) {
        box[0] = std::min(box[0], p.y);
        box[1] = std::max(box[1], p.y);
        box[2] = std::min(box[2], p.z);
        box[3] = std::max(box[3], p.z);
      }
      if (box[1] <= b.box[0] || b.box[1] <= box[0] || box[3] <= b.box[2] || b.box[3] <= box[2]) {
        next.push_back(std::move(q));
        continue;
      }
      // The hidden part, each side marked with the line it lies on (0 none).
      Poly hid = q;
      std::vector<int> on(q.size(), 0);
      for (std::size_t k = 0; k < lines.size() && !hid.empty(); k++) {
        std::vector<int> had = std::move(on);
        hid = clip(hid, lines[k].h, &on, &had, static_cast<int>(k) + 1);
      }
      if (hid.size() < 3 || area(hid) < amin) {
        next.push_back(std::move(q));
        continue;
      }
      cut = true;
      // The rest: for each line that bounds the hidden part, what lies beyond it and
      // within the lines before, reaching the margin over the line where the face in
      // front is painted later; the part within the line reaches the margin back over
      // it, so that the pieces overlap.
      std::vector<int> used;
      for (int k : on)
        if (k > 0 && std::find(used.begin(), used.end(), k) == used.end()) used.push_back(k);
      std::sort(used.begin(), used.end());
      Poly rest = std::move(q);
      for (int k : used) {
        const Bound& l = lines[static_cast<std::size_t>(k) - 1];
        const Half& h = l.h;
        Poly out = clip(rest, {-h.a, -h.b, -h.c + (l.grow ? margin : 0.0)});
        if (out.size() >= 3 && area(out) >= amin && width(out) >= 0.1 * margin) next.push_back(std::move(out));
        rest = clip(rest, {h.a, h.b, h.c + margin});
        if (rest.size() < 3) break;
      }
    }
    pieces = std::move(next);
    if (pieces.empty()) break;
  }
  return pieces;
}

// Convex polygon q grown by m on the sides i that grow[i] names, its corners between two
// grown sides cut square at m beyond them.
Poly grown(const Poly& q, const std::vector<bool>& grow, double m)
{
  double box[4] = {HUGE_VAL, -HUGE_VAL, HUGE_VAL, -HUGE_VAL};
  double twice = 0;  // twice the signed area: positive counter-clockwise
  const std::size_t n = q.size();
  for (std::size_t i = 0; i < n; i++) {
    const Pt& p = q[i];
    const Pt& r = q[(i + 1) % n];
    box[0] = std::min(box[0], p.y);
    box[1] = std::max(box[1], p.y);
    box[2] = std::min(box[2], p.z);
    box[3] = std::max(box[3], p.z);
    twice += p.y * r.z - r.y * p.z;
  }
  const double w = 2 * m;
  Poly out{{box[0] - w, box[2] - w}, {box[1] + w, box[2] - w}, {box[1] + w, box[3] + w}, {box[0] - w, box[3] + w}};
  // The outward unit normal of each grown side (none for a side of no length).
  std::vector<Pt> normal(n, Pt{0, 0});
  for (std::size_t i = 0; i < n; i++) {
    const Pt& p = q[i];
    const Pt& r = q[(i + 1) % n];
    const double len = std::hypot(r.y - p.y, r.z - p.z);
    if (len <= 0) continue;
    const Pt u = twice > 0 ? Pt{(r.z - p.z) / len, (p.y - r.y) / len} : Pt{(p.z - r.z) / len, (r.y - p.y) / len};
    out = clip(out, {u.y, u.z, u.y * p.y + u.z * p.z + (grow[i] ? m : 0.0)});
    if (grow[i]) normal[i] = u;
  }
  for (std::size_t i = 0; i < n && out.size() >= 3; i++) {
    const Pt& a = normal[(i + n - 1) % n];
    const Pt& b = normal[i];
    if ((a.y == 0 && a.z == 0) || (b.y == 0 && b.z == 0)) continue;
    const double len = std::hypot(a.y + b.y, a.z + b.z);
    if (len <= 1e-12) continue;
    const Pt d{(a.y + b.y) / len, (a.z + b.z) / len};
    out = clip(out, {d.y, d.z, d.y * q[i].y + d.z * q[i].z + m});
  }
  return out;
}

// Corner c on the drawing.
Pt projected(int c)
{
  double p[3];
  corner(c, p);
  double y = p[1], z = p[2];
  if (sb.persp) perspproj(p[0], p[1], p[2], y, z);
  return {y, z};
}

// The pieces of face f that the other bodies leave to be seen, as cutaway makes them.
// Where the face is cut, the corners of the cuts fall between device points and the
// pieces' sides along the face's own edges lean a little from the edges. The pieces are
// then cut from the face grown by the margin over each edge whose other face is painted
// later (and covers the margin): the two faces of an edge leave no gap along it.
std::vector<Poly> seen(int f, const Poly& face, const std::vector<Body>& bodies, double margin,
                       const std::function<bool(int g)>& later)
{
  bool cut = false;
  std::vector<Poly> pieces = cutaway(f, face, bodies, margin, later, cut);
  if (!cut || margin <= 0) return pieces;
  const std::size_t n = face.size();
  std::vector<bool> grow(n, false);
  bool any = false;
  for (int e : faceedges(f, false)) {
    const int g = cb.edgecf(3, e) == f ? cb.edgecf(4, e) : cb.edgecf(3, e);
    if (!later(g)) continue;
    const Pt a = projected(cb.edgecf(1, e)), b = projected(cb.edgecf(2, e));
    for (std::size_t i = 0; i < n; i++) {
      const Pt& p = face[i];
      const Pt& r = face[(i + 1) % n];
      if ((same(p.y, p.z, a.y, a.z) && same(r.y, r.z, b.y, b.z)) ||
          (same(p.y, p.z, b.y, b.z) && same(r.y, r.z, a.y, a.z))) {
        grow[i] = true;
        any = true;
      }
    }
  }
  if (!any) return pieces;
  const Poly wide = grown(face, grow, margin);
  if (wide.size() < 3) return pieces;
  return cutaway(f, wide, bodies, margin, later, cut);
}

// One device point in drawing units: the margin by which the pieces of a face reach
// under the faces in front.
double devicepoint()
{
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  if (!devxy(0, 0, x0, y0) || !devxy(100, 100, x1, y1)) return 0;
  const double per = std::max(std::abs(x1 - x0), std::abs(y1 - y0)) / 100.0;
  return per > 0 ? 1.0 / per : 0;
}

// Whether face f belongs to a form with faces on the crystal.
bool formshown(int f)
{
  const int form = cb.faceform(f);
  return form >= 1 && form <= kMaxForm && cb.formon(form);
}

void paint(const Paint& p, const std::vector<Loop>& loops, bool shading)
{
  cb.faceshade = p.shade;
  cb.fillpatno = p.patno;
  sb.pickcolor = p.colour;
  devicepoly(loops);
  if (shading && !anaglyph())
    fillface();
  else
    fillpoly(1);
  killpoly();
}

// Paints the listed faces. One convex crystal has no faces that overlap towards the
// viewer, and they go in index order. The bodies of a twin or an intergrowth hide parts
// of each other: each face is painted as the pieces that the other bodies leave to be
// seen, from the back to the front by the mean depth of the face.
void paintall(std::vector<Paint>& list, bool shading)
{
  if (lastxtl() <= 1 || list.size() <= 1) {
    for (const Paint& p : list) paint(p, p.loops, shading);
    return;
  }
  const std::size_t n = list.size();
  std::vector<double> depth(n, 0.0);
  for (std::size_t i = 0; i < n; i++) {
    double sum = 0;
    int cnt = 0;
    for (const Loop& l : list[i].loops)
      for (const Pt& q : l) {
        double x;
        if (planedepth(list[i].face, q.y, q.z, x)) {
          sum += x;
          cnt++;
        }
      }
    depth[i] = cnt ? sum / cnt : 0;
  }
  std::vector<int> order(n);
  for (std::size_t i = 0; i < n; i++) order[i] = static_cast<int>(i);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return depth[a] < depth[b]; });
  const std::vector<Body> all = bodies();
  const double margin = devicepoint();
  // The last place in the order at which each face is painted.
  std::vector<int> last(static_cast<std::size_t>(cb.nface) + 1, -1);
  for (std::size_t k = 0; k < n; k++) last[static_cast<std::size_t>(list[order[k]].face)] = static_cast<int>(k);
  for (std::size_t k = 0; k < n; k++) {
    const Paint& p = list[order[k]];
    auto later = [&](int g) {
      return g >= 1 && g <= cb.nface && last[static_cast<std::size_t>(g)] > static_cast<int>(k);
    };
    for (const Loop& l : p.loops)
      for (Poly& piece : seen(p.face, l, all, margin, later)) paint(p, {std::move(piece)}, shading);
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
      Paint p{f, 0, 0.0, 0, {}};
      if (shading) {
        p.colour = shadecolour(f);
        p.shade = cb.faceshade;
      } else if (!fillmatch(i, f, p.colour)) {
        continue;
      }
      if (anaglyph()) p.colour = anaface(shading ? shadelevel(p.shade) : brightness(p.colour));
      p.patno = cb.fillpatno;
      const int m = collect(f);
      if (m == 0 || !chain(m, p.loops)) continue;
      list.push_back(std::move(p));
    }
  }
  paintall(list, shading);
}

}  // namespace vx
