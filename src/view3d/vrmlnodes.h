// VRML 1.0 node texts of the 3D scene. The scene builders append their nodes to the
// buffer of the VRML file being made (vrmlbuf); the writer puts the header in front
// and writes the whole file. Coordinates are in OpenGL order (model y, z, x).
#pragma once

#include <string>
#include <vector>

#include "view3d/glstate.h"

namespace vx {

// The node text of the file being made.
std::string& vrmlbuf();
// Appends printf-formatted text of any length to vrmlbuf().
void vrmlput(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Material node: colour times the diffuse and ambient factors of the record
// (diffuse, specular, emission, ambient, shininess 0..128), the specular colour and
// shininess when the specular level is not 0, the emissive colour when the emission
// factor is not 0, and the transparency 1 - opacity when transp is set.
void vrmlmaterial(int colour, const double mat[5], int transp, double opacity);
// Emissive-only Material node (lines).
void vrmlemissive(int colour);
// Line from point 1 to point 2.
void vrmlline(double x1, double y1, double z1, double x2, double y2, double z2);
// Cylinder of the radius and height standing on point 2 and pointing at point 1; open
// (sides only) unless closed.
void vrmlcylinder(double x1, double y1, double z1, double x2, double y2, double z2,
                  double radius, double height, int closed);
void vrmlsphere(double x, double y, double z, double radius);
// Face set of the points in order (counter-clockwise seen from outside).
void vrmlfaceset(const std::vector<P3>& pts);
// Four-point face set (the rim of a plate).
void vrmlquad(const P3& a, const P3& b, const P3& c, const P3& d);

}  // namespace vx
