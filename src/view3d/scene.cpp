#include "view3d/scene.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <tuple>
#include <vector>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/fills.h"
#include "core/individual.h"
#include "core/messages.h"
#include "core/modes.h"
#include "core/packedcolour.h"
#include "core/project.h"
#include "core/state_block.h"
#include "draw/device.h"
#include "draw/striate.h"
#include "view3d/axes3d.h"
#include "view3d/facepoly.h"
#include "view3d/glstate.h"
#include "view3d/prims.h"
#include "view3d/symel.h"
#include "view3d/vrmlnodes.h"

namespace vx {

namespace {

// Faces the last scenefaces could not close.
int openfaces = 0;
// One material serves every face (set by scenefaces for scenefills).
bool onematerial = true;
// The corner stand-ins of the face outlines while scenefaces runs.
const CornerStandIns* standins = nullptr;
// The depth steps of the faces while scenefaces draws them in OpenGL (see planesteps).
const std::vector<int>* steps = nullptr;

constexpr int kWhite = 0xFFFFFF;
// Depth nudge of the crystal-axis labels towards the viewer.
constexpr double kAxisLabelNudge = 0.1;

int greyof(int pattern)
{
  const int g = cb.patgrey[static_cast<std::size_t>(std::clamp(pattern, 0, 15))];
  return rgbpack(g, g, g);
}

P3 cornergl(int c) { return glorder(cb.cornxyz(1, c), cb.cornxyz(2, c), cb.cornxyz(3, c)); }

double dist(const P3& a, const P3& b) { return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]); }

bool bounding(int f) { return cb.imagedges && f > cb.nrealface; }

// Material of lit objects (rods, spheres, faces) in the colour.
void litmaterial(int colour, const double mat[5], int type, int transp = 0, double opacity = 1.0)
{
  if (type == kOutVrml)
    vrmlmaterial(colour, mat, transp, opacity);
  else
    glmaterial(colour, mat);
}

// Material of lines: the colour as emission.
void linematerial(int colour, int type)
{
  if (type == kOutVrml)
    vrmlemissive(colour);
  else
    glmatcolor(colour);
}

void line(const P3& a, const P3& b, int type)
{
  if (type == kOutVrml) {
    vrmlline(a[0], a[1], a[2], b[0], b[1], b[2]);
    return;
  }
  glBegin(GL_LINES);
  glVertex3d(a[0], a[1], a[2]);
  glVertex3d(b[0], b[1], b[2]);
  glEnd();
}

// An open rod standing on b and reaching a.
void rod(const P3& a, const P3& b, double radius, int type)
{
  const double len = dist(a, b);
  if (type == kOutVrml)
    vrmlcylinder(a[0], a[1], a[2], b[0], b[1], b[2], radius, len, 0);
  else
    glrod(a[0], a[1], a[2], b[0], b[1], b[2], radius, len, 0);
}

void sphere(const P3& p, double radius, int type)
{
  if (type == kOutVrml)
    vrmlsphere(p[0], p[1], p[2], radius);
  else
    glsphere(radius, p[0], p[1], p[2]);
}

// Colour of a drawn edge. An edge along a face seen edge-on lies on the outline of the
// picture and is drawn as a front edge.
int edgecolour(bool mono, bool imaginary, int cls)
{
  if (mono) return greyof(cb.patfront);
  if (imaginary) return cb.colimag;
  return cls == 1 ? cb.colback : cb.colfront;
}

P3 along(const P3& a, const P3& b, double t)
{
  return {a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]), a[2] + t * (b[2] - a[2])};
}

// The parts of edge e, an edge of a composition plane turned to the viewer, that lie
// inside no other individual (cpedgeparts), drawn as front edges in the colour: the
// outline of what shows of the plane, as the drawing draws it. Where another individual
// lies in front, the depth test hides them. A rod ends on its corner's sphere, or on a
// sphere of its own where the part ends inside the edge.
void planeedge(int e, int colour, double lift, std::vector<int>& uses)
{
  const int c1 = cb.edgecf(1, e), c2 = cb.edgecf(2, e);
  const P3 p1 = cornergl(c1), p2 = cornergl(c2);
  const bool rods = cb.glcyl != 0;
  if (rods)
    litmaterial(colour, cb.matedge, kOutGL);
  else
    linematerial(colour, kOutGL);
  for (const auto& [t0, t1] : cpedgeparts(e)) {
    const P3 a = along(p1, p2, t0), b = along(p1, p2, t1);
    if (!rods) {
      line({a[0] * lift, a[1] * lift, a[2] * lift}, {b[0] * lift, b[1] * lift, b[2] * lift}, kOutGL);
      continue;
    }
    rod(a, b, cb.glradius, kOutGL);
    for (const auto& [t, p, c] : {std::tuple{t0, a, c1}, std::tuple{t1, b, c2}}) {
      if (t > 0 && t < 1)
        sphere(p, cb.glradius, kOutGL);
      else if (!uses.empty())
        uses[static_cast<std::size_t>(c)]++;
    }
  }
}

