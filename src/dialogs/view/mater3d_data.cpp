#include "dialogs/view/mater3d_data.h"

#include <cmath>

#include "core/crystal_block.h"
#include "dialogs/base/validators_data.h"

namespace vx {

namespace {

// clang-format off
constexpr MaterRow kRows[] = {
    {"Ambient",             kMatAmbient,   6528, 6529, "IDC_EDITAF",   "IDC_EDITAF3",   1.0},
    {"Diffuse",             kMatDiffuse,   6530, 6531, "IDC_EDITDF",   "IDC_EDITDF3",   1.0},
    {"Emission",            kMatEmission,  6534, 6535, "IDC_EDITEF",   "IDC_EDITEF3",   1.0},
    {"Specular",            kMatSpecular,  6532, 6533, "IDC_EDITSF",   "IDC_EDITSF3",   1.0},
    {"Shininess (0 - 128)", kMatShininess, 6536, 6537, "IDC_EDITSHIN", "IDC_EDITSHIN3", kMaxShininess},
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
