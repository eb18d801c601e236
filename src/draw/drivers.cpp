#include "draw/drivers.h"

#include <algorithm>
#include <cmath>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/formlist.h"
#include "core/matrix.h"
#include "core/messages.h"
#include "core/modes.h"
#include "core/palette.h"
#include "core/project.h"
#include "core/restore.h"
#include "core/state_block.h"
#include "draw/device.h"
#include "draw/picture.h"
#include "draw/plotprims.h"
#include "draw/psprims.h"
#include "draw/stereonet.h"
#include "draw/zones.h"

namespace vx {

namespace {

// Stereonet primitive radius as a fraction of the half height (and of the quarter
// width across), so that the circle leaves a margin inside its half of the picture.
constexpr double kNetFrac = 0.86;
// Grid lines drawn at most on each side of an axis: more than any device has pixels;
// a tiny positive interval would otherwise take forever.
constexpr int kMaxGridLines = 5000;
// Centre marks: half size of the x and of the +, as fractions of the grid interval.
constexpr double kMarkX = 0.07;
constexpr double kMarkPlus = 0.1;

// QuickDraw pen modes of the anaglyph: adMin on white, addOver on black.
qd::PenMode anamode() { return sb.anawhite ? qd::PenMode::adMin : qd::PenMode::addOver; }

bool pairmode()
{
  return sb.drawmode == kDraw2DStereo || sb.drawmode == kDrawGLStereo || sb.drawmode == kDrawAnaglyph;
}

// Common steps 1 and 2: label sizes and the fills' forms.
void labelsandfills(bool screen)
{
  cb.labhalf = devround(std::fabs(static_cast<double>(cb.labfontsize)) * sb.scrres / 144);
  cb.axlabhalf = devround(std::fabs(static_cast<double>(cb.labfontsize)) * cb.axlabscale * sb.scrres / 144);
  if (cb.nfill > 0 && cb.fillcolmode == 2 && !(screen && sb.drawmode == kDrawAnaglyph)) {
    // A fill the user deletes moves the later ones down: test the same slot again.
    for (int i = 1; i <= cb.nfill;) {
      int before = cb.nfill;
      checkfill(i);
      if (cb.nfill == before) i++;
    }
  }
}

// Turns the model about the vertical screen axis by angle degrees, the light with it.
void turnmodel(double angle)
{
  unitmat(sb.viewmat);
  sb.rotaxis[0] = 0;
  sb.rotaxis[1] = 0;
  sb.rotaxis[2] = 1;
  rotview(angle);
  Restore keep(cb.rotlight);
  cb.rotlight = 1;
  rotmodel(0);
}

// Places picture i (1 or 2) of a pair; the screen and the page move their centres.
using Placer = void (*)(int i);

// Common steps 3 and 4: a single picture or the pair.
void passes(Placer place)
{
  bool pair = pairmode();
  sb.steye = pair ? 2 : 1;
  qd::Port* port = curport();
  bool anaglyph = sb.drawmode == kDrawAnaglyph && sb.devcode != kDevPostScript && port;
  if (anaglyph) port->penmode(anamode());
  if (!pair) {
    cb.anaeye = 0;
    place(1);
    drawxtl();
  } else {
    stereopair([place](int i) {
      cb.anaeye = i - 1;
      place(i);
      drawxtl();
    });
  }
  if (anaglyph) port->penmode(qd::PenMode::copy);
}

// --- screen ------------------------------------------------------------------------

double screenfull = 0;  // the unhalved xcen of a side-by-side pair

void placescreen(int i)
{
  if (sb.drawmode != kDraw2DStereo) return;
  sb.xcen = i == 1 ? 0.5 * screenfull : 1.5 * screenfull;
}

// --- page ----------------------------------------------------------------------------

double pageshift = 0;  // -pageofs, +pageofs or 0 for the picture being drawn

void shiftpage(double s)
{
  if (sb.landscape)
    sb.pagecx = sb.pagecx0 + s;
  else
    sb.pagecy = sb.pagecy0 + s;
}

void placepage(int i)
{
  if (sb.drawmode == kDraw2DStereo)
    shiftpage(i == 1 ? -sb.pageofs : sb.pageofs);
  else
    shiftpage(pageshift);
}

void gridline(double x1, double y1, double x2, double y2)
{
  if (sb.devcode == kDevScreen)
    scrline(x1, y1, x2, y2, 0);
  else if (sb.devcode == kDevPlotter)
    hpglline(x1, y1, x2, y2, 0);
  else
    prtline(x1, y1, x2, y2, 0);
}

// The stereonet in the right half, origin zeroed around it.
void stereonethalf(void (*move)(bool right))
{
  move(true);
  double o0 = sb.origin[0], o1 = sb.origin[1];
  sb.origin[0] = sb.origin[1] = 0;
  drawstereogram();
  sb.origin[0] = o0;
  sb.origin[1] = o1;
  move(false);
}

void paintpage(double w, double h)
{
  bool ana = sb.drawmode == kDrawAnaglyph;
  if (sb.curmono && !ana) return;
  int colour = ana ? sb.anabg : sb.bgcolor;
  if (sb.devcode == kDevPostScript) {
    sb.pickcolor = colour;
    int unused = 0;
    shadergb(1, 1.0, unused);
    psnewpath();
    psmove(0, 0);
    psline(devround(w), 0);
    psline(devround(w), devround(h));
    psline(0, devround(h));
    psclose();
    psrgb();
    psfill();
    return;
  }
  qd::Port* port = curport();
  if (!port) return;
  port->penmode(qd::PenMode::copy);
  port->penpat(qd::patblack);
  port->rgbforecolor(qdrgb(colour));
  port->paintrect({0, 0, devround(w), devround(h)});
}

}  // namespace

void stereopair(const std::function<void(int i)>& picture, const std::function<bool()>& stop)
{
  Restore view(sb.viewmat);
  turnmodel(sb.stangle);
  picture(1);
  if (stop && stop()) {
    turnmodel(-sb.stangle);  // back from the first picture's turn
    return;
  }
  turnmodel(-2 * sb.stangle);
  picture(2);
  turnmodel(sb.stangle);
}

int bkgcolor() { return sb.drawmode == kDrawAnaglyph ? sb.anabg : sb.bgcolor; }

void busycursor(int flag)
{
  if (flag)
    busyon();
  else
    busyoff();
}

void drawscreen()
{
  sb.devcode = kDevScreen;
  labelsandfills(true);
  cb.cenx0 = sb.xcen;
  cb.stereoofs = 0.5 * sb.xcen;
  double aspect = cb.aspect > 0 ? cb.aspect : 1.0;
  cb.drawrad = std::min(kNetFrac * 0.5 * sb.xcen / aspect, kNetFrac * sb.ycen);
  if (cb.modelmode == kModelStereonet) sb.xcen = cb.cenx0 - cb.stereoofs;
  screenfull = sb.xcen;
  if (sb.drawmode == kDraw2DStereo) sb.xcen *= 0.5;
  perspset(sb.xcen / aspect, sb.ycen, sb.scrscale);
  passes(placescreen);
  sb.xcen = screenfull;
  if (cb.modelmode == kModelStereonet)
    stereonethalf([](bool right) { sb.xcen = right ? cb.cenx0 + cb.stereoofs : cb.cenx0; });
  sb.xcen = cb.cenx0;
  if (cb.gridon && !sb.iabort) drawgrid();
}

void drawprint()
{
  labelsandfills(false);
  pageshift = cb.modelmode == kModelStereonet ? -sb.pageofs : 0;
  passes(placepage);
  if (cb.modelmode == kModelStereonet && !sb.iabort)
    stereonethalf([](bool right) { shiftpage(right ? sb.pageofs : -sb.pageofs); });
  if (cb.gridon && !sb.iabort && sb.drawmode != kDraw2DStereo) drawgrid();
}

void pagelayout(double& xo, double& yo, double& w, double& h, int& wi, int& hi, int& xoi, int& yoi)
{
  sb.steye = 1;
  double aspect = sb.devaspect > 0 ? sb.devaspect : 1.0;
  bool single =
      cb.modelmode == kModelStandard && sb.drawmode != kDraw2DStereo && sb.drawmode != kDrawGLStereo;
  double across = single ? 0.5 : 0.25;
  if (sb.landscape)
    perspset(across * w / aspect, 0.5 * h, sb.devscl);
  else
    perspset(across * h, 0.5 * w / aspect, sb.devscl);
  sb.pageofs = single ? 0 : 0.25 * (sb.landscape ? w : h);
  if (!single && sb.drawmode == kDraw2DStereo) sb.steye = 2;
  sb.pagecx = sb.pagecx0 = 0.5 * w;
  sb.pagecy = sb.pagecy0 = 0.5 * h;
  cb.netradprt = kNetFrac * sb.pageofs;
  wi = devround(w);
  hi = devround(h);
  xoi = devround(xo);
  yoi = devround(yo);
}

void drawpage(double xo, double yo, double w, double h)
{
  int wi, hi, xoi, yoi;
  pagelayout(xo, yo, w, h, wi, hi, xoi, yoi);
  if (sb.iabort) return;
  if (sb.prbackgr) paintpage(w, h);
  if (cb.modelmode != kModelSection) {
    drawprint();
    return;
  }
  // Section zones: the scale fitted again to the section when each view is maximised.
  if (sb.scalemode == 1 && cb.nseccorn > 0) {
    double aspect = sb.devaspect > 0 ? sb.devaspect : 1.0;
    if (sb.landscape)
      perspset(0.5 * w / aspect, 0.5 * h, sb.devscl);
    else
      perspset(0.5 * h, 0.5 * w / aspect, sb.devscl);
  }
  drawzones();
}

void drawgrid()
{
  double o0 = sb.origin[0], o1 = sb.origin[1];
  sb.origin[0] = sb.origin[1] = 0;
  setpenwidth(sb.devcode == kDevScreen ? cb.linewscr : cb.linewout);
  double e, f;
  if (sb.devcode == kDevScreen) {
    e = sb.xcen / sb.scrscale;
    f = sb.ycen / sb.scrscale;
  } else if (sb.devcode == kDevPlotter) {
    // Across the plot window, in the grid's pen.
    if (sb.plpenmode != 0) hpglpen(cb.gridpen);
    e = cb.plwinx[0] / sb.plscale;
    f = cb.plwiny[0] / sb.plscale;
  } else {
    int across = sb.landscape ? 1 : 0;
    e = sb.gridcen[across] / sb.devscl;
    f = sb.gridcen[1 - across] / sb.devscl;
  }
  const double g = sb.gridint;
  auto lines = [&] {
    gridline(-e, 0, e, 0);
    gridline(0, -f, 0, f);
    if (g > 0 && std::isfinite(e) && std::isfinite(f)) {
      for (int k = 1; k <= kMaxGridLines && (k == 1 || k * g <= e); k++) {
        gridline(k * g, -f, k * g, f);
        gridline(-k * g, -f, -k * g, f);
      }
      for (int k = 1; k <= kMaxGridLines && (k == 1 || k * g <= f); k++) {
        gridline(-e, k * g, e, k * g);
        gridline(-e, -k * g, e, -k * g);
      }
    }
    double m = kMarkX * std::max(g, 0.0), l = kMarkPlus * std::max(g, 0.0);
    gridline(-m, -m, m, m);
    gridline(-m, m, m, -m);
    gridline(o0 - m, o1 - m, o0 + m, o1 + m);
    gridline(o0 - m, o1 + m, o0 + m, o1 - m);
    gridline(o0 - l, o1, o0 + l, o1);
    gridline(o0, o1 - l, o0, o1 + l);
  };
  if (sb.devcode == kDevPlotter) {
    lines();
  } else if (sb.drawmode == kDrawAnaglyph) {
    // The grid lies in the plane of the screen: each picture of the anaglyph has it at
    // the same place, in that picture's colour as its edges, and the two are combined as
    // the pictures are, so that each eye sees it through its filter.
    qd::Port* port = sb.devcode != kDevPostScript ? curport() : nullptr;
    if (port) port->penmode(anamode());
    for (int eye = 0; eye < 2; eye++) {
      setpen(sb.anacol[eye], sb.gridpat);
      lines();
    }
    if (port) port->penmode(qd::PenMode::copy);
  } else {
    setpen(sb.colgrid, sb.gridpat);
    lines();
  }
  sb.origin[0] = o0;
  sb.origin[1] = o1;
}

}  // namespace vx
