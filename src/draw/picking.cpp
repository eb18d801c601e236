// Mouse picking on the drawing: faces by the point-in-outline test, edges and corners by
// the distance of the press from the projected edges.
#include "draw/picking.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/addform.h"
#include "core/cartvec.h"
#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/engine.h"
#include "core/individual.h"
#include "core/matrix.h"
#include "core/messages.h"
#include "core/modes.h"
#include "core/project.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "core/vec3.h"
#include "draw/hidden.h"

namespace vx {

namespace {

// Depth a line of sight starts from when the nearest face is looked for.
constexpr double kFarDepth = -1e12;

// Corner c in model coordinates.
void cornerat(int c, double* p)
{
  for (int k = 0; k < 3; k++) p[k] = cb.cornxyz(k + 1, c);
}

// Corner c of an individual placed by pl, where the crystal whose forms it carries has
// it: a form proposed on an individual is placed as on that crystal.
void cornerin(const Placement& pl, int c, double* p)
{
  double m[3];
  cornerat(c, m);
  intoaxes(pl, m, p);
}

// Distance of the drawing point (t, v) from the projected edge g (corners' y and z).
double edgedistance(int g, double t, double v)
{
  int c1 = cb.edgecf(1, g), c2 = cb.edgecf(2, g);
  double y1 = cb.cornxyz(2, c1), z1 = cb.cornxyz(3, c1);
  double y2 = cb.cornxyz(2, c2), z2 = cb.cornxyz(3, c2);
  double dy = y2 - y1, dz = z2 - z1;
  double len = std::sqrt(dy * dy + dz * dz);
  double d1 = std::hypot(t - y1, v - z1);
  if (len == 0.0) return d1;  // an edge seen end-on is a point
  double s = ((t - y1) * dy + (v - z1) * dz) / len;
  if (s < 0.0) return d1;
  if (s > len) return std::hypot(t - y2, v - z2);
  return std::fabs((t - y1) * dz - (v - z1) * dy) / len;
}

// An edge a press may hit: its two faces of one crystal, neither a composition plane,
// and the edge visible. An edge with one face only (no second face to propose a form
// with) is never hit.
bool pickable(int g)
{
  int f1 = cb.edgecf(3, g), f2 = cb.edgecf(4, g);
  if (f1 < 1 || f2 < 1) return false;
  if (cb.facextl(f1) != cb.facextl(f2) || iscpface(f1) || iscpface(f2)) return false;
  double m[3] = {0.0, 0.0, 0.0};
  if (sb.persp) {
    double p[3], q[3];
    cornerat(cb.edgecf(1, g), p);
    cornerat(cb.edgecf(2, g), q);
    for (int k = 0; k < 3; k++) m[k] = 0.5 * (p[k] + q[k]);
  }
  int cls = 0;
  edgevis(g, cls, m[0], m[1], m[2]);
  return cls == 0;
}

// The indices of face f as "(h,k,l)" after lead, or its Cartesian normal.
std::string facetext(const char* lead, int f)
{
  char buf[96];
  if (cb.cartmode)
    std::snprintf(buf, sizeof buf, "%s(%5.2f,%5.2f,%5.2f)", lead, cb.facecart(f, 1), cb.facecart(f, 2), cb.facecart(f, 3));
  else
    std::snprintf(buf, sizeof buf, "%s(%d,%d,%d)", lead, cb.facehkl(f, 1), cb.facehkl(f, 2), cb.facehkl(f, 3));
  return buf;
}

// Adds face f to the proposed form's sums.
void addface(EdgePick& p, int f)
{
  for (int k = 0; k < 3; k++) {
    p.hkl[k] += cb.facehkl(f, k + 1);
    p.normal[k] += cb.facecart(f, k + 1);
  }
}

// The question's tail: the crystal when there are several, and the proposed form.
std::string formtext(const EdgePick& p, const char* xtlfmt, const char* formfmt)
{
  char buf[160];
  std::string s;
  if (cb.nxtl > 1) {
    std::snprintf(buf, sizeof buf, xtlfmt, p.xtl);
    s += buf;
  }
  if (cb.cartmode)
    std::snprintf(buf, sizeof buf, "%s{%5.2f,%5.2f,%5.2f} ?", formfmt, p.normal[0], p.normal[1], p.normal[2]);
  else
    std::snprintf(buf, sizeof buf, "%s{%d,%d,%d} ?", formfmt, p.hkl[0], p.hkl[1], p.hkl[2]);
  return s + buf;
}

// Unit normal of the proposed form in the frame of the crystal whose form it is: the
// summed indices turned by that crystal's reciprocal axes (the summed normals in the
// Cartesian mode).
void formnormal(const EdgePick& p, double* nrm)
{
  const int ax = individual(p.xtl).axes;
  double sum[3];
  for (int k = 0; k < 3; k++) sum[k] = cb.cartmode ? p.normal[k] : p.hkl[k];
  for (int j = 1; j <= 3; j++) {
    nrm[j - 1] = 0.0;
    for (int k = 1; k <= 3; k++) nrm[j - 1] += sum[k - 1] * cb.axisinv(k, j, ax);
  }
  normalise3(nrm);
}

// Central distance of the proposed form whose plane, moved out to the corner c, would
// pass through it: a little less, so that the form's face truncates the corner (and
// at an edge, the whole edge, whose line the normal is perpendicular to).
double cutdistance(const EdgePick& p, int c)
{
  double nrm[3], q[3];
  formnormal(p, nrm);
  cornerin(placement(p.xtl), c, q);
  return std::fabs(dot3(nrm, q)) * kCutFraction;
}

void edgeproposal(EdgePick& p)
{
  int g = p.hits[0];
  int f1 = cb.edgecf(3, g), f2 = cb.edgecf(4, g);
  addface(p, f1);
  addface(p, f2);
  reducehkl(p.hkl[0], p.hkl[1], p.hkl[2]);
  p.question = facetext("You clicked on the edge between faces ", f1) + facetext(" and ", f2) + " " +
               formtext(p, "of crystal %d ", "- do you want to add the form ");
  // The new normal lies in the plane of the two faces' normals, across the edge: every
  // point of the edge is at the same distance along it, and corner 1 is such a point.
  p.dist = cutdistance(p, cb.edgecf(1, g));
}

bool corneron(int c, int g) { return cb.edgecf(1, g) == c || cb.edgecf(2, g) == c; }

void cornerproposal(EdgePick& p)
{
  int faces[kMaxCornerFaces];
  int n = 0;
  for (int i = 0; i < p.nhit; i++)
    for (int j = 3; j <= 4; j++) {
      int f = cb.edgecf(j, p.hits[i]);
      if (std::find(faces, faces + n, f) != faces + n || n == kMaxCornerFaces) continue;
      faces[n++] = f;
    }
  p.question = "You clicked on the corner involving faces";
  for (int i = 0; i < n; i++) {
    addface(p, faces[i]);
    p.question += facetext(i == 0 ? " " : i + 1 == p.nhit ? " and " : ", ", faces[i]);
  }
  reducehkl(p.hkl[0], p.hkl[1], p.hkl[2]);
  p.question += formtext(p, " of crystal %d", " - do you want to add the form ");

  // The corner shared by the first two hits.
  int a = p.hits[0], b = p.hits[1];
  int c = corneron(cb.edgecf(2, b), a) ? cb.edgecf(2, b) : corneron(cb.edgecf(1, b), a) ? cb.edgecf(1, b) : 0;
  if (c == 0) {
    p.kind = EdgePick::kNoCorner;
    p.question.clear();
    return;
  }
  // The normal of the new form through the corner where the crystal whose form it is
  // has it.
  p.dist = cutdistance(p, c);
}

}  // namespace

bool centreat(double t, double v)
{
  char q[160];
  std::snprintf(q, sizeof q, "Center the drawing at %8.2f y and %8.2f z ?", t, v);
  if (ui::question(ui::Ask::OkCancel, "", q) != ui::Answer::Ok) return false;
  sb.origin[0] = t;
  sb.origin[1] = v;
  sb.autocen = 0;
  return true;
}

bool axesat(double t, double v)
{
  if (sb.autocen == 1) {
    t -= sb.boxcen[1];
    v -= sb.boxcen[2];
  }
  char q[160];
  std::snprintf(q, sizeof q, "Locate the crystal axes at %8.2f across and %8.2f up from crystal center ?", t, v);
  if (ui::question(ui::Ask::OkCancel, "", q) != ui::Answer::Ok) return false;
  sb.axdisp[0] = t;
  sb.axdisp[1] = v;
  return true;
}

void clicknext(int mode)
{
  sb.savecursor = sb.cursormode;
  sb.cursormode = mode;
}

bool pickingon()
{
  return sb.calcstate == 2 && cb.modelmode != kModelSection && sb.drawmode != kDrawAnaglyph;
}

void missnotice() { msgbox("The point is not in the crystal(s)"); }

bool sectionclick()
{
  if (cb.modelmode != kModelSection) return false;
  if (sb.cursormode == kCursorModeIndex || sb.cursormode == kCursorModeResize)
    msgbox(
        "Faces are not picked in the Section-Zoning model - choose the Standard model to identify faces or "
        "resize forms");
  return true;
}

void pickpoint(double x, double y, int drawleft, double& t, double& v)
{
  double c = sb.xcen;
  if (cb.modelmode == kModelStereonet)
    c = sb.xcen - cb.stereoofs;
  else if (sb.drawmode == kDraw2DStereo || sb.drawmode == kDrawGLStereo)
    c = sb.xcen / 2.0;
  t = (x - drawleft - c) / sb.scrscale - sb.origin[0];
  v = -(y - sb.ycen) / sb.scrscale - sb.origin[1];
}

int pickface(double t, double v)
{
  int best = 0;
  double deepest = kFarDepth;
  for (int f = 1; f <= cb.nface; f++) {
    double nx = cb.facenorm(1, f);
    if (!(nx > sb.eps)) continue;
    int inside = 0;
    ptinface(f, inside, t, v);
    if (!inside) continue;
    if (cb.nxtl <= 1) return f;
    double depth = (cb.facedist(f) - t * cb.facenorm(2, f) - v * cb.facenorm(3, f)) / nx;
    if (depth > deepest) {
      deepest = depth;
      best = f;
    }
  }
  return best;
}

void resizeform(int face, bool divide)
{
  cb.cursorfac = std::clamp(cb.cursorfac, kMinCursorFac, kMaxCursorFac);
  int k = cb.faceform(face);
  if (k < 1 || k > cb.nform) return;
  if (divide)
    cb.formdist(k) /= cb.cursorfac;
  else
    cb.formdist(k) *= cb.cursorfac;
  sb.calcstate = 1;
}

std::string formlessnotice(int face, bool resizing)
{
  int k = cb.faceform(face);
  if (k >= 1 && k <= cb.nform) return {};
  std::string what;
  if (!iscpface(face))
    what = "a bounding face that closes the open crystal";
  else if (cb.epion)
    what = strformat("the contact face of epitaxial crystal no. %d", cb.facextl(face));
  else
    what = strformat("a composition plane of crystal no. %d", cb.facextl(face));
  std::string indices;
  if (cb.cartmode)
    indices =
        strformat("( %s %s %s )", cartnumber("%7.4f", cb.facecart(face, 1)).c_str(),
                  cartnumber("%7.4f", cb.facecart(face, 2)).c_str(), cartnumber("%7.4f", cb.facecart(face, 3)).c_str());
  else
    indices = strformat("( %d %d %d )", cb.facehkl(face, 1), cb.facehkl(face, 2), cb.facehkl(face, 3));
  return strformat("Face no. %d  -  %s is %s: it belongs to no form%s", face, indices.c_str(), what.c_str(),
                   resizing ? ", so no form is resized" : "");
}

EdgePick pickedges(double t, double v)
{
  EdgePick p;
  for (int g = 1; g <= cb.nedge; g++) {
    if (!pickable(g) || !(edgedistance(g, t, v) < kEdgeTol)) continue;
    int x = cb.facextl(cb.edgecf(3, g));
    if (p.xtl != 0 && x != p.xtl) {
      p.kind = EdgePick::kManyXtl;
      return p;
    }
    p.xtl = x;
    if (p.nhit < kMaxEdgeHits) p.hits[p.nhit++] = g;
  }
  if (p.nhit == 0) return p;
  p.kind = p.nhit == 1 ? EdgePick::kEdge : EdgePick::kCorner;
  if (p.kind == EdgePick::kEdge)
    edgeproposal(p);
  else
    cornerproposal(p);
  return p;
}

const char* picknotice(EdgePick::Kind kind)
{
  switch (kind) {
    case EdgePick::kManyXtl:
      return "You clicked on edges of more than one crystal - rotate so that edges/corners are not superimposed";
    case EdgePick::kNone:
    case EdgePick::kNoCorner:
      return "No edge or corner located";
    default:
      return "";
  }
}

bool addpicked(const EdgePick& p)
{
  int f = cb.cartmode ? AddFormByNormal(p.xtl, p.normal[0], p.normal[1], p.normal[2], p.dist)
                      : AddFormByIndices(p.xtl, p.hkl[0], p.hkl[1], p.hkl[2], p.dist);
  if (f == 0) return false;
  sb.calcstate = 1;
  return true;
}

ClickResult pickclick(double t, double v, bool right)
{
  ClickResult r;
  if (!right || sb.cursormode != kCursorModeIndex) {
    r.face = pickface(t, v);
    if (r.face == 0) {
      r.kind = ClickResult::kMiss;
    } else if (const std::string why = formlessnotice(r.face, sb.cursormode == kCursorModeResize); !why.empty()) {
      msgbox(why.c_str());
    } else if (sb.cursormode == kCursorModeResize) {
      resizeform(r.face, right);
      r.kind = ClickResult::kChanged;
    } else {
      r.kind = ClickResult::kIdentify;
    }
    return r;
  }
  EdgePick p = pickedges(t, v);
  if (p.question.empty()) {
    msgbox(picknotice(p.kind));
    return r;
  }
  if (ui::question(ui::Ask::OkCancel, "", p.question) != ui::Answer::Ok) return r;
  if (addpicked(p)) r.kind = ClickResult::kChanged;
  return r;
}

// --- the turn of a stereo pair ---------------------------------------------------------

namespace {

void stereoturn(double angle)
{
  sb.rotaxis[0] = 0.0;
  sb.rotaxis[1] = 0.0;
  sb.rotaxis[2] = 1.0;
  unitmat(sb.viewmat);
  rotview(angle);
  cb.rotlight = 0;
  rotmodel(0);
}

}  // namespace

PickTurn::PickTurn()
{
  if (sb.drawmode != kDraw2DStereo) return;
  angle = sb.stangle;
  stereoturn(angle);
  on = true;
}

PickTurn::~PickTurn() { undo(); }

void PickTurn::undo()
{
  if (!on) return;
  on = false;
  stereoturn(-angle);
  unitmat(sb.viewmat);
}

}  // namespace vx
