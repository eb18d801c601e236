#include "output/glband.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/crystal_block.h"
#include "core/messages.h"
#include "core/modes.h"
#include "core/restore.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "draw/device.h"
#include "draw/drivers.h"
#include "output/printpage.h"
#include "platform/gloff.h"
#include "view3d/band3d.h"
#include "view3d/prims.h"

namespace vx {

namespace {

constexpr int kPrintDepth = 16;  // bits per pixel of an OpenGL print band
constexpr double kScreenDpi = 72;        // pixels per inch of the screen's picture
constexpr double kContextLineWidth = 1;  // pixels: a context's own width of lines
constexpr double kWidestLine = 1e4;      // pixels: wider asks are held to it

// The width of the edges (lines) of the tiles rendered, in pixels: a printed page's
// (printbandsgl) for its tiles, else the context's own. A context is kept and used
// again, so every tile sets it.
double tilelinewidth = kContextLineWidth;

// "OpenGL setup failed" once per output: the first tile of an output (its top left)
// arms the message again. A notice of the drawing, held back as msgbox holds its own,
// but titled "Error".
bool setuptold = false;

void setupfailed()
{
  if (setuptold) return;
  setuptold = true;
  switch (boxnow(BoxKind::Notice)) {
    case BoxNow::Drop: return;
    case BoxNow::Wait: ui::log("OpenGL setup failed"); return;
    case BoxNow::Open: ui::message(kRefusalTitle, "OpenGL setup failed"); return;
  }
}

}  // namespace

std::function<void()> hookglband;

bool glrenderband(double xcen, double ycen, double firstrow, double lastrow, double firstcol, double endcol,
                  int height, int width, int bits, int background)
{
  if (firstrow <= 0 && firstcol <= 0) setuptold = false;
  qd::Raster* band = sb.gworld;
  gl::GlOff* ctx = nullptr;
  // The context writes height x width pixels into the raster: never more than it has.
  if (band && !band->empty() && (bits == 16 || bits == 32) && band->depth() == bits && height >= 1 && width >= 1 && height <= band->height() &&
      width <= band->width()) {
    sb.pixbase = band->pixels();
    sb.bandrowbytes = band->rowbytes();
    ctx = gl::gloffcreate(sb.pixbase, sb.bandrowbytes, width, height, bits);
  }
  if (!ctx) {
    setupfailed();
    return false;
  }
  glprepare(xcen, ycen);
  glLineWidth(static_cast<GLfloat>(tilelinewidth));
  glscene(0, xcen, ycen, firstrow, lastrow, firstcol, endcol, background);
  if (hookglband) hookglband();
  glfreefonts();
  glfreequadrics();
  gl::gloffdestroy(ctx);
  return true;
}

bool glbandtile(qd::Raster& band, const BandPlan& plan, int strip, int background)
{
  const int left = plan.stripleft(strip);
  const int end = plan.stripend(strip);
  return glrenderband(sb.xcen, sb.ycen, sb.bandfirst, sb.bandlast, left, end, band.height(), end - left,
                      band.depth(), background);
}

int glbandtop(const qd::Raster& band) { return std::max(band.height() - (sb.bandlast - sb.bandfirst + 1), 0); }

bool glrasterband(qd::Raster& band, const BandPlan& plan, int strip)
{
  glbandtile(band, plan, strip, 1);
  const int top = glbandtop(band);
  if (top > 0) {
    const int rows = band.height() - top;
    std::memmove(band.row(0), band.row(top), static_cast<std::size_t>(rows) * band.rowbytes());
  }
  return true;
}

int glpsband(qd::Raster& band, const BandPlan& plan)
{
  glbandtile(band, plan, 0, 1);
  return glbandtop(band);
}

double printedgewidth(double w, double dpi)
{
  if (!std::isfinite(w) || w < 0) w = 0;
  if (!std::isfinite(dpi) || dpi <= 0) dpi = kScreenDpi;
  return std::min(std::max(w * kScreenDpi, 1.0) * dpi / kScreenDpi, kWidestLine);
}

bool printbandsgl(double width, double height, double x, double y)
{
  Restore edges(tilelinewidth);
  tilelinewidth = printedgewidth(cb.linewout, sb.devresx);
  sb.rastbits = kPrintDepth;
  sb.curmono = sb.prcolor ? 0 : 1;
  const int left = static_cast<int>(std::lround(x));
  const int top = static_cast<int>(std::lround(y));
  return printinbands(width, height, kPrintDepth, true, left, top,
                      [](qd::Raster& band, const BandPlan& plan, int strip) {
                        // The picture centred in the planned frame; a failed context leaves the band as it
                        // was, and the print goes on.
                        sb.xcen = 0.5 * plan.W;
                        sb.ycen = 0.5 * plan.H;
                        glbandtile(band, plan, strip, sb.prbackgr);
                        return glbandtop(band);
                      });
}

}  // namespace vx
