// The device transform, the line primitives and the device layer of the
// two-dimensional drawing: everything the picture code draws passes through here.
//
// Each primitive switches on sb.devcode (0 screen, 1 printer, 2 PostScript, 3 pen
// plotter, 4 bitmap of a raster EPS) and, where it matters, on sb.outmode. QuickDraw
// drawing goes to the current port (setcurport); PostScript goes to the line writers
// of draw/psprims.h; the plotter to draw/plotprims.h.
//
// Coordinates: "drawing" points (X, Y) are the projected crystal in model units (the
// model's y and z, or their perspective projection); "page" points are device units
// measured from the drawing centre, y upwards. Device coordinates are integers,
// rounded half away from zero.
#pragma once

#include <cmath>

#include "core/capacity.h"
#include "draw/zones.h"
#include "platform/qd_port.h"

namespace vx {

// --- the current port -----------------------------------------------------------
// The port QuickDraw-style drawing goes to: the kept screen bitmap, a band, or a
// recording port in tests. Null draws nothing. setcurport returns the port it
// replaces, so a caller can put it back (GetPort / SetPort).
qd::Port* curport();
qd::Port* setcurport(qd::Port* port);

// Sets the port for the life of a scope and puts the previous one back.
class PortScope {
public:
  explicit PortScope(qd::Port* port) : saved_(setcurport(port)) {}
  ~PortScope() { setcurport(saved_); }
  PortScope(const PortScope&) = delete;
  PortScope& operator=(const PortScope&) = delete;

private:
  qd::Port* saved_;
};

// --- rounding and transforms ------------------------------------------------------
// Half away from zero (2.5 -> 3, -2.5 -> -3, -0.5 -> -1), held to the 16-bit range
// of QuickDraw coordinates; a value that is not finite gives 0 (callers test
// finiteness first with the transforms below, which refuse such points).
int devround(double v);

// Each returns false, and leaves xd, yd alone, when the point is not finite.
// Screen, drawing coordinates: xcen + (X + origin.h) scrscale, ycen - (Y + origin.v) scrscale.
bool scrxy(double X, double Y, int& xd, int& yd);
// Screen, page units: aspect x + xcen, ycen - y.
bool scrpxy(double x, double y, int& xd, int& yd);
// Page mapping of a page-unit point (p, q) on printer, PostScript and bitmap devices
// (the drawing turned by 90 degrees on the page unless sb.landscape is set).
bool pagexy(double p, double q, int& xd, int& yd);
// Print transform of a drawing point: (X + origin) devscl, then the page mapping.
bool prtxy(double X, double Y, int& xd, int& yd);
// The point of a label or polygon on the current device: on the screen
// xcen + (X + origin.h) scrscale aspect, ycen - (Y + origin.v) scrscale; on every
// other device the print transform.
bool devxy(double X, double Y, int& xd, int& yd);

// --- dashes -------------------------------------------------------------------------
// Walks the dashes of the segment (x1, y1)-(x2, y2) (any units) with the given dash
// period (same units) and drawn fraction ratio of each period, calling
// dash(ax, ay, bx, by) for each dash. The last dash is cut at the end point when it
// would run past it. A segment shorter than sqrt(eps) draws nothing. A period that
// is not positive and finite, or so short that the segment would need more than
// kMaxDashes dashes, gives one solid dash over the whole segment.
inline constexpr int kMaxDashes = 100000;  // more dashes than pixels on any device
template <class F>
void dashwalk(double x1, double y1, double x2, double y2, double period, double ratio,
              F&& dash);

// --- line primitives ------------------------------------------------------------------
// QuickDraw MoveTo (x1, y1), LineTo (x2, y2) on the current port.
void qdline(int x1, int y1, int x2, int y2);
// Screen line in drawing coordinates; dashed when dashed is set and cb.backedges is 1.
void scrline(double X1, double Y1, double X2, double Y2, int dashed);
// Screen line in page units (stereonet).
void scrpline(double x1, double y1, double x2, double y2);
// Printer, PostScript or bitmap line in drawing coordinates; dashed as scrline.
void prtline(double X1, double Y1, double X2, double Y2, int dashed);
// Printer or PostScript line in page units (stereonet).
void prtpline(double x1, double y1, double x2, double y2);
// Thick segment in page units as the 15-point polygon (polypts list 1, npoly 15)
// filled with fillpoly(0).
void thickline(double x1, double y1, double x2, double y2);
// Circle outline of radius r round (cx, cy), page units. A cb.circstep that is not
// positive uses 8 degrees.
void drawcircle(double r, double cx, double cy);
// Pen width of the current device (inches).
void setpenwidth(double w);
// PostScript text label at (x, y) dots, size in points; secondline marks the line of
// bars drawn above a label's indices. The text is escaped for a PostScript string.
void pslabel(int x, int y, const char* text, const char* fontname, int size,
             int secondline);
// The device line: scrline on devcode 0, prtline on 1, 2 and 4, hpglline on 3. After
// a plotter line the caller stops when sb.iabort is set.
void devline(double X1, double Y1, double X2, double Y2, int dashed);

// --- device layer ----------------------------------------------------------------------
// The QuickDraw polygon of the face being filled (and of a thick line): device points
// in order, the outline closed back to the first point by the fill. A face cut into
// pieces, or with holes, is one polygon of several closed loops, their points one loop
// after the other: loopsize[k] points in loop k of nloops (a polygon of one loop has
// nloops 1 or 0). The loops are filled together by the even-odd rule.
inline constexpr int kMaxPolyLoops = 18;  // loops of one polygon: a face's 36 edges, two a loop
struct QdPoly {
  int n = 0;
  qd::Point pts[kMaxPolyPts];
  int nloops = 0;
  int loopsize[kMaxPolyLoops];
};
extern QdPoly facepoly;
// The loops of the PostScript polygon (polypts list 1, npoly points): loop k starts at
// point first[k] (1-based) and ends before the next loop's first point; n 0 or 1 is a
// polygon of one loop.
struct PsLoops {
  int n = 0;
  int first[kMaxPolyLoops];
};
extern PsLoops psloops;
// Releases the polygon (KillPoly): n = 0, one loop.
void killpoly();

// Pattern number 0..15 (clamped into that range) to its entry of cb.patbits by the
// index rule: 2 p for 0..14, cb.maxpatidx for 15; add sb.patoff where the caller's
// rule says so. patentry gives the 8x8 pattern of an entry 0..63 (clamped).
int patindex(int pattern);
qd::Pattern patentry(int entry);
// Grey colour of pattern p (cb.patgrey), p clamped to 0..15.
int patgreyof(int pattern);

// Sets the pen for the next lines: colour (packed) and pattern 0..15.
void setpen(int color, int pattern);
// Projects the world point (wx, wy) (devxy) and adds it as point n (1-based) of the
// current polygon: on PostScript point n of polypts list 1; elsewhere point 1 starts
// a new facepoly and every later point is appended. Points beyond kMaxPolyPts are
// dropped. Point 1 begins a polygon of one loop.
void addpolypt(int n, double wx, double wy);
// Point n, the next to be added, begins a further closed loop of the current polygon
// (after its first). Loops beyond kMaxPolyLoops are taken into the last one.
void startpolyloop(int n);
// Fills the current polygon (thick lines, unshaded face fills).
void fillpoly(int patflag);
// Fills the face polygon with the shaded face colour (cb.faceshade, cb.darkshade).
void fillface();
// Shade of a face: shade = lo when hi - lo < 0, else lo + (hi - lo) t clamped to
// 0..1; with wantlevel, level = trunc((1 - shade) kDepthLevels). Defined here for fillface;
// the face-fill code uses this one.
void depthshade(int wantlevel, double t, double lo, double hi, int& level, double& shade);
// How much of the light of the shading (cb.lightdir) face f takes, 0 .. 1: 1 facing the
// light, falling to 0 where the face turns cb.darkangle degrees from it and beyond. The
// shading paints the face in its colour at depthshade(t, cb.darkshade, 1) of it.
double lightshade(int f);
// Builds the 8-bit screens' depth-shading palette into shadepal (below).
void makeshadepal();
// The depth-shading palette of 8-bit screens: n entries of 16-bit colours.
struct ShadePal {
  int n = 0;
  qd::RGBColor col[48];
};
extern ShadePal shadepal;
// One label centred at the world point (wx, wy) on the current device; text2 is the
// line of bars drawn above the indices when second is set.
void drawlabel(double wx, double wy, const char* text, const char* text2, int second);
// Erases or paints the rectangle (device pixels) with the background of the current
// output, as drawpic and drawpicrect do before drawing (mono: the black-and-white
// screen's white instead of bgcolor).
void paintbackground(const qd::Rect& r, bool mono);
// The face labels of the current picture: back 0 front faces, 1 back faces.
void facelabels(int back);
// Whether faces f and g lie in one plane (normals and distances agree).
bool sameplane(int f, int g);
// Whether faces f and g of one plane overlap: the centre or a corner of one lies in
// the outline of the other.
bool overlapping(int f, int g);
// The face of an earlier crystal or individual that lies in the plane of face f and
// overlaps it, or 0. A face that the individuals of an interpenetration twin share
// is labelled once, by the earliest of them: the later ones' labels would lie over
// it with their own indices.
int sharedlabelface(int f);
// Erases or paints the whole drawing area (sb.drawwh) and draws the current picture
// into the current port; drawpicrect does the same for one rectangle (a band).
void drawpic();
void drawpicrect(const qd::Rect& r);
// The section-zoning picture of the screen with only the zones of `window` drawn
// (the paused zone drawing: zone 1 on a fresh picture, then each next zone over it).
// erase paints the background first; an empty window (last < first) draws no zone.
ZoneRun drawzonepic(const ZoneWindow& window, bool erase);

// --- implementation of the template ---------------------------------------------------------
double dasheps();  // sb.eps, without pulling the state record into every includer

template <class F>
void dashwalk(double x1, double y1, double x2, double y2, double period, double ratio,
              F&& dash)
{
  double dx = x2 - x1;
  double dy = y2 - y1;
  double l2 = dx * dx + dy * dy;
  if (!(l2 >= dasheps())) return;  // also refuses NaN
  double f = period / std::sqrt(l2);  // one period as a fraction of the segment
  if (!(period > 0) || !(f * kMaxDashes >= 1.0)) {
    dash(x1, y1, x2, y2);
    return;
  }
  if (!(ratio >= 0)) ratio = 0;
  if (ratio > 1) ratio = 1;
  double sx = x1, sy = y1;
  double stepx = dx * f, stepy = dy * f;
  double s = 0;
  for (;;) {
    s += f;
    if (s > 0.999) break;
    dash(sx, sy, sx + ratio * stepx, sy + ratio * stepy);
    sx += stepx;
    sy += stepy;
  }
  if (s - (1 - ratio) * f > 0.999)
    dash(sx, sy, x2, y2);
  else
    dash(sx, sy, sx + ratio * stepx, sy + ratio * stepy);
}

}  // namespace vx
