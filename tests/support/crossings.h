// Independent check of the intercrystal corners and edges of a twin or an intergrowth:
// given the plane of every face (from the test's own construction of each crystal),
// where the surfaces of two crystals cross on the surface of the whole crystal, and
// whether the engine's intercrystal corners and edges are those.
#pragma once

#include <string>
#include <vector>

#include "support/oracle_halfspace.h"

namespace vx::test {

// How far the planes given may lie from the program's, per unit of the distance from
// the centre: planes turned with the exact pi lie up to 1e-7 off the program's, turned
// with its seven-digit pi (4.6e-8 radians at a half turn). The sweep's oracle turns as
// the program does and gives its planes' rounding instead (support/sweep_oracle.h).
inline constexpr double kExactPiShift = 1e-7;

// One intercrystal edge to expect: faces a < b of two crystals, and its ends; loose
// when it runs along a further face of either crystal whose plane lies farther from it
// than known but within 1e-6, which the program may take for that face's edge; the
// faces whose planes end it at p and at q (0 none or not known).
struct Crossing {
  int a, b;
  Point p, q;
  bool loose = false;
  int h0 = 0, h1 = 0;
};

// The planes of faces 1..nface, face f at index f - 1; each face belongs to the crystal
// facextl gives it.
using FacePlanes = std::vector<Plane>;

// For each pair of faces of two crystals, the part of the line where their planes meet
// that lies in both crystals; less what lies strictly inside a further crystal (beyond
// all its planes by more than 1e-5, the cut's tolerance), which leaves one or two
// pieces; a piece that lies on a further face of either crystal (it runs along an edge
// or a face of one, or both its ends lie within the cut's touch distance of the face's
// plane, or the face lies in the plane of the other crystal's face within 5e-7, the
// program's test of one plane: the line is then that crystal's own edge) left out.
// Faces of one crystal in one plane, looking the same way (within 5e-7), are one face
// (a guest's own face in its contact plane): the first of them stands for all, and none
// is a further face to a line on another. Pieces shorter than 1e-6 are none.
std::vector<Crossing> expectedCrossings(const FacePlanes& planes, double known = kExactPiShift);

// Every way the intercrystal corners (after ncornind) and edges (after nxedge) of the
// last calculation differ from what the planes give, each a line of text, at most max
// of them; empty when none:
//  - a corner off a face it names (any corner; an individual's own corner by more than
//    1e-6 plus known per unit of its distance from the centre), outside a crystal whose
//    face it names, or strictly inside a crystal (beyond all its planes by more than
//    1e-5);
//  - an edge with a point (its ends, its quarters and its middle) off one of its two
//    faces or strictly inside a crystal;
//  - an expected crossing that is not one edge on its two faces from end to end, or an
//    edge no crossing expects. An edge's corner stands for a crossing's end within 1e-6
//    in each coordinate, or within 1e-4 when it lies within 1e-6 of the crossing's two
//    planes and within known of a further plane through the end; where the three planes
//    of the end meet at a slant, within the touch distance of each (the program takes a
//    point that close for one of the plane) and no farther from the end than moving each
//    plane by that distance moves it (1e-3 at most: a slant fixes its point no closer). A
//    crossing that lies within others on faces in the same two planes (faces of two
//    crystals in one plane) allows an edge but asks for none.
//    Faces of two crystals in parallel planes apart by more than known and at most 1e-6
//    (individuals a little apart in size) may be one plane to the program or two: their
//    crossings with a third face are each an edge of its own and one of them may stand
//    for both; a loose crossing allows an edge too.
//    So does a piece inside a further crystal by 1e-5 within known, which the program's
//    planes may put on either side of that depth.
//    So does a piece with an end within the touch distance of a further face's plane,
//    or just beyond it, by less than known on the three planes that fix the end and on
//    the face (the program's planes may keep the end apart from the face or take it for
//    a point of it).
//    So does a piece shorter than 1e-6 but longer than the cut's touch distance (corners
//    that far apart are two to it); an edge shorter than the touch distance, or shorter
//    than 1e-6 where no crossing runs, has no length.
//    So does a piece where three of its two planes and the two planes that end it meet
//    within 1e-4 of both its ends in each coordinate and the fourth passes within the
//    touch distance (and known): the program may put one corner there on all four, and
//    the piece is that corner to it.
std::vector<std::string> crossingFaults(const FacePlanes& planes, size_t max = 12, double known = kExactPiShift);

}  // namespace vx::test
