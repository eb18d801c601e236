/*
 * Moves the times of crystals 2 to 16 between the crystal block and the dialog's copy, then calls
 * zonesetup once the new times are in place.
 */
#include "dialogs/zones/epitimes_data.h"

#include <cmath>

#include "core/crystal_block.h"
#include "core/guests.h"

namespace vx {

namespace {

// NaN and both infinities become 0.0.
double finite(double v) { return std::isfinite(v) ? v : 0.0; }

}  // namespace

EpiTimes epitimes_copyin()
{
  EpiTimes t;
  for (int n = kEpiFirst; n <= kEpiLast; n++) {
    t.start[n] = finite(cb.epitstart(n));
    t.end[n] = finite(cb.epitend(n));
  }
  return t;
}

bool epitimes_shown(int n) { return n >= kEpiFirst && n <= kEpiLast && n <= cb.nxtl; }

void epitimes_ok(const EpiTimes& t)
{
  for (int n = kEpiFirst; n <= kEpiLast; n++) {
    cb.epitstart(n) = t.start[n];
    cb.epitend(n) = t.end[n];
  }
  zonesetup();
}

}  // namespace vx
