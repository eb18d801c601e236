// The window-free half of the Striations list: its heading, its lines and the three
// settings of random strokes it edits.
#pragma once

#include <string>
#include <vector>

namespace vx {

inline constexpr const char* kStriHeading = "No. -    Striated Face  -   Secondary Face  Spacing  ";

// One line per striation (striationline).
std::vector<std::string> striationlines();

// "Randomize -", "Maximum line length:" and "Maximum interval:" as the list shows them.
struct StriRandom {
  bool randomize = false;
  double maxlength = 0.0;
  double maxgap = 0.0;
};

StriRandom strirandomin();
// Stores the settings (OK of the list).
void strirandomout(const StriRandom& r);

}  // namespace vx