void edges(int type, bool mono, std::vector<int>& uses)
{
  const bool rods = cb.glcyl != 0;
  const double lift = cb.glfaces ? 1.002 : 1.0;
  for (int e = 1; e <= cb.nedge; e++) {
    const int f1 = cb.edgecf(3, e), f2 = cb.edgecf(4, e);
    bool imaginary = false;
    if (cb.imagedges) {
      const bool b1 = f1 > cb.nrealface, b2 = f2 > cb.nrealface;
      if (b1 && b2) continue;
      imaginary = b1 || b2;
    }
    const int c1 = cb.edgecf(1, e), c2 = cb.edgecf(2, e);
    if (c1 < 1 || c2 < 1 || c1 > cb.ncorn || c2 > cb.ncorn) continue;
    int cls = 0;
    // An edge of a composition plane turned to the viewer is hidden, but for the parts
    // that outline what shows of the plane, drawn over it as front edges.
    bool planeparts = false;
    if (type == kOutGL) {
      double m[3] = {0, 0, 0};
      for (int k = 1; k <= 3; k++) m[k - 1] = 0.5 * (cb.cornxyz(k, c1) + cb.cornxyz(k, c2));
      planeparts = cpedgeturned(e, m);
      if (!sb.persp) m[0] = m[1] = m[2] = 0;
      edgevis(e, cls, m[0], m[1], m[2]);
      planeparts = planeparts && cls == 1;
    }
    if (cb.backedges || cls == 0) {
      if (!uses.empty()) {
        uses[static_cast<std::size_t>(c1)]++;
        uses[static_cast<std::size_t>(c2)]++;
      }
      const int colour = edgecolour(mono, imaginary, cls);
      const P3 p1 = cornergl(c1), p2 = cornergl(c2);
      if (rods) {
        litmaterial(colour, cb.matedge, type);
        rod(p1, p2, cb.glradius, type);
      } else {
        linematerial(colour, type);
        const P3 a{p1[0] * lift, p1[1] * lift, p1[2] * lift};
        const P3 b{p2[0] * lift, p2[1] * lift, p2[2] * lift};
        line(a, b, type);
      }
    }
    if (planeparts) planeedge(e, edgecolour(mono, imaginary, 0), lift, uses);
  }
}

void cornerspheres(int type, bool mono, const std::vector<int>& uses)
{
  const auto wanted = [&](int c) {
    return cb.backedges || (static_cast<std::size_t>(c) < uses.size() && uses[static_cast<std::size_t>(c)] > 0);
  };
  if (cb.imagedges) {
    for (int c = 1; c <= cb.ncorn; c++) {
      if (!wanted(c)) continue;
      int nbound = 0;
      const int nf = std::clamp(cb.cornnf(c), 0, kMaxFpc);
      for (int s = 1; s <= nf; s++) nbound += cb.cornface(s, c) > cb.nrealface;
      if (nf > 0 && nbound == nf) continue;
      const int colour = mono ? greyof(cb.patfront) : nbound > 0 ? cb.colimag : cb.colfront;
      litmaterial(colour, cb.matedge, type);
      sphere(cornergl(c), cb.glradius, type);
    }
    return;
  }
  litmaterial(mono ? greyof(cb.patfront) : cb.colfront, cb.matedge, type);
  for (int c = 1; c <= cb.ncorn; c++)
    if (wanted(c)) sphere(cornergl(c), cb.glradius, type);
}

