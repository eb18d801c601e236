/*
 * Loads the PICT settings from sb into PictFields and, on OK, stores them and picks the picture
 * writer. pict_ok refuses first, then stores, then sets the view centre and resolution from the
 * frame in pixels, all before a writer is called. The OpenGL draw modes have only the bitmap
 * writer.
 */
#include "dialogs/output/pict_data.h"

#include "core/modes.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "output/pict.h"
#include "output/writers.h"

namespace vx {

PictFields pict_copyin()
{
  PictFields f;
  f.frame = frame_copyin(sb.pictsize[0], sb.pictsize[1], sb.pictres);
  f.dest = sb.pictdest;
  // sb.pictmono is the inverse of color; pict_ok inverts it again when storing.
  f.color = sb.pictmono ? 0 : 1;
  f.background = sb.pictbackgr != 0;
  f.type = sb.picttype;
  f.maxmem = sb.maxmem;
  f.patterns = sb.patoff != 0 ? 1 : 0;
  f.depth = sb.pictdepth;
  return f;
}

std::string pict_title() { return "PICT File/Clipboard"; }

void pict_convert(PictFields& f, int newunit) { frame_convert(f.frame, sb.pictres, newunit); }

std::string pict_refusal(const PictFields& f) { return frame_refusal(f.frame, sb.pictres); }

int pict_bits(const PictFields& f, bool opengl)
{
  if (f.color == 0 && !opengl) return 1;
  // B/w reaches this line in OpenGL mode: color 0 with depth 0 then gives 16, not 1.
  return f.depth == 1 ? 32 : 16;
}

Refusal pict_ok(const PictFields& f)
{
  if (Refusal why = pict_refusal(f)) return why;
  saveview(0);
  sb.pictdest = f.dest;
  sb.pictmono = f.color ? 0 : 1;
  sb.units = f.frame.unit;
  sb.pictbackgr = f.background ? 1 : 0;
  sb.picttype = f.type;
  // pict_copyin reads any nonzero value back as 1, so 32 returns as the Coarse choice.
  sb.patoff = f.patterns ? 32 : 0;
  double w, h;
  frame_pixels(f.frame, sb.pictres, w, h, sb.pictres);
  // The size is stored divided by the resolution: w 1200 at sb.pictres 300 gives 4, while the
  // centre below stays in pixels, at 600.
  sb.pictsize[0] = w / sb.pictres;
  sb.pictsize[1] = h / sb.pictres;
  sb.maxmem = f.maxmem;
  sb.curmono = sb.pictmono;
  sb.xcen = w / 2;
  sb.ycen = h / 2;
  sb.pictdepth = f.depth;
  const bool opengl = IsOpenGLMode();
  const int bits = pict_bits(f, opengl);
  // The writers draw into their own bitmap or picture: no window of the dialog is needed.
  sb.scrres = sb.pictres;
  if (opengl) {
    // Only informs the user; the bitmap is written below whatever the type.
    if (sb.picttype == 0) ui::message("", "Only bitmap PICTS can be written in 3D mode");
    // The test of devresx prevents a division by zero. With devscl 2, pictres 300 and devresx 100
    // the scale becomes 6.
    if (sb.scalemode == 2 && sb.devresx > 0) sb.scrscale = sb.devscl * sb.pictres / sb.devresx;
    if (writers().bitmappict) writers().bitmappict(sb.pictdest, static_cast<float>(w), static_cast<float>(h), bits);
    return {};
  }
  if (sb.picttype == 1) {
    if (writers().bitmappict) writers().bitmappict(sb.pictdest, static_cast<float>(w), static_cast<float>(h), bits);
  } else if (writers().vectorpict) {
    writers().vectorpict(sb.pictdest, w, h);
  }
  saveview(1);
  return {};
}

}  // namespace vx
