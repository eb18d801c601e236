// The window-free half of "3D Material Parameters": the two material records of the
// 3D view (edges and axes, faces and mirror planes), the rows of the dialog's grid,
// the ranges of their fields and what OK stores.
#pragma once

#include <span>
#include <string>

namespace vx {

// Elements of a material record (matedge, matface), 0-based.
inline constexpr int kMatDiffuse = 0, kMatSpecular = 1, kMatEmission = 2, kMatAmbient = 3, kMatShininess = 4;
inline constexpr double kMaxShininess = 128.0;

// Ids of the dialog's fields: each element's field for edges and axes and for faces
// and mirror planes.
inline constexpr int kIdAmbientEdge = 6528, kIdAmbientFace = 6529, kIdDiffuseEdge = 6530, kIdDiffuseFace = 6531;
inline constexpr int kIdSpecularEdge = 6532, kIdSpecularFace = 6533, kIdEmissionEdge = 6534, kIdEmissionFace = 6535;
inline constexpr int kIdShininessEdge = 6536, kIdShininessFace = 6537;

struct Mater3dFields {
  double edge[5] = {};  // matedge, same order
  double face[5] = {};  // matface, same order
};

// One row of the grid, top to bottom: its label, the element of both records it
// edits, and the two fields (edges and axes, faces and planes) with their window names.
struct MaterRow {
  const char* label;
  int element;
  int edgeid, faceid;
  const char* edgename;
  const char* facename;
  double max;  // the row's range is 0 .. max
};
std::span<const MaterRow> mater3d_rows();

Mater3dFields mater3d_copyin();

// The message of the first field out of its range, in the order the dialog checks
// them (ambient, diffuse, emission, specular, shininess; edges before faces); empty
// when every field is acceptable.
std::string mater3d_refusal(const Mater3dFields& f);

// OK: both records as typed.
void mater3d_ok(const Mater3dFields& f);

}  // namespace vx
