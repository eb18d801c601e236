// Pen-plotter (HPGL) files of the drawing: the writer, its command lines, the clip to
// the plot window, pens, and the scratch file that replays section lines pen by pen.
//
// Every line of a plot file begins with a blank, keeps its fields apart with one blank
// and ends with CR LF; coordinates are integer plotter units. The command words come
// from the plotter settings (sb.hpstart, sb.hpup, ...). The drawing primitives the
// picture code calls on devcode 3 (hpglline, hpglpline, hpglcircle, hpglpen,
// hpgladdpen) and the scratch file of the section lines are declared in
// draw/plotprims.h.
#pragma once

#include <string>

#include "draw/plotprims.h"

namespace vx {

// The whole pen-plotter file: offsets across and down, extents down and across
// (plotter units). The blank border sb.plborder (inches) is left clear on every side of
// that rectangle and the picture is fitted to the rest. Asks for the file
// ("Write a Pen Plotter file"); cancelling ends silently. No plotter (sb.pltype 0), the
// destination Plotter (sb.pldest 0), which has no file to write to, a negative border
// or one that leaves less than a plotter unit either way: it says so and writes
// nothing. A file that cannot be made shows "File open failed"; a failed
// write shows "WriteFile error" once, stops the plot and keeps the old file.
// Sets devcode 3 and leaves it set. The dialog asks plotrefusal before it stores.
void writeplot(double xo, double yo, double d, double a);

// What keeps writeplot from writing a rectangle of extents d down and a across
// (plotter units), in the words writeplot shows: no plotter (sb.pltype 0), a rectangle
// under one plotter unit either way or plotter units per inch under 1 (framerefusal),
// a negative blank border, or one that leaves less than a plotter unit either way;
// null when nothing keeps it.
const char* plotrefusal(double d, double a);

// --- the plot file ------------------------------------------------------------------
// Opens the plot file the command lines go to (a temporary file beside path, renamed
// over it by plotclose). False, with no message, when it cannot be made.
bool plotopen(const std::string& path);
// Completes the plot file: true when every line was written. A failure shows
// "WriteFile error" (unless a failed line has shown it already) and leaves the old
// file, or none.
bool plotclose();
// Whether a line of the open plot has failed.
bool plotfailed();

// Writes sb.pslinebuf to the plot: 1 on success. The first failure shows "WriteFile
// error" and every failure sets sb.iabort; after it nothing more is written. 0 too
// when no plot is open.
int hpglwrite();
// Pen-up move to (x1, y1) and, when that was written, pen-down move to (x2, y2).
void hpglseg(int x1, int y1, int x2, int y2);
// Start command and pen speed.
void hpglstart();
// Pen-up move to the finish position (sb.plfinish, truncated) and the end command.
void hpglfinish();

// Plotter point of a point given in plotter units from the picture centre:
// portrait plorgx + x, plorgy + y; landscape plorgx - y, plorgy + x; rounded half
// away from zero. False for a point that is not finite.
bool plotxy(double x, double y, int& X, int& Y);

// Clip of the segment (x1, y1)-(x2, y2) to the plot window cb.plwinx (maximum,
// minimum across) by cb.plwiny (maximum, minimum down), plotter units from the
// centre. An end outside the window moves to the edge where the segment enters or
// leaves; a segment that misses the window is outside.
struct PlotClip {
  bool outside = false;  // nothing of the segment lies in the window
  bool moved = false;    // end 1 was moved onto an edge
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
PlotClip hpglclip(double x1, double y1, double x2, double y2);

}  // namespace vx
