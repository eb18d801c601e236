// vxedit command of the "Interfacial Angle" dialog: "Get Angle" on two faces.
#include <cstdio>

#include "dialogs/crystal/angle_data.h"
#include "vxedit.h"

namespace vx::edit {

namespace {

// Turns six whole-number words into the two index triples of an AngleData, has getangle work on
// it, and prints the line made from the resulting angle.
const Register kAngle{"angle", "H1 K1 L1 H2 K2 L2",
                      "prints the angle between two faces of the main crystal (as Get Angle does)",
                      [](const Args& a) {
                        if (!argcount(a, 6, "angle")) return false;
                        AngleData d;
                        // Each pass reads one index of both faces: k = 0 takes words 0 and 3, k =
                        // 2 takes words 2 and 5.
                        for (int k = 0; k < 3; k++)
                          if (!intarg(a, k, d.hkl1[k]) || !intarg(a, 3 + k, d.hkl2[k])) return false;
                        // d.angle is printed only after done accepts the result of getangle.
                        if (!done(getangle(d))) return false;
                        std::printf("%s\n", angleline(d.angle).c_str());
                        return true;
                      }};

}  // namespace

}  // namespace vx::edit
