// Independent check of what a twin or an intergrowth shows: the volume and the surface
// area of a union of solids, each the intersection of its half-spaces n . x <= d,
// computed with scipy (qhull for each intersection, a linear program for a point inside
// it) through /usr/bin/python3, many unions in one process, or by the tests' own clipper
// (support/polytope.h) with scipy checking it on some. A missing oracle is a failure,
// never a skip.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/oracle_halfspace.h"

namespace vx::test {

// The volume of the union of the solids, by inclusion and exclusion over their
// intersections; its surface area as the rate at which that volume grows when every
// plane moves out alike (where two solids touch, the planes between them are inside
// and add nothing). False, with err set, when the oracle fails.
bool unionVolumeArea(const std::vector<std::vector<Plane>>& solids, double& volume, double& area, std::string& err);

// Faces of the solids that move together: (solid, plane) pairs, both from 0.
using FaceGroup = std::vector<std::pair<int, int>>;

// The same, and the area each group of faces shows: the rate at which the union's volume
// grows when the group's planes alone move out. Faces of several solids in one plane
// that look the same way belong in one group: alone, each would count the part they
// share.
bool unionFaceAreas(const std::vector<std::vector<Plane>>& solids, const std::vector<FaceGroup>& groups, double& volume,
                    double& area, std::vector<double>& shown, std::string& err);

// A union and the groups of its faces whose shown area is asked for (none: its volume
// and area only).
struct UnionCase {
  std::vector<std::vector<Plane>> solids;
  std::vector<FaceGroup> groups;
};

// Its volume, its surface area and the area each group of faces shows.
struct UnionFigures {
  double volume = 0, area = 0;
  std::vector<double> shown;
};

// The figures of every union from scipy, in one python process.
bool unionFigures(const std::vector<UnionCase>& cases, std::vector<UnionFigures>& out, std::string& err);

// The same figures from the tests' own clipper: the volume and the surface by inclusion
// and exclusion over the intersections of the solids, as unionmeasure takes them
// (planes of two solids within its rounding taken for one), and what a group shows as
// the faces of each intersection in the group's planes, with the intersection's sign:
// the rate at which that intersection grows when those planes move out.
UnionFigures clippedUnion(const UnionCase& c);

// Unions whose figures a test takes from the clipper, checked against scipy all at once
// (one python process) when the test calls check(): the volumes within tolvolume, the
// areas within tolarea.
class UnionCheck {
public:
  void add(const std::string& what, const UnionCase& c, const UnionFigures& clipped);
  // clippedUnion(c), kept.
  UnionFigures figures(const std::string& what, const UnionCase& c);
  void check(double tolvolume = 1e-6, double tolarea = 1e-5);
  std::size_t size() const { return kept_.size(); }

private:
  struct Kept {
    std::string what;
    UnionCase union_;
    UnionFigures clipped;
  };
  std::vector<Kept> kept_;
};

// The planes of each crystal or individual of the last calculation (1..nxtl, in order):
// its faces' unit normals and central distances.
std::vector<std::vector<Plane>> individualPlanes();

}  // namespace vx::test
