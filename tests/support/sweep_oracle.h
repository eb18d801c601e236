// The sweep's own construction of every crystal of a case (support/sweep.h), from the
// case's indices, cells, laws and relations alone: it reads no table the engine
// computes and no tolerance of the engine's.
//
//  - Axes: c along z, b in the y-z plane, a completing a right-handed frame (a* along x),
//    the reciprocal axes from their cross products.
//  - Faces: each form's normal h a* + k b* + l c* (a Cartesian form's vector) under every
//    operation of its point group, the group closed here from a few symmetry elements
//    of the class as matrices in the crystal's frame (a centre, two-, three-, four- and
//    sixfold axes and mirrors along the crystal's directions; the dodecahedron's group
//    from its fivefold and threefold axes). Images within kOracleSameFace are one face.
//  - Turns: by Rodrigues' formula (support/turnmatrix.h), the angle in degrees through
//    the program's seven-digit pi (kProgramPi): the program turns that way, and a law's
//    individual then lies where the program puts it to the rounding.
//  - Twins: the law's direction through the direct axes (a rotation) or the reciprocal
//    axes (a reflection), its matrix (negated for a reflection, after its parent's), the
//    composition planes' normals through the reciprocal axes (a rhombic section turned
//    into the plane of the last law's direction), the individuals as the crystal turned
//    and scaled, across the composition planes where they share no room with the main
//    crystal (support/sweep_allow.h).
//  - Guests: each guest's faces and contact plane on its own axes, turned as the
//    program aligns it (its face normal onto the host face's, against it, its direction
//    along the host's: turns about y, x and y that bring a face to +y and a direction to
//    +z, a half turn about z), moved onto the host face by its contact distance, the host
//    face's distance and the gap, then everything turned back into the host's frame by
//    the same steps and a quarter turn about z.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "support/oracle_halfspace.h"
#include "support/sweep.h"
#include "support/turnmatrix.h"

namespace vx::test {

// The program's pi: its angles in degrees go to radians through 3.1415927 / 180, so a
// half turn is 4.6e-8 short of pi. The oracle turns by it where the program turns by a
// number of degrees (laws, the half turn and the quarter turn of the guests' placement).
inline constexpr double kProgramPi = 3.1415927;

// The turn by deg degrees about axis as the program makes it.
M3 programturn(const V3& axis, double deg);

// The crystal axes of a cell: rows a, b, c and a*, b*, c*.
struct Axes {
  std::array<V3, 3> direct, recip;
};
Axes axesof(const dev::Cell& cell);

// The operations of point-group class cls (1..32) in the frame of the axes.
std::vector<M3> pointgroup(int cls, const Axes& axes);

// The faces of the forms under the operations: unit normals and central distances.
std::vector<Plane> facesof(const std::vector<M3>& group, const std::vector<V3>& normals,
                           const std::vector<double>& distances);

// Every crystal of the case as its planes, in the order of the model's crystals; the
// planes of a twin's individual are the crystal's faces and then its composition
// planes, those of a contact guest its faces and then its contact plane.
struct OracleCrystals {
  std::vector<std::vector<Plane>> solids;
  std::vector<std::vector<Plane>> uncut;  // each crystal without its composition or contact planes
  std::vector<int> nplane;                // how many of each crystal's last planes those are
  std::vector<std::string> leftout;       // the messages of the laws and planes left out, as they begin
  std::string fault;                      // the case is beyond the construction
};
OracleCrystals oraclecrystals(const SweepCase& c);

}  // namespace vx::test
