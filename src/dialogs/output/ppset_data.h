// The window-free half of "Pen Plotter Settings": the plotter choice from the current
// settings, what the dialog shows and stores, and "Get Data...", which reads the
// chosen plotter's entry of PPLOT (pplot_data.h) into the settings at once.
#pragma once

#include <string>

namespace vx {

// Plotter choices (sb.plkind and the "Current plotter" radio box).
enum PlotterKind : int { kPlotHpgl = 0, kPlotApple = 1, kPlotComrex = 2, kPlotOther = 3, kPlotNone = 4 };

// What the dialog shows; copied back only on OK.
struct PpsetFields {
  double border = 0;  // blank border, inches
  std::string name;   // plotter name (stored only for an other plotter)
  int pen = 0;        // pen number in single-pen mode
  int speed = 0;      // speed number
  int choice = 0;     // PlotterKind
  int penmode = 0;    // 0 single pen, 1 change manually, 2 change automatically
};

// The plotter the settings describe: no plotter when pltype is 0, a built-in one by
// its exact name ("HP7475A" or "HPGL", "APPLE410", "COMREX"), else an other plotter.
int plotterkind();

// Sets sb.plkind from plotterkind() and returns the fields from the settings. A stored
// pen-change mode outside 0..2 shows as single pen.
PpsetFields ppset_copyin();

// "Get Data...": reads the entry of the chosen plotter unless it is already the
// current one (sb.plkind). The choice becomes current before the file is opened; "No
// plotter" only sets pltype 0. "Error opening PPLOT" when the file of the start-up
// directory does not open, "Error reading PPLOT" for an other plotter or an entry that
// cannot be read (both titled "Error").
void readplotterdata(int choice);

// The least blank border (inches) the field takes; it has no upper limit.
inline constexpr double kBorderMin = 0;

// What keeps OK from storing, or empty: an other plotter's name longer than the 20
// characters the setting holds. (The border's field refuses a border below
// kBorderMin.)
std::string ppset_refusal(const PpsetFields& f);

// OK: the border, pen, speed and pen-change mode; no plotter: pltype 0 and the name
// "None"; an other plotter: its name. A built-in plotter's data come only through
// "Get Data...". sb.plkind is not stored.
void ppset_ok(const PpsetFields& f);

}  // namespace vx
