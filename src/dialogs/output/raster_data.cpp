/*
 * Holds the raster settings' way into the dialog and back, and the run of the writer. raster_ok
 * works in a fixed order: refuse bad fields, store the settings, check the OpenGL width, set up
 * the output device state, then write. A refusal at the width check therefore leaves the new
 * settings stored but the device state untouched.
 */
#include "dialogs/output/raster_data.h"

#include <cmath>
#include <cstdio>

#include "core/modes.h"
#include "core/restore.h"
#include "core/state_block.h"
#include "output/writers.h"

namespace vx {

RasterFields raster_copyin(int scrdepth)
{
  sb.scrdepth = scrdepth < 15 ? scrdepth : 32;
  RasterFields f;
  switch (sb.rastbits) {
    case 1: f.pixsize = 0; break;
    case 8: f.pixsize = 1; break;
    case 16: f.pixsize = 2; break;
    // Any other stored depth shows as 24-bit.
    default: f.pixsize = 3;
  }
  f.patterns = sb.patoff != 0 ? 1 : 0;
  f.frame = frame_copyin(sb.rastsize[0], sb.rastsize[1], sb.rastres);
  f.maxmem = sb.maxmem;
  f.compress = sb.rastcomp != 0;
  return f;
}

std::string raster_title() { return "PNG Raster (Bitmap) File"; }

std::string raster_reslabel()
{
  const int metric = sb.metric ? 1 : 0;
  // The stored value is per inch: 72 shows as 28 per centimetre if cmperin is 2.54.
  const double res = metric ? sb.scrres / sb.cmperin : sb.scrres;
  char text[96];
  std::snprintf(text, sizeof text, "Current screen resolution (dots per %s): %ld", sb.unitname[metric].c_str(),
                std::lround(res));
  return text;
}

bool raster_choiceshown(int index)
{
  if (index == 2) return false;
  if (index == 1) return sb.scrdepth == 8;
  return true;
}

void raster_convert(RasterFields& f, int newunit) { frame_convert(f.frame, sb.rastres, newunit); }

std::string raster_refusal(const RasterFields& f) { return frame_refusal(f.frame, sb.rastres); }

Refusal raster_ok(const RasterFields& f)
{
  if (Refusal why = raster_refusal(f)) return why;
  sb.rastcomp = f.compress ? 1 : 0;
  sb.maxmem = f.maxmem;
  sb.rastfmt = kRastFmtFile;
  // An index outside 0..3 falls back to 24 bits instead of reading past the table.
  sb.rastbits = kRasterBits[f.pixsize >= 0 && f.pixsize < 4 ? f.pixsize : 3];
  sb.units = f.frame.unit;
  sb.patoff = f.patterns ? 32 : 0;
  double w, h;
  // The divisions below use sb.rastres as it stands after this call, so the size is kept in
  // inches: 1500 pixels at 300 dots store 5.
  frame_pixels(f.frame, sb.rastres, w, h, sb.rastres);
  sb.rastsize[0] = w / sb.rastres;
  sb.rastsize[1] = h / sb.rastres;

  const long wide = std::lround(w);
  if (IsOpenGLMode() && wide > sb.glmaxwh[0]) {
    char text[200];
    std::snprintf(text, sizeof text,
                  "Width of %ld pixels is greater than the Mac OpenGL limit of %d pixels - please choose a smaller "
                  "frame size",
                  wide, sb.glmaxwh[0]);
    return Refusal(text);
  }

  sb.landscape = 1;
  sb.pskind = 0;
  sb.pspvcolor = 0;
  sb.devdash = sb.rastres * sb.dashlength;
  // Must be set up before the next line overwrites both resolutions; it lives until the function
  // returns, so it spans the writer call.
  Restore device(sb.scrres, sb.devresx);
  sb.scrres = sb.devresx = sb.rastres;
  sb.scrdash = sb.rastres * sb.dashlength;
  sb.curmono = sb.rastbits == 1 ? 1 : 0;
  sb.outbusy = 1;
  // With no writer installed nothing is drawn, yet the refusal is still empty and the dialog
  // reports success.
  if (writers().raster) writers().raster(w, h, sb.rastbits);
  sb.outbusy = 0;
  return {};
}

}  // namespace vx
