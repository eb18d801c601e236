// The one reader of a number typed into a field of the graphics window's bars (the
// stereo angle and perspective distance of the right bar, its rescale step, the left
// bar's rotation increment, the epitaxy bar's relation), without any window. The
// fields differ only in their rules: what an empty field stands for, whether the
// beginning of a number being typed is passed over in silence, how the refusal quotes
// the text, and the range the number must lie in.
#pragma once

#include <optional>
#include <string>

#include "core/formsbar.h"
#include "dialogs/base/validators_data.h"

namespace vx {

struct BarFieldRule {
  // What a field that is empty or holds blanks only reads as; without it, such a field
  // holds no number.
  std::optional<double> empty;
  // The field is read at each keystroke: the beginning of a number ("-", "+", ".",
  // "-.", "+.", a number with its exponent begun as "1e" or "1e-", blanks around it)
  // is not read, and nothing is said.
  bool whiletyping = false;
  // The refusal quotes the text without the blanks around it; otherwise as typed.
  bool quotetrimmed = false;
  // The number must lie above `above` and at most `atmost`; outside it is refused with
  // outofrange, a format of the two limits ("%g").
  double above = 0.0;
  double atmost = 0.0;
  const char* outofrange = nullptr;
};

// The right bar's stereo angle and perspective distance, read at each keystroke; the
// settings check their ranges (barstereoangle, barperspective).
inline constexpr BarFieldRule kStereoField{.empty = kEmptyStereoAngle, .whiletyping = true};
inline constexpr BarFieldRule kPerspectiveField{.empty = kEmptyPerspective, .whiletyping = true};
// The right bar's rescale step (percent), read when a rescale button is pressed: empty
// is 5; a step of -100 % or less would shrink the drawing to nothing or turn it over.
inline constexpr BarFieldRule kRescaleField{.empty = 5.0,
                                            .above = 0.0,
                                            .atmost = kMaxRescaleStep,
                                            .outofrange = "The rescale step must be above %g and at most %g %%"};
// The left bar's rotation increment (degrees), read when a rotation button is pressed:
// an empty field is no number; one not above 0 is read (the turn takes its default).
inline constexpr BarFieldRule kTurnField{};
// The epitaxy bar's distance, parallel vector and perpendicular, read on Calculate:
// empty is 0.
inline constexpr BarFieldRule kEpitaxyField{.empty = 0.0, .quotetrimmed = true};

// What a bar field holds: the number when read; when not, why (empty when nothing is
// to be said: a number being typed), titled kRefusalTitle, for the bar to show.
struct BarReading {
  bool read = false;
  double value = 0.0;
  Refusal why;
};

// Reads text, typed into the field labelled field (the refusal names it), by rule.
BarReading readbarnumber(const char* field, const std::string& text, const BarFieldRule& rule);

// The read of a bar field whose refusal the bar shows at once (the rescale and rotation
// buttons, the perspective field, the epitaxy bar's Calculate): readbarnumber, then its
// refusal shown (ShowRefusal). True with the number in value when read; else false,
// value untouched.
bool readbarfield(const char* field, const std::string& text, const BarFieldRule& rule, double& value);

}  // namespace vx
