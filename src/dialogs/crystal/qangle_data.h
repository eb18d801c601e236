// The window-free half of "Interfacial Angle (Cartesian)": the two face normals typed
// as Cartesian vectors and what "Get Angle" does with them. The result line is the
// standard dialog's (dialogs/crystal/angle_data.h).
#pragma once

#include <string>

namespace vx {

// The two vectors and the angle the dialog shows; all 0 when it opens.
struct QangleData {
  double v1[3] = {0, 0, 0};
  double v2[3] = {0, 0, 0};
  double angle = 0.0;  // degrees
};

// "Get Angle": makes the main crystal the current one (ixtl 1) and computes the angle
// between the two face normals into d.angle; empty when computed. A vector without
// direction is refused: d.angle is left alone and the refusal naming the face
// (anglezeromsg, face 1 first) is returned for the caller to show (titled
// kRefusalTitle).
std::string qgetangle(QangleData& d);

}  // namespace vx
