#include "output/hpgl.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <unistd.h>

#include "core/crystal_block.h"
#include "core/messages.h"
#include "core/modes.h"
#include "core/paths.h"
#include "core/project.h"
#include "core/state_block.h"
#include "draw/device.h"
#include "draw/drivers.h"
#include "draw/picture.h"
#include "draw/stereonet.h"
#include "draw/zones.h"
#include "files/atomicfile.h"
#include "output/frameunits.h"
#include "output/outseams.h"

namespace vx {

namespace {

constexpr double kNetFrac = 0.86;     // stereonet radius as a fraction of pageofs
constexpr double kChordDeg = 8;       // chord step when circstep is unusable (degrees)
constexpr int kMaxChords = 100000;    // more chords than any circle needs
constexpr double kDashEnd = 0.999;    // covered fraction at which the dashes stop
constexpr double kClipSlack = 1e-6;   // plotter units a crossing may lie past a window edge
constexpr double kCoordLimit = 1e9;   // plotter coordinates are held to this range
constexpr double kPointsPerInch = 72.0;

// The plot being written.
struct Plot {
  std::unique_ptr<AtomicFile> file;
  bool failed = false;  // a line could not be written: nothing more is
};
Plot plot;

// Formats a plot line into sb.pslinebuf. The words are short fixed texts, so a line
// always fits; one that would not is refused rather than cut.
bool plotline(const char* format, ...) __attribute__((format(printf, 1, 2)));
bool plotline(const char* format, ...)
{
  va_list ap;
  va_start(ap, format);
  int n = std::vsnprintf(sb.pslinebuf.data(), Str<128>::capacity(), format, ap);
  va_end(ap);
  if (n < 0 || n >= Str<128>::capacity()) {
    sb.pslinebuf = "";
    return false;
  }
  return true;
}

int plround(double v) { return static_cast<int>(std::round(std::clamp(v, -kCoordLimit, kCoordLimit))); }

bool finite2(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

// A pen command is written with automatic change and for the single pen of a
// multiple-pen plotter; every other set-up asks the user to change the pen.
bool pencommand() { return sb.plpenmode == 2 || (sb.plpenmode == 0 && sb.pltype == 2); }

// The single pen of a multiple-pen plotter is selected by command once per picture.
bool singlepenbycommand() { return sb.plpenmode == 0 && sb.pltype == 2; }

// Segment in plotter units from the centre: mapped and drawn.
void plotseg(double x1, double y1, double x2, double y2)
{
  int a, b, c, d;
  if (!plotxy(x1, y1, a, b) || !plotxy(x2, y2, c, d)) return;
  hpglseg(a, b, c, d);
}

// The dashes of a segment (plotter units from the centre): periods of dashplt, each
// drawn for the fraction dashratio; the last dash is cut at the end point.
void plotdashes(double x1, double y1, double x2, double y2)
{
  double dx = x2 - x1, dy = y2 - y1;
  double len = std::sqrt(dx * dx + dy * dy);
  if (!(len >= sb.eps)) return;
  double period = cb.dashplt;
  // A period that is not positive, or so short that the segment would need more
  // dashes than a plotter can draw, leaves the line solid.
  if (!(period > 0) || !(period * kMaxDashes >= len)) {
    plotseg(x1, y1, x2, y2);
    return;
  }
  double step = period / len;
  double ratio = sb.dashratio;
  double px = dx * step, py = dy * step;
  double ax = px * ratio, ay = py * ratio;
  double sx = x1, sy = y1, ex = x1, ey = y1;
  double done = 0;
  for (;;) {
    ex = sx + ax;
    ey = sy + ay;
    done += step;
    if (done > kDashEnd) break;
    plotseg(sx, sy, ex, ey);
    if (sb.iabort) return;
    sx += px;
    sy += py;
  }
  if (done - (1 - ratio) * step > kDashEnd) {
    ex = x2;
    ey = y2;
  }
  plotseg(sx, sy, ex, ey);
}

// Moves the picture centre by s along the picture's horizontal.
void movecentre(double s)
{
  if (sb.landscape)
    cb.plorgy += s;
  else
    cb.plorgx += s;
}

// One picture: pen bookkeeping, then the crystal picture. The section-zone driver
// draws the zones of the section model (through the scratch file, pen by pen, the
// scale fitted again to the picture's window when each view is maximised); the
// crystal picture everything else.
void picturepass()
{
  if (plot.failed) return;
  sb.plcurpen = -1;
  if (cb.modelmode == kModelSection) {
    if (sb.scalemode == 1 && cb.nseccorn > 0) perspset(cb.plwinx[0], cb.plwiny[0], sb.plscale);
    drawzones();
    return;
  }
  if (singlepenbycommand()) hpglpen(sb.plpen);
  drawxtl();
}

// Layout of the plot: scale, window, centre and the stereonet radius.
void plotlayout(double X, double Y, double D, double A)
{
  const bool land = sb.landscape != 0;
  const bool twopictures = cb.modelmode != kModelStandard || sb.drawmode == kDraw2DStereo;
  const double across = land ? D : A;  // the extent along the picture's horizontal
  const double down = land ? A : D;
  if (twopictures) {
    perspset(0.25 * across, 0.5 * down, sb.plscale);
    sb.pageofs = 0.25 * across;
  } else {
    perspset(0.5 * across, 0.5 * down, sb.plscale);
    sb.pageofs = 0;
  }
  // Each of two pictures side by side keeps to its own half of the frame.
  const double halfacross = twopictures ? 0.25 * across : 0.5 * across;
  cb.plwinx[0] = halfacross;
  cb.plwinx[1] = -halfacross;
  cb.plwiny[0] = 0.5 * down;
  cb.plwiny[1] = -0.5 * down;
  cb.plorgx = X + 0.5 * A;
  cb.plorgy = sb.plorient == 1 ? Y + 0.5 * D : 2 * sb.plmax[1] - Y - 0.5 * D;
  if (cb.modelmode == kModelStereonet) movecentre(-sb.pageofs);
  cb.netradplt = kNetFrac * sb.pageofs;
}

// The picture passes: one picture, or the stereo pair turned by -/+ stangle.
void plotpictures()
{
  if (sb.drawmode != kDraw2DStereo) {
    picturepass();
    return;
  }
  stereopair(
      [](int i) {
        movecentre(i == 1 ? -sb.pageofs : 2 * sb.pageofs);
        picturepass();
      },
      [] { return sb.iabort || plot.failed; });
}

// --- scratch file ----------------------------------------------------------------------

std::string scratchname;  // path of the open scratch file

void scratchclose()
{
  if (sb.scratchfp) std::fclose(sb.scratchfp);
  sb.scratchfp = nullptr;
  if (!scratchname.empty()) unlink(scratchname.c_str());
  scratchname.clear();
}

}  // namespace

// --- plot file ------------------------------------------------------------------------------

bool plotopen(const std::string& path)
{
  plot.failed = false;
  plot.file = std::make_unique<AtomicFile>(path.c_str());
  if (!plot.file->opened()) {
    plot.file.reset();
    return false;
  }
  return true;
}

bool plotclose()
{
  if (!plot.file) return false;
  bool good = !plot.failed && plot.file->commit();
  if (!good && !plot.failed) msgbox("WriteFile error");
  plot.file.reset();  // an uncommitted file is removed
  plot.failed = false;
  return good;
}

bool plotfailed() { return plot.failed; }

int hpglwrite()
{
  if (!plot.file) return 0;
  if (!plot.failed) {
    plot.file->put(sb.pslinebuf.c_str());
    if (plot.file->ok()) return 1;
    plot.failed = true;
    msgbox("WriteFile error");
  }
  sb.iabort = 1;
  return 0;
}

void hpglseg(int x1, int y1, int x2, int y2)
{
  if (plotline(" %s %d %d %s\r\n", sb.hpup.c_str(), x1, y1, sb.hpterm.c_str()) && hpglwrite() &&
      plotline(" %s %d %d %s\r\n", sb.hpdown.c_str(), x2, y2, sb.hpterm.c_str()))
    hpglwrite();
}

void hpglstart()
{
  if (plotline(" %s %s\r\n", sb.hpstart.c_str(), sb.hpterm.c_str()) && hpglwrite() &&
      plotline(" %s %d %s\r\n", sb.hpspeed.c_str(), sb.plspeed, sb.hpterm.c_str()))
    hpglwrite();
}

void hpglfinish()
{
  auto trunc = [](double v) { return std::isfinite(v) ? static_cast<int>(std::clamp(v, -kCoordLimit, kCoordLimit)) : 0; };
  if (plotline(" %s %d %d %s\r\n", sb.hpup.c_str(), trunc(sb.plfinish[0]), trunc(sb.plfinish[1]),
               sb.hpterm.c_str()) &&
      hpglwrite() && plotline(" %s %s\r\n", sb.hpend.c_str(), sb.hpterm.c_str()))
    hpglwrite();
}

bool plotxy(double x, double y, int& X, int& Y)
{
  if (!finite2(x, y)) return false;
  double px = sb.landscape ? cb.plorgx - y : cb.plorgx + x;
  double py = sb.landscape ? cb.plorgy + x : cb.plorgy + y;
  if (!finite2(px, py)) return false;
  X = plround(px);
  Y = plround(py);
  return true;
}

PlotClip hpglclip(double x1, double y1, double x2, double y2)
{
  PlotClip c;
  c.x1 = x1;
  c.y1 = y1;
  c.x2 = x2;
  c.y2 = y2;
  const double xmax = cb.plwinx[0], xmin = cb.plwinx[1];
  const double ymax = cb.plwiny[0], ymin = cb.plwiny[1];
  // Which end goes to which edge line: 1 or 2 for the end, 0 for none.
  int toxmin = 0, toxmax = 0, toymin = 0, toymax = 0;
  auto classify = [&](double a1, double a2, double lo, double hi, int& tolo, int& tohi) {
    if (a1 < lo) {
      if (a2 < lo) return false;
      tolo = 1;
      if (a2 > hi) tohi = 2;
    } else if (a1 > hi) {
      if (a2 > hi) return false;
      tohi = 1;
      if (a2 < lo) tolo = 2;
    } else if (a2 < lo) {
      tolo = 2;
    } else if (a2 > hi) {
      tohi = 2;
    }
    return true;
  };
  if (!classify(x1, x2, xmin, xmax, toxmin, toxmax) || !classify(y1, y2, ymin, ymax, toymin, toymax)) {
    c.outside = true;
    return c;
  }
  if (!(toxmin || toxmax || toymin || toymax)) return c;

  double dx = x2 - x1, dy = y2 - y1;
  double dydx = 0, dxdy = 0;
  if (std::fabs(dx) >= sb.eps && std::fabs(dy) >= sb.eps) {
    dydx = dy / dx;
    dxdy = dx / dy;
  }
  // An end that lies outside must reach the window through one of its crossings;
  // when none of them lands on the window's edge the segment passes the window by.
  bool reached[3] = {true, true, true};
  for (int end : {toxmin, toxmax, toymin, toymax})
    if (end) reached[end] = false;
  auto place = [&](int end, double x, double y) {
    if (end == 1) {
      c.x1 = x;
      c.y1 = y;
      c.moved = true;
    } else {
      c.x2 = x;
      c.y2 = y;
    }
    reached[end] = true;
  };
  auto onx = [&](int end, double xline) {
    if (!end) return;
    double y = (xline - x1) * dydx + y1;
    if (y >= ymin - kClipSlack && y <= ymax + kClipSlack) place(end, xline, std::clamp(y, ymin, ymax));
  };
  auto ony = [&](int end, double yline) {
    if (!end) return;
    double x = (yline - y1) * dxdy + x1;
    if (x >= xmin - kClipSlack && x <= xmax + kClipSlack) place(end, std::clamp(x, xmin, xmax), yline);
  };
  onx(toxmin, xmin);
  onx(toxmax, xmax);
  ony(toymin, ymin);
  ony(toymax, ymax);
  if (!reached[1] || !reached[2]) c.outside = true;
  return c;
}

// --- drawing primitives ------------------------------------------------------------------

void hpglline(double x1, double y1, double x2, double y2, int dashed)
{
  double p1 = (x1 + sb.origin[0]) * sb.plscale, q1 = (y1 + sb.origin[1]) * sb.plscale;
  double p2 = (x2 + sb.origin[0]) * sb.plscale, q2 = (y2 + sb.origin[1]) * sb.plscale;
  if (!finite2(p1, q1) || !finite2(p2, q2)) return;
  if (cb.plotclip) {
    PlotClip c = hpglclip(p1, q1, p2, q2);
    if (c.outside) return;
    p1 = c.x1;
    q1 = c.y1;
    p2 = c.x2;
    q2 = c.y2;
  }
  if (dashed && cb.backedges == 1)
    plotdashes(p1, q1, p2, q2);
  else
    plotseg(p1, q1, p2, q2);
}

void hpglpline(double x1, double y1, double x2, double y2) { plotseg(x1, y1, x2, y2); }

void hpglcircle(double cx, double cy, double r)
{
  if (!finite2(cx, cy) || !std::isfinite(r)) return;
  double step = cb.circstep;
  if (!(step > 0) || !(step * kMaxChords >= sb.twopi)) step = kChordDeg * sb.degrad;
  const double sx = cx, sy = cy + r;  // the start, and the end of the last chord
  double px = sx, py = sy, a = 0;
  bool penup = true;
  while (a < sb.twopi && !sb.iabort) {
    a += step;
    double x, y;
    if (a >= sb.twopi - 1e-12) {
      a = sb.twopi;
      x = sx;
      y = sy;
    } else {
      x = cx + r * std::sin(a);
      y = cy + r * std::cos(a);
    }
    double x1 = px, y1 = py, x2 = x, y2 = y;
    px = x;
    py = y;
    bool moved = false;
    if (cb.plotclip) {
      PlotClip c = hpglclip(x1, y1, x2, y2);
      if (c.outside) {
        penup = true;
        continue;
      }
      x1 = c.x1;
      y1 = c.y1;
      x2 = c.x2;
      y2 = c.y2;
      moved = c.moved;
    }
    int X1, Y1, X2, Y2;
    if (!plotxy(x1, y1, X1, Y1) || !plotxy(x2, y2, X2, Y2)) return;
    if (moved || penup) {
      if (!plotline(" %s %d %d %s\r\n", sb.hpup.c_str(), X1, Y1, sb.hpterm.c_str()) || !hpglwrite()) return;
      penup = false;
    }
    if (!plotline(" %s %d %d %s\r\n", sb.hpdown.c_str(), X2, Y2, sb.hpterm.c_str()) || !hpglwrite()) return;
  }
  if (plotline(" %s %s\r\n", sb.hpraise.c_str(), sb.hpterm.c_str())) hpglwrite();
}

void hpglpen(int n)
{
  if (n == sb.plcurpen || plot.failed) return;
  sb.plcurpen = n;
  if (pencommand()) {
    if (plotline(" %s %d %s\r\n", sb.hppen.c_str(), n, sb.hpterm.c_str())) hpglwrite();
    return;
  }
  hpglfinish();
  if (plot.failed) return;
  char text[64];
  std::snprintf(text, sizeof text, "Please insert new pen, number %d", n);
  msgbox(text);
  hpglstart();
}

void hpgladdpen(int n)
{
  sb.plrecpen = n;
  for (int i = 1; i <= sb.nplpens; i++)
    if (sb.plpens[i] == n) return;
  if (sb.nplpens >= kMaxPlPens) {
    limitwarn(kMaxPlPens, "plotter pens of a section");
    return;
  }
  sb.plpens[++sb.nplpens] = n;
}

// --- section lines ---------------------------------------------------------------------------

void scratchopen()
{
  sb.iabort = 0;
  scratchclose();
  sb.nplpens = 0;
  // In the single-pen mode every line carries the one pen, and the list holds it so
  // that the replay draws them (a single-pen plotter records pen 0).
  sb.plrecpen = singlepenbycommand() ? sb.plpen : 0;
  if (sb.plpenmode == 0) sb.plpens[++sb.nplpens] = sb.plrecpen;
  std::FILE* fp = nullptr;
  std::string name = maketempfile("vorixplot", "", &fp, "w+");
  if (name.empty()) {
    msgbox("Error opening scratch file");
    return;
  }
  sb.scratchfp = fp;
  scratchname = std::move(name);
}

void scratchline(double x1, double y1, double x2, double y2)
{
  if (!sb.scratchfp) return;
  if (std::fprintf(sb.scratchfp, "%f %f %f %f %d\n", x1, y1, x2, y2, sb.plrecpen) < 0) {
    msgbox("Error writing scratch file");
    scratchclose();
    sb.iabort = 1;
  }
}

void scratchplay()
{
  if (!sb.scratchfp) return;
  if (std::fflush(sb.scratchfp) != 0 || std::ferror(sb.scratchfp)) {
    msgbox("Error writing scratch file");
    scratchclose();
    sb.iabort = 1;
    return;
  }
  if (singlepenbycommand()) hpglpen(sb.plpen);
  for (int i = 1; i <= sb.nplpens && !sb.iabort; i++) {
    const int pen = sb.plpens[i];
    if (sb.plpenmode != 0) hpglpen(pen);
    std::rewind(sb.scratchfp);
    for (;;) {
      double x1, y1, x2, y2;
      int p;
      int got = std::fscanf(sb.scratchfp, "%lf %lf %lf %lf %d ", &x1, &y1, &x2, &y2, &p);
      if (got == EOF && !std::ferror(sb.scratchfp)) break;
      if (got != 5) {
        msgbox("Error reading scratch file");
        sb.iabort = 1;
        break;
      }
      if (p != pen) continue;
      hpglline(x1, y1, x2, y2, 0);
      if (sb.iabort) break;
    }
  }
  scratchclose();
}

// --- the writer --------------------------------------------------------------------------------

const char* plotrefusal(double d, double a)
{
  if (sb.pltype == 0) return "No pen plotter is chosen (Pen Plotter Settings): nothing was written.";
  if (const char* refusal = framerefusal(a, d, sb.plunits)) return refusal;
  const double border = sb.plborder * sb.plunits;
  if (!(border >= 0)) return "The blank border must be 0 or more: nothing was written.";
  if (!(a - 2 * border >= 1) || !(d - 2 * border >= 1))
    return "The blank border leaves no room for the plot: nothing was written.";
  return nullptr;
}

void writeplot(double xo, double yo, double d, double a)
{
  if (sb.pltype != 0 && sb.pldest == 0) {
    msgbox("The pen plotter output goes to a file only: nothing was written.");
    return;
  }
  if (const char* refusal = plotrefusal(d, a)) {
    msgbox(refusal);
    return;
  }
  if (!finite2(xo, yo)) {
    msgbox("The frame offset is not a number: nothing was written.");
    return;
  }
  // The blank border (inches) is kept clear on every side: the picture is fitted to
  // what is left.
  const double border = sb.plborder * sb.plunits;
  xo += border;
  yo += border;
  a -= 2 * border;
  d -= 2 * border;
  std::string path;
  if (!choosesavefile("Write a Pen Plotter file", "pgl", "Pen Plotter files (*.pgl)|*.pgl;*.PGL", path)) return;
  if (!plotopen(path)) {
    msgbox("File open failed");
    return;
  }
  beep();
  busyon();
  sb.devcode = kDevPlotter;
  sb.iabort = 0;
  plotlayout(xo, yo, d, a);
  // Half the face labels' height, plotter units.
  cb.curlabhalf = devround(std::abs(cb.labfontsize) * sb.plunits / (2 * kPointsPerInch));
  hpglstart();
  if (!sb.iabort) plotpictures();
  // The scale grid over the crystal's picture, as on the printed page.
  if (cb.gridon && sb.drawmode != kDraw2DStereo && !sb.iabort && !plot.failed) drawgrid();
  if (cb.modelmode == kModelStereonet && !sb.iabort && !plot.failed) {
    movecentre(2 * sb.pageofs);
    double o0 = sb.origin[0], o1 = sb.origin[1];
    sb.origin[0] = sb.origin[1] = 0;
    drawstereogram();
    sb.origin[0] = o0;
    sb.origin[1] = o1;
  }
  if (!plot.failed) hpglfinish();
  plotclose();
  busyoff();
  beepdone();
}

}  // namespace vx
