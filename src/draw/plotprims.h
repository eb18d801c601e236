// The pen-plotter primitives the drawing calls on devcode 3. They write the lines of
// the plot file the pen-plotter writer has open (output/hpgl.h, which declares the rest
// of the writer); with no plot open they write nothing.
#pragma once

namespace vx {

// Line in drawing coordinates (model units): mapped with sb.origin and sb.plscale,
// clipped to the plot window when cb.plotclip is set, dashed when dashed is set and
// cb.backedges is 1 (period cb.dashplt, drawn fraction sb.dashratio; a period that is
// not positive draws the line solid).
void hpglline(double x1, double y1, double x2, double y2, int dashed);
// Line in plotter units from the picture centre, not clipped (stereogram).
void hpglpline(double x1, double y1, double x2, double y2);
// Circle of chords, plotter units from the picture centre; chord angle cb.circstep
// (8 degrees when it is not positive); the last chord ends on the start point.
void hpglcircle(double cx, double cy, double r);
// A face label at (x, y) (drawing coordinates) drawn in pen strokes, centred there at
// the label font's size; text2, when given, is the line above it (the bars over
// negative indices).
void hpgllabel(double x, double y, const char* text, const char* text2);
// Selects pen n: a pen command with automatic change (or the single pen of a
// multiple-pen plotter), otherwise the prompt "Please insert new pen, number n".
// Nothing when n is already in the plotter.
void hpglpen(int n);
// Records pen n for the following scratch records of a section.
void hpgladdpen(int n);

// --- the scratch file of the section lines, replayed pen by pen ---------------------
// Opens the scratch file of one section (a fresh file in the temporary folder) and
// starts the pen list; "Error opening scratch file" when it cannot be made.
void scratchopen();
// Records one section line (drawing coordinates) with the pen of sb.plrecpen;
// "Error writing scratch file" closes the file and sets sb.iabort.
void scratchline(double x1, double y1, double x2, double y2);
// Draws the recorded lines pen by pen in the order the pens were first used, then
// closes and removes the scratch file. An unreadable record shows "Error reading
// scratch file" and sets sb.iabort.
void scratchplay();

}  // namespace vx
