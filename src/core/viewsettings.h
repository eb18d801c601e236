// The stereo angle and the perspective distance, which many places change: the right
// bar's fields and its stepping keys, the Stereopair Angle, Anaglyph, Perspective and
// Preferences dialogs, the scaling of all lengths and the drawing's own correction.
// Each is stored through one setter here, with the range of the place that changes it
// (the settings readers fill the record from their files directly).
#pragma once

#include <limits>

namespace vx {

// The values a place takes for a setting: lo .. hi, both ends included. A value
// outside is refused; refusal is the text the place shows then (in a box titled as
// every refusal, kRefusalTitle), nullptr for a place that says nothing.
struct SettingRange {
  double lo = -std::numeric_limits<double>::infinity();
  double hi = std::numeric_limits<double>::infinity();
  const char* refusal = nullptr;

  // True for a value the range takes. A range without ends takes every value, also
  // one that is no number (a value carried over from a file or a product of one).
  bool holds(double value) const;
};

// What a place takes that sets no bounds of its own.
inline constexpr SettingRange kAnyValue{};

// The stereo-pair angle of Preferences takes the range of "Stereopair Angle"
// (kStpairsAngle), -90 .. 90 degrees; so does the one its records keep (stangpref).
inline constexpr SettingRange kPreferAngle{-90.0, 90.0};

// Stores value as the stereo angle stangle (degrees) when range holds it; true when
// stored. Nothing is shown: the caller shows the range's refusal.
bool setstereoangle(double value, const SettingRange& range);
// The same for the perspective distance perspdist.
bool setperspdist(double value, const SettingRange& range);

}  // namespace vx
