// Pen-plotter (HPGL) files of the drawing.
#pragma once

namespace vx {

// The whole pen-plotter file: offsets across and down, extents down and across
// (plotter units).
void writeplot(double xo, double yo, double d, double a);

}  // namespace vx
