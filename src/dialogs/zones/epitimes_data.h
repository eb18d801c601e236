// The window-free half of the start and end times of the epitaxial crystals: the
// times of crystals 2..16 as the dialog edits them, and which rows have fields.
#pragma once

namespace vx {

inline constexpr int kEpiFirst = 2, kEpiLast = 16;  // crystals with a row of fields

struct EpiTimes {
  // Indexed by crystal number; entries below kEpiFirst are unused.
  double start[kEpiLast + 1] = {};
  double end[kEpiLast + 1] = {};
};

// Times of crystals 2..16; a time that is no finite number reads as 0.
EpiTimes epitimes_copyin();
// Crystal n's fields are shown: n is one of the crystals present (n <= nxtl).
bool epitimes_shown(int n);
// OK: crystals 2..16 take their times (also those without visible fields, which keep
// what they were given), the host starts at 0.0 and ends at 1.0; crystals 17..20 keep theirs.
void epitimes_ok(const EpiTimes& t);

}  // namespace vx
