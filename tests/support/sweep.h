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
// mode), solved on the three faces of the corner (the generator reads the single
// crystal the engine calculates for that; sweep_generate.cpp).
//
// The check calculates the case and compares it with the oracle's crystals
// (support/sweep_oracle.h), built from the case's indices, cells, laws and relations
// alone with tolerances of the oracle's own (support/sweep_tolerances.h):
//  - each crystal's faces with the oracle's planes of it, one for one;
//  - each individual's corners with those of the intersection of its planes
//    (support/polytope.h); a corner of the planes that the cut rightly leaves out (an
//    edge the cut takes to end in a composition plane, support/sweep_allow.h) may be
//    missing;
//  - the total area and volume of RESULTS with the union of the individuals;
//  - the STL file with a solid per crystal: each solid closed, every edge of its
//    triangles used once in each direction;
//  - with intercrystal edges, those edges with the crossings of the faces' planes
//    (support/crossings.h);
//  - no message and no stop; a stop at a capacity of the model is a fault of its own
//    kind ("capacity").
// A case known to fail is listed among the open faults (sweep_test.cpp) with the kind
// of its fault; verdict() holds a case to that list.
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
  std::string kind;  // "stopped", "message", "count", "faces", "corners", "results", "stl", "crossings",
                     // "oracle"; "capacity": the calculation stopped at a limit of the model
  std::string text;
};

// Enters, calculates and checks the case; ui is the test's recorder, dir a folder for
// the files written. Empty when everything agrees.
std::vector<SweepFault> sweepcheck(const SweepCase& c, Recorder& ui, const std::string& dir);

// A case of a long run that still fails: its seed and index and the kind of its first
// fault. The list only shrinks: a listed case that passes, or fails otherwise, is a
// fault of the list.
struct OpenFault {
  unsigned seed;
  int index;
  const char* kind;
};

// What is wrong with the faults of case (seed, index) against the open faults: empty
// when it passes and is not listed, or is listed and fails with the listed kind
// first; else a line that says what. A stop at a capacity counts like any fault.
std::string verdict(unsigned seed, int index, const std::vector<SweepFault>& faults,
                    const std::vector<OpenFault>& open);

}  // namespace vx::test
