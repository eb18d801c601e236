/*
 * Moves the PostScript output settings into the dialog's fields and back, and runs the writer.
 * postsc_copyin fills a PostscFields, postsc_convert changes its unit while the dialog is open,
 * and postsc_ok checks, stores and writes. The check and the writer both take their rectangle from
 * postsc_rect, so the size tested is the size written.
 */
#include "dialogs/output/postsc_data.h"

#include "core/modes.h"
#include "core/restore.h"
#include "core/state_block.h"
#include "output/frameunits.h"
#include "output/writers.h"

namespace vx {

namespace {

void fixpsres()
{
  if (sb.psres < 50) sb.psres = 300;
}

// The frame in PostScript dots from the values shown.
void framedots(const PostscFields& f, double dots[4])
{
  for (int i = 0; i < 4; i++) dots[i] = frametoinches(f.frame[i], f.unit, sb.psres) * sb.psres;
}

}  // namespace

PostscFields postsc_copyin()
{
  // The frame conversion below takes psres, so it is repaired first.
  fixpsres();
  if (sb.psdest == 2) sb.psdest = 0;
  PostscFields f;
  f.unit = shownunit();
  for (int i = 0; i < 4; i++) f.frame[i] = inchestoframe(sb.psframe[i], f.unit, sb.psres);
  f.color = sb.psmono == 0;
  f.preview = sb.pspreview != 0;
  f.background = sb.psbackgr != 0;
  f.maxmem = sb.maxmem;
  f.outype = sb.psoutype;
  f.dest = sb.psdest;
  f.orient = sb.pslandscape == 1 ? 0 : 1;
  return f;
}

void postsc_convert(PostscFields& f, int newunit)
{
  fixpsres();
  // f.unit still names the unit the values are in, so it may change only after this call.
  convertframe(f.frame, 4, f.unit, newunit, sb.psres);
  f.unit = newunit;
  f.maxmem = sb.maxmem;
}

void postsc_rect(const PostscFields& f, double rect[4])
{
  if (f.outype == 0) {
    rect[0] = rect[1] = 0;
    // A margin counts on both sides: paper 8.5 inches wide with margins of 0.5 at 300 dots per
    // inch gives 7.5 * 300 = 2250 dots.
    rect[2] = (sb.pspaper[0] - 2 * sb.pspaper[2]) * sb.psres;
    rect[3] = (sb.pspaper[1] - 2 * sb.pspaper[3]) * sb.psres;
    return;
  }
  double dots[4];
  framedots(f, dots);
  if (f.orient == 0) {
    rect[0] = dots[2];
    rect[1] = dots[3];
    rect[2] = dots[0];
    rect[3] = dots[1];
  } else {
    // Both pairs swap across and down: a frame of 1200 by 900 dots reaches the writer as 900 by
    // 1200.
    rect[0] = dots[3];
    rect[1] = dots[2];
    rect[2] = dots[1];
    rect[3] = dots[0];
  }
}

std::string postsc_refusal(const PostscFields& f)
{
  double rect[4];
  postsc_rect(f, rect);
  if (const char* why = framerefusal(rect[2], rect[3], sb.psres)) return why;
  return {};
}

Refusal postsc_ok(const PostscFields& f, bool bitmap)
{
  // Nothing in sb is touched before this return, so a refusal leaves the settings as they were.
  if (Refusal why = postsc_refusal(f)) return why;
  double dots[4];
  framedots(f, dots);
  // Going through dots gives inches whatever unit was shown: 600 dots at 300 per inch are stored
  // as 2.
  for (int i = 0; i < 4; i++) sb.psframe[i] = dots[i] / sb.psres;
  sb.units = f.unit;
  sb.psmono = f.color ? 0 : 1;
  sb.pspreview = f.preview ? 1 : 0;
  sb.maxmem = f.maxmem;
  sb.psoutype = f.outype;
  sb.pslandscape = f.orient == 0 ? 1 : 0;
  sb.psdest = f.dest;
  sb.psbackgr = f.background ? 1 : 0;

  double rect[4];
  postsc_rect(f, rect);

  sb.devcode = kDevPostScript;
  sb.outmode = kOutEps;
  sb.landscape = sb.pslandscape;
  sb.curmono = sb.psmono;
  if (sb.pspreview && sb.psdest) sb.pskind = 1;

  // Must come before the three assignments below, to hold the old values; they go back when the
  // function returns, after the writer has used the new ones.
  Restore device(sb.devaspect, sb.devresx, sb.devresy);
  sb.devaspect = 1;
  sb.devresx = sb.devresy = sb.psres;
  sb.devdash = sb.psres * sb.dashlength;
  auto& write = bitmap ? writers().epsimage : writers().eps;
  if (write) write(rect[0], rect[1], rect[2], rect[3]);
  return {};
}

}  // namespace vx
