/*
 * Turns materials, lines, solids and polygons into VRML 1.0 node text, gathered in one shared
 * string. The node writers format through vrmlput, which appends to the buffer vrmlbuf returns, so
 * call order is file order. Materials and coordinates are written without a Separator of their own
 * and stay in force for the shapes after them, so a material must come before what it colours.
 * Cylinders and spheres get a Separator, which keeps their translations and turns from moving
 * later nodes.
 */
#include "view3d/vrmlnodes.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "core/packedcolour.h"

namespace vx {

void vrmlput(const char* fmt, ...)
{
  // Text of up to 511 characters fits here. Longer text is formatted again at its exact size, as
  // vsnprintf returns the full length even when it cuts the output.
  char buf[512];
  va_list ap;
  va_start(ap, fmt);
  const int n = std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  if (n < 0) return;
  if (static_cast<size_t>(n) < sizeof buf) {
    vrmlbuf().append(buf, static_cast<size_t>(n));
    return;
  }
  std::string big(static_cast<size_t>(n) + 1, '\0');
  // The first pass used up the argument list, so it must be started afresh.
  va_start(ap, fmt);
  std::vsnprintf(big.data(), big.size(), fmt, ap);
  va_end(ap);
  big.resize(static_cast<size_t>(n));
  vrmlbuf() += big;
}

namespace {

double comp(int colour, int part) { return rgbcomp(colour, part) / 255.0; }

}  // namespace

std::string& vrmlbuf()
{
  static std::string buf;
  return buf;
}

// The entries of mat weigh, in order, diffuse, specular, emissive and ambient light; the last is a
// shininess on a 0 to 128 scale, so 64 is written as 0.5. The highlight is grey, not tinted by the
// colour. Opacity counts only when transp is set: 0.3 gives transparency 0.7.
void vrmlmaterial(int colour, const double mat[5], int transp, double opacity)
{
  const double r = comp(colour, 0), g = comp(colour, 1), b = comp(colour, 2);
  vrmlput(" Material { diffuseColor %f %f %f", r * mat[0], g * mat[0], b * mat[0]);
  vrmlput(" ambientColor %f %f %f", r * mat[3], g * mat[3], b * mat[3]);
  if (mat[1] != 0) {
    vrmlput("\n specularColor %f %f %f", mat[1], mat[1], mat[1]);
    vrmlput(" shininess %f", mat[4] / 128.0);
  }
  if (mat[2] != 0) vrmlput("\n emissiveColor %f %f %f", r * mat[2], g * mat[2], b * mat[2]);
  if (transp) vrmlput("\n transparency %f", 1.0 - opacity);
  vrmlput(" }\n");
}

void vrmlemissive(int colour)
{
  vrmlput(" Material { emissiveColor %f %f %f }\n", comp(colour, 0), comp(colour, 1), comp(colour, 2));
}

void vrmlline(double x1, double y1, double z1, double x2, double y2, double z2)
{
  vrmlput("Coordinate3 {point [ %f %f %f, %f %f %f ] } \n", x1, y1, z1, x2, y2, z2);
  vrmlput("IndexedLineSet{coordIndex[0,1]}\n");
}

// height must be the distance between the points, as it also scales the cosine of the turn. From
// point 2 at the origin to point 1 at (3, 0, 0), height 3, the axis is (0, 0, 3) and the angle
// -1.570796, which takes +y to +x.
void vrmlcylinder(double x1, double y1, double z1, double x2, double y2, double z2,
                  double radius, double height, int closed)
{
  vrmlput("Separator { Translation { translation %f %f %f } \n", x2, y2, z2);
  // A cylinder stands along +y; turn +y onto point 2 -> point 1. Straight up or down
  // the turning axis vanishes: no turn, or half a turn about x.
  const double ax = z2 - z1, az = x1 - x2;
  // Rounding can push the ratio just past 1, where acos would give NaN.
  const double c = height > 0 ? std::clamp((y1 - y2) / height, -1.0, 1.0) : 1.0;
  if (std::hypot(ax, az) < 1e-9)
    vrmlput("Rotation { rotation 1 0 0 %f } \n", c < 0 ? 3.141593 : 0.0);
  else
    vrmlput("Rotation { rotation %f %f %f %f } \n", ax, 0.0, az, -std::acos(c));
  // A VRML cylinder is centred on its origin, so half the height along the turned axis puts its
  // base on point 2.
  vrmlput("Translation { translation 0 %f 0 }\n", height / 2);
  if (closed)
    vrmlput("Cylinder { height %f radius %f } ", height, radius);
  else
    vrmlput("Cylinder { height %f radius %f parts SIDES} ", height, radius);
  vrmlput("}\n");
}

void vrmlsphere(double x, double y, double z, double radius)
{
  vrmlput("Separator { Translation { translation %f %f %f } Sphere { radius %f } }\n", x, y, z, radius);
}

void vrmlfaceset(const std::vector<P3>& pts)
{
  vrmlput("Coordinate3{point[\n");
  for (const P3& p : pts) vrmlput(" %f %f %f,\n", p[0], p[1], p[2]);
  vrmlput("]}IndexedFaceSet {coordIndex[ ");
  for (size_t i = 0; i < pts.size(); i++) vrmlput(" %d, ", static_cast<int>(i));
  vrmlput(" ]}\n");
}

void vrmlquad(const P3& a, const P3& b, const P3& c, const P3& d)
{
  vrmlput("Coordinate3{point[\n");
  for (const P3* p : {&a, &b, &c, &d}) vrmlput(" %f %f %f,\n", (*p)[0], (*p)[1], (*p)[2]);
  vrmlput("]}IndexedFaceSet {coordIndex[ 0, 1, 2, 3 ]}\n");
}

}  // namespace vx
