#include "draw/psprims.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/modes.h"
#include "core/packedcolour.h"
#include "core/state_block.h"
#include "draw/device.h"

namespace vx {

namespace {

PsJobSink jobsink = nullptr;

// Polygon point lists of cb.polypts are (x / y, point, list).
int listpt(int axis, int i, int list) { return cb.polypts(axis, i, list); }

}  // namespace

void setpsjobsink(PsJobSink sink) { jobsink = sink; }

void pstext(const char* text)
{
  sb.pslinebuf.set(text);
  psput();
}

void psfmt(const char* fmt, ...)
{
  // The stream goes to a file or straight to a printer: numbers with the decimal point
  // PostScript reads, whatever the locale.
  const CLocaleScope cnumbers;
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(sb.pslinebuf.data(), Str<128>::capacity(), fmt, ap);
  va_end(ap);
  psput();
}

void psput()
{
  const char* line = sb.pslinebuf.c_str();
  if (sb.outmode == kOutPsPrinter) {
    if (jobsink) {
      char buf[Str<128>::capacity() + 2];
      std::snprintf(buf, sizeof buf, "%s\r", line);
      jobsink(buf);
    }
    return;
  }
  if (sb.psfile) std::fprintf(sb.psfile, "%s\n", line);
}

void psmove(int x, int y) { psfmt("%5d %5d m", x, y); }
void psline(int x, int y) { psfmt("%5d %5d l", x, y); }
void psnewpath() { pstext("n"); }
void psclose() { pstext("c"); }
void psstroke() { pstext("s"); }
void psfill() { pstext("f"); }
void pseofill() { pstext("eofill"); }
void pssolid() { pstext("[] 0 d"); }

// Values reach the formats in single precision, as the files have always had them.
void pswidth(double w) { psfmt("%5.1f w", static_cast<double>(static_cast<float>(w))); }

void psdash()
{
  double len = sb.psres * sb.dashlength;
  auto on = static_cast<float>(len * sb.dashratio);
  auto off = static_cast<float>(len * (1 - sb.dashratio));
  psfmt("[%7.3f %7.3f] %7.3f d", static_cast<double>(on), static_cast<double>(off),
        static_cast<double>(on / 2));
}

void psgray(double grey)
{
  // A grey outside 0..1 would print as black through the table (and means nothing to
  // setgray): it is held to the range first.
  double x = std::isfinite(grey) ? std::clamp(grey, 0.0, 1.0) : 0.0;
  if (sb.pscustom == 1) {
    // Piecewise linear through the 11 levels 0.0, 0.1, ..., 1.0 of pstransfer.
    for (int i = 1; i <= 10; i++) {
      if (x <= i / 10.0) {
        double t0 = sb.pstransfer(i);      // level (i - 1) / 10
        double t1 = sb.pstransfer(i + 1);  // level i / 10
        x = (x - (i / 10.0 - 0.1)) * (t1 - t0) / 0.1 + t0;
        break;
      }
    }
  }
  psfmt("%5.3f g", static_cast<double>(static_cast<float>(x)));
}

void psrgb()
{
  psfmt("%6.3f%6.3f%6.3f q", static_cast<double>(static_cast<float>(sb.psrgbfrac[0])),
        static_cast<double>(static_cast<float>(sb.psrgbfrac[1])),
        static_cast<double>(static_cast<float>(sb.psrgbfrac[2])));
}

void shadergb(int mode, double factor, int& color)
{
  double c[3];
  for (int k = 0; k < 3; k++) c[k] = rgbcomp(sb.pickcolor, k) * factor;
  if (mode == 1) {
    for (int k = 0; k < 3; k++) sb.psrgbfrac[k] = c[k] / 255;
    return;
  }
  int b[3];
  for (int k = 0; k < 3; k++) {
    b[k] = devround(c[k]);
    if (b[k] < 0) b[k] = 0;
    if (b[k] > 255) b[k] = 255;
  }
  color = rgbpack(b[0], b[1], b[2]);
}

void pspoly(int n, int list) { pspolyfrom(1, n, list); }

void pspolyfrom(int first, int n, int list)
{
  int l = list == 1 ? 1 : 2;
  if (first < 1) return;
  n = std::min(n, kMaxPolyPts - first + 1);
  if (n < 1) return;
  psmove(listpt(1, first, l), listpt(2, first, l));
  for (int i = first + 1; i < first + n; i++) psline(listpt(1, i, l), listpt(2, i, l));
  psclose();
}

void psarc(double wx, double wy, double wr, double a, double b)
{
  double cx = (wx + sb.origin[0]) * sb.devscl;
  double cy = (wy + sb.origin[1]) * sb.devscl;
  double r = wr * sb.devscl;
  double x, y;
  if (sb.landscape) {
    x = cx * sb.devaspect + sb.pagecx;
    y = sb.pagecy - cy;
  } else {
    x = cy * sb.devaspect + sb.pagecx;
    y = cx + sb.pagecy;
    a += 90;
    b += 90;
  }
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(r)) return;
  // A path of its own: arc would otherwise join the current point to its start.
  psnewpath();
  psfmt("%5d %5d %5d %8.3f%8.3f a", devround(x), devround(y), devround(r),
        static_cast<double>(static_cast<float>(b)), static_cast<double>(static_cast<float>(a)));
  psstroke();
}

std::string psescape(const char* text)
{
  std::string out;
  for (const char* p = text ? text : ""; *p; p++) {
    if (*p == '(' || *p == ')' || *p == '\\') out += '\\';
    out += *p;
  }
  return out;
}

}  // namespace vx
