// Face polygons of the calculated model for the 3D view and the 3D exports: a face's
// outline chained from its edges, wound counter-clockwise seen from outside, and the
// thick plates of the symmetry-element symbols and square mirror planes.
#pragma once

#include <vector>

#include "view3d/glstate.h"

namespace vx {

// Most edges one face may have.
constexpr int kMaxFaceSegs = 100;

enum class PolyStatus {
  kOk,
  kNoEdges,   // the face has no edges
  kTooMany,   // more than kMaxFaceSegs edges (the caller says "Too many edges on face for fill")
  kOpen,      // the edges do not close into one outline
};

struct FacePoly {
  std::vector<P3> pts;        // OpenGL order, counter-clockwise seen from outside
  std::vector<int> corners;   // corner number of each point
  P3 normal{};                // outward normal (Newell's), not normalised
};

// The outline of face f, chained from the face's own edges: those of its individual,
// not the intercrystal edges where a twin's or intergrowth's bodies cross. Points are
// matched exactly, as the engine shares corners between edges.
PolyStatus facepolygon(int f, FacePoly& out);

// Emits the polygon in polypts3d as a plate of half thickness t: front, back and the
// rim quadrilaterals. OpenGL (with normals) or VRML face sets (without).
void scenepoly(double t, int type);

}  // namespace vx
