/*
 * Turns the plotter settings into editable fields and back, and starts the plotter writer. The
 * frame is stored in inches in sb.plframe, shown in f.unit and drawn in plotter units, with
 * sb.plunits of them to the inch. penplot_ok checks the rectangle, then stores, then writes, so a
 * refusal leaves the settings untouched.
 */
#include "dialogs/output/penplot_data.h"

#include "core/modes.h"
#include "core/state_block.h"
#include "output/frameunits.h"
#include "output/hpgl.h"
#include "output/writers.h"

namespace vx {

namespace {

int choice01(int v) { return v == 0 || v == 1 ? v : 0; }

}  // namespace

PenplotFields penplot_copyin()
{
  PenplotFields f;
  f.unit = sb.units >= kUnitDots && sb.units <= kUnitCm ? sb.units : kUnitInches;
  for (int i = 0; i < 4; i++) f.frame[i] = inchestoframe(sb.plframe[i], f.unit, sb.plunits);
  f.dest = choice01(sb.pldest);
  f.orient = choice01(sb.plorient);
  f.outype = choice01(sb.ploutype);
  return f;
}

void penplot_units(PenplotFields& f, int to)
{
  // Converts from the old f.unit, so the new unit may be set only afterwards.
  convertframe(f.frame, 4, f.unit, to, sb.plunits);
  f.unit = to;
}

void penplot_dots(const PenplotFields& f, double* dots)
{
  for (int i = 0; i < 4; i++) {
    switch (f.unit) {
      case kUnitDots: dots[i] = f.frame[i]; break;
      // With sb.cmperin 2.54 and sb.plunits 1000, 5.08 cm is 2 inches, or 2000 plotter units.
      case kUnitCm: dots[i] = f.frame[i] / sb.cmperin * sb.plunits; break;
      default: dots[i] = f.frame[i] * sb.plunits;
    }
  }
}

PlotRect penplot_rect(const PenplotFields& f)
{
  if (f.outype == 0) return {0, 0, 2 * sb.plmax[1], 2 * sb.plmax[0]};
  double dots[4];
  penplot_dots(f, dots);
  // Sizes 4000 by 3000 with offsets 1000 and 2000 give x 2000, y 1000, d 4000, a 3000 here, but x
  // 1000, y 2000, d 3000, a 4000 in Portrait.
  if (f.orient == 1) return {dots[3], dots[2], dots[0], dots[1]};
  return {dots[2], dots[3], dots[1], dots[0]};
}

std::string penplot_refusal(const PenplotFields& f)
{
  const PlotRect r = penplot_rect(f);
  if (const char* why = plotrefusal(r.d, r.a)) return why;
  return {};
}

Refusal penplot_ok(const PenplotFields& f)
{
  if (Refusal why = penplot_refusal(f)) return why;
  double dots[4];
  penplot_dots(f, dots);
  for (int i = 0; i < 4; i++) sb.plframe[i] = dots[i] / sb.plunits;
  sb.pldest = f.dest;
  sb.plorient = f.orient;
  sb.ploutype = f.outype;
  sb.landscape = sb.plorient;
  sb.outmode = kOutPlotter;
  const PlotRect r = penplot_rect(f);
  writers().plot(r.x, r.y, r.d, r.a);
  return {};
}

}  // namespace vx
