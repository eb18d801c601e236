// The window-free half of the "Interfacial Angle" dialog: its result line and what
// "Get Angle" does.
#pragma once

#include <string>

namespace vx {

// The result line before an angle is written, and in place of an angle that cannot
// be computed.
inline constexpr const char* kAngleLineBlank = "Interfacial angle (degrees):           ";

// The six indices and the angle the dialog shows; all 0 when it opens.
struct AngleData {
  int hkl1[3] = {0, 0, 0};
  int hkl2[3] = {0, 0, 0};
  double angle = 0.0;  // degrees
};

// "Interfacial angle (degrees): %8.2f".
std::string angleline(double angle);

// "Get Angle": makes the main crystal the current one (ixtl 1) and computes the
// angle between the two faces into d.angle; an empty text. When no angle is defined
// (indices all zero, an impossible cell) d.angle is left alone and the reason is
// returned for the caller to show (titled kRefusalTitle).
std::string getangle(AngleData& d);

}  // namespace vx
