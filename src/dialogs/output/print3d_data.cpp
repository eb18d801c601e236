#include "dialogs/output/print3d_data.h"

#include <cmath>

#include "core/crystal_block.h"
#include "output/writers.h"

namespace vx {

namespace {

constexpr double kDefaultP3dScale = 10.0;  // the start-up default of p3dscale

}  // namespace

Print3dFields print3d_copyin()
{
  Print3dFields f;
  f.apply = cb.p3dapply != 0;
  f.sepstl = cb.p3dsepstl != 0;
  f.sepobj = cb.p3dsepobj != 0;
  f.type = cb.p3dtype != 0 ? 1 : 0;
  // A stored factor that is no scale (an older file's 0) shows the built-in 10, so
  // that OK does not stop at a field the user never touched.
  f.scale = cb.p3dscale > 0 && std::isfinite(cb.p3dscale) ? cb.p3dscale : kDefaultP3dScale;
  return f;
}

std::string print3d_refusal(const Print3dFields& f)
{
  if (!(f.scale > 0) || !std::isfinite(f.scale)) return "The scale factor must be greater than zero";
  return {};
}

Refusal print3d_ok(const Print3dFields& f)
{
  if (Refusal why = print3d_refusal(f)) return why;
  cb.p3dapply = f.apply ? 1 : 0;
  cb.p3dsepobj = f.sepobj ? 1 : 0;
  cb.p3dsepstl = f.sepstl ? 1 : 0;
  cb.p3dscale = f.scale;
  cb.p3dtype = f.type != 0 ? 1 : 0;
  auto& write = cb.p3dtype == 0 ? writers().stl : writers().obj;
  if (write) write();
  return {};
}

}  // namespace vx
