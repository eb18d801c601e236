// State of the 3D renderer and the scene builders, shared by the frame renderer, the
// band renderer, the scene builders and the VRML writer. Written at the start of each
// frame or scene; nothing here outlives a frame except the detail of the quadrics.
#pragma once

#include <array>
#include <vector>

struct GLUquadric;

namespace vx {

// Where a scene builder sends its geometry.
enum Out3d { kOutGL = 0, kOutVrml = 1 };

struct Render3d {
  double glalpha = 1.0;       // alpha of every lit material (below 1 while translucent)
  double stlabshift = 0;      // sideways shift factor of labels in a stereo pair
  double gldepthmax = 0;      // depth bounds of the model
  double gldepthmin = 0;
  GLUquadric* quadsphere = nullptr;
  GLUquadric* quadcyl = nullptr;
  GLUquadric* quaddisk = nullptr;
  int sphslices = 20, cylslices = 20, sphstacks = 10, cylstacks = 1;
  int gllabsize = 0;          // point size of the face-label font
  int gllabcur = 0;           // point size of the label font in use
  int gltransp = 0;           // faces are translucent (set when the faces are built)
  int mirtransp = 0;          // mirror planes are translucent
  bool facefont = false;      // face-label display lists (base 1000) were made
  bool axisfont = false;      // axis-label display lists (base 2000) were made
};

extern Render3d r3;

// A point in OpenGL's frame: model (x, y, z) is OpenGL (y, z, x).
using P3 = std::array<double, 3>;
inline P3 glorder(double x, double y, double z) { return {y, z, x}; }

// The polygon being emitted (symbol plates, square mirror planes).
extern std::vector<P3> polypts3d;

}  // namespace vx
