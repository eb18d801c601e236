#include "dialogs/view/curorient_data.h"

#include <cmath>
#include <cstdio>

#include "core/crystal_block.h"

namespace vx {

namespace {

// Below this a component prints as 0.000 at three decimals.
constexpr double kShownZero = 5e-4;

// Component c (1 x, 3 z) of the three reciprocal (recip) or direct axes of crystal 1.
std::string componentline(bool recip, int c)
{
  double t[3];
  for (int i = 1; i <= 3; i++) t[i - 1] = recip ? cb.axisinv(i, c, 1) : cb.axismat(i, c, 1);
  return orientline(t);
}

}  // namespace

std::string orientline(const double t[3])
{
  // Axes not set up yet (all zero) show zeros rather than NaN.
  const double len = std::sqrt(t[0] * t[0] + t[1] * t[1] + t[2] * t[2]);
  const double s = len > 0 ? 1 / len : 0;
  double v[3];
  for (int k = 0; k < 3; k++) {
    v[k] = t[k] * s;
    // Rounding noise of the axes (a cosine of 90 degrees is 6e-17) shows as 0.000,
    // not -0.000.
    if (std::abs(v[k]) < kShownZero) v[k] = 0;
  }
  char text[64];
  std::snprintf(text, sizeof text, "%6.3f   %6.3f   %6.3f", v[0], v[1], v[2]);
  return text;
}

std::array<std::string, 4> curorient_lines()
{
  return {componentline(true, 1), componentline(false, 1), componentline(true, 3), componentline(false, 3)};
}

}  // namespace vx
