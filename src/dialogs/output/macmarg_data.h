// The window-free half of "Print Page Margins": the four margins of text printing in
// whole millimetres, kept in inches in sb.margins (right, left, top, bottom).
#pragma once

namespace vx {

// What the dialog shows, in millimetres; copied back only on OK.
struct MacmargFields {
  int left = 0, right = 0, top = 0, bottom = 0;
};

// Inches to whole millimetres, rounded half away from zero; values beyond the fields'
// range (-65535..65535 mm) and a value that is no number are held at the range's
// edge (0 for no number).
int inchestomm(double inches);

MacmargFields macmarg_copyin();

// OK: each margin divided by 25.4 into its element of sb.margins.
void macmarg_ok(const MacmargFields& f);

}  // namespace vx
