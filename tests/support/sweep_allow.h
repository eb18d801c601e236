// What the sweep's checks allow the engine, each named for why: the room two cones of
// composition planes share within the cut's touch distance, and the corners of an
// individual's planes that the cut rightly leaves out. Each decides on the oracle's own
// planes and tolerances (support/sweep_tolerances.h), never on the engine's tables.
#pragma once

#include <vector>

#include "support/oracle_halfspace.h"

namespace vx::test {

// Whether the cones n_j . x <= 0 (the main crystal's side of its composition planes)
// and q_j . x <= 0 (an individual's) share no room wider than the touch distance
// kOracleTouch at unit distance from their apex: no point within the unit sphere lies
// that far inside every plane of both. Two half-spaces whose planes part by an angle a
// share a wedge whose middle lies a/2 inside both: apart up to a = 2 kOracleTouch; a
// needle of any length whose width is wider than that is no contact.
bool conesapart(const std::vector<Point>& n, const std::vector<Point>& q);

// Whether the corner w of an individual's planes may be missing from the engine's
// corners: it lies in a composition plane (one of the last nplane planes) on an edge of
// the individual without its composition planes (uncut) whose end lies within touch of
// that plane. The cut takes such an end for a point of the plane, and the edge for one
// that ends there: where the edge runs into the plane at a slant, the corner of the
// exact planes lies far along the edge from that end, and the engine has none there.
bool cutattouch(const Point& w, const std::vector<Plane>& planes, int nplane, const std::vector<Plane>& uncut,
                double touch);

}  // namespace vx::test