void crystalaxes(int type, bool mono)
{
  const int colour = mono ? greyof(cb.pataxes) : cb.colaxes;
  const bool rods = cb.glcyl != 0;
  if (rods)
    litmaterial(colour, cb.matedge, type);
  else
    linematerial(colour, type);
  Axis3d axes[4];
  const int n = crystalaxes3d(axes);
  for (int i = 0; i < n; i++) {
    const Axis3d& ax = axes[i];
    const P3 e1 = glorder(ax.end1[0], ax.end1[1], ax.end1[2]);
    const P3 e2 = glorder(ax.end2[0], ax.end2[1], ax.end2[2]);
    if (rods) {
      rod(e1, e2, cb.glradius, type);
      sphere(e1, cb.glradius, type);
      sphere(e2, cb.glradius, type);
    } else {
      line(e1, e2, type);
    }
    if (type == kOutGL && cb.axlabels) {
      gllistbase(2000);
      gltext(ax.end2[0], ax.end2[1], ax.end2[2], kAxisLabelNudge, ax.label, cb.colwhite, sb.colblack, 0, 0,
             cb.labelopaque, static_cast<int>(std::string(ax.label).size()), 1);
      gllistbase(1000);
    }
  }
}

// Whether fill i takes face f; its colour in colour.
bool fillcolour(int i, int f, bool mono, int& colour)
{
  if (!filltakesface(i, f)) return false;
  if (cb.fillcolmode == 2) {
    colour = mono ? greyof(cb.fillpat(i)) : cb.fillcolor(i);
  } else {
    // Older files colour a fill with the form of the face it takes.
    const int form = std::clamp(cb.faceform(f), 1, kMaxForm);
    colour = mono ? greyof(cb.formpat(form)) : cb.formcolor(form);
  }
  return true;
}

// Black-and-white faces are white on the screen and the printer.
bool whitefaces() { return sb.curmono && sb.devcode <= 1; }

// The outline of face f as one polygon: counter-clockwise seen from outside.
void fillpolygon(int f, int type)
{
  FacePoly poly;
  switch (standins ? facepolygon(f, poly, *standins) : facepolygon(f, poly)) {
    case PolyStatus::kOk:
      break;
    case PolyStatus::kTooMany:
      msgbox("Too many edges on face for fill");
      return;
    case PolyStatus::kOpen:
      openfaces++;
      return;
    case PolyStatus::kNoEdges:
    case PolyStatus::kFlat: return;
  }
  if (type == kOutVrml) {
    vrmlfaceset(poly.pts);
    return;
  }
  glNormal3d(poly.normal[0], poly.normal[1], poly.normal[2]);
  glBegin(GL_POLYGON);
  for (const P3& p : poly.pts) glVertex3d(p[0], p[1], p[2]);
  glEnd();
  glEnable(GL_LIGHTING);
}

void facelabels(bool labback)
{
  // The offsets are lengths on the output, in inches, to the right and upwards.
  const double right = cb.laboffx * glinchunits(), up = cb.laboffy * glinchunits();
  for (int f = 1; f <= cb.nface; f++) {
    if (cb.facecen(f, 4) < 2) continue;
    // A bounding face closes the model where no form reaches; it has no indices to show.
    if (bounding(f)) continue;
    const int form = cb.faceform(f);
    if (form < 1 || form > cb.nform || !cb.formon(form)) continue;
    if (cb.nxtl > 1 && cb.ncp > 0 && iscpface(f)) continue;
    if (sharedlabelface(f)) continue;  // one label where individuals share a face
    int colour = cb.collabfront;
    if (facing(f) < 0) {
      if (!labback) continue;
      colour = cb.collabback;
    }
    const double cx = cb.facecen(f, 1), cy = cb.facecen(f, 2), cz = cb.facecen(f, 3);
    double x = cx, y = cy, z = cz, dx = 0;
    if (!sb.persp) {
      if (cb.glfaces) dx = 1 + r3.gldepthmax - cx;
    } else {
      // A label in front of the crystal, moved towards the projection centre so that
      // it projects onto the face centre.
      const double t = cb.glfaces ? 0.2 + r3.gldepthmax + sb.cendepth : cx;
      const double e = sb.autocen ? sb.perspdist + sb.cendepth : sb.perspdist;
      const double q = e != cx ? (e - t) / (e - cx) : 1.0;
      x = 0;
      y = sb.projcen[0] + (cy - sb.projcen[0]) * q;
      z = sb.projcen[1] + (cz - sb.projcen[1]) * q;
      dx = t;
    }
    if (cb.labels == 2) {
      const std::string letter = cb.formletter(form).c_str();
      gltext(x, y, z, dx, letter.c_str(), cb.colwhite, colour, right, up, cb.labelopaque,
             static_cast<int>(letter.size()), 1);
      continue;
    }
    const bool bars = cb.labsigns == 0;
    const FaceLabelText l = facelabeltext(cb.facehkl(f, 1), cb.facehkl(f, 2), cb.facehkl(f, 3), cb.labparen != 0, bars);
    const int count = static_cast<int>(l.text.size());
    if (bars)
      gllabel(x, y, z, dx, l.text.c_str(), l.bars.c_str(), cb.colwhite, colour, right, up, cb.labelopaque, count, 1);
    else
      gltext(x, y, z, dx, l.text.c_str(), cb.colwhite, colour, right, up, cb.labelopaque, count, 1);
  }
}

