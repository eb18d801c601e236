// The interfacial angle: the angle between the plane normals of two faces of the
// main crystal, given by their Miller indices.
#pragma once

#include <string>

namespace vx {

// ZeroIndices1 and ZeroIndices2: the indices of face 1 or of face 2 are all zero.
enum class AngleFault { None, ZeroIndices1, ZeroIndices2, BadCell };

// Angle in degrees, 0 to 180, between the normals of the faces (h1 k1 l1) and
// (h2 k2 l2) of crystal 1, from its cell as it stands now, so no calculation is
// needed first and a cell changed since the last one counts as changed. Indices all
// zero (face 1 first) and a cell that cannot exist give their fault and leave
// degrees alone.
AngleFault interfacialangle(const int* hkl1, const int* hkl2, double& degrees);

// Angle in degrees, 0 to 180, between the normals of two faces of crystal 1 given as
// Cartesian vectors in the crystal's own frame (the Cartesian mode), each taken into
// the current view frame through the crystal's reciprocal axes as they stand. A
// vector without direction gives false, degrees left alone, and shows nothing: the
// caller refuses it first ("Indices cannot all be zero", cartunit).
bool cartinterfacialangle(const double* v1, const double* v2, double& degrees);

// The message for a fault: the face without direction named by its fields' label
// (anglezeromsg), or the impossible cell with its six parameters; empty for None.
std::string anglefaultmsg(AngleFault fault);

// "Face 1 indices: Indices cannot all be zero" for face 1 or 2: the refusal of a face
// without direction, named by the label of its fields as the field messages are.
std::string anglezeromsg(int face);

}  // namespace vx
