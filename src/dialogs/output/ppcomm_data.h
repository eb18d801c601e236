// The window-free half of "Pen Plotter Commands": the eight HPGL command words, the
// pen type, the plotter's limits and its units per length unit, as the dialog shows
// and stores them.
#pragma once

#include <span>
#include <string>

namespace vx {

// One command word: its field (id, name), label and the most characters it holds.
struct PpcommWord {
  int id;
  const char* name;   // the field's initial text
  const char* label;  // "Move - pen up (6):"
  const char* what;   // "Move - pen up", for the refusal
  int width;
};

// The eight rows in the order of the dialog: pen up, pen down, raise pen, pen speed,
// change pen, start plot, end plot, terminator.
std::span<const PpcommWord> ppcommwords();

// What the dialog shows; copied back only on OK.
struct PpcommFields {
  std::string words[8];  // in the order of ppcommwords()
  double maxx = 0, maxy = 0;  // the plotter's whole range, twice plmax
  double finx = 0, finy = 0;  // pen position at the end of a plot
  int type = 0;               // 0 single pen, 1 multiple pens
  double units = 0;           // plotter units per inch, or per centimetre in metric mode
};

PpcommFields ppcomm_copyin();

// "Units/in." or "Units/cm.", by the preferences' length unit.
std::string ppcomm_unitlabel();

// What keeps OK from storing, or empty: the first word longer than its setting holds.
std::string ppcomm_refusal(const PpcommFields& f);

// OK: the words, plmax = half the range, plfinish, pltype = type + 1, plunits =
// units x unitfac. Does nothing when ppcomm_refusal refuses.
void ppcomm_ok(const PpcommFields& f);

}  // namespace vx
