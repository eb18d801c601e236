/*
 * Describes the material dialog's rows and moves the two five-element records between cb and the
 * dialog. Rows are in display order while the records are in element order, so code that walks
 * kRows goes through r.element; the copy loops use the element number directly.
 */
#include "dialogs/view/mater3d_data.h"

#include <cmath>

#include "core/crystal_block.h"
#include "dialogs/base/validators_data.h"

namespace vx {

namespace {

// clang-format off
constexpr MaterRow kRows[] = {
    {"Ambient",             kMatAmbient,   kIdAmbientEdge,   kIdAmbientFace,   "IDC_EDITAF",   "IDC_EDITAF3",   1.0},
    {"Diffuse",             kMatDiffuse,   kIdDiffuseEdge,   kIdDiffuseFace,   "IDC_EDITDF",   "IDC_EDITDF3",   1.0},
    {"Emission",            kMatEmission,  kIdEmissionEdge,  kIdEmissionFace,  "IDC_EDITEF",   "IDC_EDITEF3",   1.0},
    {"Specular",            kMatSpecular,  kIdSpecularEdge,  kIdSpecularFace,  "IDC_EDITSF",   "IDC_EDITSF3",   1.0},
    {"Shininess (0 - 128)", kMatShininess, kIdShininessEdge, kIdShininessFace, "IDC_EDITSHIN", "IDC_EDITSHIN3",
     kMaxShininess},
};
// clang-format on

}  // namespace

std::span<const MaterRow> mater3d_rows() { return kRows; }

Mater3dFields mater3d_copyin()
{
  Mater3dFields f;
  for (int k = 0; k < 5; k++) {
    f.edge[k] = cb.matedge[k];
    f.face[k] = cb.matface[k];
  }
  return f;
}

std::string mater3d_refusal(const Mater3dFields& f)
{
  for (const MaterRow& r : kRows)
    for (double v : {f.edge[r.element], f.face[r.element]}) {
      // Infinities and NaN are caught first and get the invalid-number message. With a diffuse
      // edge value of 1.2 and a shininess face value of 200, the diffuse message is returned, its
      // row being earlier.
      std::string why = std::isfinite(v) ? realrangemsg(v, 0.0, r.max) : invalidmsg(fmtreal(v));
      if (!why.empty()) return why;
    }
  return {};
}

void mater3d_ok(const Mater3dFields& f)
{
  for (int k = 0; k < 5; k++) {
    cb.matedge[k] = f.edge[k];
    cb.matface[k] = f.face[k];
  }
}

}  // namespace vx