// The striation lines of the scene: OpenGL segments in the striation colour.
struct GlStrokes final : StrokeSink {
  void material(int colour) override { glmatcolor(colour); }
  void segment(const double* p1, const double* p2) override { glsegment(p1[0], p1[1], p1[2], p2[0], p2[1], p2[2]); }
};

}  // namespace

FaceLabelText facelabeltext(int h, int k, int l, bool parens, bool bars)
{
  const int idx[3] = {h, k, l};
  bool wide = false;
  for (int v : idx) wide = wide || std::abs(v) > 9;
  FaceLabelText out;
  const auto put = [&](const std::string& s, char bar) {
    out.text += s;
    if (bars) out.bars.append(s.size(), bar);
  };
  if (parens) put("(", ' ');
  for (int i = 0; i < 3; i++) {
    char num[16];
    std::snprintf(num, sizeof num, "%d", bars ? std::abs(idx[i]) : idx[i]);
    put(num, idx[i] < 0 ? '_' : ' ');
    if (wide && i < 2) put(",", ' ');
  }
  if (parens) put(")", ' ');
  return out;
}

int sceneopenfaces() { return openfaces; }

void sceneedges(int type)
{
  cb.ixtl = 1;
  setpgnum();
  const bool mono = sb.curmono != 0;
  if (cb.gledges && cb.nedge > 0) {
    // Use counts of the corners: with rods and hidden edges left out, a corner gets
    // its sphere only when a drawn edge ends there.
    std::vector<int> uses;
    if (cb.glcyl && !cb.backedges) uses.assign(static_cast<std::size_t>(cb.ncorn) + 1, 0);
    edges(type, mono, uses);
    if (cb.glcyl) cornerspheres(type, mono, uses);
  }
  // The side-by-side pair of the window shows no axes; a file always gets them.
  if (cb.showaxes && !(type == kOutGL && sb.drawmode == kDrawGLStereo)) crystalaxes(type, mono);
}

// The colour the shading of the drawing paints face f in: the colour of its crystal
// (of crystal 1 without colours of their own), or white in black and white, darkened as
// the face turns from the light.
int shadedcolour(int f)
{
  const int x = std::clamp(cb.facextl(f), 1, kXtlSlots);
  const int base = whitefaces() ? kWhite : cb.xtlcolor(cb.nxtl > 1 && cb.xtlcolors ? x : 1);
  int level = 0;
  double shade = 0;
  depthshade(0, lightshade(f), cb.darkshade, 1, level, shade);
  int c[3];
  for (int k = 0; k < 3; k++) c[k] = std::clamp(static_cast<int>(std::lround(rgbcomp(base, k) * shade)), 0, 255);
  return rgbpack(c[0], c[1], c[2]);
}

// Material of a face painted in its colour as it is, unlit.
constexpr double kUnlit[5] = {0.0, 0.0, 1.0, 0.0, 0.0};  // diffuse, specular, emission, ambient, shininess

// The polygon of face f in OpenGL, moved back by glPolygonOffset(factor, units).
void offsetpolygon(int f, int factor, int units)
{
  const bool offset = factor > 0 || units > 0;
  if (offset) {
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(static_cast<GLfloat>(factor), static_cast<GLfloat>(units));
  }
  fillpolygon(f, kOutGL);
  if (offset) glDisable(GL_POLYGON_OFFSET_FILL);
}

// Depth steps of the faces (slots 1..nface) that the faces of other individuals in
// their plane overlap. Drawn at one depth, two such faces would fight over each pixel:
// speckles of the one drawn first in the other, opaque or translucent. A face drawn
// before another of its plane goes one step further back than that one, so that the
// later face passes the depth test evenly: it covers the earlier one opaque, and
// blends over it translucent, as each individual's faces blend over those of another
// behind them. The faces keep their order, so that translucent ones show the same
// faces through each other as before. A step is a constant depth, without the slope
// term of the polygon offset: that would also move the lines where the face crosses
// faces of other planes.
std::vector<int> planesteps()
{
  std::vector<int> out(static_cast<std::size_t>(cb.nface) + 1, 0);
  if (cb.nxtl < 2) return out;
  for (int f = cb.nface; f >= 1; f--) {
    if (bounding(f)) continue;
    for (int g = f + 1; g <= cb.nface; g++) {
      if (bounding(g) || cb.facextl(g) == cb.facextl(f) || !sameplane(f, g) || !overlapping(f, g)) continue;
      out[static_cast<std::size_t>(f)] =
          std::max(out[static_cast<std::size_t>(f)], out[static_cast<std::size_t>(g)] + 1);
    }
  }
  return out;
}

