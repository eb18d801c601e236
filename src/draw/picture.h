// One picture of the calculated crystal in its current orientation, on whatever
// device the driver has set up: fills and shading, edges by visibility class, face
// labels, appended section edges, crystal axes and their labels.
#pragma once

namespace vx {

// Draws one picture. Returns early when a plotter line sets sb.iabort; backedges,
// dashratio and the dash lengths are as before on every return.
void drawxtl();

// Draws the edges first..last whose visibility class (edgevis: 0 visible, 1 hidden)
// equals cls, in the current style; selection 0 every edge, 1 edges between two real
// faces, 2 edges with exactly one bounding (imaginary) face. Class 2 is never drawn.
void drawedges(int first, int last, int cls, int selection);

// The style of the following lines: on the pen plotter the pen (when pens are
// changed), else the colour (in the anaglyph the colour of the picture being drawn)
// and the pattern.
void linestyle(int colour, int pattern, int pen);

}  // namespace vx
