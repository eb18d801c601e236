#include "draw/stereonet.h"

#include <cmath>

#include "core/crystal_block.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "draw/device.h"
#include "draw/plotprims.h"
#include "draw/psprims.h"

namespace vx {

namespace {

// cos 45 degrees to three places: the half diagonal of the x symbol.
constexpr double kDiag = 0.707;

enum class Branch { screen, plotter, print };

Branch branch()
{
  if (sb.devcode == kDevScreen && !(cb.thickpen && sb.outmode == kOutPicture)) return Branch::screen;
  if (sb.devcode == kDevPlotter) return Branch::plotter;
  return Branch::print;
}

void penif(int pen)
{
  if (sb.plpenmode != 0) hpglpen(pen);
}

// A line of a symbol or of the cross, page units.
void pline(Branch b, double x1, double y1, double x2, double y2)
{
  if (b == Branch::screen)
    scrpline(x1, y1, x2, y2);
  else if (b == Branch::plotter)
    hpglpline(x1, y1, x2, y2);
  else if (cb.thickpen && sb.devcode != kDevPostScript)
    thickline(x1, y1, x2, y2);
  else
    prtpline(x1, y1, x2, y2);
}

// psarc takes a world circle (it scales by devscl); the stereonet works in page units.
void pagearc(double x, double y, double r)
{
  double s = sb.devscl > 0 ? sb.devscl : 1.0;
  psarc(x / s, y / s, r / s, 360, 0);
}

void circle(Branch b, double x, double y, double r)
{
  if (b == Branch::plotter)
    hpglcircle(x, y, r);
  else if (sb.devcode == kDevPostScript)
    pagearc(x, y, r);
  else
    drawcircle(r, x, y);
}

// One pole: a circle (face, upper), an x (face, lower), a square (axis, upper) or a
// plus (axis, lower), of radius r round (px, py).
void symbol(Branch b, bool axis, bool upper, double px, double py, double r)
{
  double q = kDiag * r;
  if (!axis && upper) {
    circle(b, px, py, r);
  } else if (!axis) {
    pline(b, px + q, py + q, px - q, py - q);
    pline(b, px - q, py + q, px + q, py - q);
  } else if (upper) {
    pline(b, px + r, py + r, px - r, py + r);
    pline(b, px - r, py + r, px - r, py - r);
    pline(b, px - r, py - r, px + r, py - r);
    pline(b, px + r, py - r, px + r, py + r);
  } else {
    pline(b, px + r, py, px - r, py);
    pline(b, px, py + r, px, py - r);
  }
}

// Pole k: faces 1..nface, then the axes a, b, c of crystal 1.
void poledir(int k, double* u)
{
  if (k <= cb.nface) {
    for (int j = 1; j <= 3; j++) u[j - 1] = cb.facenorm(j, k);
  } else {
    int axis = k - cb.nface;
    for (int j = 1; j <= 3; j++) u[j - 1] = cb.axismat(axis, j, 1);
  }
}

}  // namespace

void stereopos(const double* dir, double r, double& across, double& up)
{
  double len = std::sqrt(dir[0] * dir[0] + dir[1] * dir[1] + dir[2] * dir[2]);
  if (!(len > 0)) {
    across = up = 0;
    return;
  }
  double f = r / (len + std::fabs(dir[0]));
  across = dir[1] * f;
  up = dir[2] * f;
}

void drawstereogram()
{
  Branch b = branch();
  double R = 0, r = 0;
  switch (b) {
    case Branch::screen:
      cb.symradscr = cb.netrad[0] * sb.scrres;
      r = cb.symradscr;
      R = cb.drawrad;
      setpen(cb.colnet, cb.patnet);
      drawcircle(R, 0, 0);
      break;
    case Branch::plotter:
      cb.symradplt = cb.netrad[2] * sb.plunits;
      r = cb.symradplt;
      R = cb.netradplt;
      penif(cb.pennet);
      break;
    case Branch::print:
      if (sb.outmode == kOutPrinter)
        cb.symradprt = cb.netrad[1] * sb.devresx;
      else if (sb.outmode == kOutRaster)
        cb.symradprt = cb.netrad[1] * sb.rastres;
      else {
        cb.symradprt = cb.netrad[1] * sb.scrres;
        cb.netradprt = cb.drawrad;
      }
      r = cb.symradprt;
      R = cb.netradprt;
      setpen(cb.colnet, cb.patnet);
      if (sb.devcode == kDevPostScript)
        pagearc(0, 0, R);
      else
        drawcircle(R, 0, 0);
      break;
  }
  pline(b, R, 0, -R, 0);
  pline(b, 0, R, 0, -R);
  if (b == Branch::plotter) hpglcircle(0, 0, R);
  if (sb.iabort) return;

  // Lower hemisphere first, then the upper one (a pole on the circle counts as upper).
  const int npole = cb.nface + 3;
  for (int pass = 1; pass <= 2; pass++) {
    bool upper = pass == 2;
    if (b == Branch::plotter) penif(upper ? cb.penupper : cb.penlower);
    for (int k = 1; k <= npole; k++) {
      double u[3];
      poledir(k, u);
      double len = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
      if (!(len > 0)) continue;
      bool up = u[0] / len >= -sb.eps;
      if (up != upper) continue;
      double px, py;
      stereopos(u, R, px, py);
      if (b != Branch::plotter) {
        if (upper)
          setpen(cb.colupper, cb.patupper);
        else
          setpen(cb.collower, cb.patlower);
      }
      symbol(b, k > cb.nface, upper, px, py, r);
      if (sb.iabort) return;
    }
  }
}

}  // namespace vx
