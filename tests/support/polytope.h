// An independent construction of convex solids and of their unions, for the tests of
// composite crystals: a large box clipped by each half-space n . x <= d in turn, every
// face kept as a polygon (Sutherland-Hodgman on each face, the cut closed by the convex
// hull of the points the cut leaves in its plane). It shares no code, table or
// tolerance with the engine: no triple of planes is solved and nothing is merged but
// points equal to rounding, so features 1e-9 apart stay apart. The planes come from the
// caller (the sweep builds them from a case's indices, cells, laws and relations,
// support/sweep_oracle.h).
//
// A union is measured by inclusion and exclusion over the intersections of its solids.
// Its surface is the rate at which its volume grows when every plane moves out alike,
// term by term the surface of each intersection: two solids that meet in a face (a
// composition plane) share a flat intersection whose two sides cancel the faces they
// press together, and faces of two solids in one plane that look the same way count
// once. Planes of two solids whose normals differ by no more than the touch distance
// kOracleTouch (2e-7 in each component, of the same or the opposite direction; the
// oracle's own figure, pinned to the cut's by the sweep's tests) and whose distances
// differ by no more than 1e-8 are taken for one plane: a tilt of the composition plane
// off the law's mirror by 1e-7 neither opens a gap between two faces pressed together
// nor lets two coinciding solids differ. Such planes part by less than the touch
// distance of the unit sphere over its whole width, within which the cut takes a point
// for one of a plane, and where they cross is as uncertain as the rounding of their
// corners divided by their angle.
#pragma once

#include <vector>

#include "support/oracle_halfspace.h"

namespace vx::test {

struct Polygon {
  Point n{};                  // outward unit normal of its plane
  std::vector<Point> corner;  // counter-clockwise seen from outside
  bool box = false;           // a face of the starting box
};

struct Polytope {
  std::vector<Polygon> faces;  // empty: nothing left
  bool bounded = true;         // false: a face of the starting box is left (the planes do not close)
};

// The solid of the planes (normals of any length).
Polytope solidof(const std::vector<Plane>& planes);

// p cut to n . x <= d.
Polytope clipped(const Polytope& p, const Plane& plane);

double volume(const Polytope& p);
double surface(const Polytope& p);

// The corners of p, points closer than tol merged.
std::vector<Point> cornersof(const Polytope& p, double tol);

// Volume and surface of the union of the solids.
void unionmeasure(const std::vector<std::vector<Plane>>& solids, double& volume, double& area);

}  // namespace vx::test
