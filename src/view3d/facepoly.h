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
  kNoEdges,  // the face has no edges
  kTooMany,  // more than kMaxFaceSegs edges (the caller says "Too many edges on face for fill")
  kOpen,     // the edges do not close into one outline
  kFlat,     // the outline shrinks to one or two points (see CornerStandIns)
};

struct FacePoly {
  std::vector<P3> pts;        // OpenGL order, counter-clockwise seen from outside
  std::vector<int> corners;   // corner number of each point
  P3 normal{};                // outward normal (Newell's), not normalised
};

// The corners that stand for others in the face outlines. Where face planes pass a
// hair apart instead of through one point, the crystal keeps slivers and sides far
// shorter than a drawing or a file can show. The two corners of an edge shorter than
// the engine's merge distance kMerge are one point of the outlines: the lowest-numbered
// corner of a run of such edges stands for all of them, in every face alike. A corner
// left on two faces alone, when the sides of the faces between them shrink, stands for
// none (0): both outlines pass it by.
class CornerStandIns {
public:
  // From the model as it is now: make it once for all the faces of a drawing or file.
  CornerStandIns();
  int operator()(int c) const { return c >= 1 && c < static_cast<int>(of_.size()) ? of_[c] : c; }

private:
  std::vector<int> of_;
};

// The outline of face f, chained from the face's own edges: those of its individual,
// not the intercrystal edges where a twin's or intergrowth's bodies cross. Points are
// matched exactly, as the engine shares corners between edges. Each corner of the
// outline is then the one that stands for it; a side that shrinks to a point goes, and
// an outline left with fewer than three points is kFlat.
PolyStatus facepolygon(int f, FacePoly& out, const CornerStandIns& standins);
// The same with stand-ins made for this face alone.
PolyStatus facepolygon(int f, FacePoly& out);

// Emits the polygon in polypts3d as a plate of half thickness t: front, back and the
// rim quadrilaterals. OpenGL (with normals) or VRML face sets (without).
void scenepoly(double t, int type);

}  // namespace vx
