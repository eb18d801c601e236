/*
 * Turns drawing coordinates into device units and draws lines, circles, polygons, labels and
 * backgrounds through a QuickDraw-style port, PostScript commands or plotter calls, choosing the
 * path from sb.devcode and sb.outmode. Coordinates are shifted by sb.origin, scaled, mapped about
 * a centre and rounded by devround. Polygons are gathered by addpolypt and startpolyloop in
 * facepoly, or in cb.polypts and psloops for PostScript, then filled by fillpoly or fillface. A
 * thick line is itself filled as a polygon, so it overwrites the polygon being gathered.
 * setpenwidth has to run before setpen, which reads the cb.thickpen it sets.
 */
#include "draw/device.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/crystal_block.h"
#include "core/fonts.h"
#include "core/messages.h"
#include "core/modes.h"
#include "core/packedcolour.h"
#include "core/palette.h"
#include "core/state_block.h"
#include "core/tolerances.h"
#include "draw/plotprims.h"
#include "draw/psprims.h"

namespace vx {

QdPoly facepoly;
PsLoops psloops;
ShadePal shadepal;

namespace {

qd::Port* port = nullptr;

constexpr double kQdLimit = 32767;  // QuickDraw coordinates are signed 16-bit
constexpr double kChordDeg = 8;           // chord step when circstep is unusable (degrees)
constexpr int kMaxChords = 100000;        // more chords than any circle needs

bool finite2(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

// Page mapping round an explicit centre (thick lines on pictures use xcen, ycen).
bool pagemap(double p, double q, double cx, double cy, int& xd, int& yd)
{
  double x, y;
  // Landscape keeps p horizontal and turns q upward; otherwise q goes across and p goes down. With
  // an aspect of 1 and centre (100, 100), the point (10, 20) lands at (110, 80) in landscape and
  // at (120, 110) otherwise.
  if (sb.landscape) {
    x = sb.devaspect * p + cx;
    y = cy - q;
  } else {
    x = sb.devaspect * q + cx;
    y = cy + p;
  }
  if (!finite2(x, y)) return false;
  xd = devround(x);
  yd = devround(y);
  return true;
}

void scrdash(double ax, double ay, double bx, double by)
{
  int x1, y1, x2, y2;
  if (!finite2(sb.xcen + ax, sb.ycen - ay) || !finite2(sb.xcen + bx, sb.ycen - by)) return;
  x1 = devround(sb.xcen + ax);
  y1 = devround(sb.ycen - ay);
  x2 = devround(sb.xcen + bx);
  y2 = devround(sb.ycen - by);
  qdline(x1, y1, x2, y2);
}

// One solid piece of a printed line in page units, as the printer draws it.
void prtpiece(double p1, double q1, double p2, double q2)
{
  if (cb.thickpen) {
    thickline(p1, q1, p2, q2);
    return;
  }
  int x1, y1, x2, y2;
  if (sb.devcode != kDevPrinter) return;  // thin lines of the raster-EPS bitmap draw nothing
  if (!pagexy(p1, q1, x1, y1) || !pagexy(p2, q2, x2, y2)) return;
  qdline(x1, y1, x2, y2);
}

// The current polygon: facepoly on QuickDraw devices, npoly points of list 1 on
// PostScript.
void pspath()
{
  psnewpath();
  if (psloops.n <= 1) {
    pspoly(cb.npoly, 1);
    return;
  }
  // Each loop a closed subpath of its own, so that no edge joins one to the next.
  for (int k = 0; k < psloops.n; k++) {
    const int first = psloops.first[k];
    // With loops starting at 1 and 5 and npoly 9, the subpaths are points 1..4 and 5..9.
    const int last = k + 1 < psloops.n ? psloops.first[k + 1] - 1 : cb.npoly;
    pspolyfrom(first, last - first + 1, 1);
  }
}

// Fills the PostScript path: a polygon of several loops by the even-odd rule, so that
// holes stay open whichever way each loop runs.
void pspathfill()
{
  if (psloops.n <= 1)
    psfill();
  else
    pseofill();
}

// Paints facepoly in the pen pattern and mode, or fills it with pat (FillPoly).
void qdpaint()
{
  if (facepoly.nloops > 1)
    port->paintpolys(facepoly.pts, facepoly.loopsize, facepoly.nloops);
  else
    port->paintpoly(facepoly.pts, facepoly.n);
}

void qdfill(const qd::Pattern& pat)
{
  if (facepoly.nloops > 1)
    port->fillpolys(facepoly.pts, facepoly.loopsize, facepoly.nloops, pat);
  else
    port->fillpoly(facepoly.pts, facepoly.n, pat);
}

// Back to a polygon of one loop.
void singleloop()
{
  facepoly.nloops = 0;
  psloops.n = 0;
}

// Whether a line drawn with the dashed flag is drawn dashed: back edges are dashed
// while backedges is 1.
bool backdashed(int dashed) { return dashed && cb.backedges == 1; }

// The line (X1, Y1)-(X2, Y2) in drawing coordinates on a device of scale device units
// a drawing unit: both ends moved by origin and scaled (nothing when one is not
// finite), then one solid piece(a, b, c, d), or the dashes of the given period.
template <class Piece>
void scaledline(double X1, double Y1, double X2, double Y2, double scale, bool dashes, double period, Piece piece)
{
  const double p1 = (X1 + sb.origin[0]) * scale;
  const double q1 = (Y1 + sb.origin[1]) * scale;
  const double p2 = (X2 + sb.origin[0]) * scale;
  const double q2 = (Y2 + sb.origin[1]) * scale;
  if (!finite2(p1, q1) || !finite2(p2, q2)) return;
  if (dashes)
    dashwalk(p1, q1, p2, q2, period, sb.dashratio, piece);
  else
    piece(p1, q1, p2, q2);
}

double greystep() { return cb.greysteps > 0 ? cb.greysteps : 15; }

void polycolour(double factor)
{
  int unused = 0;
  shadergb(1, factor, unused);
  psrgb();
}

}  // namespace

double dasheps() { return sb.eps; }

qd::Port* curport() { return port; }

// Returns the port it replaces, so a caller can draw elsewhere and then put the old one back. A
// null port is allowed: the drawing functions here test for it and draw nothing on it.
qd::Port* setcurport(qd::Port* p)
{
  qd::Port* old = port;
  port = p;
  return old;
}

int devround(double v)
{
  // The range clamp comes before the cast, since converting a double that does not fit an int is
  // undefined. Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
  if (!std::isfinite(v)) return 0;
  v = std::clamp(v, -kQdLimit, kQdLimit);
  return static_cast<int>(v >= 0 ? v + 0.5 : v - 0.5);
}

// Unlike devxy on the screen, this leaves x without the cb.aspect factor. On a non-finite result
// it returns false, and xd and yd keep their old values.
bool scrxy(double X, double Y, int& xd, int& yd)
{
  double x = sb.xcen + (X + sb.origin[0]) * sb.scrscale;
  double y = sb.ycen - (Y + sb.origin[1]) * sb.scrscale;
  if (!finite2(x, y)) return false;
  xd = devround(x);
  yd = devround(y);
  return true;
}

bool scrpxy(double x, double y, int& xd, int& yd)
{
  double h = cb.aspect * x + sb.xcen;
  double v = sb.ycen - y;
  if (!finite2(h, v)) return false;
  xd = devround(h);
  yd = devround(v);
  return true;
}

bool pagexy(double p, double q, int& xd, int& yd)
{
  return pagemap(p, q, sb.pagecx, sb.pagecy, xd, yd);
}

bool prtxy(double X, double Y, int& xd, int& yd)
{
  return pagexy((X + sb.origin[0]) * sb.devscl, (Y + sb.origin[1]) * sb.devscl, xd, yd);
}

bool devxy(double X, double Y, int& xd, int& yd)
{
  if (sb.devcode != kDevScreen) return prtxy(X, Y, xd, yd);
  double x = (X + sb.origin[0]) * sb.scrscale * cb.aspect + sb.xcen;
  double y = sb.ycen - (Y + sb.origin[1]) * sb.scrscale;
  if (!finite2(x, y)) return false;
  xd = devround(x);
  yd = devround(y);
  return true;
}

// --- line primitives -------------------------------------------------------------------

void qdline(int x1, int y1, int x2, int y2)
{
  if (!port) return;
  port->moveto(x1, y1);
  port->lineto(x2, y2);
}

void scrline(double X1, double Y1, double X2, double Y2, int dashed)
{
  scaledline(X1, Y1, X2, Y2, sb.scrscale, backdashed(dashed), sb.scrdash, scrdash);
}

void scrpline(double x1, double y1, double x2, double y2)
{
  int a, b, c, d;
  if (!scrpxy(x1, y1, a, b) || !scrpxy(x2, y2, c, d)) return;
  qdline(a, b, c, d);
}

void prtline(double X1, double Y1, double X2, double Y2, int dashed)
{
  const bool dashedge = backdashed(dashed);
  if (sb.devcode != kDevPostScript) {
    // prtpiece receives each dash on its own, so every dash of a thick back edge becomes a
    // separate round-ended polygon.
    scaledline(X1, Y1, X2, Y2, sb.devscl, dashedge, sb.devdash, prtpiece);
    return;
  }
  // PostScript dashes a back edge itself: one stroke, bracketed by the dash and the
  // solid command, so that the lines after it are solid again.
  scaledline(X1, Y1, X2, Y2, sb.devscl, false, 0, [dashedge](double p1, double q1, double p2, double q2) {
    int x1, y1, x2, y2;
    // Both ends are mapped before any command is sent, so a failing end cannot leave a lone dash
    // command or an unstroked path behind.
    if (!pagexy(p1, q1, x1, y1) || !pagexy(p2, q2, x2, y2)) return;
    if (dashedge) psdash();
    psmove(x1, y1);
    psline(x2, y2);
    psstroke();
    if (dashedge) pssolid();
  });
}

void prtpline(double x1, double y1, double x2, double y2)
{
  if (sb.devcode != kDevPrinter && sb.devcode != kDevPostScript) return;
  int a, b, c, d;
  if (!pagexy(x1, y1, a, b) || !pagexy(x2, y2, c, d)) return;
  if (sb.devcode == kDevPrinter) {
    qdline(a, b, c, d);
    return;
  }
  psmove(a, b);
  psline(c, d);
  psstroke();
}

void thickline(double x1, double y1, double x2, double y2)
{
  double cx = sb.pagecx, cy = sb.pagecy, res = sb.devresx;
  // On pictures pagemap must work from the screen centre and resolution with square pixels;
  // devaspect stays at 1.0 after the call.
  if (sb.outmode == kOutPicture) {
    cx = sb.xcen;
    cy = sb.ycen;
    res = sb.scrres;
    sb.devaspect = 1.0;
  }
  double dx = x2 - x1, dy = y2 - y1;
  double l2 = dx * dx + dy * dy;
  // Written as a negated test so that a NaN length is refused too. With a positive sb.eps it also
  // keeps the division below away from zero.
  if (!(l2 >= sb.eps)) return;
  // h scales the line's direction vector to half the pen width. For a line from (0, 0) to (10, 0)
  // and a width of 4 units, h is 0.2, the normal is (0, 2) and the vector along the line is (2,
  // 0).
  double h = 0.5 * cb.linewout * res / std::sqrt(l2);
  double nx = -h * dy, ny = h * dx;  // half-width normal
  double tx = h * dx, ty = h * dy;   // half width along the line
  // Half circles round each end at 30-degree steps (cos and sin 30 as 0.866, 0.5).
  const double c30 = 0.866, s30 = 0.5;
  // The outline runs along one side, round the end, back along the other side and round the start;
  // the fifteenth point repeats the first to close it.
  const double pts[15][2] = {
      {x1 + nx, y1 + ny},
      {x2 + nx, y2 + ny},
      {x2 + c30 * nx + s30 * tx, y2 + c30 * ny + s30 * ty},
      {x2 + s30 * nx + c30 * tx, y2 + s30 * ny + c30 * ty},
      {x2 + tx, y2 + ty},
      {x2 - s30 * nx + c30 * tx, y2 - s30 * ny + c30 * ty},
      {x2 - c30 * nx + s30 * tx, y2 - c30 * ny + s30 * ty},
      {x2 - nx, y2 - ny},
      {x1 - nx, y1 - ny},
      {x1 - c30 * nx - s30 * tx, y1 - c30 * ny - s30 * ty},
      {x1 - s30 * nx - c30 * tx, y1 - s30 * ny - c30 * ty},
      {x1 - tx, y1 - ty},
      {x1 + s30 * nx - c30 * tx, y1 + s30 * ny - c30 * ty},
      {x1 + c30 * nx - s30 * tx, y1 + c30 * ny - s30 * ty},
      {x1 + nx, y1 + ny},
  };
  int xd[15], yd[15];
  for (int i = 0; i < 15; i++)
    if (!pagemap(pts[i][0], pts[i][1], cx, cy, xd[i], yd[i])) return;
  cb.npoly = 15;
  facepoly.n = 15;
  singleloop();
  // The points go into both polygon stores because fillpoly reads cb.polypts on PostScript and
  // facepoly elsewhere.
  for (int i = 1; i <= 15; i++) {
    cb.polypts(1, i, 1) = xd[i - 1];
    cb.polypts(2, i, 1) = yd[i - 1];
    facepoly.pts[i - 1] = {xd[i - 1], yd[i - 1]};
  }
  fillpoly(0);
}

void drawcircle(double r, double cx, double cy)
{
  if (!std::isfinite(r) || !finite2(cx, cy)) return;
  // Circles are plain ovals on screen and printer unless a thick black-and-white pen is in use on
  // the printer or in a picture; those are drawn as thickline chords.
  bool bwthick = sb.curmono && cb.thickpen;
  if (sb.devcode == kDevScreen && !(bwthick && sb.outmode == kOutPicture)) {
    if (port)
      port->frameoval({devround(sb.xcen + cx - r), devround(sb.ycen - cy - r),
                       devround(sb.xcen + cx + r), devround(sb.ycen - cy + r)});
    return;
  }
  if (sb.devcode == kDevPrinter && !bwthick) {
    int x, y;
    if (!pagexy(cx, cy, x, y)) return;
    int rr = devround(r);
    if (port) port->frameoval({x - rr, y - rr, x + rr, y + rr});
    return;
  }
  if (!(bwthick && (sb.devcode == kDevPrinter || sb.outmode == kOutPicture))) return;
  double step = cb.circstep;
  // The negated tests also catch NaN, and the second rejects a step so small that the circle would
  // need more than kMaxChords chords. The fallback of 8 degrees gives about 45.
  if (!(step > 0) || !(step * kMaxChords >= sb.twopi)) step = kChordDeg * sb.degrad;
  double a = 0, x0 = cx, y0 = cy + r;
  while (a < sb.twopi) {
    a = std::min(a + step, sb.twopi);
    double x = cx + r * std::sin(a), y = cy + r * std::cos(a);
    thickline(x0, y0, x, y);
    x0 = x;
    y0 = y;
  }
}

void setpenwidth(double w)
{
  if (!std::isfinite(w)) w = 0;
  cb.thickpen = 0;
  switch (sb.devcode) {
  case kDevScreen:
  case kDevPrinter: {
    double res = sb.devcode == kDevScreen ? sb.scrres : sb.devresx;
    double px = std::clamp(w * res + 0.4999, 0.0, kQdLimit);
    // The fraction is dropped, so 1.5 pixels gives 1.9999 and pen 1, while 1.6 gives 2.0999 and
    // pen 2, which already counts as thick.
    cb.penpx = static_cast<int>(px);
    if (cb.penpx <= 0) cb.penpx = 1;
    if (cb.penpx > 1) cb.thickpen = 1;
    break;
  }
  case kDevPostScript: {
    double v = std::max(1.0, w * sb.psres + 0.4999);
    pswidth(v);
    if (v >= 2) cb.thickpen = 1;
    break;
  }
  case kDevRasterEps:
    // bmhalfw is half the pen width, so the pen counts as thick from w * sb.rastres = 4 upward.
    cb.bmhalfw = w * sb.rastres * 0.5;
    if (cb.bmhalfw >= 2) cb.thickpen = 1;
    break;
  default:
    break;
  }
  if (port) port->pensize(cb.penpx, cb.penpx);
}

void pslabel(int x, int y, const char* text, const char* fontname, int size, int secondline)
{
  // The whole command must fit the 128-character line: cut long labels, never in
  // the middle of an escape.
  constexpr std::size_t kMaxLabel = 80;
  std::string esc = psescape(text);
  if (esc.size() > kMaxLabel) {
    esc.resize(kMaxLabel);
    // An odd run of trailing backslashes means the cut split an escape: with three, two form a
    // pair and the last would escape the closing parenthesis.
    std::size_t bs = 0;
    while (bs < esc.size() && esc[esc.size() - 1 - bs] == '\\') bs++;
    if (bs % 2) esc.pop_back();
  }
  double s = fontpoints(size) * sb.psres / 72;
  psfmt("/%s findfont %f scalefont setfont", fontname, static_cast<double>(static_cast<float>(s)));
  // s is the font size in PostScript units and q a quarter of it: 12 points at an sb.psres of 300
  // give 50 and, rounded, 13.
  int q = devround(s / 4);
  int X = x, Y = y;
  if (cb.labelopaque) {
    if (sb.psmono) {
      psgray(1.0);
    } else {
      sb.psrgbfrac[0] = sb.psrgbfrac[1] = sb.psrgbfrac[2] = 1;
      psrgb();
    }
    int b, px, py;
    if (secondline) {
      b = sb.landscape ? q : 18 * q / 12;
      px = sb.landscape ? Y + cb.curlabhalf / 2 : X;
      py = sb.landscape ? X : Y;
    } else {
      b = 2 * q;
      px = sb.landscape ? Y : X;
      py = sb.landscape ? X : Y;
    }
    psfmt("%d (%s) %d %d blab", b, esc.c_str(), px, py);
  }
  if (sb.psmono) {
    psgray(0.0);
  } else {
    for (int k = 0; k < 3; k++) sb.psrgbfrac[k] = rgbcomp(cb.collabfront, k) / 255.0;
    psrgb();
  }
  psfmt("(%s) %d %d lab", esc.c_str(), sb.landscape ? Y + q : X - q, sb.landscape ? X : Y);
}

void devline(double X1, double Y1, double X2, double Y2, int dashed)
{
  switch (sb.devcode) {
  case kDevScreen: scrline(X1, Y1, X2, Y2, dashed); break;
  case kDevPrinter:
  case kDevPostScript:
  case kDevRasterEps: prtline(X1, Y1, X2, Y2, dashed); break;
  case kDevPlotter: hpglline(X1, Y1, X2, Y2, dashed); break;
  default: break;
  }
}

// --- device layer ------------------------------------------------------------------------

void killpoly()
{
  facepoly.n = 0;
  singleloop();
}

int patindex(int pattern)
{
  int p = std::clamp(pattern, 0, 15);
  // Choice 7 maps to entry 14; choice 15 takes cb.maxpatidx instead of 30.
  return p == 15 ? cb.maxpatidx : 2 * p;
}

qd::Pattern patentry(int entry)
{
  int e = std::clamp(entry, 0, kPatterns - 1);
  qd::Pattern pat;
  for (int r = 0; r < 8; r++) pat.bits[r] = cb.patbits[e][r];
  return pat;
}

int patgreyof(int pattern) { return cb.patgrey[std::clamp(pattern, 0, 15)]; }

void setpen(int color, int pattern)
{
  int p = std::clamp(pattern, 0, 15);
  bool qdmono = sb.curmono && (sb.devcode == kDevScreen || sb.devcode == kDevPrinter);
  sb.pickcolor = qdmono ? patgreyof(p) : color;
  if (sb.devcode == kDevPostScript) {
    if (sb.psmono) {
      // With 15 grey steps, pattern 0 gives grey 1, which is white, and pattern 15 gives 0, which
      // is black; a thin line is black whatever its pattern.
      psgray(cb.thickpen ? 1 - p / greystep() : 0.0);
    } else {
      for (int k = 0; k < 3; k++) sb.psrgbfrac[k] = rgbcomp(color, k) / 255.0;
      psrgb();
    }
    return;
  }
  if (sb.devcode == kDevPlotter || !port) return;
  bool bwout = sb.outmode == kOutPrinter || sb.outmode == kOutRaster ||
               sb.outmode == kOutPicture;
  if (sb.curmono && bwout) {
    port->penpat(cb.thickpen ? patentry(patindex(p) + sb.patoff) : qd::patblack);
    port->rgbforecolor({0, 0, 0});
    return;
  }
  port->penpat(qd::patblack);
  port->rgbforecolor(qdrgb(sb.pickcolor));
}

void addpolypt(int n, double wx, double wy)
{
  int x, y;
  if (!devxy(wx, wy, x, y)) return;
  // Point 1 begins a new polygon and drops the loops of the last one, so numbering must start at
  // 1.
  if (n == 1) singleloop();
  if (sb.devcode == kDevPostScript) {
    // Points are stored at the caller's index n and cb.npoly is not touched; the caller must set
    // it before fillpoly or fillface, since pspath reads the count from there.
    if (n < 1 || n > kMaxPolyPts) return;
    cb.polypts(1, n, 1) = x;
    cb.polypts(2, n, 1) = y;
    return;
  }
  if (n == 1) facepoly.n = 0;
  if (facepoly.n >= kMaxPolyPts) return;
  facepoly.pts[facepoly.n++] = {x, y};
  if (facepoly.nloops > 0) facepoly.loopsize[facepoly.nloops - 1]++;
}

// Call this after the points of one loop and before the first point of the next, with n as that
// point's number. Four points, a call with 5, then three points give loop sizes {4, 3}, or the
// starts {1, 5} on PostScript.
void startpolyloop(int n)
{
  if (sb.devcode == kDevPostScript) {
    if (n <= 1 || n > kMaxPolyPts) return;
    if (psloops.n == 0) psloops.first[psloops.n++] = 1;
    // A repeated n is ignored, which prevents an empty loop; once the loop table is full, further
    // points stay in the last loop.
    if (psloops.n < kMaxPolyLoops && n > psloops.first[psloops.n - 1]) psloops.first[psloops.n++] = n;
    return;
  }
  if (facepoly.n < 1) return;
  if (facepoly.nloops == 0) facepoly.loopsize[facepoly.nloops++] = facepoly.n;
  if (facepoly.nloops < kMaxPolyLoops && facepoly.loopsize[facepoly.nloops - 1] > 0)
    facepoly.loopsize[facepoly.nloops++] = 0;
}

void fillpoly(int patflag)
{
  if (sb.devcode == kDevPostScript) {
    pspath();
    if (sb.psmono)
      psgray(1 - std::clamp(cb.fillpatno, 0, 15) / greystep());
    else
      polycolour(cb.fillbright);
    pspathfill();
    return;
  }
  if (sb.devcode == kDevPlotter || !port || facepoly.n < 1) return;
  bool printout = sb.outmode == kOutPrinter || sb.outmode == kOutPicture;
  // In black and white a patflag of 0 gives patterns on the screen; printer and picture output
  // give them when patflag or sb.prpatterns is set. Otherwise the polygon is painted in
  // sb.pickcolor.
  bool patmode = sb.curmono && ((!patflag && sb.devcode == kDevScreen) ||
                                (printout && (patflag || sb.prpatterns)));
  if (patmode) {
    qdfill(patentry(patindex(cb.fillpatno) + sb.patoff));
    return;
  }
  qd::RGBColor saved = port->getforecolor();
  port->rgbforecolor(qdrgb(sb.pickcolor));
  qdpaint();
  port->rgbforecolor(saved);
}

// Blends from lo to hi by t: lo 0.2, hi 1 and t 0.5 give 0.6. The pattern level counts the other
// way, from 0 at full light up to kDepthLevels at shade 0.
void depthshade(int wantlevel, double t, double lo, double hi, int& level, double& shade)
{
  if (hi - lo < 0)
    shade = lo;
  else
    shade = std::clamp(lo + (hi - lo) * t, 0.0, 1.0);
  if (!std::isfinite(shade)) shade = 0;  // a NaN shade must not reach the level
  level = wantlevel ? static_cast<int>((1 - shade) * kDepthLevels) : 0;
}

double lightshade(int f)
{
  // Shade falls from 1 to 0 as the face normal turns from the light to cb.darkangle away from it,
  // taking both vectors as unit length. At 60 degrees cosdark is 0.5, so a dot product of 0.75
  // gives 1 - 0.25 / 0.5 = 0.5, and 0.5 or less gives 0.
  const double cosdark = std::cos(cb.darkangle * sb.degrad), range = 1 - cosdark;
  double dot = 0;
  for (int k = 1; k <= 3; k++) dot += cb.lightdir[k - 1] * cb.facenorm(k, f);
  const double e = std::max(cosdark, dot);
  const double shade = range > 0 ? 1 - (1 - e) / range : (e >= 1 ? 1.0 : 0.0);
  return std::clamp(shade, 0.0, 1.0);
}

void fillface()
{
  bool patmode = sb.curmono && (sb.outmode == kOutScreen || sb.outmode == kOutRaster ||
                                sb.outmode == kOutPicture ||
                                (sb.outmode == kOutPrinter && sb.prpatterns));
  bool bwform = (sb.devcode == kDevPostScript && sb.psmono) || patmode;
  int level = 0;
  double shade = 0;
  depthshade(bwform ? 1 : 0, cb.faceshade, cb.darkshade, 1, level, shade);
  cb.shadefac = shade;
  if (sb.devcode == kDevPostScript) {
    pspath();
    if (sb.psmono)
      psgray(cb.shadefac);
    else
      polycolour(cb.shadefac);
    pspathfill();
    return;
  }
  if (sb.devcode == kDevPlotter || !port || facepoly.n < 1) return;
  if (patmode) {
    qdfill(patentry(level + sb.patoff));
    return;
  }
  if (sb.offscreen) {  // off-screen bitmaps shade down to black
    depthshade(0, cb.faceshade, 0, 1, level, shade);
    cb.shadefac = shade;
  }
  shadergb(0, cb.shadefac, cb.shadecol);
  // The foreground colour is put back after the fill, so that lines drawn next keep the pen
  // colour.
  qd::RGBColor saved = port->getforecolor();
  port->rgbforecolor(qdrgb(cb.shadecol));
  qdpaint();
  port->rgbforecolor(saved);
}

void makeshadepal()
{
  // The levels and the 16 entries of cb.palette[0] fill 31 or 47 places; the last of the 32 or 48
  // keeps the default of ShadePal{}.
  bool many = cb.shadezones > 16;
  int levels = many ? 31 : 15;
  double divisor = many ? 32 : 16;
  shadepal = ShadePal{};
  shadepal.n = many ? 48 : 32;
  int col = cb.xtlcolor(1);
  for (int i = 0; i < levels; i++) {
    // The factor 257 stretches a byte to 16 bits, 255 * 257 being 65535. Entry 0 is the full
    // colour; with a darkshade of 0.2 and 15 levels, entry 14 is scaled by 1 - 0.8 * 14 / 16 =
    // 0.3, still above darkshade.
    double f = (1 - (1 - cb.darkshade) * i / divisor) * 257;
    auto comp = [&](int part) {
      double v = std::clamp(rgbcomp(col, part) * f, 0.0, 65535.0);
      return static_cast<std::uint16_t>(v);
    };
    shadepal.col[i] = {comp(0), comp(1), comp(2)};
  }
  for (int i = 0; i < 16; i++) {
    auto comp = [&](int k) { return static_cast<std::uint16_t>(cb.palette[0][i][k] * 257); };
    shadepal.col[levels + i] = {comp(0), comp(1), comp(2)};
  }
}

void drawlabel(double wx, double wy, const char* text, const char* text2, int second)
{
  bool two = cb.labels == 1 && second && text2;
  if (sb.devcode == kDevPlotter) {
    hpgllabel(wx, wy, text, two ? text2 : nullptr);
    return;
  }
  int x, y;
  if (!devxy(wx, wy, x, y)) return;
  if (sb.devcode == kDevPostScript) {
    int size = fontpoints(cb.psfontpt);
    pslabel(x, y, text, "Courier", size, 0);
    if (two) pslabel(x, y - cb.curlabhalf * 14 / 8, text2, "Courier", size, 1);
    return;
  }
  if (!port) return;
  int w = port->stringwidth(text);
  int half = cb.curlabhalf;
  // The baseline sits two thirds of curlabhalf below the point, and the opaque box reaches 2 *
  // half above the baseline: y 100 and half 6 give base 104 and box top 92.
  int base = y + (2 * half) / 3;
  if (cb.labelopaque) {
    qd::Rect box = {x - w / 2, base - 2 * half, x + w / 2, base + port->getfontinfo().descent};
    if (sb.curmono) {
      port->rgbbackcolor({65535, 65535, 65535});
      port->eraserect(box);
    } else {
      // The text below is drawn in the foreground colour, so the white of the box must not stay
      // set.
      qd::RGBColor saved = port->getforecolor();
      port->rgbforecolor({65535, 65535, 65535});
      port->paintrect(box);
      port->rgbforecolor(saved);
    }
  }
  port->moveto(x - w / 2, base);
  port->drawstring(text);
  if (two) {
    port->moveto(x - w / 2, base - 2 * half);
    port->drawstring(text2);
  }
}

void paintbackground(const qd::Rect& r, bool mono)
{
  if (!port) return;
  int bg = sb.drawmode == kDrawAnaglyph ? sb.anabg : (mono ? cb.colwhite : sb.bgcolor);
  if (sb.curmono) {
    port->rgbbackcolor({65535, 65535, 65535});
    port->eraserect(r);
    return;
  }
  // Pen mode, pattern and foreground colour are not restored, so a caller must set the pen again
  // before drawing lines.
  port->penmode(qd::PenMode::copy);
  port->penpat(qd::patblack);
  port->rgbforecolor(qdrgb(bg));
  port->paintrect(r);
}

}  // namespace vx
