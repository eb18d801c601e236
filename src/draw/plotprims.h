// The pen-plotter line primitives the drawing calls on devcode 3. For now they draw
// nothing: the pen-plotter writer supplies the real ones (clipping, dashes, pens,
// chords) and replaces plotprims.cpp.
#pragma once

namespace vx {

// Line in drawing coordinates (model units), dashed like scrline.
void hpglline(double x1, double y1, double x2, double y2, int dashed);
// Line in plotter units from the picture centre (stereogram).
void hpglpline(double x1, double y1, double x2, double y2);
// Circle of chords, plotter units from the picture centre.
void hpglcircle(double cx, double cy, double r);
// Selects pen n (command or prompt).
void hpglpen(int n);
// Records pen n for the following scratch records of a section.
void hpgladdpen(int n);

}  // namespace vx
