// The window-free half of "Pen Plotter (Vector) File": the frame as shown in the
// dialog's unit, what OK stores, and the rectangle the plotter writer is started with.
#pragma once

#include <string>

#include "dialogs/base/validators_data.h"

namespace vx {

// What the dialog shows; copied back only on OK.
struct PenplotFields {
  // The frame in the shown unit: size across, size down, offset across, offset down.
  double frame[4] = {0, 0, 0, 0};
  int unit = 2;     // unit the frame is shown in (output/frameunits.h); Dots are plotter units
  int dest = 1;     // 0 Plotter, 1 File (never shown)
  int orient = 1;   // 0 Portrait, 1 Landscape
  int outype = 1;   // 0 Full page, 1 Frame
};

// The plotter writer's rectangle, in plotter units: the x offset goes with the extent
// across the plotter's x axis, the y offset with the extent along its y axis.
struct PlotRect {
  double x = 0, y = 0;  // offsets
  double d = 0, a = 0;  // extents: d along y, a along x
};

// From the settings: the frame of plframe in sb.units (a unit other than 1..3 shows as
// Inches); choices outside 0..1 show as their first choice.
PenplotFields penplot_copyin();

// A change of the units radio box: every frame value, sizes and offsets alike, into
// unit `to`, which becomes the shown unit.
void penplot_units(PenplotFields& f, int to);

// The frame of f in plotter units (size across, size down, offset across, offset down).
void penplot_dots(const PenplotFields& f, double* dots);

// The rectangle OK passes to the writer. Full page: the plotter's whole extents
// 2 plmax y and 2 plmax x, whatever the frame. A frame: Landscape offset down, offset
// across, size across, size down; Portrait offset across, offset down, size down,
// size across.
PlotRect penplot_rect(const PenplotFields& f);

// What keeps OK from storing, or an empty text: what keeps the plotter writer from
// writing the rectangle (plotrefusal, output/hpgl.h): no plotter chosen, plotter units
// per inch under 1, a rectangle under one plotter unit either way, or a blank border
// that is negative or leaves no room in it.
std::string penplot_refusal(const PenplotFields& f);

// OK: stores the frame in inches, pldest, plorient, ploutype; landscape = plorient,
// outmode 3 (pen plotter); then starts writers().plot with the rectangle. sb.units is
// left as it was. An empty refusal; a refused frame (penplot_refusal) stores and
// writes nothing, and the refusal is returned for the caller to show (ShowRefusal).
Refusal penplot_ok(const PenplotFields& f);

}  // namespace vx
