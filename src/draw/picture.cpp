#include "draw/picture.h"

#include <cmath>

#include "core/crystal_block.h"
#include "core/modes.h"
#include "core/palette.h"
#include "core/project.h"
#include "core/restore.h"
#include "core/state_block.h"
#include "draw/device.h"
#include "draw/fills.h"
#include "draw/hidden.h"
#include "draw/plotprims.h"
#include "draw/striate.h"

namespace vx {

namespace {

// Axis a is dashed with half the dash period and this fraction of the drawn ratio, so
// that it reads apart from axis b.
constexpr double kAxisADashRatio = 0.6;
// A label is behind when its axis' positive end lies at least this far back (model
// units; squared distance difference with perspective, below).
constexpr double kBackX = -0.1;
constexpr double kBackPersp = -2.0;

bool plotter() { return sb.devcode == kDevPlotter; }

void style(int colour, int pattern, int pen)
{
  if (plotter()) {
    if (sb.plpenmode != 0) hpglpen(pen);
    return;
  }
  if (sb.drawmode == kDrawAnaglyph) colour = sb.anacol[cb.anaeye != 0 ? 1 : 0];
  setpen(colour, pattern);
}

// Appended section edges keep their own colours in the anaglyph.
void secstyle(int colour, int pattern, int pen)
{
  if (plotter()) {
    if (sb.plpenmode != 0) hpglpen(pen);
    return;
  }
  setpen(colour, pattern);
}

void project(double x, double y, double z, bool persp, double& h, double& v)
{
  if (persp)
    perspproj(x, y, z, h, v);
  else {
    h = y;
    v = z;
  }
}

bool labelsallowed() { return cb.labels != 0 && !cb.cartmode; }

// The face labels of one class (0 front, 1 back); on the plotter in the labels' pen.
void labelfaces(int back)
{
  if (plotter() && sb.plpenmode != 0) hpglpen(cb.labelpen);
  facelabels(back);
}

// The font of the labels on QuickDraw devices, at size points.
void labelfont(double points, int face)
{
  qd::Port* port = curport();
  if (!port) return;
  port->textfont(cb.labfontname.empty() ? "Times" : cb.labfontname.c_str());
  port->textsize(devround(points * sb.scrres / 72));
  port->textface(face);
}

// --- crystal axes ---------------------------------------------------------------------

struct AxisEnd {
  double neg[3], pos[3];  // model ends, displaced
  double ny, nz, py, pz;  // drawn ends
  const char* label;
  bool back;
};

void axisvector(int axis, double* v)
{
  for (int k = 1; k <= 3; k++) v[k - 1] = cb.axismat(axis, k, 1) * cb.axislen * cb.axscale;
}

bool hexfourth()
{
  return !cb.rhombax(1) && ((cb.hostclass >= 9 && cb.hostclass <= 13) || (cb.hostclass >= 21 && cb.hostclass <= 27));
}

// The axis records: a, b, c and, for hexagonal axes, a3.
int axisrecords(AxisEnd* rec)
{
  double v[4][3];
  for (int a = 1; a <= 3; a++) axisvector(a, v[a - 1]);
  int n = 3;
  if (hexfourth()) {
    for (int k = 0; k < 3; k++) v[3][k] = -(v[0][k] + v[1][k]);
    n = 4;
  }
  const bool shift = cb.modelmode != kModelStereonet;
  const double disp[3] = {shift ? cb.axdispz : 0, shift ? sb.axdisp[0] : 0, shift ? sb.axdisp[1] : 0};
  const bool persp = cb.axpersp && sb.persp;
  const int sys = cb.xtlsys(1);
  const bool four = sys > 3 && sys != 8;
  const bool third = sys == 7 || (sys == 4 && cb.rhombax(1));
  static const char* const names[4][2] = {{"a", "a1"}, {"b", "a2"}, {"c", "a3"}, {"a3", "a3"}};
  for (int i = 0; i < n; i++) {
    AxisEnd& r = rec[i];
    for (int k = 0; k < 3; k++) {
      r.neg[k] = -v[i][k] + disp[k];
      r.pos[k] = v[i][k] + disp[k];
    }
    project(r.neg[0], r.neg[1], r.neg[2], persp, r.ny, r.nz);
    project(r.pos[0], r.pos[1], r.pos[2], persp, r.py, r.pz);
    bool alt = i < 2 ? four : i == 2 ? third : true;
    r.label = names[i][alt ? 1 : 0];
    if (sb.persp) {
      auto dist2 = [](const double* p) {
        double dx = sb.perspdist - p[0], dy = sb.projcen[0] - p[1], dz = sb.projcen[1] - p[2];
        return dx * dx + dy * dy + dz * dz;
      };
      r.back = dist2(r.neg) - dist2(r.pos) <= kBackPersp;
    } else {
      r.back = r.pos[0] <= kBackX;
    }
  }
  return n;
}

void axislabels(const AxisEnd* rec, int n, bool back)
{
  if (!cb.axlabels || sb.outmode == kOutPlotter) return;
  qd::Port* port = curport();
  bool recolour = port && sb.devcode != kDevPostScript && sb.devcode != kDevPlotter;
  qd::RGBColor saved{};
  if (recolour) {
    saved = port->getforecolor();
    port->rgbforecolor(qdrgb(cb.collabfront));
  }
  for (int i = 0; i < n; i++)
    if (rec[i].back == back) drawlabel(rec[i].py, rec[i].pz, rec[i].label, "", 0);
  if (recolour) port->rgbforecolor(saved);
}

// Steps 8 to 16 of the picture: labels behind, the axes, labels in front.
void drawaxes(const Restore& dash)
{
  if (cb.axlabels && sb.outmode != kOutPlotter) {
    cb.curlabhalf = cb.axlabhalf;
    if (sb.outmode == kOutEps || sb.outmode == kOutPsPrinter)
      cb.psfontpt = static_cast<int>(cb.labfontsize * cb.axlabscale + 0.5);
    else
      labelfont(cb.labfontsize * cb.axlabscale, qd::faceitalic);
  }
  if (sb.drawmode == kDraw2DStereo) return;
  cb.backedges = cb.axdashed;
  style(cb.colaxes, cb.pataxes, cb.penaxes);
  AxisEnd rec[4];
  int n = axisrecords(rec);
  axislabels(rec, n, true);
  for (int i = 0; i < 3; i++) {
    if (i == 0) {
      sb.scrdash *= 0.5;
      sb.devdash *= 0.5;
      cb.dashplt *= 0.5;
      sb.dashratio *= kAxisADashRatio;
    }
    devline(rec[i].ny, rec[i].nz, rec[i].py, rec[i].pz, i < 2 ? 1 : 0);
    dash.restore();
    if (plotter() && sb.iabort) return;
  }
  if (n == 4) {
    devline(rec[3].py, rec[3].pz, rec[3].ny, rec[3].nz, 1);
    if (plotter() && sb.iabort) return;
  }
  axislabels(rec, n, false);
}

// Steps 5 and 6: the edges.
void edgesbyhidden()
{
  cb.backedges = 0;
  style(cb.colfront, cb.patfront, cb.penfront);
  hiddenlines(1, cb.nedge);
  if (sb.iabort) return;
  if (labelsallowed()) labelfaces(0);
  if (cb.naddedge > 0) {
    secstyle(cb.colsec1, cb.patsec1, cb.pensec1);
    hiddenlines(cb.nedge + 1, cb.nedge + cb.naddedge);
  }
}

// The back edges (class 1, when shown) and then the front edges (class 0), each pass
// with its own pens for the crystal's edges and the appended section edges.
void edgesbyclass()
{
  const int sel = cb.imagedges ? 1 : 0;
  const struct Pass {
    int cls;
    bool drawn, labelled;
    int col, pat, pen;           // the crystal's edges
    int seccol, secpat, secpen;  // appended section edges
  } passes[] = {
      {1, cb.backedges != 0, cb.labback != 0, cb.colback, cb.patback, cb.penback, cb.colsecback, cb.patsecback,
       cb.pensecback},
      {0, true, true, cb.colfront, cb.patfront, cb.penfront, cb.colsec1, cb.patsec1, cb.pensec1},
  };
  for (const Pass& p : passes) {
    if (!p.drawn) continue;
    style(p.col, p.pat, p.pen);
    drawedges(1, cb.nedge, p.cls, sel);
    if (cb.imagedges) {
      style(cb.colimag, cb.patimag, cb.penimag);
      drawedges(1, cb.nedge, p.cls, 2);
    }
    if (cb.naddedge > 0) {
      secstyle(p.seccol, p.secpat, p.secpen);
      drawedges(cb.nedge + 1, cb.nedge + cb.naddedge, p.cls, 0);
    }
    if (sb.iabort) return;
    if (labelsallowed() && p.labelled) labelfaces(p.cls);
  }
}

}  // namespace

void linestyle(int colour, int pattern, int pen) { style(colour, pattern, pen); }

void drawedges(int first, int last, int cls, int selection)
{
  if (cls == 2) return;
  for (int e = first; e <= last; e++) {
    int f1 = cb.edgecf(3, e), f2 = cb.edgecf(4, e);
    int imag = (f1 > cb.nrealface) + (f2 > cb.nrealface);
    if (selection == 1 && imag != 0) continue;
    if (selection == 2 && imag != 1) continue;
    int c1 = cb.edgecf(1, e), c2 = cb.edgecf(2, e);
    double a[3], b[3], m[3];
    for (int k = 1; k <= 3; k++) {
      a[k - 1] = cb.cornxyz(k, c1);
      b[k - 1] = cb.cornxyz(k, c2);
      m[k - 1] = sb.persp ? 0.5 * (a[k - 1] + b[k - 1]) : a[k - 1];
    }
    int vis = 0;
    edgevis(e, vis, m[0], m[1], m[2]);
    // A composition plane's edge turned to the viewer outlines, among the front edges,
    // what shows of the plane.
    if (cls == 0 && vis == 1 && e <= cb.nedge) {
      const double mid[3] = {0.5 * (a[0] + b[0]), 0.5 * (a[1] + b[1]), 0.5 * (a[2] + b[2])};
      if (cpedgeturned(e, mid)) cpedgepieces(e);
      if (plotter() && sb.iabort) return;
    }
    if (vis != cls) continue;
    double y1, z1, y2, z2;
    project(a[0], a[1], a[2], sb.persp, y1, z1);
    project(b[0], b[1], b[2], sb.persp, y2, z2);
    devline(y1, z1, y2, z2, cls);
    if (plotter() && sb.iabort) return;
  }
}

void drawxtl()
{
  // The edge class and the dash lengths the edges and axes change, back on every exit.
  Restore backedges(cb.backedges);
  Restore dash(sb.dashratio, sb.scrdash, sb.devdash, cb.dashplt);
  // 1.
  setpenwidth(sb.outmode != kOutScreen ? cb.linewout : cb.linewscr);
  sb.iabort = 0;
  // 2. Fills and shading.
  const bool filled = cb.nfill > 0 || cb.shadeon;
  if (!plotter() && sb.devcode != kDevRasterEps && filled) {
    fillfaces();
    if (cb.noedges) return;
  }
  // 3. Striations.
  if (cb.nstri > 0) {
    striations(kStri2D);
    if (plotter() && sb.iabort) return;
  }
  // 4. Label size.
  if (cb.labels != 0) {
    cb.curlabhalf = cb.labhalf;
    // PostScript (a file or the printer) and the plotter draw labels of their own size.
    if (sb.outmode == kOutEps || sb.outmode == kOutPsPrinter || sb.outmode == kOutPlotter)
      cb.psfontpt = cb.labfontsize;
    else
      labelfont(cb.labfontsize, 0);
  }
  // 5, 6. Edges.
  if (cb.nxtl > 1 && sb.hidelines)
    edgesbyhidden();
  else
    edgesbyclass();
  backedges.restore();
  dash.restore();
  if (sb.iabort && plotter()) return;
  // 7 - 17. Axes.
  if (!cb.showaxes) return;
  drawaxes(dash);
}

}  // namespace vx
