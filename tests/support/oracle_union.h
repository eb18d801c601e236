// Independent check of what a twin or an intergrowth shows: the volume and the surface
// area of a union of solids, each the intersection of its half-spaces n . x <= d,
// computed with scipy (qhull for each intersection, a linear program for a point inside
// it) through /usr/bin/python3. A missing oracle is a failure, never a skip.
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

// The planes of each crystal or individual of the last calculation (1..nxtl, in order):
// its faces' unit normals and central distances.
std::vector<std::vector<Plane>> individualPlanes();

}  // namespace vx::test
