// The vector EPS writer and the parts of an EPS file both writers share: the target
// file, the DSC header and the completion of the file.
#include "output/eps.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include "core/crystal_block.h"
#include "core/messages.h"
#include "core/modes.h"
#include "core/paths.h"
#include "core/project.h"
#include "core/restore.h"
#include "core/state_block.h"
#include "core/timedate.h"
#include "core/ui.h"
#include "draw/device.h"
#include "draw/drivers.h"
#include "draw/psprims.h"
#include "draw/zones.h"
#include "files/atomicfile.h"
#include "output/cupsprint.h"
#include "output/outseams.h"
#include "output/pict.h"
#include "platform/macfile.h"

namespace vx {

namespace {

constexpr double kPointsPerInch = 72.0;
constexpr double kMinResolution = 30;  // dots per inch below which psres is taken as unset
constexpr double kDefaultResolution = 300;
constexpr double kDefaultPageWidth = 8.5;   // inches
constexpr double kDefaultPageHeight = 11.0;

double single(double v) { return static_cast<double>(static_cast<float>(v)); }

}  // namespace

std::function<int(const char* path)> epsprint = [](const char* path) {
  return printfiledirect(path, "application/postscript");
};

EpsTarget::EpsTarget() = default;

EpsTarget::~EpsTarget()
{
  sb.psfile = nullptr;
  file.reset();
  if (temp && !path.empty()) unlink(path.c_str());
}

void epsrepair()
{
  if (sb.psres < kMinResolution) sb.psres = kDefaultResolution;
  if (sb.pspaper[0] < 1) sb.pspaper[0] = kDefaultPageWidth;
  if (sb.pspaper[1] < 1) sb.pspaper[1] = kDefaultPageHeight;
}

bool openeps(EpsTarget& t, bool cancelmsg)
{
  if (sb.psdest == 0) {
    t.temp = true;
    t.path = maketempfile("vorix-", ".eps");
  } else if (!choosesavefile("Write an EPS File", "eps", "EPS files (*.eps)|*.eps;*.eps", t.path)) {
    if (cancelmsg) msgbox("Failed to open file");
    sb.iabort = 1;
    return false;
  }
  if (!t.path.empty()) t.file = std::make_unique<AtomicFile>(t.path.c_str());
  if (!t.file || !t.file->ok()) {
    ui::message(kRefusalTitle, "Error opening PostScript output file");
    return false;
  }
  sb.psfile = t.file->file();
  return true;
}

void epsbox(double x, double y, double w, double h, double box[4])
{
  const double G = sb.psres, PW = sb.pspaper[0], PH = sb.pspaper[1];
  const double mx = sb.pspaper[2], my = sb.pspaper[3];
  if (sb.pslandscape) {
    box[0] = (x / G + mx) * kPointsPerInch;
    box[2] = ((x + w) / G + mx) * kPointsPerInch;
  } else {
    box[0] = (PW - mx - (x + w) / G) * kPointsPerInch;
    box[2] = (PW - mx - x / G) * kPointsPerInch;
  }
  box[1] = (PH - my - (y + h) / G) * kPointsPerInch;
  box[3] = (PH - my - y / G) * kPointsPerInch;
}

void epsdsc(double x, double y, double w, double h, const std::string& path)
{
  double box[4];
  epsbox(x, y, w, h, box);
  psfmt("%%%%BoundingBox: %d %d %d %d", devround(box[0]), devround(box[1]), devround(box[2]),
        devround(box[3]));
  psfmt("%%%%Creator: %s%s", sb.version.c_str(), sb.verdate.c_str());
  char tim[16], dat[16];
  timedate(tim, dat);
  psfmt("%%%%CreationDate: %9s  Time: %9s", dat, tim);
  std::string title = path.substr(path.find_last_of('/') + 1);
  for (char& c : title)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  // The comment is one line of the line buffer: a longer name is cut, at a character
  // boundary.
  std::size_t room = static_cast<std::size_t>(sb.pslinebuf.capacity()) - 1 - std::strlen("%%Title: ");
  if (title.size() > room) {
    while (room > 0 && (static_cast<unsigned char>(title[room]) & 0xC0) == 0x80) room--;
    title.resize(room);
  }
  psfmt("%%%%Title: %-63s", title.c_str());
}

bool finisheps(EpsTarget& t, bool preview, double wpx, double hpx)
{
  sb.psfile = nullptr;
  if (!t.file->commit()) {
    ui::message(kRefusalTitle, "Error writing PostScript output file");
    return false;
  }
  if (!t.temp) {
    setftype(0, "EPSF", "ttxt", t.path.c_str());
    if (preview) addpictpreview(wpx, hpx, t.path.c_str());
  } else {
    // The printer takes a copy of the file; the temporary file goes when t does.
    if (epsprint) epsprint(t.path.c_str());
  }
  return true;
}

void drawepspage(double w, double h)
{
  double ph = h, pw = w;
  pspage(ph, pw);
  sb.scrres = sb.psres;
  if (cb.modelmode != kModelSection) {
    drawprint();
    return;
  }
  if (sb.scalemode == 1 && cb.nseccorn > 0) {
    if (sb.landscape)
      perspset(0.5 * w, 0.5 * h, sb.devscl);
    else
      perspset(0.5 * h, 0.5 * w, sb.devscl);
  }
  drawzones();
}

void writeeps(double xo, double yo, double w, double h)
{
  // 1. Settings no page can have; the frame rounded.
  epsrepair();
  sb.psframeh = h;
  const int X = devround(xo), Y = devround(yo), W = devround(w), H = devround(h);
  const double G = sb.psres, PW = sb.pspaper[0], PH = sb.pspaper[1];
  const double mx = sb.pspaper[2], my = sb.pspaper[3];

  // 2. The file. A flag left by an earlier cancelled output must not stop this one.
  sb.iabort = 0;
  sb.devcode = kDevPostScript;
  sb.outmode = kOutEps;
  EpsTarget t;
  if (!openeps(t, true)) {
    sb.devcode = kDevScreen;
    return;
  }
  // 3. - 6. Header, DSC comments for a file, prolog.
  busyoff();
  beep();
  pstext("%!PS-Adobe-3.0 EPSF-3.0");
  if (!t.temp) epsdsc(X, Y, W, H, t.path);
  pstext("true setstrokeadjust");
  psprolog();

  // 7. - 8. The page in dots, y growing downwards, the frame's corner at the origin.
  psfmt("%7.4f %7.4f scale", single(kPointsPerInch / G), single(-kPointsPerInch / G));
  double tx = sb.pslandscape ? G * mx + X : G * (PW - mx) - (X + W);
  psfmt("%10.2f%10.2f translate", single(tx), single(-((PH - my) * G - Y)));

  // 9. - 10. Layout and picture; an aborted layout leaves no file.
  sb.landscape = sb.pslandscape;
  double lx = xo, ly = yo, lw = w, lh = h;
  int wi, hi, xoi, yoi;
  pagelayout(lx, ly, lw, lh, wi, hi, xoi, yoi);
  if (sb.iabort) {
    sb.devcode = kDevScreen;
    return;
  }
  const double scr = sb.scrres;
  {
    Restore screen(sb.scrres);  // the page's text sizes were in dots; the screen keeps its own
    drawepspage(w, h);
  }
  pstext("end showpage");

  // 11. - 13. File type and preview, or the printer.
  finisheps(t, sb.pskind != 0, scr * W / G, scr * H / G);
  sb.devcode = kDevScreen;
  beepdone();
  busyoff();
}

}  // namespace vx
