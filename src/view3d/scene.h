// Scene builders of the 3D view: the calculated crystal as 3D geometry. Each takes an
// output type (Out3d): kOutGL draws into the current OpenGL context, kOutVrml appends
// VRML nodes to vrmlbuf(). The same builders give the screen picture and the VRML file.
#pragma once

namespace vx {

// The whole scene in OpenGL: symmetry axes and centre (when shown), edges, corners
// and axes, faces and face labels, striations, mirror planes (when shown).
void scenebuild();
// Edges, corner spheres and crystal axes.
void sceneedges(int type);
// Faces and face labels (labels only in OpenGL).
void scenefaces(int type);
// Colour and polygon of one face.
void scenefills(int f, int type);

}  // namespace vx
