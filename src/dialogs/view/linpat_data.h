// The window-free half of "Line Patterns and Pen Numbers": the black-and-white
// pattern (0 white .. 15 black) and the plotter pen of the eight kinds of line of the
// graphics window.
#pragma once

namespace vx {

inline constexpr int kLinPatRows = 8;

// The line kinds, in the dialog's row order.
enum LinPatRow : int {
  kLinPatBack,     // back (hidden) crystal edges
  kLinPatFront,    // front (visible) crystal edges
  kLinPatStri,     // striations
  kLinPatAxes,     // crystal axes
  kLinPatNet,      // stereonet outline
  kLinPatUpper,    // stereonet pole symbols, upper hemisphere
  kLinPatLower,    // stereonet pole symbols, lower hemisphere
  kLinPatImag,     // imaginary edges
};

struct LinpatFields {
  bool replot = true;
  int pattern[kLinPatRows] = {};  // choice index 0..15
  int pen[kLinPatRows] = {};      // any whole number
};

// The pattern and pen settings of a row.
int& linpatsetting(int row);
int& linpensetting(int row);

// Copy in. A pattern outside 0..15 (a data file may carry one) opens on the nearest
// entry of the choice, 0 or 15, and OK stores that.
LinpatFields linpat_copyin();

// OK: the sixteen settings, as the dialog holds them.
void linpat_ok(const LinpatFields& f);

}  // namespace vx
