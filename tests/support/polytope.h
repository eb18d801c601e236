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
// once. Planes of two solids whose distances differ by no more than 1e-8 are taken for
// one plane when their unit normals differ by no more than twice the touch distance
// kOracleTouch (2e-7; the difference as a whole), and two faces that look against each
// other press together when their normals are opposite within kOracleParallel (1e-6,
// the figure for which the program's surface takes two faces for parallel; both pinned
// to the engine's by the sweep's tests). So the composition plane of a contact may lie
// off the law's mirror, and the main crystal's plane and its image through one line
// part by twice that angle, without opening the thin wedge between the faces pressed
// together, and two coinciding solids do not differ; where such planes cross is as
// uncertain as the rounding of their corners divided by their angle.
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
// The same in place: p is left as it is, uncopied, where the plane leaves it whole.
void clipinto(Polytope& p, const Plane& plane);

double volume(const Polytope& p);
double surface(const Polytope& p);

// The corners of p, points closer than tol merged.
std::vector<Point> cornersof(const Polytope& p, double tol);

// Volume and surface of the union of the solids.
void unionmeasure(const std::vector<std::vector<Plane>>& solids, double& volume, double& area);

}  // namespace vx::test
