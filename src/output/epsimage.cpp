// The bitmap EPS writer: one RGB image of the picture, rendered in bands, each row
// PackBits coded and the whole stream ASCII85 encoded.
#include <cstdio>
#include <string>
#include <vector>

#include "core/crystal_block.h"
#include "core/messages.h"
#include "core/modes.h"
#include "core/restore.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "draw/device.h"
#include "draw/psprims.h"
#include "output/ascii85.h"
#include "output/bands.h"
#include "output/eps.h"
#include "output/glband.h"
#include "output/outseams.h"
#include "platform/qd_raster.h"

namespace vx {

namespace {

constexpr double kPointsPerInch = 72.0;
constexpr double kBudgetFactor = 0.4;  // share of the free memory for the band
constexpr int kEndOfData = 128;        // the run-length end-of-data code
constexpr const char* kProgressTitle = "Bitmap to PostScript";
constexpr const char* kProgressText = "Writing Bitmap PostScript...";

double single(double v) { return static_cast<double>(static_cast<float>(v)); }

// The progress box, taken down on every exit.
struct Progress {
  Progress(int maximum)
  {
    if (outseams().progressbegin) outseams().progressbegin(kProgressTitle, kProgressTitle, maximum);
    update(0);
  }
  ~Progress()
  {
    if (outseams().progressend) outseams().progressend();
  }
  // The answer is kept and not acted on: the image is written to its end.
  void update(int value)
  {
    if (outseams().progressupdate) sb.psbgo = outseams().progressupdate(value, kProgressText) ? 1 : 0;
  }
};

// Rows first..first + n - 1 of the band as red, green, blue bytes into the stream.
void putrows(const qd::Raster& band, int first, int n, int W, Progress& progress)
{
  std::vector<unsigned char> rgb(static_cast<std::size_t>(3) * W);
  for (int r = first; r < first + n; r++) {
    for (int x = 0; x < W; x++) {
      std::uint32_t p = band.rgb(x, r);
      rgb[3 * x] = static_cast<unsigned char>(p >> 16);
      rgb[3 * x + 1] = static_cast<unsigned char>(p >> 8);
      rgb[3 * x + 2] = static_cast<unsigned char>(p);
    }
    packbits(3 * W, rgb.data());
    sb.psbbytes += 3 * W;
    progress.update(sb.psbrow);
    sb.psbrow++;
  }
}

}  // namespace

namespace {

// The OpenGL draw modes render their bands off screen (rows at the band's bottom).
int psbandofmode(qd::Raster& band, const BandPlan& plan)
{
  return IsOpenGLMode() ? glpsband(band, plan) : psband2d(band, plan);
}

}  // namespace

PsBandSource psbandsource = psbandofmode;

int psband2d(qd::Raster& band, const BandPlan& plan) { return renderband2d(band, plan, 0) ? 0 : -1; }

PsBitmapResult psbitmapimage(double w, double h)
{
  // 1. - 2. Frame and band raster.
  sb.curmono = sb.psmono;
  BandRequest req;
  req.width = w;
  req.height = h;
  req.depth = 32;
  req.factor = kBudgetFactor;
  qd::Raster band;
  BandPlan plan;
  if (!planbands(req, band, plan)) return kPsbNoBand;
  sb.xcen = 0.5 * plan.W;
  sb.ycen = 0.5 * plan.H;

  // 3. Several bands take long: the user may decline.
  if (plan.bands() > 1) {
    char text[96];
    std::snprintf(text, sizeof text, "Writing raster file - will use %d bands", plan.bands());
    if (ui::question(ui::Ask::OkCancel, "", text) != ui::Answer::Ok) return kPsbCancelled;
  }

  // 4. - 5. Encoder, background, progress.
  busyon();
  sb.rastbits = 24;
  a85init();
  // prbackgr set for the rendering and given back on every exit.
  Restore background(sb.prbackgr);
  sb.prbackgr = 1;
  sb.outmode = kOutPicture;
  sb.psbrows = plan.H - 1;
  sb.psbrow = 0;
  sb.psbbytes = 0;
  bool rendered = true;
  {
    Progress progress(sb.psbrows);
    // 6. Each band's valid rows, top to bottom.
    runbands(plan, band, [&](int) {
      const int first = psbandsource ? psbandsource(band, plan) : -1;
      const int n = sb.bandlast - sb.bandfirst + 1;
      if (first < 0 || first + n > band.height()) return rendered = false;
      putrows(band, first, n, plan.W, progress);
      return true;
    });
    // 7. The end of the data.
    if (rendered) {
      a85byte(kEndOfData);
      a85end(1);
    }
  }
  busyoff();
  return rendered ? kPsbWritten : kPsbFailed;
}

void psbitmap(double w, double h)
{
  if (psbitmapimage(w, h) != kPsbWritten) sb.iabort = 1;
}

void writeepsimage(double xo, double yo, double w, double h)
{
  // 1. The frame: whole dots, the width a multiple of 4.
  epsrepair();
  sb.psframeh = h;
  int W = devround(w);
  if (W % 4 != 0) W += 4 - W % 4;
  const int rows = devround(h);
  const double G = sb.psres;

  // 2. The file; a cancelled chooser ends the output silently.
  sb.iabort = 0;
  sb.devcode = kDevPostScript;
  sb.outmode = kOutEps;
  EpsTarget t;
  if (!openeps(t, false)) {
    sb.devcode = kDevScreen;
    return;
  }
  // 3. - 5. Header and the image dictionary.
  beep();
  pstext("%!PS-Adobe-3.0 EPSF-3.0");
  if (!t.temp) epsdsc(xo, yo, W, h, t.path);
  double box[4];
  epsbox(xo, yo, W, h, box);
  pstext("userdict begin");
  psfmt("%10.2f%10.2f translate", single(box[0]), single(box[1]));
  psfmt("%9.1f %9.1f scale", single(W * kPointsPerInch / G), single(h * kPointsPerInch / G));
  pstext("/DeviceRGB setcolorspace");
  pstext("<<");
  pstext(" /ImageType 1");
  psfmt(" /Width %d", W);
  psfmt(" /Height %d", rows);
  pstext(" /BitsPerComponent 8");
  pstext(" /Decode [0 1 0 1 0 1]");
  psfmt(" /ImageMatrix [%10.2f 0 0 %10.2f 0 %10.2f]", single(W), single(-h), single(h));
  pstext(" /DataSource currentfile /ASCII85Decode filter /RunLengthDecode filter");
  pstext(">> image");

  // 6. The image data, rendered at the file's resolution.
  const double scr = sb.scrres;
  PsBitmapResult result;
  {
    // The raster settings the image borrows, given back after it.
    Restore raster(sb.rastfmt, sb.rastbits, sb.patoff, sb.pskind, sb.rastcomp, sb.rastres);
    sb.rastfmt = kRastFmtStartup;
    sb.rastbits = sb.psmono ? 1 : 24;
    sb.rastres = G;
    sb.patoff = 0;
    sb.pskind = 2;
    sb.rastcomp = 0;
    sb.scrres = sb.devresx = sb.devresy = G;
    sb.devaspect = 1.0;
    sb.devdash = G * sb.dashlength;
    sb.curmono = sb.psmono;
    sb.landscape = sb.pslandscape;
    sb.devcode = kDevRasterEps;
    sb.outmode = kOutRaster;
    result = psbitmapimage(W, h);
  }
  sb.devcode = kDevScreen;
  if (result != kPsbWritten) {
    // Nothing half made stays: the file is removed and an old one kept.
    sb.iabort = 1;
    if (result == kPsbFailed) ui::message(kRefusalTitle, "Error in imgout");
    return;
  }

  // 7. - 10. Trailer, file type and preview (at the screen resolution), or the printer.
  pstext("end showpage");
  pstext("%%EOF");
  finisheps(t, sb.pskind != 0, scr * W / G, scr * h / G);
  beepdone();
}

}  // namespace vx
