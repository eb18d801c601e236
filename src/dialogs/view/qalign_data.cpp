#include "dialogs/view/qalign_data.h"

#include <cmath>

#include "core/cartvec.h"
#include "core/crystal_block.h"
#include "core/messages.h"
#include "core/state_block.h"
#include "core/vec3.h"

namespace vx {

namespace {

constexpr int kHost = 1, kFace = 1, kVector = 2;

}  // namespace

QalignFields qalign_copyin()
{
  const int slot = alignslot();
  return alignread<double>([slot](int k, int kind) { return cb.epicart(k, kind, kHost, slot); });
}

Refusal qalign_refusal(const QalignFields& f)
{
  if (cartzero(f.first)) return Refusal(kZeroIndices);
  if (f.usedefault) return {};
  if (cartzero(f.second)) return Refusal(kZeroIndices);
  double first[3], second[3];
  cartunit(f.first, first);  // both have a direction: nothing is shown
  cartunit(f.second, second);
  if (std::fabs(dot3(first, second)) > sb.eps) return Refusal("Face normal and vector must be perpendicular");
  return {};
}

void qalign_ok(QalignFields& f)
{
  double first[3], second[3];
  if (!cartunit(f.first, first)) return;
  if (f.usedefault) {
    // Perpendicular to the unit first direction and to x: (0, -fz, fy) is as long as
    // the first direction's part across x, which is never 0 here (the first along x
    // gives (0, 0, fx)); kept as a unit vector like the given one.
    aligndefault(first, second);
    const double n = std::hypot(second[0], second[1], second[2]);
    for (double& c : second) c /= n;
  } else if (!cartunit(f.second, second)) {
    return;
  }
  const int slot = alignslot();
  for (int k = 1; k <= 3; k++) {
    f.first[k - 1] = cb.epicart(k, kFace, kHost, slot) = first[k - 1];
    f.second[k - 1] = cb.epicart(k, kVector, kHost, slot) = second[k - 1];
  }
  align_storemode(f.mode);
  alignturn(cb.alignvec);
}

}  // namespace vx
