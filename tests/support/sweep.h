// A seeded generator of composite crystals and their check against an independent
// construction, for the sweep of tests/core/sweep_test.cpp and scripts/sweep.
//
// Case (seed, index) is always the same crystal: contact twins with one to three
// composition planes (indexed or rhombic sections, "Edges in faces" on or off) whose
// first plane runs exactly through a corner or an edge of the crystal or passes it at
// 1e-9 to 1e-3 on either side; interpenetration twins, scaled or cyclic, with and
// without intercrystal edges; hosts with two or three epitaxial guests. All six crystal
// systems and the Cartesian mode. A plane is brought to its corner by the central
// distance of one form (the standard mode) or by tilting its vector (the Cartesian
// mode), solved on the three faces of the corner.
//
// The check calculates the case and compares:
//  - each individual's corners with those of the intersection of its own half-spaces
//    (support/polytope.h), its planes built here: the crystal's faces turned by the
//    law's matrix (Rodrigues' formula, laws on laws composed), the composition planes'
//    normals from the reciprocal axes, the scale of each individual; a guest's planes
//    are its faces as the engine placed them; a corner of the planes within the cut's
//    touch distance of an edge of the engine's individual counts as on that edge;
//  - the total area and volume of RESULTS with the union of the individuals;
//  - the STL file with a solid per crystal: each solid closed, every edge of its
//    triangles used once in each direction;
//  - with intercrystal edges, those edges with the crossings of the faces' planes
//    (support/crossings.h);
//  - no message and no stop.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "devsupport/crystal.h"
#include "support/oracle_halfspace.h"
#include "support/recorder.h"

namespace vx::test {

struct SweepGuest {
  int type = 1;  // 1 contact, 2 interpenetration
  int cls = 32;
  dev::Cell cell{};
  std::vector<dev::Form> forms;
  std::array<int, 3> hostface{}, hostdir{}, guestface{}, guestdir{};
  double dist = 0.0;
};

struct SweepPlane {
  int kind = 1;                  // 1 by indices (or vector), 2 rhombic section
  std::array<int, 3> hkl{};      // the standard mode
  std::array<double, 3> cart{};  // the Cartesian mode
};

struct SweepCase {
  unsigned seed = 0;
  int index = 0;
  std::string kind;  // "contact", "interpenetration", "scaled", "cyclic", "epitaxy"
  int system = 0;    // 1 triclinic, 2 monoclinic, 3 orthorhombic, 4 tetragonal, 5 hexagonal
                     // (with trigonal), 6 cubic, 7 the Cartesian mode
  // The standard mode: class, cell, forms.
  int cls = 0;
  dev::Cell cell{};
  std::vector<dev::Form> forms;
  // The Cartesian mode: "m-3m", "-1" or "dodecahedron" (the quasicrystal sample), and
  // the forms as vectors with their distances.
  std::string symmetry;
  std::vector<std::array<double, 4>> cartforms;
  // Twins.
  int mode = 0;  // twinmode
  std::vector<dev::Law> laws;
  std::vector<std::array<double, 3>> lawcart;  // the Cartesian mode
  std::vector<SweepPlane> planes;
  bool edgesinfaces = false;
  double scalex = 0.0;  // twinscalex with scaling on; 0: off
  // Epitaxy.
  std::vector<SweepGuest> guests;
  bool interedges = false;
  // What the first composition plane was brought to: "corner" or "edge" (the corner
  // and a neighbour at the same distance), "" when nothing was aimed at, and the
  // distance asked for (0: exactly through it); the form moved (1 on, 0 none).
  std::string target;
  double offset = 0.0;
  int movedform = 0;
};

// Case index of the sweep seeded with seed. Uses the model and the user seam ui (each
// single crystal is calculated, to leave out forms that repeat faces, to close it and
// to aim the planes) and leaves the model cleared.
SweepCase sweepcase(unsigned seed, int index, Recorder& ui);

// The case as one line: seed, index and every parameter, the distances in full.
std::string describe(const SweepCase& c);

// Enters the case into a cleared model with the start-up defaults (nothing calculated).
void entercase(const SweepCase& c);

struct SweepFault {
  std::string kind;  // "stopped", "message", "count", "corners", "results", "stl", "crossings", "oracle";
                     // "capacity": the case is beyond the model's capacities (a limit warning)
  std::string text;
};

// Whether the corner w of an individual's planes is missing from the engine's corners
// and edges: none of the corners lies within tol of it (in each of x, y, z), and it
// lies farther than touch from every edge. The cut takes a plane that passes an edge
// closer than its touch distance as through the edge, so a corner of the planes that
// close to an edge ends a strip narrower than that, which the engine leaves out.
bool cornermissing(const Point& w, const std::vector<Point>& corners, const std::vector<std::array<Point, 2>>& edges,
                   double tol, double touch);

// Whether the cones n_j . x <= 0 (the main crystal's side of its composition planes)
// and q_j . x <= 0 (an individual's) share no room wider than the cut's touch distance
// kCutTouch at unit distance from their apex: no point within the unit sphere lies that
// far inside every plane of both. Two half-spaces whose planes part by an angle a share
// a wedge whose middle lies a/2 inside both: apart up to a = 2 kCutTouch; a needle of
// any length whose width is wider than that is no contact.
bool conesapart(const std::vector<Point>& n, const std::vector<Point>& q);

// Whether the point g is a corner of the planes each moved by at most shift at g: a
// corner w of the planes (one of `corners`) has every plane through it (within 1e-9)
// within shift of g, and no plane has g beyond it by more than shift. The program turns
// an individual's planes with its seven-digit pi, which moves each plane by some 1e-7
// per unit of the distance from the centre; where a line of two planes runs into a
// third at a slant s, that moves their corner by the shift over s along the line,
// beyond any fixed tolerance.
bool shiftedcorner(const Point& g, const std::vector<Plane>& planes, const std::vector<Point>& corners, double shift);

// Enters, calculates and checks the case; ui is the test's recorder, dir a folder for
// the files written. Empty when everything agrees.
std::vector<SweepFault> sweepcheck(const SweepCase& c, Recorder& ui, const std::string& dir);

}  // namespace vx::test