void scenefills(int f, int type)
{
  const bool mono = whitefaces();
  // Two units of the depth buffer a step, beyond the unit a composition plane goes
  // back by.
  const int back =
      type == kOutGL && steps && f < static_cast<int>(steps->size()) ? 2 * (*steps)[static_cast<std::size_t>(f)] : 0;
  // A composition plane, where the other individual leaves it uncovered, shows in the
  // colour the drawing's shading gives it: lit as a crystal face, a plane turned to the
  // light would go white on a white background. The individuals' faces in front hide
  // the rest of it.
  if (type == kOutGL && cb.glfaces && cb.nxtl > 1 && iscpface(f)) {
    litmaterial(shadedcolour(f), kUnlit, type);
    // A plane through the centre of the view lies where the lift of the edges does not
    // raise them: the plane goes a little back, so that its outline stays on top.
    offsetpolygon(f, 1, back + 1);
    if (onematerial) litmaterial(mono ? kWhite : cb.xtlcolor(1), cb.matface, type, 1, cb.glopacity);
    return;
  }
  if (cb.glfaces && !onematerial) {
    const int x = std::clamp(cb.facextl(f), 1, kXtlSlots);
    litmaterial(mono ? kWhite : cb.xtlcolor(x), cb.matface, type, 1, cb.glopacity);
  }
  if (cb.glfacecol) {
    // The last fill that takes the face gives its colour.
    for (int i = 1; i <= cb.nfill; i++) {
      int colour = 0;
      if (fillcolour(i, f, sb.curmono != 0, colour)) litmaterial(colour, cb.matface, type, 1, 1.0);
    }
  }
  if (!cb.glfaces) return;
  if (type == kOutGL)
    offsetpolygon(f, 0, back);
  else
    fillpolygon(f, type);
}

void scenefaces(int type)
{
  openfaces = 0;
  r3.gltransp = cb.glopacity > 0.999 ? 0 : 1;
  const bool labelson = cb.labels != 0 && !cb.cartmode && type == kOutGL;
  bool labback = cb.labback != 0;
  if (cb.glfaces) {
    if (r3.gltransp && type == kOutGL) {
      r3.glalpha = cb.glopacity;
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    onematerial = !((cb.xtlcolors && cb.nxtl > 1) || cb.glfacecol);
    if (onematerial) {
      litmaterial(whitefaces() ? kWhite : cb.xtlcolor(1), cb.matface, type, 1, cb.glopacity);
      labback = false;
    }
    // Opaque faces on the screen: those turned away are hidden, so one pass draws the
    // others. Otherwise the faces turned away go first, then the rest.
    const bool onepass = !r3.gltransp && !cb.imagedges && type == kOutGL;
    const CornerStandIns here;
    standins = &here;
    const std::vector<int> depthsteps = type == kOutGL ? planesteps() : std::vector<int>{};
    steps = type == kOutGL ? &depthsteps : nullptr;
    for (int pass = onepass ? 1 : 0; pass < 2; pass++)
      for (int f = 1; f <= cb.nface; f++) {
        if (bounding(f)) continue;
        const bool front = facing(f) >= 0;
        if (front != (pass == 1)) continue;
        scenefills(f, type);
      }
    standins = nullptr;
    steps = nullptr;
    if (r3.gltransp && type == kOutGL) {
      glDisable(GL_BLEND);
      r3.glalpha = 1.0;
    }
  }
  if (labelson) facelabels(labback);
}

void scenebuild()
{
  if (cb.showsym) scenesymel(kOutGL);
  sceneedges(kOutGL);
  if (cb.glfaces || (cb.labels && !cb.cartmode)) {
    r3.gllabcur = r3.gllabsize;
    gllistbase(1000);
    scenefaces(kOutGL);
  }
  if (cb.nstri != 0) {
    GlStrokes strokes;
    striations(kStriGL, &strokes);
  }
  if (cb.showsym) scenemirrors(kOutGL);
}

}  // namespace vx
