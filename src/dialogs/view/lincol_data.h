// The window-free half of "Line Colors": the colours of the eight kinds of lines of
// the two-dimensional drawing, split into their components for the dialog's rows.
#pragma once

#include "core/display_fields.h"
#include "dialogs/base/rgb_data.h"

namespace vx {

inline constexpr int kLineKinds = 8;

// A row of the dialog: its label and the colour setting it edits.
struct LineKind {
  const char* label;
  const char* what;  // the line kind as the colour picker names it
  int DisplayFields::*colour;
};

// The rows top to bottom: back and front edges, striations, axes, stereonet outline,
// lower and upper hemisphere symbols, imaginary edges.
extern const LineKind kLineKindRows[kLineKinds];

struct LincolFields {
  bool replot = true;
  Rgb colours[kLineKinds];  // each row's
};

// Copy in: each colour as it stands, in its row's three components; Replot ticked.
LincolFields lincol_copyin();

// OK: every row's components packed into its setting (each component 0..255).
void lincol_ok(const LincolFields& f);

}  // namespace vx
