// The model side of the graphics window's epitaxy bar: what it shows of one
// epitaxial crystal (its relation to the host, its distance and translations) and
// storing the three numbers the user may edit.
#pragma once

#include <string>
#include <vector>

namespace vx {

struct EpiBarView {
  int xtl = 2;                        // the crystal shown (sb.barxtl + 1)
  std::string plane;                  // host face, "(  1   1   0)"; Cartesian: its normal, "(0.7071 0.7071 0)"
  std::string vector;                 // host vector, "[  0   0   1]"; Cartesian: "[0 0 1]"
  std::string distance, parallel, perpendicular;  // "%7.2f"
  std::vector<std::string> crystals;  // the choice: "2" .. nxtl
  int selection = 0;                  // the choice's item of the crystal shown
};

// A component of a host face normal or vector in the Cartesian mode (cartnumber).
inline constexpr const char* kEpiBarCartNumber = "%.4g";

// The longest text a number field of the bar shows, one digit standing for any: a
// distance or translation of -10000 .. 10000 (kMaxEpiDistance) as "%7.2f".
inline constexpr const char* kLongestEpiBarNumber = "-00000.00";

// What the bar shows: the host face and vector of the relation by their indices, in
// the Cartesian mode the host face normal and vector the relation holds. sb.barxtl is brought into 1 .. nxtl - 1 first
// (1 when outside).
EpiBarView epibarview();

// The refusal of the distance for the crystal of choice item `selection`: what the
// relations dialog refuses for a guest of its type (epidistrefusal). Empty when it is
// taken, or when the item is no crystal.
std::string epibarrefusal(int selection, double distance);

// Stores the bar's numbers into the crystal of choice item `selection` (sb.barxtl
// becomes selection + 1): its central distance and its translations along and across
// the host vector; the translation flag follows the translations. An item outside the
// crystals, a distance epibarrefusal refuses or a translation epitransrefusal refuses
// stores nothing (false).
bool epibarstore(int selection, double distance, double parallel, double perpendicular);

}  // namespace vx
