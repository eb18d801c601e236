// The POV-Ray scene of the calculated crystal: camera, background plane and light,
// each crystal as the intersection of its face planes in a glass-like material, the
// edges as rods with spheres at the corners, and the crystal axes.
//
// Everything is written from the centre the view is fitted on, which the camera looks
// at: the face planes, the rods, the corner spheres and the axes share one frame, so
// the rods lie on the faces, and the scene is centred on all its bodies as the screen
// is. A model point (x, y, z) is the POV-Ray point (y, z, -x) from that centre.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/crystal_block.h"
#include "core/individual.h"
#include "core/messages.h"
#include "core/packedcolour.h"
#include "core/state_block.h"
#include "draw/device.h"
#include "files/atomicfile.h"
#include "view3d/axes3d.h"
#include "view3d/export3d.h"
#include "view3d/exportio.h"
#include "view3d/frame.h"

namespace vx {

namespace {

constexpr double kDefaultDist = 50;     // a viewing distance that is not positive
constexpr double kDefaultScale3d = 0.6;  // a crystal scale that is not positive
constexpr double kMaxAngle = 179;        // POV-Ray's camera angle stays below 180 degrees

struct PovPt {
  double v[3];
};

Fit3d fit;  // the centre of the scene being written, and its radius

// A direction, and a point measured from the centre.
PovPt povdir(double x, double y, double z) { return {{y, z, -x}}; }
PovPt povpoint(double x, double y, double z) { return povdir(x - fit.centre[0], y - fit.centre[1], z - fit.centre[2]); }
PovPt povcorner(int c) { return povpoint(cb.cornxyz(1, c), cb.cornxyz(2, c), cb.cornxyz(3, c)); }

// Rods and spheres of a radius that is not positive are not drawn (POV-Ray refuses a
// negative one).
bool drawn(double radius) { return std::isfinite(radius) && radius > 0; }

void povcylinder(AtomicFile& out, int colour, const char* material, const PovPt& a, const PovPt& b, double radius,
                 bool closed)
{
  if (!drawn(radius)) return;
  // POV-Ray refuses a cylinder whose ends coincide.
  const double dx = a.v[0] - b.v[0], dy = a.v[1] - b.v[1], dz = a.v[2] - b.v[2];
  if (dx * dx + dy * dy + dz * dz <= 0) return;
  out.printf(closed ? "cylinder { <%f, %f, %f> <%f, %f, %f>, %f \n" : "cylinder { <%f, %f, %f> <%f, %f, %f>, %f open\n",
             a.v[0], a.v[1], a.v[2], b.v[0], b.v[1], b.v[2], radius);
  out.printf("  material {%s}\n", material);
  out.printf("  pigment { color rgb <%f, %f, %f> }\n", colourpart(colour, 0), colourpart(colour, 1),
             colourpart(colour, 2));
  out.put("}\n");
}

void povsphere(AtomicFile& out, int colour, const char* material, double radius, const PovPt& c)
{
  if (!drawn(radius)) return;
  out.printf("sphere { <%f, %f, %f> %f \n", c.v[0], c.v[1], c.v[2], radius);
  out.printf("  material {%s}\n", material);
  out.printf("  pigment {color rgb <%f, %f, %f> }\n", colourpart(colour, 0), colourpart(colour, 1),
             colourpart(colour, 2));
  out.put("}\n");
}

// The radius the camera must take in: the farthest corner from the centre (with the
// symmetry elements' crystal scale undone for a single crystal).
double sceneradius()
{
  double r = fit.radius;
  if (cb.showsym && cb.nxtl == 1) r /= cb.xtlscale3d > 0 ? cb.xtlscale3d : kDefaultScale3d;
  return std::isfinite(r) && r > 0 ? r : 1.0;
}

void header(AtomicFile& out, double r, double dist)
{
  const Stamp3d st = stamp3d();
  out.printf("//POV-Ray file by %s %s  Date: %s  Time: %s\n\n", sb.version.c_str(), sb.verdate.c_str(), st.date,
             st.time);
  out.put("\n//Vertical background plane \n\n");
  out.printf("plane { z, %f\n", 2 * r);
  out.printf("  pigment { color rgb <%f, %f, %f> }\n", colourpart(sb.bgcolor, 0), colourpart(sb.bgcolor, 1),
             colourpart(sb.bgcolor, 2));
  out.put("  finish { ambient 0.45 } \n");
  out.put("} \n\n");
  out.put("camera { \n");
  if (!sb.persp) out.put("  orthographic\n");
  out.printf("  location <0.0, 0.0, %f> \n", -dist);
  out.put("  direction <0.0, 0.0, 1> \n");
  out.put("  up  <0.0, 1.0, 0.0> \n");
  out.put("  right <4/3, 0.0, 0.0> \n");
  const double angle = std::min(kMaxAngle, 3 * std::atan(r / dist) / sb.degrad);
  out.printf("  angle %f \n", angle);
  out.put("  look_at <0, 0, 0> \n");
  out.put("} \n\n");
  out.put("light_source {<10, 10, -40> color <1,1,1>} \n\n");
}

void faces(AtomicFile& out)
{
  out.put("//Faces - generated as complete crystals\n\n");
  static const char* const material[] = {
      "#declare FaceMaterial = material {\n",
      "  texture {\n",
      "    finish {\n",
      "      ambient 0.3 \n",
      "      diffuse 0.3 \n",
      "      //brilliance 5.0 \n",
      "      reflection 0.5 \n",
      "      //phong 0.3 \n",
      "      //phong_size 60 \n",
      "      specular 1 \n",
      "      roughness .01 \n",
      "       //metallic \n",
      "    }\n",
      "  }\n",
      "  interior {\n",
      "    ior 1.65 \n",
      "    caustics  0.1\n",
      "    fade_distance 5.0 \n",
      "    fade_power 1.0 \n",
      "  }\n",
      "}\n",
  };
  for (const char* line : material) out.put(line);
  for (int c = 1; c <= cb.nxtl; c++) {
    out.printf("\n#declare crystal%d = intersection {\n", c);
    const Run own = individual(c).faces;
    for (int f = own.first; f <= own.last; f++) {
      double m[3];
      facenormal(f, m);
      const PovPt n = povdir(m[0], m[1], m[2]);
      double d = cb.facedist(f);
      for (int k = 1; k <= 3; k++) d -= m[k - 1] * fit.centre[k - 1];
      out.printf("  plane { < %f, %f, %f >, %f }\n", n.v[0], n.v[1], n.v[2], d);
    }
    out.put("}\n");
    out.printf("object { crystal%d \n", c);
    out.put("  material { FaceMaterial }\n");
    const int col = cb.xtlcolor(c);
    out.printf("  pigment { color rgbft < %f %f %f, 0.3, 0.3 > }\n", colourpart(col, 0), colourpart(col, 1),
               colourpart(col, 2));
    out.put("  //scale <2.6,2.6,2.6>\n");
    out.put("  //rotate <0, 0, 90>\n");
    out.put("  //translate -.5*y\n");
    out.put("}\n");
  }
}

bool bounding(int f) { return f > cb.nrealface; }

// The packed grey of a black-and-white pattern.
int greyof(int pattern)
{
  const int g = patgreyof(pattern);
  return rgbpack(g, g, g);
}

void edges(AtomicFile& out)
{
  out.put("\n//Edges - all together \n\n");
  out.put("#declare EdgeMaterial = material {\n");
  out.put("  texture{\n");
  out.put("    finish {\n");
  out.printf("      ambient %f\n", cb.matedge[3]);
  out.printf("      diffuse %f\n", cb.matedge[0]);
  out.printf("      specular %f\n", cb.matedge[1]);
  out.put("    }\n");
  out.put("  }\n");
  out.put("}\n\n");
  const double r = cb.glradius;
  const int grey = greyof(cb.patfront);
  const bool image = cb.imagedges != 0;
  for (int e = 1; e <= cb.nedge && out.ok(); e++) {
    const int f1 = cb.edgecf(3, e), f2 = cb.edgecf(4, e);
    int colour = cb.colfront;
    if (image) {
      const int nb = (bounding(f1) ? 1 : 0) + (bounding(f2) ? 1 : 0);
      if (nb == 2) continue;
      if (nb == 1) colour = cb.colimag;
    }
    if (sb.curmono) colour = grey;
    povcylinder(out, colour, "EdgeMaterial", povcorner(cb.edgecf(1, e)), povcorner(cb.edgecf(2, e)), r, false);
  }
  for (int c = 1; c <= cb.ncorn && out.ok(); c++) {
    int colour = cb.colfront;
    if (image) {
      int real = 0, bound = 0;
      for (int k = 1; k <= cb.cornnf(c); k++) (bounding(cb.cornface(k, c)) ? bound : real)++;
      if (real == 0) continue;
      if (bound > 0) colour = cb.colimag;
    }
    if (sb.curmono) colour = grey;
    povsphere(out, colour, "EdgeMaterial", r, povcorner(c));
  }
}

void axes(AtomicFile& out)
{
  out.put("\n//Axes \n\n");
  const int colour = sb.curmono ? greyof(cb.pataxes) : cb.colaxes;
  Axis3d ax[4];
  const int n = crystalaxes3d(ax);
  const double r = cb.glradius;
  for (int i = 0; i < n && out.ok(); i++) {
    const PovPt p1 = povpoint(ax[i].end1[0], ax[i].end1[1], ax[i].end1[2]);
    const PovPt p2 = povpoint(ax[i].end2[0], ax[i].end2[1], ax[i].end2[2]);
    povcylinder(out, colour, "EdgeMaterial", p2, p1, r, false);
    povsphere(out, colour, "EdgeMaterial", r, p1);
    povsphere(out, colour, "EdgeMaterial", r, p2);
  }
}

}  // namespace

int writepov(const std::string& path)
{
  AtomicFile out(path.c_str());
  if (!out.opened()) {
    msgbox("File open failed");
    return 0;
  }
  busyon();
  fit = fit3d();
  const double dist = std::isfinite(sb.perspdist) && sb.perspdist > 0 ? sb.perspdist : kDefaultDist;
  header(out, sceneradius(), dist);
  if (cb.glfaces && out.ok()) faces(out);
  if (cb.gledges && out.ok()) edges(out);
  if (cb.showaxes && out.ok()) axes(out);
  const bool written = finish3d(out, path, "POV3");
  busyoff();
  return written ? 1 : 0;
}

}  // namespace vx
