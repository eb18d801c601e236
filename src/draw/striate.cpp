#include "draw/striate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "core/capacity.h"
#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/engine.h"
#include "core/engine_classes.h"
#include "core/individual.h"
#include "core/messages.h"
#include "core/modes.h"
#include "core/project.h"
#include "core/restore.h"
#include "core/state_block.h"
#include "draw/device.h"
#include "draw/hidden.h"
#include "draw/picture.h"

namespace vx {

namespace {

// Lines drawn on one face of one crystal or individual.
constexpr int kMaxLines = 100;
// A line ends on an outline edge whose fraction lies in this window.
constexpr double kFracLo = -0.001, kFracHi = 1.001;
// Strokes and gaps of one line: beyond this the piece in hand runs to the end of the
// line, so that a stroke length tiny beside the line cannot stall the drawing.
constexpr int kMaxPieces = 10000;

// --- the random fractions of the strokes ----------------------------------------------

std::function<double()> injected;
// The next line starts with a stroke (else with a gap); inverted after every line.
bool strokefirst = false;

double fraction()
{
  double u;
  if (injected) {
    u = injected();
  } else {
    static std::mt19937_64 engine{std::random_device{}()};
    u = std::uniform_real_distribution<double>(0.0, 1.0)(engine);
  }
  if (!(u >= 0.0)) return 0.0;
  if (!(u < 1.0)) return std::nextafter(1.0, 0.0);
  return u;
}

bool positive(double v) { return std::isfinite(v) && v > 0.0; }

// --- small vector helpers --------------------------------------------------------------

using V3 = std::array<double, 3>;

V3 sub(const V3& a, const V3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double dot(const V3& a, const V3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
V3 cross(const V3& a, const V3& b)
{
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
V3 along(const V3& a, const V3& b, double u) { return {a[0] + u * (b[0] - a[0]), a[1] + u * (b[1] - a[1]), a[2] + u * (b[2] - a[2])}; }

V3 corner(int c) { return {cb.cornxyz(1, c), cb.cornxyz(2, c), cb.cornxyz(3, c)}; }
V3 normal(int f)
{
  V3 n;
  facenormal(f, n.data());
  return n;
}

bool validcorner(int c) { return c >= 1 && c <= std::min(cb.ncorn, kMaxCorn); }
bool validface(int f) { return f >= 1 && f <= std::min(cb.nface, kMaxFace); }
bool validedge(int e) { return e >= 1 && e <= std::min(cb.nedge, kMaxEdge); }

using Hkl = std::array<int, 3>;

Hkl facehkl(int f) { return {cb.facehkl(f, 1), cb.facehkl(f, 2), cb.facehkl(f, 3)}; }

// --- drawing one piece ------------------------------------------------------------------

bool plotter() { return sb.devcode == kDevPlotter; }

// One stroke of the two-dimensional picture: split and hidden like an edge when
// hidden lines are removed between several crystals, else the device line.
int drawstroke(const double* p1, const double* p2)
{
  if (sb.hidelines && cb.nxtl > 1) {
    hidepieces(p1, p2);
  } else {
    double y1 = p1[1], z1 = p1[2], y2 = p2[1], z2 = p2[2];
    if (sb.persp) {
      perspproj(p1[0], p1[1], p1[2], y1, z1);
      perspproj(p2[0], p2[1], p2[2], y2, z2);
    }
    devline(y1, z1, y2, z2, 0);
  }
  return plotter() && sb.iabort ? 0 : 1;
}

// The stroke of the third output type: nothing is drawn.
int hookstroke() { return 0; }
// Its material: nothing is set.
void hookmaterial(int) {}

int drawpiece(const double* p1, const double* p2, int type, StrokeSink* sink)
{
  switch (type) {
    case kStri2D:
      return drawstroke(p1, p2);
    case kStriGL:
      if (sink) sink->segment(p1, p2);
      return 1;
    default:
      return hookstroke();
  }
}

// --- keeping the model ------------------------------------------------------------------

// A capacity as the model states it, never above the tables' own size.
int capacity(int stated, int table) { return stated > 0 ? std::min(stated, table) : table; }

// Face j of the primary form expanded and face j of the secondary form expanded the
// same way: the primary face and its partner.
struct FacePair {
  Hkl p, s;
};

// Whether the model has room for the two temporary crystals, their forms and
// `faces` faces; otherwise says which table is full.
bool room(int faces)
{
  struct Need {
    int used, extra, cap;
    const char* what;
  } needs[] = {
      {cb.nxtl, 2, kXtlSlots, "crystals"},
      {cb.nform, 2, capacity(cb.maxform, kMaxForm), "forms"},
      {cb.nface, faces, capacity(cb.maxface, kMaxFace), "faces"},
  };
  for (const Need& n : needs)
    if (n.used < 0 || n.used + n.extra > n.cap) {
      msgbox(strformat("Limit reached for %s: %d - striations not drawn", n.what, n.cap).c_str());
      return false;
    }
  return true;
}

// Expands form hkl on a temporary crystal appended to the model (point-group class
// cls, rhombohedral axes rhomb) with repeated faces kept; the faces' indices in
// order. The caller's Restore puts the model back.
std::vector<Hkl> expandtemp(Restore& keep, const Hkl& hkl, int cls, int rhomb)
{
  const int x = cb.nxtl + 1, form = cb.nform + 1;
  for (int* v : {&cb.formfirst(x), &cb.formlast(x), &cb.facefirst(x), &cb.facelast(x), &cb.xtlclass(x),
                 &cb.rhombax(x), &cb.formface(form), &cb.formon(form), &cb.formhkl(form, 1), &cb.formhkl(form, 2),
                 &cb.formhkl(form, 3)})
    keep.keep(*v);
  keep.keep(cb.formdist(form));
  cb.nxtl = x;
  cb.ixtl = x;
  cb.nform = form;
  cb.formfirst(x) = cb.formlast(x) = form;
  for (int k = 0; k < 3; k++) cb.formhkl(form, k + 1) = hkl[static_cast<std::size_t>(k)];
  cb.formdist(form) = 1.0;
  cb.xtlclass(x) = cls;
  cb.rhombax(x) = rhomb;
  const int first = cb.nface + 1;
  expandforms();
  std::vector<Hkl> out;
  for (int f = first; f <= std::min(cb.nface, kMaxFace); f++) out.push_back(facehkl(f));
  return out;
}

// The pairs of the primary and secondary faces. With secondary faces made from a
// composition plane every primary face pairs with that plane. False when the model
// has no room for the temporary crystals (message shown).
bool facepairs(const Hkl& primary, const Hkl& secondary, bool cpsecondary, int cls, int rhomb,
               std::vector<FacePair>& pairs)
{
  pairs.clear();
  const int perform = keptformfaces(pgclass(cls), rhomb != 0);
  if (!room(cpsecondary ? perform : 2 * perform)) return false;
  Restore keep;
  for (int* v : {&cb.nface, &cb.nform, &cb.nxtl, &cb.ixtl, &cb.keeprep, &cb.ipg, &cb.altorient, &cb.hostclass,
                 &cb.iface1, &cb.iface2, &cb.jwk, &sb.iabort})
    keep.keep(*v);
  // The face slots the expansions write.
  const int last = std::min(cb.nface + (cpsecondary ? perform : 2 * perform), kMaxFace);
  for (int f = cb.nface + 1; f <= last; f++) {
    for (int k = 1; k <= 3; k++) keep.keep(cb.facehkl(f, k));
    keep.keep(cb.faceform(f), cb.facextl(f), cb.facedist(f));
  }
  cb.keeprep = 1;
  sb.iabort = 0;
  const std::vector<Hkl> a = expandtemp(keep, primary, cls, rhomb);
  std::vector<Hkl> b;
  if (cpsecondary)
    b.assign(a.size(), secondary);
  else
    b = expandtemp(keep, secondary, cls, rhomb);
  for (std::size_t j = 0; j < std::min(a.size(), b.size()); j++) pairs.push_back({a[j], b[j]});
  return true;
}

// --- one primary face ---------------------------------------------------------------------

// Face f faces the viewer: it is turned to the screen, as the parallel view sees it,
// and with perspective the eye also lies in front of its plane or on it.
bool facesviewer(int f)
{
  if (!sb.persp) return facing(f) >= sb.eps;
  // Turned to the screen as the parallel view sees it, which the plane's crossing with
  // the line of sight below needs as well.
  const V3 n = normal(f);
  if (!(n[0] >= sb.eps)) return false;
  // The striations keep their own eye, on the line of sight through the drawing centre
  // (model y = -origin across, z = -origin up) rather than at the projection centre,
  // and see the plane from where it crosses that line: whether an eye lies in front of
  // a plane is the same seen from any point of it, and this one needs neither the
  // face's outline nor its centre.
  const double y = -sb.origin[0], z = -sb.origin[1];
  const double p[3] = {(cb.facedist(f) - n[1] * y - n[2] * z) / n[0], y, z};
  const double eye[3] = {sb.perspdist, y, z};
  return facing(f, p, eye) >= 0;
}

// First face of crystal x with the indices hkl; 0 when none.
int findon(int x, const Hkl& hkl)
{
  const Run faces = individual(x).faces;
  for (int f = faces.first; f <= faces.last; f++)
    if (facehkl(f) == hkl) return f;
  return 0;
}

// The face of crystal x made from a composition plane with the indices hkl; else
// its first face with them; 0 when none.
int cpfaceon(int x, const Hkl& hkl)
{
  const Run faces = individual(x).faces;
  for (int k = 1; k <= std::min(cb.ncpface, kMaxCpFace); k++) {
    const int f = cb.cpface(k);
    if (faces.has(f) && facehkl(f) == hkl) return f;
  }
  return findon(x, hkl);
}

// An outline edge of the striated face: where the lines cross it.
struct Cut {
  int edge;
  double base, step;  // fraction along the edge of line 0 and the step per line
};

struct Definition {
  int number;     // the striation, as the user numbers it
  int x;          // chosen crystal
  bool twins;     // the model holds twin individuals
  bool each;      // every individual in turn
  bool cp;        // the secondary faces are made from a composition plane
  double space;   // line spacing
  int type;
  StrokeSink* sink;
};

// "Striation number 2: Secondary face not found": a message about one striation
// names it, as the striation dialogs number it.
void tell(int number, const char* what) { msgbox(strformat("Striation number %d: %s", number, what).c_str()); }

// Draws one line; false when its drawing failed and every striation ends.
bool drawline(const V3& a, const V3& b, const Definition& d)
{
  if (cb.strirand) {
    randstrokes(a.data(), b.data(), d.type, d.sink);
    return true;
  }
  return drawpiece(a.data(), b.data(), d.type, d.sink) != 0;
}

// The lines on a face with the outline edges cuts. False when the drawing failed.
bool drawlines(const std::vector<Cut>& cuts, const Definition& d)
{
  for (int side : {1, -1}) {
    bool missed = false;  // the first line meets no outline on this side
    for (int k = 1; k <= kMaxLines && !missed; k++) {
      V3 ends[2];
      int found = 0;
      for (const Cut& c : cuts) {
        const int e = c.edge;
        if (!validedge(e)) continue;
        const int c1 = cb.edgecf(1, e), c2 = cb.edgecf(2, e);
        if (!validcorner(c1) || !validcorner(c2)) continue;
        const double u = k * side * c.step + c.base;
        if (!(u > kFracLo && u < kFracHi)) continue;
        ends[found++] = along(corner(c1), corner(c2), u);
        if (found == 2) break;
      }
      if (found < 2) {
        if (k > 1) return true;  // past the far side of the face
        missed = true;
        continue;
      }
      if (!drawline(ends[0], ends[1], d)) return false;
    }
    if (!missed) return true;
  }
  return true;
}

// Where the lines on face f along its edge with face g cross the outline of f, from the
// own edges of f's individual; none when the lines have no direction.
std::vector<Cut> facecuts(int f, int g, const Definition& d)
{
  const std::vector<int> edges = faceedges(f, false);
  // The reference edge between f and g: a corner on it and its direction.
  V3 c0{}, dir{};
  bool ref = false;
  for (int e : edges) {
    if (ref) break;
    const int f1 = cb.edgecf(3, e), f2 = cb.edgecf(4, e);
    if (!((f1 == f && f2 == g) || (f1 == g && f2 == f))) continue;
    const int c1 = cb.edgecf(1, e), c2 = cb.edgecf(2, e);
    if (!validcorner(c1) || !validcorner(c2)) continue;
    c0 = corner(c1);
    dir = sub(corner(c2), c0);
    ref = dot(dir, dir) > 0;
  }
  const V3 n = normal(f);
  if (!ref) {
    if (!d.twins) tell(d.number, "Striation edge not found");
    // The lines still run along the line where the two planes meet.
    const V3 m = normal(g);
    dir = cross(n, m);
    const double len2 = dot(dir, dir);
    if (!(len2 > sb.eps)) return {};
    const V3 a = cross(m, dir), b = cross(dir, n);
    for (int k = 0; k < 3; k++) c0[k] = (cb.facedist(f) * a[k] + cb.facedist(g) * b[k]) / len2;
  }
  // Across the lines, in the plane of the face.
  V3 across = cross(n, dir);
  const double len = std::sqrt(dot(across, across));
  if (!(len > 0)) return {};
  for (double& v : across) v = -v / len;
  std::vector<Cut> cuts;
  for (int e : edges) {
    if (cb.edgecf(3, e) == g || cb.edgecf(4, e) == g) continue;
    const int c1 = cb.edgecf(1, e), c2 = cb.edgecf(2, e);
    if (!validcorner(c1) || !validcorner(c2)) continue;
    const double at = dot(sub(corner(c1), c0), across);
    const double r = dot(sub(corner(c2), c0), across) - at;
    if (std::fabs(r) < sb.eps) continue;
    cuts.push_back({e, -at / r, d.space / r});
  }
  return cuts;
}

// Striations on the face with indices p along its edge with the face s. False when
// the drawing failed and every striation ends.
bool drawface(const Hkl& p, const Hkl& s, const Definition& d)
{
  const int f = findon(d.x, p);
  if (!f) {
    tell(d.number, "Primary face not found");
    return true;
  }
  if (!d.each && !facesviewer(f)) return true;
  const int g = d.cp ? cpfaceon(d.x, s) : findon(d.x, s);
  if (!g) {
    tell(d.number, "Secondary face not found");
    return true;
  }
  if (!d.each) {
    const std::vector<Cut> cuts = facecuts(f, g, d);
    return cuts.empty() || drawlines(cuts, d);
  }
  // Each individual's copy of the two faces, with the individual's own outline: an
  // individual cut on the far side of a composition plane has corners and edges of its
  // own.
  const int individuals = std::min(cb.ntwin, cb.nxtl - 1);
  for (int t = 0; t <= individuals; t++) {
    const int ft = individualface(t + 1, f), gt = individualface(t + 1, g);
    if (!validface(ft) || !validface(gt) || !facesviewer(ft)) continue;
    const std::vector<Cut> cuts = facecuts(ft, gt, d);
    if (!cuts.empty() && !drawlines(cuts, d)) return false;
  }
  return true;
}

// Striation i; false when no further striation is to be drawn.
bool drawdefinition(int i, int type, StrokeSink* sink)
{
  const double space = cb.strispace(i);
  if (!positive(space)) return true;
  const Hkl p{cb.strihkl(1, i), cb.strihkl(2, i), cb.strihkl(3, i)};
  const Hkl s{cb.stridir(1, i), cb.stridir(2, i), cb.stridir(3, i)};
  const Hkl zero{0, 0, 0};
  if (p == zero) {
    tell(i, "Primary face not found");
    return true;
  }
  if (s == zero) {
    tell(i, "Secondary face not found");
    return true;
  }
  // 1. Style.
  const int colour = sb.drawmode == kDrawAnaglyph ? sb.anacol[cb.anaeye != 0 ? 1 : 0] : cb.colstri;
  switch (type) {
    case kStri2D:
      linestyle(cb.colstri, cb.patstri, cb.penstri);
      break;
    case kStriGL:
      if (sink) sink->material(colour);
      break;
    default:
      hookmaterial(colour);
      break;
  }
  // 2. Crystal.
  Definition d{};
  d.number = i;
  d.twins = cb.twinon != 0 && cb.ntwin > 0 && cb.nxtl > 1;
  const bool epi = cb.epion != 0;
  const int named = cb.strixtl(i);
  d.x = (epi || (d.twins && named != 0)) ? (named == 0 ? 1 : named) : 1;
  d.each = d.twins && named == 0;
  d.space = space;
  d.type = type;
  d.sink = sink;
  if (d.x < 1 || d.x > lastxtl()) {
    tell(i, "Primary face not found");
    return true;
  }
  // 3. The face pairs; a guest keeps its own symmetry.
  const int symxtl = epi ? d.x : 1;
  bool cpsecondary = false;
  for (int k = 1; k <= std::min(cb.ncpface, kMaxCpFace) && !cpsecondary; k++) {
    const int f = cb.cpface(k);
    cpsecondary = validface(f) && facehkl(f) == s;
  }
  d.cp = cpsecondary;
  std::vector<FacePair> pairs;
  if (!facepairs(p, s, cpsecondary, cb.xtlclass(symxtl), cb.rhombax(symxtl), pairs)) return false;
  // 4 - 10. Each primary face once.
  for (std::size_t j = 0; j < pairs.size(); j++) {
    const FacePair& pj = pairs[j];
    bool repeat = false;
    for (std::size_t k = 0; k < j && !repeat; k++) repeat = pairs[k].p == pj.p;
    if (repeat) continue;
    const V3 zone = cross({double(pj.p[0]), double(pj.p[1]), double(pj.p[2])},
                          {double(pj.s[0]), double(pj.s[1]), double(pj.s[2])});
    for (std::size_t k = j + 1; k < pairs.size(); k++) {
      if (pairs[k].p != pj.p) continue;
      const V3 other = cross({double(pairs[k].p[0]), double(pairs[k].p[1]), double(pairs[k].p[2])},
                             {double(pairs[k].s[0]), double(pairs[k].s[1]), double(pairs[k].s[2])});
      const bool same = other == zone || other == V3{-zone[0], -zone[1], -zone[2]};
      if (!same) {
        msgbox(strformat("Striations on (%d %d %d) inconsistent with symmetry", pj.p[0], pj.p[1], pj.p[2]).c_str());
        return false;
      }
    }
    if (!drawface(pj.p, pj.s, d)) return false;
  }
  return true;
}

}  // namespace

int keptformfaces(int ipg, bool rhomb)
{
  int n = 1;
  for (const int* code = pggenerators(ipg, rhomb); *code; code++) {
    // Images each generator code adds in turn, each over all faces so far.
    switch (*code) {
      case 2:
      case 7:
        n *= 4;
        break;
      case 8:
      case 9:
        n *= 8;
        break;
      case 10:
        n *= 32;
        break;
      default:
        n *= 2;
        break;
    }
  }
  return n;
}

void setstrokerandom(std::function<double()> fraction)
{
  injected = std::move(fraction);
  strokefirst = false;
}

int randstrokes(const double* p1, const double* p2, int type, StrokeSink* sink)
{
  struct Flip {
    ~Flip() { strokefirst = !strokefirst; }
  } flip;
  if (!positive(cb.strilen) || !positive(cb.strigap)) return drawpiece(p1, p2, type, sink);
  const V3 a{p1[0], p1[1], p1[2]}, b{p2[0], p2[1], p2[2]};
  const V3 ab = sub(b, a);
  const double length = std::sqrt(dot(ab, ab));
  bool stroke = strokefirst;
  double t = 0.0;
  for (int piece = 1; t < length; piece++) {
    const double next = piece >= kMaxPieces ? length : std::min(length, t + (stroke ? cb.strilen : cb.strigap) * fraction());
    if (stroke && next > t) {
      const V3 from = along(a, b, t / length), to = along(a, b, next / length);
      if (drawpiece(from.data(), to.data(), type, sink) == 0) return 0;
    }
    t = next;
    stroke = !stroke;
  }
  return 1;
}

void striations(int type, StrokeSink* sink)
{
  const int count = std::min(cb.nstri, capacity(cb.maxstri, kMaxStri));
  if (count <= 0) return;
  Restore keep(cb.edgesinfaces);
  cb.edgesinfaces = 1;  // strokes lying in their face are drawn
  for (int i = 1; i <= count; i++)
    if (!drawdefinition(i, type, sink)) return;
}

}  // namespace vx
