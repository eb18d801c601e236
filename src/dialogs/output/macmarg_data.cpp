/*
 * Converts the margins between the inches of sb.margins and the whole millimetres of the dialog,
 * each side going to its own slot through the enum.
 */
#include "dialogs/output/macmarg_data.h"

#include <cmath>

#include "core/state_block.h"

namespace vx {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kMaxMm = 65535;  // range of an integer field without range check

// The order of sb.margins.
enum { kRight = 0, kLeft = 1, kTop = 2, kBottom = 3 };

}  // namespace

int inchestomm(double inches)
{
  double mm = inches * kMmPerInch;
  // Has to come before the comparisons, which are all false for NaN and would let it reach the
  // cast.
  if (std::isnan(mm)) return 0;
  // The cast drops the fraction, so the half is added away from zero: 0.5 inch is 12.7, then 13.2,
  // and gives 13.
  mm = mm >= 0 ? mm + 0.5 : mm - 0.5;
  if (mm > kMaxMm) mm = kMaxMm;
  if (mm < -kMaxMm) mm = -kMaxMm;
  return static_cast<int>(mm);
}

MacmargFields macmarg_copyin()
{
  MacmargFields f;
  f.left = inchestomm(sb.margins[kLeft]);
  f.right = inchestomm(sb.margins[kRight]);
  f.top = inchestomm(sb.margins[kTop]);
  f.bottom = inchestomm(sb.margins[kBottom]);
  return f;
}

void macmarg_ok(const MacmargFields& f)
{
  // Whole millimetres are what is stored: a margin of 1 inch shows as 25, and OK writes 25 / 25.4,
  // about 0.984 inch.
  sb.margins[kLeft] = f.left / kMmPerInch;
  sb.margins[kRight] = f.right / kMmPerInch;
  sb.margins[kTop] = f.top / kMmPerInch;
  sb.margins[kBottom] = f.bottom / kMmPerInch;
}

}  // namespace vx
