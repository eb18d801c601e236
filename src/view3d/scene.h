// Scene builders of the 3D view: the calculated crystal as 3D geometry. Each takes an
// output type (Out3d): kOutGL draws into the current OpenGL context, kOutVrml appends
// VRML nodes to vrmlbuf(). The same builders give the screen picture and the VRML file.
#pragma once

#include <string>

namespace vx {

// The whole scene in OpenGL: symmetry axes and centre (when shown), edges, corners
// and axes, faces and face labels, mirror planes (when shown).
void scenebuild();
// Edges, corner spheres and crystal axes.
void sceneedges(int type);
// Faces and face labels (labels only in OpenGL).
void scenefaces(int type);
// Colour and polygon of one face.
void scenefills(int f, int type);

// Faces the last scenefaces left out because their edges do not close into one
// outline. The VRML writer names the count once after the scene; a frame draws what
// closes and says nothing, as it runs many times a second.
int sceneopenfaces();

// The text of a Miller-index face label and, for bars over negative indices, the bar
// line of the same length: "_" over every digit of a negative index, blanks elsewhere
// (empty with minus signs). Indices above 9 in size are kept apart by commas.
struct FaceLabelText {
  std::string text;
  std::string bars;
};
FaceLabelText facelabeltext(int h, int k, int l, bool parens, bool bars);

}  // namespace vx
